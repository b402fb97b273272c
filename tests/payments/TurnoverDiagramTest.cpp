// The turnover diagram: the daily sums of the posted orders of a month read by date, two months side
// by side, the top of its value axis, and its page measured in the PDF: the bars as high as their
// sums are of the axis.
#include "payments/MonthTurnover.h"
#include "payments/TurnoverChart.h"

#include "output/report/ReportFiles.h"
#include "store/Fields.h"
#include "tests/output/Days.h"
#include "tests/payments/Amount.h"
#include "tests/output/PdfTools.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::amount;
using test::day;

// The top is the next multiple, strictly above the largest daily sum, of the power of ten at that
// sum's leading digit. So 7.50 gives 8.00, 12345.67 gives 20000.00, and a sum that is already a
// multiple still rises: 1.00 gives 2.00 and 10.00 gives 20.00. Sums below one give 1.00. From
// 10,000,000,000.00 up, the largest sum itself is the top.
TEST(TurnoverAxis, TheMaximumRoundsTheLargestDailySumUp)
{
    struct Case {
        const char *largest;
        const char *maximum;
    };
    const Case cases[] = {
        {"0.00", "1.00"},          {"0.50", "1.00"},         {"0.99", "1.00"},
        {"1.00", "2.00"},          {"7.50", "8.00"},         {"9.99", "10.00"},
        {"10.00", "20.00"},        {"99.99", "100.00"},      {"100.00", "200.00"},
        {"12345.67", "20000.00"},  {"50000.00", "60000.00"}, {"999999999.99", "1000000000.00"},
        {"1000000000.00", "2000000000.00"},                  {"9999999999.99", "10000000000.00"},
        {"10000000000.00", "10000000000.00"},                {"12345678901.23", "12345678901.23"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(turnoverAxisMaximum(amount(c.largest)).toString(), c.maximum) << "largest " << c.largest;
}

class TurnoverTest : public ::testing::Test {
protected:
    // Adds an order dated `date`, writes the bank's posting day `posted` into the record and
    // stores it with put(). kNoDate marks an order the bank has not posted.
    void add(DayNumber date, std::int64_t kopecks, DayNumber posted)
    {
        test::addOrder(*mPlat, date, kopecks, dateFromDayNumber(date).year());
        mPlat->record().setInteger(PLA::D_BANK, posted);
        ASSERT_TRUE(mPlat->put());
    }

    MonthTurnover read(MonthOfYear month)
    {
        MonthTurnover turnover;
        // readMonthTurnover's result must be false here; a true result fails the test.
        EXPECT_FALSE(readMonthTurnover(*mStore.session, month, turnover));
        return turnover;
    }

    test::StoreFixture mStore;
    std::unique_ptr<Table> mPlat = test::openTable(*mStore.session, "Plat");
};

// Sums are grouped by the order's own date, not by its posting day. The last order of February
// counts in February although it was posted in March, and the January order posted in February
// does not count. The unposted order is left out, so day 1 holds 1000.00 + 234.56 = 1234.56.
// days[0] is day 1.
TEST_F(TurnoverTest, AddsUpThePostedOrdersOfEachDayOfTheMonth)
{
    add(day(2024, 1, 31), 100'00, day(2024, 2, 1));        // the month before
    add(day(2024, 2, 1), 1'000'00, day(2024, 2, 2));
    add(day(2024, 2, 1), 234'56, day(2024, 2, 5));
    add(day(2024, 2, 1), 999'00, kNoDate);                  // not posted by the bank
    add(day(2024, 2, 29), 12'345'67, day(2024, 3, 1));
    add(day(2024, 3, 1), 500'00, day(2024, 3, 1));          // the month after
    const MonthTurnover february = read({2, 2024});
    EXPECT_TRUE(february.posted);
    ASSERT_EQ(february.days.size(), 29u);
    EXPECT_EQ(february.days[0].toString(), "1234.56");
    EXPECT_EQ(february.days[1].toString(), "0.00");
    EXPECT_EQ(february.days[28].toString(), "12345.67");

    // A month with no orders still has one entry per calendar day, but `posted` stays false.
    const MonthTurnover april = read({4, 2024});
    EXPECT_FALSE(april.posted);
    EXPECT_EQ(april.days.size(), 30u);
}

TEST_F(TurnoverTest, AMonthWithoutPostedOrdersHasNoDays)
{
    // The only order is unposted, so the diagram has no days; its title is still built.
    add(day(2024, 5, 10), 700'00, kNoDate);
    const TurnoverDiagram diagram = turnoverDiagram({5, 2024}, read({5, 2024}));
    EXPECT_FALSE(diagram.hasDays());
    EXPECT_EQ(diagram.title, u"Оборот по платежкам за май 2024"_s);
}

TEST_F(TurnoverTest, FebruaryBesideMarchShowsThirtyOneDaysWithFebruaryEndingInZeros)
{
    add(day(2024, 2, 29), 7'50, day(2024, 2, 29));
    add(day(2024, 3, 31), 3'00, day(2024, 3, 31));
    // February is padded with zeros to March's 31 days. The axis comes from the larger daily sum
    // of the two months, 7.50, which gives 8.00.
    const TurnoverDiagram diagram = turnoverDiagram({2, 2024}, read({2, 2024}), MonthOfYear{3, 2024}, read({3, 2024}));
    EXPECT_EQ(diagram.title, u"Оборот по платежкам за февраль 2024 и март 2024"_s);
    ASSERT_EQ(diagram.series.size(), 2u);
    EXPECT_EQ(diagram.series[0].name, u"Февраль 2024"_s);
    EXPECT_EQ(diagram.series[1].name, u"Март 2024"_s);
    EXPECT_EQ(diagram.dayCount(), 31);
    EXPECT_EQ(diagram.series[0].days[28].toString(), "7.50");
    EXPECT_EQ(diagram.series[0].days[29].toString(), "0.00");
    EXPECT_EQ(diagram.series[0].days[30].toString(), "0.00");
    EXPECT_EQ(diagram.series[1].days[30].toString(), "3.00");
    EXPECT_EQ(diagram.axisMaximum.toString(), "8.00") << "the largest day of either month";
}

// The diagram's page in PDF and drawn from it as a picture of 72 dots an inch, where a dot is a point
// of the PDF's words.
class TurnoverPageTest : public ::testing::Test {
protected:
    // Inclusive pixel bounds, hence the + 1 in height().
    struct Bar {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        int height() const { return bottom - top + 1; }
    };

    // A diagram built by hand whose axis top is 20,000, so the sums 10,000, 5,000 and 2,500 should
    // stand at 1/2, 1/4 and 1/8 of the axis. The single landscape page is written to PDF and drawn
    // by pdftoppm at 72 dots an inch. At that resolution a pixel is a PDF point, and pixel
    // positions can be compared with the word boxes of pdfWords.
    void SetUp() override
    {
        TurnoverDiagram diagram;
        diagram.title = u"Оборот по платежкам за февраль 2024 и март 2024"_s;
        std::vector<Decimal> february(31, money(0)), march(31, money(0));
        february[0] = amount("10000.00");
        february[14] = amount("5000.00");
        march[0] = amount("2500.00");
        diagram.series = {{u"Февраль 2024"_s, february}, {u"Март 2024"_s, march}};
        diagram.axisMaximum = turnoverAxisMaximum(amount("10000.00"));
        const Report report = turnoverReport(diagram);
        ASSERT_EQ(report.pages.size(), 1u);
        EXPECT_EQ(report.pages.front().orientation(), PageOrientation::Landscape);
        mPdf = mFolder.file(u"diagram.pdf"_s);
        // A failed ASSERT in SetUp ends SetUp, and gtest then skips the test body.
        ASSERT_FALSE(writePdf(report, {1}, mPdf));
        test::run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, mPdf, mFolder.file(u"diagram"_s)});
        mPicture = QImage(mFolder.file(u"diagram.png"_s));
        ASSERT_FALSE(mPicture.isNull());
        mPicture.save(QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots/Diagramm-page.png"_s);
    }

    // The bars of one colour between the heights `plotTop` and `plotBottom` (the legend's swatch stands
    // above), left to right: runs of columns holding that colour.
    std::vector<Bar> bars(const QColor &colour, double plotTop, double plotBottom) const
    {
        // Each column is scanned over the plot's height plus 2 pixels either side. A column
        // holding the colour opens a bar or widens the current one; a column without it closes the
        // bar. Two bars of one colour must therefore be at least one column apart to count as two.
        std::vector<Bar> found;
        bool inBar = false;
        for (int x = 0; x < mPicture.width(); ++x) {
            int top = -1, bottom = -1;
            for (int y = static_cast<int>(plotTop) - 2; y <= static_cast<int>(plotBottom) + 2; ++y)
                if (near(mPicture.pixelColor(x, y), colour)) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            if (top >= 0) {
                if (!inBar)
                    found.push_back({x, x, top, bottom});
                found.back().right = x;
                found.back().top = std::min(found.back().top, top);
                found.back().bottom = std::max(found.back().bottom, bottom);
            }
            inBar = top >= 0;
        }
        return found;
    }

    static bool near(const QColor &a, const QColor &b)
    {
        // A tolerance of under 30 in each channel, so the softened edge pixels of a bar still
        // count as its colour.
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 && std::abs(a.blue() - b.blue()) < 30;
    }

    // The vertical middle of the PDF word `text` standing left of the plot (an axis mark).
    double markMiddle(const QString &text) const
    {
        for (const test::PdfWord &word : test::pdfWords(mPdf))
            if (word.text == text && word.box.right() < mPicture.width() / 4)
                return word.box.center().y();
        // The test continues, returning 0, so the expectations that rest on this mark fail as
        // well.
        ADD_FAILURE() << "no axis mark " << text.toStdString();
        return 0;
    }

    test::TempFolder mFolder;
    QString mPdf;
    QImage mPicture;
};

TEST_F(TurnoverPageTest, TheBarsStandAsHighAsTheirSumsAreOfTheAxis)
{
    const QString text = test::pdfText(mPdf);
    for (const QString &expected : {u"Оборот по платежкам за февраль 2024 и март 2024"_s, u"Февраль 2024"_s, u"Март 2024"_s,
                                    u"Дни месяца"_s, u"Сумма"_s, u"20,000"_s, u"15,000"_s, u"10,000"_s, u"5,000"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    const double zero = markMiddle(u"0"_s);
    const double top = markMiddle(u"20,000"_s);
    // The length in pixels of the whole scale, from the 0 mark up to the 20,000 mark.
    const double axis = zero - top;
    ASSERT_GT(axis, 300) << "the plot takes most of the page's height";
    const std::vector<Bar> february = bars(barSeriesColour(0), top, zero);
    const std::vector<Bar> march = bars(barSeriesColour(1), top, zero);
    // February has bars on days 1 and 15 and March on day 1; days with zero sums draw nothing.
    ASSERT_EQ(february.size(), 2u);
    ASSERT_EQ(march.size(), 1u);
    EXPECT_NEAR(february[0].height(), axis / 2, 2) << "10 000 of 20 000";
    EXPECT_NEAR(february[1].height(), axis / 4, 2) << "5 000";
    EXPECT_NEAR(march[0].height(), axis / 8, 2) << "2 500";
    const int middle = (february[0].left + february[0].right) / 2;
    // A dark pixel one or two rows under the bar's bottom is the axis line the bar stands on.
    EXPECT_TRUE(mPicture.pixelColor(middle, february[0].bottom + 1).lightness() < 128 ||
                mPicture.pixelColor(middle, february[0].bottom + 2).lightness() < 128)
        << "bars stand on the axis";

    // Day 1 of March right beside day 1 of February, day 15 fourteen day widths further on.
    EXPECT_NEAR(march[0].left, february[0].right + 1, 1);
    // Days 1 and 15 are fourteen days apart, so the distance between their left edges gives the
    // width of one day.
    const double dayWidth = (february[1].left - february[0].left) / 14.0;
    EXPECT_NEAR(february[0].right - february[0].left + 1, dayWidth * 0.4, 2) << "two bars share 80 % of a day";
    for (const test::PdfWord &word : test::pdfWords(mPdf)) {
        // The day number sits below the zero line. Its centre should be 0.4 of a day width past
        // February's bar, which is where February's and March's bars meet.
        if (word.text == u"15"_s && word.box.top() > zero) {
            EXPECT_NEAR(word.box.center().x(), february[1].left + dayWidth * 0.4, 2) << "the day under its bars";
        }
    }
}

} // namespace
} // namespace kovrida
