// The banknote counter's core: exact sums to the kopeck at any count it takes, the counts handed to
// the report as one text, and the report "Покупюрка" as it reads in a PDF.
#include "tools/BanknoteCount.h"
#include "tools/BanknoteReport.h"

#include "output/report/ReportFiles.h"
#include "tests/output/PdfTools.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// The index of a denomination by its key ("B5000", "M_5").
std::size_t at(const QString &key)
{
    // A linear search through the kDenominationCount entries of denominations() for the one whose
    // key matches.
    for (std::size_t index = 0; index < kDenominationCount; ++index)
        if (denominations()[index].key == key)
            return index;
    // An unknown key fails the test but still yields index 0, the 5000-rouble note, so the case
    // goes on.
    ADD_FAILURE() << "no denomination " << key.toStdString();
    return 0;
}

BanknoteCounts countsOf(std::initializer_list<std::pair<QString, std::int64_t>> given)
{
    // Value-initialisation sets every count that is not named to zero.
    BanknoteCounts counts{};
    for (const auto &[key, count] : given)
        counts[at(key)] = count;
    return counts;
}

BanknoteCounts allAt(std::int64_t count)
{
    BanknoteCounts counts;
    // fill sets every element, so the uninitialised array is fully defined.
    counts.fill(count);
    return counts;
}

