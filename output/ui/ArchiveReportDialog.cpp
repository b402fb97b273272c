#include "output/ui/ArchiveReportDialog.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/DialogButtons.h"
#include "output/UserPreferences.h"
#include "output/report/ReportPage.h"
#include "output/ui/ArchiveContext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTime>
#include <QVBoxLayout>

#include <utility>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kHelpTopic = u"AddRArchive.htm"_s;
constexpr int kNameLength = 120;
constexpr int kRemarkLength = 120;
constexpr int kPasswordLength = 20;
constexpr int kFieldWidth = 380; // shows a name of some 50 characters

// The choices in the order the dialog lists them.
const std::pair<ArchiveFormat, QString> kFormatChoices[] = {
    {ArchiveFormat::WordDoc, u"&1. DOC через MS Word"_s},
    {ArchiveFormat::WordPdf, u"&2. PDF через MS Word"_s},
    {ArchiveFormat::WordXps, u"&3. XPS через MS Word"_s},
    {ArchiveFormat::WriterOdt, u"&4. ODT через OO Writer"_s},
    {ArchiveFormat::WriterPdf, u"&5. PDF через OO Writer"_s},
    {ArchiveFormat::WriterDoc, u"&6. DOC через OO Writer"_s},
};

QLineEdit *textField(const QString &objectName, int length, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setMaxLength(length);
    return field;
}

void tellFailure(MessageBox &box, const ArchivingOutcome &outcome)
{
    using Result = ArchivingOutcome::Result;
    switch (outcome.result) {
    case Result::Archived: return;
    case Result::DocumentNotMade:
        if (!outcome.detail.isEmpty())
            box.show(noticeRequest(outcome.detail, MessageIcon::Error));
        return;
    case Result::CopyFailed:
        box.show(noticeRequest(u" Ошибка копирования отчета в архив: "_s + outcome.detail, MessageIcon::Error));
        return;
    case Result::RecordNotAdded:
        box.show(noticeRequest(u" Ошибка добавления отчета в архив !"_s, MessageIcon::Error));
        return;
    }
}

} // namespace

ArchiveReportDialog::ArchiveReportDialog(const QString &reportName, ArchiveFormat format, QWidget *parent)
    : QDialog(parent), mFormats(new QButtonGroup(this)), mName(textField(u"reportName"_s, kNameLength, this)),
      mRemark(textField(u"remark"_s, kRemarkLength, this)), mPassword(textField(u"password"_s, kPasswordLength, this))
{
    setWindowTitle(u"Добавить отчет в архив ?"_s);
    auto *formats = new QGroupBox(u"Формат архивного документа"_s, this);
    auto *choices = new QVBoxLayout(formats);
    for (const auto &[code, caption] : kFormatChoices) {
        auto *choice = new QRadioButton(caption, formats);
        choice->setObjectName(u"format%1"_s.arg(static_cast<int>(code)));
        mFormats->addButton(choice, static_cast<int>(code));
        choices->addWidget(choice);
    }
    mFormats->button(static_cast<int>(format))->setChecked(true);

    mName->setText(reportName);
    mName->setMinimumWidth(kFieldWidth);
    auto *fields = new QFormLayout;
    fields->addRow(u"&Наименование"_s, mName);
    fields->addRow(u"&Примечание"_s, mRemark);
    fields->addRow(u"Па&роль"_s, mPassword);

    const DialogButtons buttons(this, kHelpTopic);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(formats);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);
    mFormats->checkedButton()->setFocus();
}

ArchiveEntry ArchiveReportDialog::entry() const
{
    return {mName->text(), mRemark->text(), mPassword->text(), static_cast<ArchiveFormat>(mFormats->checkedId())};
}

bool archiveReportWithDialog(QWidget *parent, const Report &report, const ArchiveContext &context)
{
    const std::unique_ptr<QSettings> preferences = openUserPreferences();
    ArchiveReportDialog dialog(report.title, loadArchiveFormat(*preferences, report.title), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const ArchiveEntry entry = dialog.entry();
    saveArchiveFormat(*preferences, report.title, entry.format);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ArchivingOutcome outcome = archiveReport(context.window.session, report, entry,
                                                   {context.temporaryFolder, context.dates.today, clockFromTime(QTime::currentTime())});
    QApplication::restoreOverrideCursor();
    tellFailure(context.window.box, outcome);
    return outcome.result == ArchivingOutcome::Result::Archived;
}

} // namespace kovrida
