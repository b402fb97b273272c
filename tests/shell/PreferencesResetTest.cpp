// "По умолчанию": the question, the preferences key emptied, the list-format file removed, and the
// warning when the layouts cannot be removed.
#include "shell/PreferencesReset.h"

#include "store/Fields.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <memory>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::openTable;

class PreferencesResetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto preferences = settings();
        preferences->setValue(u"MenuTheme"_s, u"VistaAero"_s);
        preferences->setValue(u"_FlagUpdate_"_s, 7);
        preferences->setValue(u"Windows/BrwPlat/Width"_s, 640);
        auto formats = openTable(*store.session, "BrwSet");
        formats->clear();
        formats->record().setText(BRW::IDBROWSE, u"BrwPlat"_s);
        ASSERT_TRUE(formats->add());
        ASSERT_TRUE(QFile::exists(store.paths.listFormatFile));
    }

    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(store.folder.file(u"preferences.ini"_s), QSettings::IniFormat);
    }

    ResetOutcome reset()
    {
        return resetPreferences(*settings(), *store.session, store.box);
    }

    test::StoreFixture store;
};

TEST_F(PreferencesResetTest, AnswerNoChangesNothing)
{
    store.box.answer(1);
    EXPECT_EQ(reset(), ResetOutcome::Declined);
    ASSERT_EQ(store.box.shown().size(), 1u);
    const MessageBoxRequest &question = store.box.shown().front();
    EXPECT_EQ(question.title, u"Вопрос"_s);
    EXPECT_EQ(question.text, u" Восстановить настройки окон и списков программы по умолчанию ?|| ВНИМАНИЕ ! Перед выполнением операции закройте все окна программы."_s);
    EXPECT_EQ(question.buttons, (QStringList{u"&1. Да"_s, u"&2. Нет"_s}));
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_EQ(settings()->allKeys().size(), 3);
    EXPECT_TRUE(QFile::exists(store.paths.listFormatFile));
}

TEST_F(PreferencesResetTest, AnswerYesEmptiesTheKeyAndRemovesTheLayouts)
{
    store.box.answer(0);
    EXPECT_EQ(reset(), ResetOutcome::Reset);
    EXPECT_EQ(store.box.shown().size(), 1u);
    EXPECT_TRUE(settings()->allKeys().isEmpty());
    EXPECT_FALSE(QFile::exists(store.paths.listFormatFile));
}

// Makes a file impossible to remove or write, as an open window makes it on some systems.
class Immutable {
public:
    explicit Immutable(QString path) : mPath(std::move(path)) { mSet = QProcess::execute(u"chattr"_s, {u"+i"_s, mPath}) == 0; }
    ~Immutable() { QProcess::execute(u"chattr"_s, {u"-i"_s, mPath}); }
    bool isSet() const { return mSet; }

private:
    QString mPath;
    bool mSet = false;
};

TEST_F(PreferencesResetTest, LayoutsThatCannotBeRemovedAreReported)
{
    Immutable held(store.paths.listFormatFile);
    if (!held.isSet() || QFile(store.paths.listFormatFile).open(QIODevice::ReadWrite))
        GTEST_SKIP() << "this system cannot make a file unremovable";
    store.box.answer(0);
    EXPECT_EQ(reset(), ResetOutcome::ListFormatsKept);
    EXPECT_TRUE(settings()->allKeys().isEmpty());
    EXPECT_TRUE(store.wasShown(u"Предупреждение:  Нe удалось установить настройку форматов списков по умолчанию !|"
                               u" Закройте все окна программы и повторите выполнение операции."_s));
}

} // namespace
} // namespace kovrida
