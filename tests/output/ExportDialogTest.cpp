// The export dialog: its stored choices and the key's preset, the document written for the pages
// chosen, where it goes, opening it, and the choices it refuses while staying open.
#include "output/ui/ExportDialog.h"

#include "framework/ScriptedMessageBox.h"
#include "output/UserPreferences.h"
#include "output/report/SampleReport.h"
#include "tests/output/DateDialogFixture.h"
#include "tests/output/PdfTools.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;

class ExportDialogTest : public test::DateDialogTest {
protected:
    std::unique_ptr<ExportDialog> open(const ExportPreset &preset = {}, int currentPage = 1)
    {
        auto dialog = std::make_unique<ExportDialog>(mReport, currentPage, preset, mFolders, mBox, [this](const QString &path) {
            mOpened << path;
            return true;
        });
        test::showActive(*dialog);
        return dialog;
    }

    static void check(QDialog &dialog, const QString &name)
    {
        child<QAbstractButton>(dialog, name)->setChecked(true);
    }

    // Runs the export and waits until the dialog closes.
    static void run(QDialog &dialog)
    {
        child<QPushButton>(dialog, u"run"_s)->click();
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isVisible(); }));
    }

    Report mReport = sampleReport(4);
    test::TempFolder mFiles;
    ExportFolders mFolders{mFiles.path() + u"/temp/"_s, mFiles.file(u"documents"_s), mFiles.file(u"desktop"_s)};
    ScriptedMessageBox mBox;
    QStringList mOpened;
};

TEST_F(ExportDialogTest, OpensOnTheStoredChoiceWithTheKeysPreset)
{
    saveExportChoice(*openUserPreferences(), mReport.title,
                     {ExportProgram::Writer, ExportFormat::Odt, ExportFolder::File, u"/home/u/отчет.odt"_s, true});
    const auto word = open({ExportProgram::Word, {}});
    EXPECT_EQ(word->windowTitle(), u"Выполнить экспорт отчета ?"_s);
    EXPECT_TRUE(child<QAbstractButton>(*word, u"programWord"_s)->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(*word, u"formatOdt"_s)->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(*word, u"folderFile"_s)->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(*word, u"pagesAll"_s)->isChecked());
    EXPECT_EQ(child<QLineEdit>(*word, u"fileName"_s)->text(), u"/home/u/отчет.odt"_s);
    EXPECT_TRUE(child<QCheckBox>(*word, u"showDocument"_s)->isChecked());

    const auto pdf = open({{}, ExportFormat::Pdf});
    EXPECT_TRUE(child<QAbstractButton>(*pdf, u"programWriter"_s)->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(*pdf, u"formatPdf"_s)->isChecked());

    QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).mkpath(u"screenshots"_s);
    EXPECT_TRUE(pdf->grab().save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/export-dialog.png")));
}

TEST_F(ExportDialogTest, WritesTheRangeToTheChosenFileWithTheFormatsExtensionAndOpensIt)
{
    const auto dialog = open();
    check(*dialog, u"pagesRange"_s);
    child<QSpinBox>(*dialog, u"rangeFirst"_s)->setValue(2);
    child<QSpinBox>(*dialog, u"rangeLast"_s)->setValue(3);
    check(*dialog, u"programWriter"_s);
    check(*dialog, u"formatPdf"_s);
    check(*dialog, u"folderFile"_s);
    child<QLineEdit>(*dialog, u"fileName"_s)->setText(mFiles.file(u"реестр.doc"_s));
    child<QCheckBox>(*dialog, u"showDocument"_s)->setChecked(true);
    run(*dialog);

    const QString written = mFiles.file(u"реестр.pdf"_s);
    EXPECT_EQ(mOpened, QStringList{written});
    EXPECT_TRUE(mBox.shown().empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QString text = test::pdfText(written);
    EXPECT_TRUE(text.contains(u"Страница 2 из 4"_s) && text.contains(u"Страница 3 из 4"_s)) << text.toStdString();
    EXPECT_TRUE(test::pdfInfo(written).contains(u"Pages:           2"_s));
    EXPECT_EQ(child<QLabel>(*dialog, u"progressText"_s)->text().split(u'\n').constFirst(), u"Формирование Writer документа"_s);
    EXPECT_TRUE(child<QLabel>(*dialog, u"progressText"_s)->text().endsWith(u"Выполнено 100%\nДокумент создан"_s));

    const ExportChoice kept = loadExportChoice(*openUserPreferences(), mReport.title);
    EXPECT_EQ(kept, (ExportChoice{ExportProgram::Writer, ExportFormat::Pdf, ExportFolder::File, mFiles.file(u"реестр.doc"_s), true}));
}

TEST_F(ExportDialogTest, TheCurrentPageGoesToAFreshNameInTheTemporaryFolder)
{
    QDir().mkpath(mFolders.temporary);
    const auto dialog = open({{}, ExportFormat::Pdf}, 3);
    check(*dialog, u"pagesCurrent"_s);
    check(*dialog, u"folderTemp"_s);
    child<QCheckBox>(*dialog, u"showDocument"_s)->setChecked(false);
    run(*dialog);

    EXPECT_TRUE(mOpened.isEmpty()) << "not asked to open";
    const QStringList files = QDir(mFolders.temporary).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QFileInfo(files.first()).completeBaseName().size(), 36) << "a GUID name";
    EXPECT_EQ(QFileInfo(files.first()).suffix(), u"pdf"_s);
    const QString text = test::pdfText(mFolders.temporary + files.first());
    EXPECT_TRUE(text.contains(u"Страница 3 из 4"_s));
    EXPECT_FALSE(text.contains(u"Страница 1 из 4"_s));
}

TEST_F(ExportDialogTest, RefusedChoicesAreToldAndTheDialogStays)
{
    const auto dialog = open();
    check(*dialog, u"folderFile"_s);
    child<QLineEdit>(*dialog, u"fileName"_s)->clear();
    child<QPushButton>(*dialog, u"run"_s)->click();
    check(*dialog, u"programWriter"_s);
    check(*dialog, u"formatXps"_s);
    child<QLineEdit>(*dialog, u"fileName"_s)->setText(mFiles.file(u"отчет"_s));
    child<QPushButton>(*dialog, u"run"_s)->click();
    check(*dialog, u"programWord"_s);
    child<QPushButton>(*dialog, u"run"_s)->click();

    ASSERT_EQ(mBox.shown().size(), 3u);
    EXPECT_EQ(mBox.shown()[0].text, u" Укажите имя файла для экспорта отчета !"_s);
    EXPECT_EQ(mBox.shown()[1].text, u" Экспорт отчета в формат XPS доступен только через MS Word !"_s);
    EXPECT_EQ(mBox.shown()[1].title, u"Сообщение"_s);
    for (const QString &format : {u"PDF"_s, u"ODT"_s, u"DOC"_s})
        EXPECT_TRUE(mBox.shown()[2].text.contains(format)) << mBox.shown()[2].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(mFiles.file(u"отчет.xps"_s)));
    EXPECT_TRUE(mOpened.isEmpty());
}

} // namespace
} // namespace kovrida
