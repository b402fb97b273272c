#include "shell/ListFormatFile.h"

#include "framework/ScriptedMessageBox.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

class ListFormatFileTest : public ::testing::Test {
protected:
    test::TempFolder mRoot;
    ScriptedMessageBox mBox;
    ListFormatFallbacks mFallbacks{mRoot.file(u"appdata/Veltrano/Kovrida"_s), mRoot.file(u"tmp"_s)};
};

TEST_F(ListFormatFileTest, UsesAnFpathFolderThatExistsWithoutAWord)
{
    const QString expected = mRoot.path() + u"/ListFormat.kvb"_s;
    EXPECT_EQ(listFormatFile(mRoot.path(), mBox, mFallbacks), expected);
    EXPECT_EQ(listFormatFile(mRoot.path() + u'/', mBox, mFallbacks), expected);
    EXPECT_TRUE(mBox.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(mFallbacks.applicationData));
}

TEST_F(ListFormatFileTest, MissingFpathFolderIsReportedAndReplacedByApplicationData)
{
    const QString missing = mRoot.file(u"no-such"_s);
    EXPECT_EQ(listFormatFile(missing, mBox, mFallbacks), mFallbacks.applicationData + u"/ListFormat.kvb"_s);
    EXPECT_TRUE(QFileInfo(mFallbacks.applicationData).isDir());
    ASSERT_EQ(mBox.shown().size(), 1u);
    const MessageBoxRequest &shown = mBox.shown()[0];
    EXPECT_EQ(shown.title, u"Внимание !"_s);
    EXPECT_EQ(shown.buttons, QStringList{u"Увидел(а)"_s});
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(shown.text,
              u" Нет доступа к папке хранения файлов с настройками форматов списков программы !| Проблемная папка: "_s
                  + missing + u"/|| Для хранения файлов с настройками будет использована рабочая папка ОС Windows."_s);
}

TEST_F(ListFormatFileTest, WithoutFpathUsesApplicationDataQuietly)
{
    EXPECT_EQ(listFormatFile(std::nullopt, mBox, mFallbacks), mFallbacks.applicationData + u"/ListFormat.kvb"_s);
    EXPECT_TRUE(mBox.shown().empty());
}

TEST_F(ListFormatFileTest, FallsBackToTheTemporaryFolderWhenApplicationDataCannotBeMade)
{
    QFile blocker(mRoot.file(u"appdata"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(listFormatFile(std::nullopt, mBox, mFallbacks), mFallbacks.temporary + u"/ListFormat.kvb"_s);
}

} // namespace
} // namespace kovrida
