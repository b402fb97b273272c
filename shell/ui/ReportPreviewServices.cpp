#include "shell/ui/ReportPreviewServices.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "output/NewIdentifier.h"
#include "output/UserPreferences.h"
#include "output/mail/PasswordKeyring.h"
#include "output/report/ReportExport.h"
#include "output/ui/ArchiveContext.h"
#include "output/ui/ArchiveReportDialog.h"
#include "output/ui/ReportMailWindow.h"
#include "shell/CurrentDates.h"
#include "shell/MailSender.h"

#include <QFile>
#include <QSettings>

namespace kovrida {

namespace {

// The report written into the temporary folder under a fresh name, for the e-mail: one file. A
// picture holds one sheet, so a report of more sheets is not sent as pictures (its other sheets would
// be lost).
ReportAttachmentMaker attachmentMaker(const Report &report, const QString &temporaryFolder)
{
    return [report, temporaryFolder](const QString &format) {
        const QString fileName = temporaryFolder + newIdentifier() + QLatin1Char('.') + format;
        const ExportedReport exported = exportReport(report, PageFilter{}, fileName);
        if (exported.failure)
            return ReportAttachment{{}, exported.failure->message};
        if (exported.files.size() > 1) {
            for (const QString &file : exported.files)
                QFile::remove(file);
            return ReportAttachment{{}, QStringLiteral(" Отчет из %1 листов не отправить одним рисунком !|"
                                                       "Выберите формат PDF, DOC, DOCX, RTF или ODT.")
                                            .arg(exported.files.size())};
        }
        return ReportAttachment{exported.files.value(0), {}};
    };
}

} // namespace

PreviewServices reportPreviewServices(const ProcedureStart &start, const QString &temporaryFolder,
                                      const QString &recipient)
{
    PreviewServices services;
    services.temporaryFolder = temporaryFolder;
    const StorePaths paths = start.paths;
    MessageBox &box = start.box;

    services.sendByMail = [paths, &box, temporaryFolder, recipient](QWidget *window, const Report &report, int) {
        const auto preferences = openUserPreferences();
        const auto keyring = desktopKeyring();
        ProcedureSession store({{}, paths, box, window});
        ReportMailWindow::Setup setup{report.title,
                                      initialMailSender(preferences->value(kSavedSenderPreference).toString(), store.session()),
                                      loadSmtpSettings(*preferences, keyring.get()), paths,
                                      attachmentMaker(report, temporaryFolder), recipient};
        auto *mail = new ReportMailWindow(std::move(setup), box, window);
        mail->setAttribute(Qt::WA_DeleteOnClose);
        mail->show();
    };

    services.addToArchive = [paths, &box, temporaryFolder](QWidget *window, const Report &report, int) {
        ProcedureSession store({{}, paths, box, window});
        const ArchiveContext context{store.context(), currentDateDialogContext(store.session()), temporaryFolder};
        archiveReportWithDialog(window, report, context);
    };
    return services;
}

} // namespace kovrida
