#include "directories/ui/ChemList.h"

#include "directories/ui/InPlaceListWindow.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"


namespace kovrida {

namespace {

constexpr int kNameColumnWidth = 320;

// What tells a list of names apart from the other.
struct NameListText {
    const char *table;
    Field name; // the field the list shows and edits
    QString caption;
    QString selectCaption;
    QString title;
    QString helpTopic;
    QString picture;
};

InPlaceListWindow *createNameList(const NameListText &text, WindowContext context, ListMode mode, QWidget *parent)
{
    ListDescription description;
    description.table = &tableDef(text.table);
    description.caption = text.caption;
    description.selectCaption = text.selectCaption;
    description.title = text.title;
    description.helpTopic = text.helpTopic;
    description.columns = {{QStringLiteral("Наименование"), text.name, text.picture, kNameColumnWidth}};
    description.tabs = {{QStringLiteral(" По &наименованию"), "BY_NAME"}};
    InPlaceEditing editing{{{0, text.name, QStringLiteral("@s40")}}};
    auto *window = new InPlaceListWindow(context, std::move(description), std::move(editing), mode, parent);
    if (mode == ListMode::View)
        return window;
    // A copy takes the highlighted name into the new row; the number is the next one.
    window->addCopyButton(QStringLiteral("Добавить копию записи"), [window, name = text.name](const Record &current) {
        const QString copied = current.text(name);
        window->beginInsert([name, copied](Record &record) { record.setText(name, copied); });
    });
    return window;
}

} // namespace

InPlaceListWindow *createChemList(WindowContext context, ListMode mode, QWidget *parent)
{
    const NameListText text{"Chem", CHE::NAME, QStringLiteral("Виды платежей"), QStringLiteral("Выбор вида платежа"),
                            QStringLiteral("Список видов платежей"), QStringLiteral("BrowseChem.htm"),
                            QStringLiteral("@s20")};
    return createNameList(text, context, mode, parent);
}

InPlaceListWindow *createCVidList(WindowContext context, ListMode mode, QWidget *parent)
{
    const NameListText text{"CVid", CVI::NAME, QStringLiteral("Группы контрагентов"), {}, QStringLiteral("Список групп контрагентов"),
                            QStringLiteral("BrowseCVid.htm"), QStringLiteral("@s40")};
    return createNameList(text, context, mode, parent);
}

} // namespace kovrida
