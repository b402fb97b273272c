/*
 * Checks the message catalogue and RecordMessages, which fills a catalogue text from a
 * MessageContext and shows it through a message box. ScriptedMessageBox keeps each shown request
 * in shown() and replays the values queued with answer() in order. Halting is watched through
 * setHaltHandler or the program-wide setProgramHalt.
 */
#include "framework/RecordMessages.h"

#include "framework/ScriptedMessageBox.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

// Exact entry count; the cases below reach the last index, 52.
constexpr std::size_t kCatalogueSize = 53;
// The limit is in UTF-16 units after decoding, so a Cyrillic letter counts once although UTF-8
// stores it in two bytes.
constexpr qsizetype kStoredTextLimit = 255;

TEST(MessageCatalogue, KeepsTheStoredOrderIdsAndLevels)
{
    const auto catalogue = messageCatalogue();
    ASSERT_EQ(catalogue.size(), kCatalogueSize);

    // Ids do not follow positions (index 0 holds 33, index 52 holds 9), so each case also checks
    // that lookup by id finds the entry at its stored position.
    struct Case { std::size_t index; std::uint16_t id; MessageLevel level; const char *title; };
    const Case cases[] = {
        {0, 33, MessageLevel::Notice, "Неверный ключ"},
        {1, 32, MessageLevel::Fatal, "Ключ не построен"},
        {13, 40, MessageLevel::Question, "Ошибка перезаписи"},
        {23, 43, MessageLevel::Question, "Ошибка \"Конец Файла\""},
        {25, 29, MessageLevel::Fatal, "Ошибка доступа к файлу"},
        {39, 45, MessageLevel::ProgramError, "Ошибка использования файла"},
        {52, 9, MessageLevel::Notice, "Ошибка чтения записи"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(catalogue[c.index].id, c.id);
        EXPECT_EQ(catalogue[c.index].level, c.level);
        EXPECT_STREQ(catalogue[c.index].title, c.title);
        // Compared by address, so the entry found must be the very element the catalogue exposes.
        EXPECT_EQ(findCatalogueEntry(c.id), &catalogue[c.index]);
    }
    // The bar is kept raw in the stored text; the widget box turns it into a line break when
    // shown.
    EXPECT_STREQ(catalogue[52].text,
                 "Запись изменена или удалена с другого компьютера.|Ошибка: (%ErrorText)  Попытка доступа к записи файла %File.");
    EXPECT_EQ(findCatalogueEntry(57), nullptr);
}

TEST(MessageCatalogue, IdsAreUniqueAndTextsFitTheirStoredLength)
{
    std::set<std::uint16_t> ids;
    for (const CatalogueEntry &entry : messageCatalogue()) {
        SCOPED_TRACE(entry.id);
        // insert reports false in .second when the id is already present, so a duplicate fails
        // here.
        EXPECT_TRUE(ids.insert(entry.id).second);
        EXPECT_LE(QString::fromUtf8(entry.title).size(), kStoredTextLimit);
        EXPECT_LE(QString::fromUtf8(entry.text).size(), kStoredTextLimit);
    }
}

TEST(RecordMessages, FillsPlaceholdersLongestNameFirstAndValuesVerbatim)
{
    // The fields are file, key, field, message and procedure, then the error as code, text, file
    // error code and file error text, as the expected string maps them.
    MessageContext context{u"Plat"_s, u"PLA:BY_NUMBER"_s, u"PLA:SUM"_s, u"%Field!"_s, u"Browse_Plat"_s,
                           {35, u"Запись не найдена"_s, 7, u"disk full"_s}};
    // Longer names are matched before their prefixes; if %File were tried first, %FileErrorCode
    // would become PlatErrorCode. %ErrorText adds the code in parentheses, %Category is empty and
    // %Previous takes the third argument. A value holding a placeholder (%Field!) is not filled
    // again, and unknown names and a lone percent stay.
    EXPECT_EQ(fillPlaceholders(u"%FileErrorCode/%FileError/%File/%Key/%ErrorCode/%ErrorText/%Error/"_s
                               u"%Message/%Field/%Procedure/[%Category]/%Previous/%Unknown 100%"_s,
                               context, u"прошлое"_s),
              u"7/disk full/Plat/PLA:BY_NUMBER/35/Запись не найдена (35)/Запись не найдена/"_s
              u"%Field!/PLA:SUM/Browse_Plat/[]/прошлое/%Unknown 100%"_s);
}

TEST(RecordMessages, ErrorTextShowsTheDriverTextOnlyForDriverCodes)
{
    struct Case { int code; QString expected; };
    // Codes 90, 100 and 47 put the file error text in the parentheses; 40 and 0 put the numeric
    // code, though the file error text is set in every case.
    const Case cases[] = {
        {90, u"Возникла ошибка при создании записи. Ошибка: Ошибка файловой системы (database is locked)."_s},
        {100, u"Возникла ошибка при создании записи. Ошибка: Ошибка файловой системы (database is locked)."_s},
        {47, u"Возникла ошибка при создании записи. Ошибка: Ошибка файловой системы (database is locked)."_s},
        {40, u"Возникла ошибка при создании записи. Ошибка: Ошибка файловой системы (40)."_s},
        {0, u"Возникла ошибка при создании записи. Ошибка: Ошибка файловой системы (0)."_s},
    };
    ScriptedMessageBox box;
    RecordMessages messages(box);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        MessageContext context;
        context.error = {c.code, u"Ошибка файловой системы"_s, 5, u"database is locked"_s};
        EXPECT_EQ(messages.text(4, context), c.expected);
    }
}

