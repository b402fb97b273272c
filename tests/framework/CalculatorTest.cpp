// The calculator: exact decimal sums, the order of an adding machine, per cent, memory, the tape, and
// what it refuses.
#include "framework/Calculator.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

constexpr QChar kGroup(0x00A0); // the thousands separator the program writes

// Presses the keys of `script`: the typed characters, and "n" ±, "<" backspace, "e" CE, "c" C,
// "M" M+, "m" M−, "R" MR, "X" MC.
void run(Calculator &calculator, QStringView script)
{
    for (const QChar character : script) {
        if (const auto key = calcKeyTyped(character)) {
            calculator.press(*key);
            continue;
        }
        switch (character.unicode()) {
        case u'n': calculator.press(CalcKey::ChangeSign); break;
        case u'<': calculator.press(CalcKey::Backspace); break;
        case u'e': calculator.press(CalcKey::ClearEntry); break;
        case u'c': calculator.press(CalcKey::ClearAll); break;
        case u'M': calculator.press(CalcKey::MemoryAdd); break;
        case u'm': calculator.press(CalcKey::MemorySubtract); break;
        case u'R': calculator.press(CalcKey::MemoryRecall); break;
        case u'X': calculator.press(CalcKey::MemoryClear); break;
        default: FAIL() << "no key for " << QString(character).toStdString();
        }
    }
}

// The tape a line a number, its sign after a blank.
QStringList tapeText(const Calculator &calculator)
{
    QStringList lines;
    for (const TapeLine &line : calculator.tape())
        lines << QString(line.sign.isEmpty() ? line.number : line.number + u' ' + line.sign).replace(kGroup, u' ');
    return lines;
}

QString shown(QStringView script)
{
    Calculator calculator;
    run(calculator, script);
    return calculator.display().replace(kGroup, u' ');
}

TEST(Calculator, CountsAsAnAddingMachineDoes)
{
    const struct {
        const char16_t *keys;
        const char16_t *display;
    } cases[] = {
        {u"1234,5", u"1 234,5"},                      // typed as typed, grouped
        {u"0,10", u"0,10"},                           // trailing zeros while typing
        {u"0,1+0,2=", u"0,3"},                        // exact, not binary
        {u"1234,56*3=", u"3 703,68"},
        {u"10/3=", u"3,3333333333"},                  // ten places
        {u"2/3=", u"0,6666666667"},                   // rounded half away from zero
        {u"1-2=", u"-1"},
        {u"2+3*4=", u"20"},                           // each operation when the next is pressed
        {u"2+3*-4=", u"1"},                           // a second sign replaces the first: (2+3)-4
        {u"100+5=+1=", u"106"},                       // a result goes on with the next sign
        {u"200+10%", u"220"},                         // ten per cent of 200 added
        {u"200-10%", u"180"},
        {u"200*10%", u"20"},
        {u"200/10%", u"2 000"},
        {u"50%", u"0,5"},
        {u"12n", u"-12"},
        {u"12n+20=", u"8"},
        {u"123<<", u"1"},
        {u"123<<<<", u"0"},
        {u"5+3e4=", u"9"},                            // CE clears the number being typed only
        {u"5+3c", u"0"},
        {u"0000", u"0"},
        {u"0,,5", u"0,5"},
        {u",5*2=", u"1"},
        {u"100M50M25mR", u"125"},                     // memory
        {u"100MXR", u"0"},
        {u"1/0=", u"Деление на ноль"},
        {u"1/0=5", u"Деление на ноль"},               // keys wait for C
        {u"1/0=c7", u"7"},
        {u"999999999999999*10=", u"Переполнение"},
        {u"9999999999999999", u"999 999 999 999 999"}, // the sixteenth digit is not taken
        {u"1,12345678901", u"1,1234567890"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.keys).toStdString());
        EXPECT_EQ(shown(c.keys), QString::fromUtf16(c.display));
    }
}

TEST(Calculator, TheTapeKeepsEveryNumberAndResult)
{
    Calculator calculator;
    run(calculator, u"1234,56+100=*2=");
    EXPECT_EQ(tapeText(calculator), (QStringList{u"1 234,56 +"_s, u"100 ="_s, u"1 334,56"_s, u"1 334,56 ×"_s, u"2 ="_s, u"2 669,12"_s}));
    calculator.clearTape();
    EXPECT_TRUE(calculator.tape().empty());
    EXPECT_EQ(calculator.value(2), money(266912)); // clearing the tape keeps the result

    run(calculator, u"c2+3*-4=");
    EXPECT_EQ(tapeText(calculator), (QStringList{u"2 +"_s, u"3 -"_s, u"4 ="_s, u"1"_s})); // the sign pressed last stands
}

TEST(Calculator, StartsFromAFieldAndGivesItsNumberBackRoundedToItsPlaces)
{
    Calculator calculator;
    calculator.enter(money(123456));
    EXPECT_EQ(calculator.display(), u"1"_s + kGroup + u"234,56"_s);
    run(calculator, u"/3=");
    EXPECT_EQ(calculator.value(2), money(41152));
    run(calculator, u"c1234,565");
    EXPECT_EQ(calculator.value(2), money(123457)); // half a kopeck up, exactly
    run(calculator, u"n");
    EXPECT_EQ(calculator.value(2), money(-123457));
    EXPECT_EQ(calculator.value(0), Decimal(-1235, 0));

    run(calculator, u"c1/0=");
    EXPECT_EQ(calculator.value(2), std::nullopt);
}

TEST(Calculator, TakesAPastedNumberAndRefusesAnyOtherText)
{
    Calculator calculator;
    EXPECT_TRUE(calculator.paste(u"1 234,50"_s));
    EXPECT_EQ(calculator.value(2), money(123450));
    EXPECT_TRUE(calculator.paste(u"-0.5"_s));
    EXPECT_EQ(calculator.value(2), money(-50));
    for (const QString &text : {u"12a"_s, u""_s, u"1,2,3"_s, u"1234567890123456"_s}) {
        EXPECT_FALSE(calculator.paste(text)) << text.toStdString();
        EXPECT_EQ(calculator.value(2), money(-50));
    }
}

} // namespace
} // namespace kovrida
