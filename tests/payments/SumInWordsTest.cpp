/*
 * Tests SumInWords, which writes a Decimal amount as Russian words for the roubles, then a
 * two-digit kopeck count and the kopeck noun. It is checked three ways: against a table of
 * expected sentences, against its WordsOptions settings, and by reading its output back into
 * kopecks. WordsReader does the reading and refuses any sentence whose number grammar is wrong.
 * That makes the round-trip tests check both the value and the wording, for every amount up to ten
 * thousand roubles and for random amounts up to 999,999,999,999.99. A last test proves the reader
 * can refuse.
 */
#include "payments/SumInWords.h"

#include "tests/payments/Amount.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <random>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::amount;

TEST(SumInWords, WritesAmountsInWords)
{
    // An empty expected string marks an amount that gets no words: zero, a negative amount, or one
    // trillion roubles and more. Decimal(4, 3) rounds to 0.00, so it falls into the zero case,
    // while Decimal(5, 3) rounds up to 0.01.
    const std::pair<Decimal, QString> cases[] = {
        {amount("1.00"), u"Один рубль 00 копеек."_s},
        {amount("21.21"), u"Двадцать один рубль 21 копейка."_s},
        {amount("1000.03"), u"Одна тысяча рублей 03 копейки."_s},
        {amount("2000000.00"), u"Два миллиона рублей 00 копеек."_s},
        {amount("0.50"), u"Ноль рублей 50 копеек."_s},
        {amount("0.01"), u"Ноль рублей 01 копейка."_s},
        {amount("3.02"), u"Три рубля 02 копейки."_s},
        {amount("10.11"), u"Десять рублей 11 копеек."_s},
        {amount("11.12"), u"Одиннадцать рублей 12 копеек."_s},
        {amount("12.13"), u"Двенадцать рублей 13 копеек."_s},
        {amount("13.14"), u"Тринадцать рублей 14 копеек."_s},
        {amount("14.22"), u"Четырнадцать рублей 22 копейки."_s},
        {amount("25.91"), u"Двадцать пять рублей 91 копейка."_s},
        {amount("111000.00"), u"Сто одиннадцать тысяч рублей 00 копеек."_s},
        {amount("1001.00"), u"Одна тысяча один рубль 00 копеек."_s},
        {amount("2002.00"), u"Две тысячи два рубля 00 копеек."_s},
        {amount("21000.00"), u"Двадцать одна тысяча рублей 00 копеек."_s},
        {amount("1000000.00"), u"Один миллион рублей 00 копеек."_s},
        {amount("1000001.00"), u"Один миллион один рубль 00 копеек."_s},
        {amount("1234567891.99"),
         u"Один миллиард двести тридцать четыре миллиона пятьсот шестьдесят семь тысяч восемьсот девяносто один рубль 99 копеек."_s},
        {amount("999999999999.99"),
         u"Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч "
         u"девятьсот девяносто девять рублей 99 копеек."_s},
        {amount("0.00"), u""_s},
        {amount("-5.00"), u""_s},
        {amount("1000000000000.00"), u""_s},
        // Other places: rounded to kopecks first.
        {Decimal(1005, 3), u"Один рубль 01 копейка."_s},
        {Decimal(5, 3), u"Ноль рублей 01 копейка."_s},
        {Decimal(4, 3), u""_s},
        {Decimal(7, 0), u"Семь рублей 00 копеек."_s},
    };
    for (const auto &[value, words] : cases) {
        // SCOPED_TRACE adds the amount to every failure message, so a failing row of the table can
        // be found.
        SCOPED_TRACE(value.toString());
        EXPECT_EQ(SumInWords(value), words);
    }
}