TEST(RecordMessages, TextWithoutPlaceholdersIsShownUnchanged)
{
    ScriptedMessageBox box;
    RecordMessages messages(box);
    MessageContext context{u"Plat"_s, u"key"_s, u"field"_s, u"message"_s, u"procedure"_s, {90, u"text"_s, 1, u"driver"_s}};
    // The context is full, but message 28's text has no placeholder, so nothing from it appears.
    messages.Throw(28, context);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, u"Нет записей"_s);
    EXPECT_EQ(box.shown()[0].text, u"Нет записей доступных процессу."_s);
    EXPECT_EQ(box.shown()[0].buttons, QStringList{u"&OK"_s});
}

TEST(RecordMessages, QuestionReturnsTheAnswerAndNeverHalts)
{
    ScriptedMessageBox box;
    RecordMessages messages(box);
    int halts = 0;
    messages.setHaltHandler([&halts] { ++halts; });
    box.answer(0);
    box.answer(1);
    // Answer 0 presses the first button, Да, so Throw returns true; the next answer, 1, presses
    // Нет and gives false.
    EXPECT_TRUE(messages.Throw(11, {}));
    EXPECT_FALSE(messages.Throw(11, {}));
    EXPECT_EQ(halts, 0);
    ASSERT_EQ(box.shown().size(), 2u);
    const MessageBoxRequest &request = box.shown()[0];
    EXPECT_EQ(request.title, u"Подтвердите Удаление"_s);
    EXPECT_EQ(request.icon, MessageIcon::Question);
    EXPECT_EQ(request.buttons, (QStringList{u"&1. Да"_s, u"&2. Нет"_s}));
}

TEST(RecordMessages, FatalMessageHaltsAfterItsBoxWithTheClosingLine)
{
    ScriptedMessageBox box;
    RecordMessages messages(box);
    std::size_t shownBeforeHalt = 0;
    // The handler notes how many boxes exist when it runs, which shows the halt comes after the
    // box.
    messages.setHaltHandler([&] { shownBeforeHalt = box.shown().size(); });
    MessageContext context;
    context.file = u"Plat"_s;
    context.error = {2, u"Файл не найден"_s, 0, {}};
    messages.Throw(29, context);
    EXPECT_EQ(shownBeforeHalt, 1u);
    // The error code 2 appears in parentheses, and a fatal message gets the closing sentence
    // appended.
    EXPECT_EQ(box.shown()[0].text,
              u"Файл Plat не может быть открыт.  Ошибка: Файл не найден (2).  Press OK to end this application"_s);
    EXPECT_EQ(box.shown()[0].icon, MessageIcon::Error);
}

TEST(RecordMessagesDeathTest, FatalMessageEndsTheProcessThroughTheProgramsHalt)
{
    // The threadsafe style runs the death test in a freshly started copy of the test program, so
    // the halt set inside stays in that child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setProgramHalt([] { std::_Exit(kFatalExitCode); });
            ScriptedMessageBox box;
            RecordMessages messages(box);
            messages.Throw(32, {});
            std::exit(0);
        },
        ::testing::ExitedWithCode(kFatalExitCode), "");
}

TEST(RecordMessages, WithoutTheProgramsHaltAFatalMessageReturns)
{
    ScriptedMessageBox box;
    RecordMessages messages(box);
    // No halt is set in this process, so fatal message 32 returns true after its box.
    EXPECT_TRUE(messages.Throw(32, {}));
    EXPECT_EQ(box.shown().size(), 1u);
}

TEST(RecordMessages, UnknownIdIsShownAsAProgramErrorThatNamesIt)
{
    ScriptedMessageBox box;
    RecordMessages messages(box);
    int halts = 0;
    messages.setHaltHandler([&halts] { ++halts; });
    // Id 999 has no catalogue entry. It is shown as a program error whose text carries the id,
    // returns true and does not halt.
    EXPECT_TRUE(messages.Throw(999, {}));
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(box.shown()[0].text.contains(u"999"_s));
    EXPECT_EQ(halts, 0);
}

} // namespace
} // namespace kovrida
