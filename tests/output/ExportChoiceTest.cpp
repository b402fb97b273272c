// The export dialog's choices kept per report, the documents each program makes and where they go.
#include "output/ExportChoice.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

class ExportChoiceTest : public ::testing::Test {
protected:
    test::TempFolder mFolder;
    QSettings mPreferences{mFolder.file(u"preferences.ini"_s), QSettings::IniFormat};
};

TEST_F(ExportChoiceTest, KeptForEachReportApart)
{
    const ExportChoice registers{ExportProgram::Writer, ExportFormat::Pdf, ExportFolder::File, u"/home/u/r.pdf"_s, true};
    saveExportChoice(mPreferences, u"Реестр платежей"_s, registers);
    EXPECT_EQ(loadExportChoice(mPreferences, u"Реестр платежей"_s), registers);
    EXPECT_EQ(loadExportChoice(mPreferences, u"Платежное поручение"_s), ExportChoice());
    EXPECT_EQ(mPreferences.value(u"Report_Реестр платежей/_FormatVSoft_"_s).toInt(), 2);
    EXPECT_EQ(mPreferences.value(u"Report_Реестр платежей/_FormatVDoc_"_s).toInt(), 3);
    EXPECT_EQ(mPreferences.value(u"Report_Реестр платежей/_FormatVPath_"_s).toInt(), 4);
    EXPECT_EQ(mPreferences.value(u"Report_Реестр платежей/_FormatShowDocument_"_s).toInt(), 1);
}

TEST_F(ExportChoiceTest, OutOfRangeValuesFallBackToTheFirstChoice)
{
    mPreferences.beginGroup(u"Report_Отчет"_s);
    mPreferences.setValue(u"_FormatVSoft_"_s, 3);
    mPreferences.setValue(u"_FormatVDoc_"_s, 0);
    mPreferences.setValue(u"_FormatVPath_"_s, u"диск"_s);
    mPreferences.setValue(u"_FormatShowDocument_"_s, 7);
    mPreferences.endGroup();
    EXPECT_EQ(loadExportChoice(mPreferences, u"Отчет"_s), ExportChoice());
}

TEST_F(ExportChoiceTest, ExtensionsOfThePrograms_XpsOnlyThroughWord)
{
    EXPECT_EQ(std::get<QString>(exportExtension(ExportProgram::Word, ExportFormat::Doc)), u".doc"_s);
    EXPECT_EQ(std::get<QString>(exportExtension(ExportProgram::Writer, ExportFormat::Odt)), u".odt"_s);
    EXPECT_EQ(std::get<QString>(exportExtension(ExportProgram::Writer, ExportFormat::Pdf)), u".pdf"_s);
    EXPECT_EQ(std::get<ExportRefusal>(exportExtension(ExportProgram::Writer, ExportFormat::Xps)).message,
              u" Экспорт отчета в формат XPS доступен только через MS Word !"_s);
    EXPECT_EQ(std::get<QString>(exportExtension(ExportProgram::Word, ExportFormat::Xps)), u".xps"_s);
}

TEST_F(ExportChoiceTest, TargetByFolder)
{
    const ExportFolders folders{u"/tmp/ram/"_s, u"/home/u/Документы"_s, u"/home/u/Рабочий стол"_s};
    const QString guid = u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s;
    ExportChoice choice;
    EXPECT_EQ(exportTarget(choice, u".pdf"_s, folders, guid), u"/tmp/ram/"_s + guid + u".pdf"_s);
    choice.folder = ExportFolder::Documents;
    EXPECT_EQ(exportTarget(choice, u".odt"_s, folders, guid), u"/home/u/Документы/"_s + guid + u".odt"_s);
    choice.folder = ExportFolder::Desktop;
    EXPECT_EQ(exportTarget(choice, u".doc"_s, folders, guid), u"/home/u/Рабочий стол/"_s + guid + u".doc"_s);
    choice.folder = ExportFolder::File;
    choice.fileName = u"/home/u/отчет.doc"_s;
    EXPECT_EQ(exportTarget(choice, u".pdf"_s, folders, guid), u"/home/u/отчет.pdf"_s);
    choice.fileName = u"/home/u/отчет.2024"_s;
    EXPECT_EQ(exportTarget(choice, u".odt"_s, folders, guid), u"/home/u/отчет.2024.odt"_s);
}

TEST_F(ExportChoiceTest, FormatOfAChosenFile)
{
    EXPECT_EQ(formatOfFile(u"a.DOC"_s), ExportFormat::Doc);
    EXPECT_EQ(formatOfFile(u"a.odt"_s), ExportFormat::Odt);
    EXPECT_EQ(formatOfFile(u"a.Pdf"_s), ExportFormat::Pdf);
    EXPECT_EQ(formatOfFile(u"a.xps"_s), ExportFormat::Xps);
    EXPECT_EQ(formatOfFile(u"a.txt"_s), std::nullopt);
}

} // namespace
} // namespace kovrida