TEST(SumInWords, SettingsDropZeroKopecksAndTheFullStop)
{
    // omitZeroKopecks drops only a "00 копеек" tail: 500.10 and 0.40 keep theirs, and zero roubles
    // are still written as "Ноль рублей".
    const WordsOptions noZero {.omitZeroKopecks = true};
    const WordsOptions noStop {.omitFullStop = true};
    // Aggregate initialisation fills the members in declaration order; the expectation below shows
    // both the zero kopecks and the full stop dropped.
    const WordsOptions neither {true, true};
    EXPECT_EQ(SumInWords(amount("500.00"), noZero), u"Пятьсот рублей."_s);
    EXPECT_EQ(SumInWords(amount("500.10"), noZero), u"Пятьсот рублей 10 копеек."_s);
    EXPECT_EQ(SumInWords(amount("0.40"), noZero), u"Ноль рублей 40 копеек."_s);
    EXPECT_EQ(SumInWords(amount("1.00"), noStop), u"Один рубль 00 копеек"_s);
    EXPECT_EQ(SumInWords(amount("500.00"), neither), u"Пятьсот рублей"_s);
}

// Reads an amount in words back, checking the grammar on the way: the order of the groups and
// of hundreds, tens and units, the gender before "тысяча", and every noun's form after its number.
class WordsReader {
public:
    // Returns the amount in kopecks, or nullopt when the grammar breaks. Example: "Двадцать одна
    // тысяча рублей 05 копеек." gives 21000 * 100 + 5 = 2100005.
    std::optional<std::int64_t> read(QString text)
    {
        // The sentence must start with a capital letter and end with a full stop. The stop is
        // chopped and the first letter lowered so the words match the lowercase tables.
        if (text.isEmpty() || !text.front().isUpper() || !text.endsWith(u'.'))
            return std::nullopt;
        text.chop(1);
        text.front() = text.front().toLower();
        const QStringList words = text.split(u' ');
        // The shortest sentence has four words: a numeral, the rouble noun, the digits and the
        // kopeck noun. Non-numeric digits give toInt() 0 and so the "копеек" ending here; the
        // check below then refuses them.
        if (words.size() < 4 || words.back() != u"копе"_s + kopeckEnding(words[words.size() - 2]))
            return std::nullopt;
        const auto roubles = readRoubles(words.mid(0, words.size() - 2));
        const QString kopecks = words[words.size() - 2];
        if (!roubles || kopecks.size() != 2 || !kopecks[0].isDigit() || !kopecks[1].isDigit())
            return std::nullopt;
        return *roubles * 100 + kopecks.toInt();
    }

private:
    enum class Form { One, Few, Many };

    // Noun agreement by the last two digits. Endings 11 to 19 take Many; otherwise a last digit of
    // 1 takes One, 2 to 4 take Few, and the rest, including 0, take Many. So 21 gives One, 12
    // gives Many, 22 gives Few and 25 gives Many. The enum order is the index into every forms
    // array.
    static Form formOf(std::int64_t n)
    {
        if (n % 100 >= 11 && n % 100 <= 19)
            return Form::Many;
        if (n % 10 == 1)
            return Form::One;
        return n % 10 >= 2 && n % 10 <= 4 ? Form::Few : Form::Many;
    }

    // Example: "01" gives One and so "йка"; "11" gives Many and so "ек".
    static QString kopeckEnding(const QString &kopecks)
    {
        const QString endings[] = {u"йка"_s, u"йки"_s, u"ек"_s};
        return endings[static_cast<int>(formOf(kopecks.toInt()))];
    }

    struct Noun {
        std::int64_t scale;
        // In One, Few, Many order, so a Form indexes it directly.
        QString forms[3];
    };

    struct Numeral {
        std::int64_t value;
        int place;     // 3 hundreds, 2 tens, 1 units
        int nextPlace; // the highest place that may follow: none after a teen or "десять"
        int gender;    // +1 masculine один/два, -1 feminine одна/две, 0 either
    };

