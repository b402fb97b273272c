#include "directories/ui/ProjectList.h"

#include "directories/ui/InPlaceListWindow.h"
#include "directories/ui/ProjectForm.h"
#include "framework/ui/RecordIconDelegate.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

namespace {

constexpr int kNameWidth = 360;
constexpr int kDateWidth = 90;
constexpr int kNameColumn = 0;
const QString kDatePicture = QStringLiteral("@d6.b");

bool isClosed(const Record &project)
{
    return project.integer(VID::DATE_E) != kNoDate;
}

ListDescription projectListDescription(const DateDialogContext &dates)
{
    ListDescription description;
    description.table = &tableDef("Vid");
    description.caption = QStringLiteral("Проекты");
    description.title = QStringLiteral("Список проектов");
    description.helpTopic = QStringLiteral("BrowseProject.htm");
    description.columns = {
        {QStringLiteral("Наименование"), VID::NAME, QStringLiteral("@s80"), kNameWidth},
        {QStringLiteral("Открыт"), VID::DATE_S, kDatePicture, kDateWidth},
        {QStringLiteral("Закрыт"), VID::DATE_E, kDatePicture, kDateWidth},
    };
    description.tabs = {
        {QStringLiteral(" &1. Все"), "BY_NAME"},
        {QStringLiteral(" &2. Открытые"), "BY_NAME", {}, [](const Record &project) { return !isClosed(project); }},
        {QStringLiteral(" &3. Закрытые"), "BY_NAME", {}, isClosed},
    };
    description.form = [dates](WindowContext context, FormRequest request, QWidget *parent) -> FormWindow * {
        return new ProjectForm(context, request, dates, parent);
    };
    return description;
}

} // namespace

InPlaceListWindow *createProjectList(WindowContext context, DateDialogContext dates, ListMode mode, QWidget *parent)
{
    auto *window = new InPlaceListWindow(context, projectListDescription(dates), {}, mode, parent);
    window->setColumnIcon(kNameColumn, cancelIcon(), isClosed);
    window->keepFormat(QStringLiteral("BrwProject"));
    if (mode == ListMode::View)
        return window;
    window->addCopyButton(QStringLiteral("Добавить копию проекта"), [window](const Record &source) {
        window->insertRecord([source](Record &project) {
            for (Field field : {VID::NAME, VID::DATE_S, VID::DATE_E, VID::REMARK})
                project.setValueText(project.field(field), source.valueText(source.field(field)));
        });
    });
    return window;
}

} // namespace kovrida
