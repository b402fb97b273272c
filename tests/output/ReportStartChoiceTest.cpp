// What the report start dialog opens with: the stored font, colour and preview choice, and the
// period made to fit.
#include "output/ReportStartChoice.h"

#include "tests/output/Days.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::day;

// Functions, not constants: the dates are made after every file's own constants.
DayNumber today() { return day(2024, 5, 15); }
DayNumber defaultStart() { return day(2024, 1, 1); }

TEST(ReportStartChoice, PeriodRules)
{
    struct Case {
        const char *name;
        Period given;
        Period stored;
        Period opened;
    };
    const Case cases[] = {
        {"the stored period", {}, {day(2024, 2, 1), day(2024, 2, 29)}, {day(2024, 2, 1), day(2024, 2, 29)}},
        {"the caller's period wins", {day(2024, 3, 1), day(2024, 3, 31)}, {day(2024, 2, 1), day(2024, 2, 29)},
         {day(2024, 3, 1), day(2024, 3, 31)}},
        {"nothing stored", {}, {}, {defaultStart(), today()}},
        {"no start", {}, {kNoDate, day(2024, 4, 30)}, {defaultStart(), day(2024, 4, 30)}},
        {"no end", {}, {day(2024, 2, 1), kNoDate}, {day(2024, 2, 1), today()}},
        {"a start before 1995", {}, {day(1994, 12, 31), day(2024, 2, 1)}, {defaultStart(), day(2024, 2, 1)}},
        {"1 January 1995 stays", {}, {day(1995, 1, 1), day(1995, 1, 31)}, {day(1995, 1, 1), day(1995, 1, 31)}},
        {"a start after the end", {}, {day(2024, 3, 10), day(2024, 3, 5)}, {day(2024, 3, 5), day(2024, 3, 5)}},
        {"the default start after the end", {}, {kNoDate, day(2023, 12, 1)}, {day(2023, 12, 1), day(2023, 12, 1)}},
        {"an end past 2015 stays", {}, {day(2016, 1, 1), day(2030, 6, 30)}, {day(2016, 1, 1), day(2030, 6, 30)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportPeriod(c.given, c.stored, defaultStart(), today()), c.opened);
    }
}

TEST(ReportStartChoice, StoredChoicesAndTheirDefaults)
{
    const test::TempFolder folder;
    QSettings preferences(folder.file(u"preferences.ini"_s), QSettings::IniFormat);
    ReportStartChoice opened = loadReportStartChoice(preferences, {}, defaultStart(), today());
    EXPECT_EQ(opened.fontName, u"Times New Roman"_s);
    EXPECT_EQ(opened.fontColour, QColor(Qt::black));
    EXPECT_TRUE(opened.preview);

    const ReportStartChoice chosen{u"Arial"_s, QColor(0, 0, 128), {day(2024, 4, 1), day(2024, 4, 30)}, false};
    saveReportStartChoice(preferences, chosen, false);
    opened = loadReportStartChoice(preferences, {}, defaultStart(), today());
    EXPECT_EQ(opened.fontName, u"Arial"_s);
    EXPECT_EQ(opened.fontColour, QColor(0, 0, 128));
    EXPECT_FALSE(opened.preview);
    EXPECT_EQ(opened.period, (Period{defaultStart(), today()})) << "a report without a period keeps none";

    saveReportStartChoice(preferences, chosen, true);
    EXPECT_EQ(loadReportStartChoice(preferences, {}, defaultStart(), today()).period, chosen.period);
    EXPECT_EQ(preferences.value(u"DateStart"_s).toLongLong(), day(2024, 4, 1));
}

} // namespace
} // namespace kovrida