    // Adds each group of numerals into `group` and closes the group at its noun, adding group *
    // scale to `total`. The scales must fall strictly from left to right. Each noun's form must
    // agree with its group. "тысяча" refuses a masculine один/два, and the other nouns refuse a
    // feminine одна/две. A bare "рублей" is accepted after a larger scale, as in "Одна тысяча
    // рублей". Zero is accepted only as exactly "ноль рублей".
    std::optional<std::int64_t> readRoubles(const QStringList &words) const
    {
        if (words == QStringList {u"ноль"_s, u"рублей"_s})
            return 0;
        std::int64_t total = 0;
        std::int64_t group = 0;
        std::int64_t lastScale = INT64_MAX;
        int nextPlace = 3;
        int gender = 0;
        for (const QString &word : words) {
            if (auto noun = nouns().find(word); noun != nouns().end()) {
                // `gender` belongs to the group's last numeral, so "двадцать один тысяча" fails
                // while "двадцать одна тысяча" passes. A group that ends in a teen, a ten or a
                // hundred has gender 0 and fits any noun.
                const bool formRight = group > 0 && noun->forms[static_cast<int>(formOf(group))] == word;
                const bool genderRight = noun->scale == 1000 ? gender != 1 : gender != -1;
                const bool emptyRoubles = noun->scale == 1 && group == 0 && word == u"рублей"_s && total > 0;
                // "Тысяча миллионов" fails at once, because "тысяча" has no group before it. A
                // repeated or rising scale fails on lastScale.
                if (noun->scale >= lastScale || !((formRight && genderRight) || emptyRoubles))
                    return std::nullopt;
                total += group * noun->scale;
                lastScale = noun->scale;
                group = 0;
                nextPlace = 3;
                gender = 0;
                continue;
            }
            const auto numeral = numerals().find(word);
            // Hundreds, tens and units may each come once and only in that order. "десять один"
            // fails because "десять" leaves nextPlace 0 and "один" needs place 1.
            if (numeral == numerals().end() || numeral->place > nextPlace)
                return std::nullopt;
            group += numeral->value;
            nextPlace = numeral->nextPlace;
            gender = numeral->gender;
        }
        // The last noun must be the rouble noun, with no numerals after it. lastScale starts at
        // INT64_MAX, so a text with no noun at all is refused.
        return lastScale == 1 && group == 0 ? std::optional(total) : std::nullopt;
    }

    // Built once, as a function-local static. The units один and два are masculine; the separate
    // entries одна and две are feminine. "десять" allows nothing after it, so "десять один" has to
    // be written as a teen. The other tens allow a unit, and the hundreds allow a ten or a teen.
    static const QHash<QString, Numeral> &numerals()
    {
        static const QHash<QString, Numeral> table = [] {
            QHash<QString, Numeral> t;
            const QStringList units = u"один два три четыре пять шесть семь восемь девять"_s.split(u' ');
            const QStringList tens =
                u"десять двадцать тридцать сорок пятьдесят шестьдесят семьдесят восемьдесят девяносто"_s.split(u' ');
            const QStringList teens = u"одиннадцать двенадцать тринадцать четырнадцать пятнадцать шестнадцать "
                                      u"семнадцать восемнадцать девятнадцать"_s.split(u' ');
            const QStringList hundreds =
                u"сто двести триста четыреста пятьсот шестьсот семьсот восемьсот девятьсот"_s.split(u' ');
            for (int i = 0; i < 9; ++i) {
                t.insert(units[i], {i + 1, 1, 0, i < 2 ? 1 : 0});
                t.insert(tens[i], {10 * (i + 1), 2, i == 0 ? 0 : 1, 0});
                t.insert(teens[i], {11 + i, 2, 0, 0});
                t.insert(hundreds[i], {100 * (i + 1), 3, 2, 0});
            }
            t.insert(u"одна"_s, {1, 1, 0, -1});
            t.insert(u"две"_s, {2, 1, 0, -1});
            return t;
        }();
        return table;
    }