TEST(BanknoteCount, SumsAreExactToTheKopeck)
{
    struct Case {
        const char *name;
        BanknoteCounts counts;
        const char *total;
    };
    // Worked totals: the five kopeck coins and 50 + 10 + 5 + 1 kopecks give 0.66. B10 and M10 are
    // separate keys, so 2×10 + 3×10 gives 50.00. 999,999 notes of 5,000 give 4,999,995,000.00. One
    // of each is 6,683.66, and 999,999 of each is 6,683.66 × 999,999 = 6,683,653,316.34.
    const Case cases[] = {
        {"nothing counted", {}, "0.00"},
        {"three 5-kopeck coins", countsOf({{u"M_5"_s, 3}}), "0.15"},
        {"every kopeck coin once", countsOf({{u"M_50"_s, 1}, {u"M_10"_s, 1}, {u"M_5"_s, 1}, {u"M_1"_s, 1}}), "0.66"},
        {"ten 10-kopeck coins make a rouble", countsOf({{u"M_10"_s, 10}}), "1.00"},
        {"notes and coins of 10 roubles apart", countsOf({{u"B10"_s, 2}, {u"M10"_s, 3}}), "50.00"},
        {"one of each", allAt(1), "6683.66"},
        {"the most 5000-rouble notes", countsOf({{u"B5000"_s, kMostBanknotes}}), "4999995000.00"},
        {"the most 1-kopeck coins", countsOf({{u"M_1"_s, kMostBanknotes}}), "9999.99"},
        {"the most of every denomination", allAt(kMostBanknotes), "6683653316.34"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(banknoteTotal(c.counts).toString(), c.total);
    }
    EXPECT_EQ(denominationAmount(at(u"B5000"_s), kMostBanknotes).toString(), "4999995000.00");
    EXPECT_EQ(denominationAmount(at(u"M_50"_s), 7).toString(), "3.50");
}

TEST(BanknoteCount, TheReportTakesTheCountsInItsOwnOrderWithThe5000NotesLast)
{
    BanknoteCounts counts{};
    // There are fifteen denominations, and the counts run 11, 22, … 165 in index order.
    for (std::size_t index = 0; index < kDenominationCount; ++index)
        counts[index] = static_cast<std::int64_t>(index + 1) * 11; // 5000: 11, 1000: 22, ... 1 kopeck: 165
    // B100 is index 3, so the third field of the text, which would have held 44, carries 999999.
    counts[at(u"B100"_s)] = kMostBanknotes;
    const QString parameter = banknoteParameter(counts);
    // Fifteen fields of ten characters each make 150, every field a left-aligned number padded
    // with blanks.
    ASSERT_EQ(parameter.size(), 150);
    // The text starts at index 1 (the 1000 notes), so index 0 comes last: 22, 33, then B100's
    // 999999.
    EXPECT_EQ(parameter.left(30), u"22        33        999999    "_s);
    // Characters 130 to 149 are the last two fields: 165 for the one-kopeck coin, then 11 for the
    // 5000-rouble note.
    EXPECT_EQ(parameter.mid(130), u"165       11        "_s);
    EXPECT_EQ(parseBanknoteParameter(parameter), counts);
    EXPECT_EQ(parseBanknoteParameter(parameter.trimmed()), counts) << "trailing blanks may be lost on the way";
    // An all-blank parameter parses as all zeros, not as a refusal.
    EXPECT_EQ(parseBanknoteParameter(QString(150, u' ')), BanknoteCounts{});
}

TEST(BanknoteCount, AParameterThatIsNotFifteenCountsIsRefused)
{
    const QString good = banknoteParameter(allAt(5));
    const QString bad[] = {
        {},
        good.left(140),                        // the 5000-rouble field missing
        good + u"1"_s,                         // a sixteenth field
        QString(good).replace(0, 1, u"x"_s),   // not a number
        QString(good).replace(0, 7, u"1000000"_s), // seven digits
        QString(good).replace(0, 2, u"-5"_s),  // negative
    };
    for (const QString &parameter : bad)
        EXPECT_EQ(parseBanknoteParameter(parameter), std::nullopt) << parameter.toStdString();
}

class BanknoteReportTest : public ::testing::Test {
protected:
    // The report written to PDF, as pdftotext lays it out, one line a row.
    QStringList pdfLines(const BanknoteCounts &counts)
    {
        const Report report = banknoteReport(counts, u"Times New Roman"_s, Qt::black);
        EXPECT_EQ(report.title, u"Покупюрка"_s);
        EXPECT_EQ(report.pages.size(), 1u);
        const QString pdf = mFolder.file(u"banknotes.pdf"_s);
        // writePdf is expected to return nothing false-like, which means the PDF was written.
        EXPECT_FALSE(writePdf(report, {1}, pdf));
        // The page to be looked at, beside the windows' pictures.
        const QString screenshots = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
        QDir().mkpath(screenshots);
        // A PNG at 60 dpi is written for looking at only; nothing checks it.
        test::run(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-png"_s, u"-singlefile"_s, pdf, screenshots + u"/Report_Banknot-page"_s});
        QStringList lines;
        // simplified() collapses the spacing between cells to single blanks and blank lines are
        // dropped, so each table row becomes one comparable line.
        for (const QString &line : test::pdfText(pdf).split(u'\n'))
            if (const QString simplified = line.simplified(); !simplified.isEmpty())
                lines << simplified;
        return lines;
    }

    test::TempFolder mFolder;
};

TEST_F(BanknoteReportTest, ShowsNotesBesideCoinsWithCountsAmountsAndTheTotal)
{
    // Expected total: 4,999,995,000 + 12 × 100 + 4 × 10 + 3 × 0.05 = 4,999,996,240.15.
    const QStringList lines = pdfLines(countsOf({{u"B5000"_s, kMostBanknotes}, {u"B100"_s, 12}, {u"M10"_s, 4}, {u"M_5"_s, 3}}));
    EXPECT_EQ(lines.value(0), u"Покупюрка"_s);
    EXPECT_TRUE(lines.contains(u"Банкноты Монеты"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"Достоинство Кол-во Сумма Достоинство Кол-во Сумма"_s));
    // Each row: a note and its count and amount on the left, a coin on the right; zero counts blank.
    EXPECT_TRUE(lines.contains(u"5000 рублей 999999 4,999,995,000.00 10 рублей 4 40.00"_s));
    // A row whose note and coin both have zero counts shows only the two denomination names.
    EXPECT_TRUE(lines.contains(u"1000 рублей 5 рублей"_s));
    EXPECT_TRUE(lines.contains(u"100 рублей 12 1,200.00 1 рубль"_s));
    EXPECT_TRUE(lines.contains(u"5 рублей 5 копеек 3 0.15"_s));
    EXPECT_TRUE(lines.contains(u"1 копейка"_s));
    EXPECT_EQ(lines.last(), u"Всего 4,999,996,240.15 руб."_s);
}

TEST_F(BanknoteReportTest, TheTotalOfTheLargestCountsFitsItsLine)
{
    EXPECT_EQ(pdfLines(allAt(kMostBanknotes)).last(), u"Всего 6,683,653,316.34 руб."_s);
}

TEST_F(BanknoteReportTest, NothingCountedLeavesEveryAmountAndTheTotalBlank)
{
    const QStringList lines = pdfLines({});
    EXPECT_TRUE(lines.contains(u"5000 рублей 10 рублей"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"1 копейка"_s));
    EXPECT_EQ(lines.last(), u"Всего"_s);
    // No text of the form digit, point, two digits appears anywhere, so no amount was printed.
    EXPECT_FALSE(lines.join(u' ').contains(QRegularExpression(u"\\d\\.\\d\\d"_s)));
}

} // namespace
} // namespace kovrida
