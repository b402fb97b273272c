#include "directories/ui/ProjectForm.h"

#include "framework/DisplayPicture.h"
#include "output/ui/DatePicker.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>

namespace kovrida {

namespace {
const QString kDatePicture = QStringLiteral("@d6.b");
} // namespace

ProjectForm::ProjectForm(WindowContext context, FormRequest request, DateDialogContext dates, QWidget *parent)
    : FormWindow(context, tableDef("Vid"), request, parent), mDates(dates)
{
    setCaptions({QStringLiteral("Добавить новый проект ?"), QStringLiteral("Изменить проект ?"),
                 QStringLiteral("Просмотр проекта")});
    setHelpTopic(QStringLiteral("FormProject.htm"));
    addField(QStringLiteral("Н&аименование"), VID::NAME, QStringLiteral("@s80"));
    addCalendar(addField(QStringLiteral("Открыт"), VID::DATE_S, kDatePicture));
    addCalendar(addField(QStringLiteral("Закрыт"), VID::DATE_E, kDatePicture));
    addTextArea(QStringLiteral("П&римечание"), VID::REMARK);
}

void ProjectForm::prepare(Record &record)
{
    if (request() == FormRequest::Insert && record.integer(VID::DATE_S) == kNoDate)
        record.setInteger(VID::DATE_S, mDates.today);
}

// The calendar button sits in the date field; a view has none.
void ProjectForm::addCalendar(QLineEdit *field)
{
    if (request() == FormRequest::View)
        return;
    QAction *calendar = field->addAction(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                         QLineEdit::TrailingPosition);
    calendar->setToolTip(QStringLiteral("Календарь"));
    connect(calendar, &QAction::triggered, this, [this, field] {
        const DisplayPicture picture(kDatePicture);
        const auto typed = picture.parse(field->text());
        DayNumber date = typed ? static_cast<DayNumber>(std::get<std::int64_t>(*typed)) : kNoDate;
        if (!askDate(date, mDates, this, field))
            return;
        field->setText(picture.format(std::int64_t{date}));
        field->setFocus();
    });
}

} // namespace kovrida