    static const QHash<QString, Noun> &nouns()
    {
        // All three forms of a noun map to the same Noun. A lookup by any form therefore yields
        // both the scale and the forms list, against which the used form is checked.
        static const QHash<QString, Noun> table = [] {
            QHash<QString, Noun> t;
            const Noun all[] = {
                {1, {u"рубль"_s, u"рубля"_s, u"рублей"_s}},
                {1000, {u"тысяча"_s, u"тысячи"_s, u"тысяч"_s}},
                {1000000, {u"миллион"_s, u"миллиона"_s, u"миллионов"_s}},
                {1000000000, {u"миллиард"_s, u"миллиарда"_s, u"миллиардов"_s}},
            };
            for (const Noun &noun : all) {
                for (const QString &form : noun.forms)
                    t.insert(form, noun);
            }
            return t;
        }();
        return table;
    }
};

// An ASSERT in this void helper returns only from the helper. The failure is recorded, and the
// calling loop goes on to the next amount.
void expectReadsBack(std::int64_t kopecks)
{
    const QString words = SumInWords(money(kopecks));
    const auto read = WordsReader().read(words);
    ASSERT_TRUE(read.has_value()) << money(kopecks).toString() << ": " << words.toStdString();
    ASSERT_EQ(*read, kopecks) << words.toStdString();
}

TEST(SumInWords, EveryAmountUpToTenThousandReadsBack)
{
    // One through 1,000,000 kopecks, that is 0.01 to 10,000.00 roubles; zero is left out because
    // it has no words.
    constexpr std::int64_t kTenThousandRoubles = 1'000'000;
    for (std::int64_t kopecks = 1; kopecks <= kTenThousandRoubles; ++kopecks)
        expectReadsBack(kopecks);
}

TEST(SumInWords, RandomLargeAmountsReadBack)
{
    // The largest amount the table above still writes in words.
    constexpr std::int64_t kLargest = 99'999'999'999'999; // 999,999,999,999.99
    constexpr int kSamples = 200'000;
    // A fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937_64 random(20240305);
    std::uniform_int_distribution<std::int64_t> anyAmount(1, kLargest);
    for (int i = 0; i < kSamples; ++i)
        expectReadsBack(anyAmount(random));
    // The top end is checked on its own, since random draws would almost never hit it.
    expectReadsBack(kLargest);
}

// The reader itself must refuse wrong grammar, or the tests above could not fail.
TEST(WordsReader, RefusesWrongGrammar)
{
    WordsReader reader;
    // The same reader accepts a correct sentence first, so the refusals below come from the
    // grammar and not from a reader that refuses everything.
    EXPECT_EQ(reader.read(u"Двадцать одна тысяча рублей 05 копеек."_s), 2100005);
    // Each sentence breaks one rule. They test gender before тысяча and before рубль, the noun
    // form after a number and after a teen, the kopeck noun's form, the full stop and the capital
    // letter. Others put units after десять, scales out of order, a scale with no number, or leave
    // out the rouble noun.
    const QString wrong[] = {
        u"Двадцать один тысяча рублей 05 копеек."_s,
        u"Одна рубль 05 копеек."_s,
        u"Два рублей 05 копеек."_s,
        u"Одиннадцать рубль 05 копеек."_s,
        u"Один тысяча рублей 05 копеек."_s,
        u"Один миллион тысяч рублей 05 копеек."_s,
        u"Один рубль 01 копеек."_s,
        u"Один рубль 11 копейка."_s,
        u"Один рубль 05 копеек"_s,
        u"один рубль 05 копеек."_s,
        u"Десять один рубль 05 копеек."_s,
        u"Тысяча миллионов рублей 05 копеек."_s,
        u"Одна тысяча 05 копеек."_s,
    };
    for (const QString &text : wrong) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(reader.read(text), std::nullopt);
    }
}

} // namespace
} // namespace kovrida
