/*
 * Describes two test lists and their forms over the Vid and CVid tables. projectList pairs the
 * project columns and four tabs with a factory that builds SampleProjectForm. That form's prepare
 * fills the opening date on insert, and its check refuses a closing date before the opening date.
 * kindList does the same for CVid, with one tab and a name-only KindForm. Each factory lambda
 * keeps what its forms need, so the list can create forms later on request.
 */
#include "tests/framework/SampleWindows.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida::test {

SampleProjectForm::SampleProjectForm(WindowContext context, FormRequest request, DayNumber today, QWidget *parent)
    : FormWindow(context, tableDef("Vid"), request, parent), mToday(today)
{
    setCaptions({QStringLiteral("Добавить новый проект ?"), QStringLiteral("Изменить проект ?"), QStringLiteral("Просмотр проекта")});
    setHelpTopic(QStringLiteral("MainMenu.htm"));
    addField(QStringLiteral("Н&аименование"), VID::NAME, QStringLiteral("@s80"));
    addField(QStringLiteral("Открыт"), VID::DATE_S, QStringLiteral("@d6.b"));
    addField(QStringLiteral("Закрыт"), VID::DATE_E, QStringLiteral("@d6.b"));
    addTextArea(QStringLiteral("П&римечание"), VID::REMARK);
}

void SampleProjectForm::prepare(Record &record)
{
    // The date is set only on insert and only while the opening date is empty, so a date already
    // in the record is kept.
    if (request() == FormRequest::Insert && record.integer(VID::DATE_S) == kNoDate)
        record.setInteger(VID::DATE_S, mToday);
}

std::optional<QString> SampleProjectForm::check(const Record &record) const
{
    const auto closed = record.integer(VID::DATE_E);
    // An empty closing date always passes, and equal dates pass, since only a strictly earlier
    // close is refused: a project opened on day 100 and closed on day 99 fails.
    if (closed != kNoDate && closed < record.integer(VID::DATE_S))
        return kProjectClosesTooEarly;
    return std::nullopt;
}

ListDescription projectList(DayNumber today)
{
    // A project is open while it has no closing date. The third tab's filter negates this, so tabs
    // 2 and 3 split the projects between them.
    const auto open = [](const Record &record) { return record.integer(VID::DATE_E) == kNoDate; };
    return {
        &tableDef("Vid"),
        QStringLiteral("Проекты"),
        QStringLiteral("Выбор проекта"),
        QStringLiteral("Список проектов"),
        QStringLiteral("MainMenu.htm"),
        {
            {QStringLiteral("Наименование"), VID::NAME, QStringLiteral("@s80"), 300},
            {QStringLiteral("Открыт"), VID::DATE_S, QStringLiteral("@d6.b"), 80},
            {QStringLiteral("Закрыт"), VID::DATE_E, QStringLiteral("@d6.b"), 80},
        },
        {
            {QStringLiteral(" &1. Все"), "BY_NAME"},
            {QStringLiteral(" &2. Открытые"), "BY_NAME", {}, open},
            {QStringLiteral(" &3. Закрытые"), "BY_NAME", {}, [open](const Record &record) { return !open(record); }},
            {QStringLiteral(" &4. По номеру"), "BY_NUMBER"},
        },
        [today](WindowContext context, FormRequest request, QWidget *parent) {
            // today is captured by value, so every form the list creates later opens new projects
            // on that same day.
            return new SampleProjectForm(context, request, today, parent);
        },
    };
}

namespace {

class KindForm : public FormWindow {
public:
    KindForm(WindowContext context, FormRequest request, QWidget *parent)
        : FormWindow(context, tableDef("CVid"), request, parent)
    {
        setCaptions({QStringLiteral("Добавить группу ?"), QStringLiteral("Изменить группу ?"), QStringLiteral("Просмотр группы")});
        addField(QStringLiteral("&Наименование"), CVI::NAME, QStringLiteral("@s40"));
    }
};

} // namespace

ListDescription kindList()
{
    return {
        &tableDef("CVid"),
        QStringLiteral("Группы контрагентов"),
        {},
        QStringLiteral("Список групп контрагентов"),
        QStringLiteral("NoSuchTopic.htm"),
        {{QStringLiteral("Наименование"), CVI::NAME, QStringLiteral("@s40"), 300}},
        {{QStringLiteral(" По &наименованию"), "BY_NAME"}},
        [](WindowContext context, FormRequest request, QWidget *parent) { return new KindForm(context, request, parent); },
    };
}

} // namespace kovrida::test
