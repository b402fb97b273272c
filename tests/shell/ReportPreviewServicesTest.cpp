// The preview as the program opens it: F8 and F9 reach the e-mail window and the report archive of
// the data folder.
#include "shell/ui/ReportPreviewServices.h"

#include "framework/ui/Procedures.h"
#include "maintenance/NewDatabase.h"
#include "output/report/SampleReport.h"
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

class PreviewServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CreateNewBase(*store.session, dayNumberFromDate(QDate(2026, 12, 1))).outcome, NewBaseOutcome::Created);
        report.title = u"Реестр платежей за ноябрь"_s;
    }

    PreviewWindow &preview()
    {
        const ProcedureStart start{{}, store.paths, store.box, nullptr};
        mPreview = std::make_unique<PreviewWindow>(report, reportPreviewServices(start, store.folder.path() + u"/"_s), store.box);
        return *mPreview;
    }

    void trigger(const QString &action) { mPreview->findChild<QAction *>(action)->trigger(); }

    test::StoreFixture store;
    Report report = sampleReport(2);
    std::unique_ptr<PreviewWindow> mPreview;
};

TEST_F(PreviewServicesTest, F9KeepsTheReportInTheArchiveOfTheDataFolder)
{
    preview();
    test::ModalScript script([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Добавить отчет в архив ?"_s);
        test::type(Qt::Key_2, Qt::AltModifier); // "&2. PDF через MS Word": no LibreOffice run
        test::type(Qt::Key_Return);
    });
    trigger(u"addToArchive"_s);
    EXPECT_TRUE(script.played());

    auto archive = test::openTable(*store.session, "RArchive");
    archive->set(archive->key("BYNUMBER"));
    ASSERT_TRUE(archive->next()) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(archive->record().text(RAR::REPORTNAME), report.title);
    EXPECT_EQ(archive->record().integer(RAR::FPAGE), 2);
    const QFileInfo file(store.folder.file(u"RArchive/"_s + archive->record().text(RAR::GUID) + u".arm"_s));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.size(), archive->record().integer(RAR::FSIZE));
}

TEST_F(PreviewServicesTest, F8OpensTheMailWindowWithTheReportAttachedAsPdf)
{
    preview();
    trigger(u"sendByMail"_s);
    QWidget *mail = nullptr;
    for (QWidget *window : mPreview->findChildren<QWidget *>())
        if (window->isWindow() && window->windowTitle() == u"Отправить отчет по e-mail ?"_s)
            mail = window;
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->findChild<QLineEdit *>(u"subject"_s)->text(), report.title);
    const auto *attachments = mail->findChild<QTreeWidget *>(u"attachments"_s);
    ASSERT_NE(attachments, nullptr);
    ASSERT_EQ(attachments->topLevelItemCount(), 1) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_TRUE(attachments->topLevelItem(0)->text(0).endsWith(u".pdf"_s));
    mail->close();
}

} // namespace
} // namespace kovrida
