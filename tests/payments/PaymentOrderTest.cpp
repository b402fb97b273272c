// The order's own rules over its record: the purpose and budget indicators side by side in
// PLA:REMARK_1, the year of the date, the priming of a fresh order and of a copy.
#include "payments/PaymentOrder.h"

#include "payments/PaymentOrderDefaults.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDate>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// Turns a calendar date into the store's day number, so the cases can be written as year, month
// and day.
DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

// Every part filled to the last character of its column, in Cyrillic.
PaymentOrderRemark fullRemark()
{
    PaymentOrderRemark remark;
    // The purpose is padded with filler to one short of kPurposeWidth and closed with a distinct
    // letter, so a column cut or shifted by even one character would lose or move that letter and
    // the comparisons would fail; the CRLF inside shows that line breaks travel as plain text.
    remark.purpose = u"Оплата по счету № 15\r\nВ том числе НДС"_s.leftJustified(kPurposeWidth - 1, u'ж') + u'Я';
    const QString values[] = {u"18210102010011000110"_s, u"45382000"_s, u"ТП"_s, u"МС.03.2024"_s,
                              u"Требование № 7"_s, u"05.03.2024"_s, u"ПЕ"_s};
    // Each indicator gets the same treatment against its own width, taking its value from values
    // by its position in the enum.
    for (int i = 0; i < kBudgetIndicatorCount; ++i) {
        const auto which = static_cast<BudgetIndicator>(i);
        remark.indicator(which) = values[i].leftJustified(indicatorWidth(which) - 1, u'ы') + u'Ё';
    }
    return remark;
}

TEST(PaymentOrderRemark, PartsStandInTheirColumnsAndComeBackUnchanged)
{
    const PaymentOrderRemark remark = fullRemark();
    const QString stored = remark.joined();
    // With every part at full width the joined text is 970 characters: the purpose fills the first
    // 800, then each indicator has a fixed column, for example BudgetCode at 800 for 40 characters
    // and PaymentType last at 960 for 10.
    ASSERT_EQ(stored.size(), 970);
    EXPECT_EQ(stored.left(800), remark.purpose);
    EXPECT_EQ(stored.mid(800, 40), remark.indicator(BudgetIndicator::BudgetCode));
    EXPECT_EQ(stored.mid(880, 10), remark.indicator(BudgetIndicator::Basis));
    EXPECT_EQ(stored.mid(890, 20), remark.indicator(BudgetIndicator::TaxPeriod));
    EXPECT_EQ(stored.mid(960, 10), remark.indicator(BudgetIndicator::PaymentType));

    // split reads the columns back, and since no part needed padding, every part must return
    // exactly as written.
    const PaymentOrderRemark back = PaymentOrderRemark::split(stored);
    EXPECT_EQ(back.purpose, remark.purpose);
    EXPECT_EQ(back.indicators, remark.indicators);
}

TEST(PaymentOrderRemark, ShortPartsArePaddedAndLongOnesCutToTheirColumn)
{
    PaymentOrderRemark remark;
    remark.purpose = u"Аренда за март "_s; // trailing blanks carry no meaning
    // Basis is longer than its 10-character column, so joined keeps only the first 10 characters
    // and drops the rest.
    remark.indicator(BudgetIndicator::Basis) = u"ТПТПТПТПТПлишнее"_s;
    remark.indicator(BudgetIndicator::PaymentType) = u"ПЕ"_s;
    const QString stored = remark.joined();
    // Short parts are padded with blanks to their width, and the purpose's trailing blank
    // disappears into that padding.
    EXPECT_EQ(stored.left(kPurposeWidth), u"Аренда за март"_s.leftJustified(kPurposeWidth));
    EXPECT_EQ(stored.mid(880, 10), u"ТПТПТПТПТП"_s);
    EXPECT_EQ(stored.mid(890, 20), QString(20, u' ')); // the cut part does not spill into the next
    // The joined text ends right after this part, so the last column carries no padding.
    EXPECT_EQ(stored.mid(960), u"ПЕ"_s);

    // split trims the blanks off each column, so the purpose loses its trailing blank and the
    // all-blank TaxPeriod column comes back as an empty string rather than 20 blanks.
    const PaymentOrderRemark back = PaymentOrderRemark::split(stored);
    EXPECT_EQ(back.purpose, u"Аренда за март"_s);
    EXPECT_EQ(back.indicator(BudgetIndicator::Basis), u"ТПТПТПТПТП"_s);
    EXPECT_EQ(back.indicator(BudgetIndicator::TaxPeriod), QString());

    // A purpose 5 characters over the width is cut to kPurposeWidth on joining, so split yields
    // exactly that many characters.
    remark.purpose = QString(kPurposeWidth + 5, u'ф');
    EXPECT_EQ(PaymentOrderRemark::split(remark.joined()).purpose, QString(kPurposeWidth, u'ф'));
}

TEST(PaymentOrderRemark, IndicatorsArePresentWhenAnyHoldsMoreThanBlanks)
{
    PaymentOrderRemark remark;
    remark.purpose = u"Налог"_s;
    // With only the purpose set, no indicator counts as present; a value of blanks alone still
    // counts as absent, while a single "0" makes the indicators present.
    EXPECT_FALSE(remark.indicatorsPresent());
    remark.indicator(BudgetIndicator::DocumentDate) = u"   "_s;
    EXPECT_FALSE(remark.indicatorsPresent());
    remark.indicator(BudgetIndicator::DocumentDate) = u"0"_s;
    EXPECT_TRUE(remark.indicatorsPresent());
}

TEST(PaymentOrderRemark, AddedLinesStartOnANewLineOnlyWhenNeededAndStayWithinTheWidth)
{
    struct Case {
        const char *name;
        QString purpose;
        QString line;
        QString expected;
    };
    // kPurposeWidth - 3 characters leave room only for the 2-character CRLF and one letter.
    const QString nearlyFull(kPurposeWidth - 3, u'а');
    const Case cases[] = {
        {"empty purpose", {}, u"Без НДС  "_s, u"Без НДС"_s},
        {"purpose without a line break", u"Оплата"_s, u"Без НДС"_s, u"Оплата\r\nБез НДС"_s},
        {"purpose ending with a line break", u"Оплата\r\n"_s, u"Без НДС"_s, u"Оплата\r\nБез НДС"_s},
        {"cut at the width", nearlyFull, u"Без НДС"_s, nearlyFull + u"\r\nБ"_s},
    };
    // An empty purpose takes the line alone, trimmed and with no break before it; a purpose that
    // already ends in CRLF gets no second break; the nearly full purpose is cut at kPurposeWidth,
    // so only the first letter of the line fits.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(appendLine(c.purpose, c.line), c.expected);
    }
}

TEST(PaymentOrder, WritingOnePartOfTheRemarkLeavesTheOthers)
{
    // A bare Plat record is enough here, because PaymentOrder works on the record it is given and
    // no store is involved.
    Record record(tableDef("Plat"));
    PaymentOrder order(record);
    order.setRemark(fullRemark());

    // setPurpose rewrites only the purpose column, so the indicators stay those of fullRemark, and
    // purpose() returns the trailing CRLF just as it was written.
    order.setPurpose(u"Новое назначение\r\n"_s);
    EXPECT_EQ(order.purpose(), u"Новое назначение\r\n"_s);
    EXPECT_EQ(order.remark().indicators, fullRemark().indicators);

    // setIndicator likewise touches only its own column, so the purpose and Basis beside it keep
    // their values.
    order.setIndicator(BudgetIndicator::Oktmo, u"11111111"_s);
    EXPECT_EQ(order.purpose(), u"Новое назначение\r\n"_s);
    EXPECT_EQ(order.indicator(BudgetIndicator::Oktmo), u"11111111"_s);
    EXPECT_EQ(order.indicator(BudgetIndicator::Basis), fullRemark().indicator(BudgetIndicator::Basis));
    EXPECT_TRUE(order.indicatorsPresent());
}

TEST(PaymentOrder, RemarkWithCyrillicToTheLastColumnSurvivesTheStore)
{
    test::StoreFixture store;
    auto plat = test::openTable(*store.session, "Plat");
    test::addOrder(*plat, day(2024, 3, 5), 100);
    // The remark is written through a temporary PaymentOrder over the table's record before the
    // order is put.
    PaymentOrder(plat->record()).setRemark(fullRemark());
    ASSERT_TRUE(plat->put()) << plat->error().driverText.toStdString();

    auto other = store.newSession();
    auto again = test::openTable(*other, "Plat");
    // A second session reads the order back by NUMBER through KEY_1, so the comparison covers what
    // the store kept, with Cyrillic text up to each column's last character.
    again->record().setInteger(PLA::NUMBER, plat->record().integer(PLA::NUMBER));
    ASSERT_TRUE(again->get(again->key("KEY_1")));
    const PaymentOrderRemark back = PaymentOrder(again->record()).remark();
    EXPECT_EQ(back.purpose, fullRemark().purpose);
    EXPECT_EQ(back.indicators, fullRemark().indicators);
}

TEST(PaymentOrder, YearFollowsTheDate)
{
    Record record(tableDef("Plat"));
    PaymentOrder order(record);
    const struct {
        DayNumber date;
        std::int64_t year;
    } cases[] = {{day(2023, 12, 31), 2023}, {day(2024, 1, 1), 2024}, {kNoDate, 0}};
    for (const auto &c : cases) {
        // YEAR is reset to 1999 before each case, so a match shows that rebuildYear wrote it; the
        // year-end pair checks the boundary, and kNoDate gives 0.
        record.setInteger(PLA::YEAR, 1999);
        record.setInteger(PLA::DATEX, c.date);
        order.rebuildYear();
        EXPECT_EQ(record.integer(PLA::YEAR), c.year) << formatDate(c.date).toStdString();
    }
}

// Every default gets a distinct number, so each expectation below pins a record field to one
// setting, and payer 3 differs from every payee used in the tests.
PaymentOrderDefaults variant()
{
    PaymentOrderDefaults d;
    d.payer = 3;
    d.priority = 5;
    d.dayOffset = 2;
    d.setDueDate = true;
    d.paymentKind = 4;
    d.copies = 2;
    d.noPaymentKind = true;
    d.status = 8;
    d.project = 6;
    return d;
}

TEST(PaymentOrder, FreshOrderTakesTheVariantsDefaultsAndTheMovedWorkingDate)
{
    Record record(tableDef("Plat"));
    record.setInteger(PLA::NOMER, 17); // given by the list's numbering
    record.setDecimal(PLA::S1, money(500));
    record.setInteger(PLA::D_BANK, day(2024, 1, 1));
    // With dayOffset 2 the working date 2024-12-30 moves to 2025-01-01, so DATEX, USL_1 and SR1
    // (setDueDate is on) all take that date, and YEAR becomes 2025 rather than the working date's
    // year.
    PaymentOrder(record).prime(variant(), day(2024, 12, 30));

    const DayNumber date = day(2025, 1, 1);
    EXPECT_EQ(record.integer(PLA::DATEX), date);
    EXPECT_EQ(record.integer(PLA::USL_1), date);
    EXPECT_EQ(record.integer(PLA::SR1), date);
    EXPECT_EQ(record.integer(PLA::YEAR), 2025);
    EXPECT_EQ(record.integer(PLA::NOMER), 17);
    EXPECT_EQ(record.integer(PLA::PAY), 3);
    EXPECT_EQ(record.integer(PLA::POTREB), 3); // no payee yet: the enterprise stands in
    EXPECT_EQ(record.integer(PLA::QU1), 5);
    EXPECT_EQ(record.integer(PLA::CHEM_VID), 4);
    EXPECT_EQ(record.integer(PLA::KE), 2);
    EXPECT_EQ(record.integer(PLA::ERASE_3), 1);
    EXPECT_EQ(record.integer(PLA::STATUS), 8);
    EXPECT_EQ(record.integer(PLA::VID), 6);
    // Priming a fresh order drops the amount and the bank date it held but keeps the NOMER given
    // beforehand.
    EXPECT_TRUE(record.decimal(PLA::S1).isZero());
    EXPECT_EQ(record.integer(PLA::D_BANK), kNoDate);
}

TEST(PaymentOrder, FreshOrdersPayeeDependsOnTheVariant)
{
    const struct {
        const char *name;
        bool askPayee;
        std::int64_t payeeBefore;
        std::int64_t payeeAfter;
    } cases[] = {
        {"asked for: none", true, 9, 0},
        {"kept", false, 9, 9},
        {"none: the enterprise", false, 0, 3},
    };
    // With askPayee set the payee is emptied even if one was there; otherwise a set payee stays
    // and an empty one becomes the payer, 3 from variant(). setDueDate is off, so SR1 stays
    // kNoDate.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Record record(tableDef("Plat"));
        record.setInteger(PLA::POTREB, c.payeeBefore);
        PaymentOrderDefaults d = variant();
        d.askPayee = c.askPayee;
        d.setDueDate = false;
        PaymentOrder(record).prime(d, day(2024, 3, 1));
        EXPECT_EQ(record.integer(PLA::POTREB), c.payeeAfter);
        EXPECT_EQ(record.integer(PLA::SR1), kNoDate);
    }
}

TEST(PaymentOrder, CopyMovesToTheNewDateAndItsDueDateKeepsItsDistance)
{
    const struct {
        const char *name;
        DayNumber date, dueDate, workingDate;
        int offset;
        DayNumber newDate, newDueDate;
        std::int64_t year;
    } cases[] = {
        {"due five days later", day(2024, 3, 10), day(2024, 3, 15), day(2024, 4, 1), 0, day(2024, 4, 1), day(2024, 4, 6), 2024},
        {"into the next year with an offset", day(2023, 12, 1), day(2023, 12, 11), day(2024, 1, 9), -1, day(2024, 1, 8), day(2024, 1, 18), 2024},
        {"no due date", day(2024, 3, 10), kNoDate, day(2024, 4, 1), 0, day(2024, 4, 1), kNoDate, 2024},
        {"no old date: due on the new date", kNoDate, day(2024, 3, 15), day(2024, 4, 1), 0, day(2024, 4, 1), day(2024, 4, 1), 2024},
    };
    // In the second case the old date is 2023-12-01 and the due date ten days later; working date
    // 2024-01-09 with offset -1 gives 2024-01-08, so the due date becomes 2024-01-18 and YEAR
    // 2024. Without an old date the distance is unknown, so the due date becomes the new date.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Record record(tableDef("Plat"));
        // The record is filled as an existing order would be, with YEAR deliberately stale at
        // 2023, so the checks show what priming changes and what it keeps.
        record.setInteger(PLA::YEAR, 2023);
        record.setInteger(PLA::DATEX, c.date);
        record.setInteger(PLA::USL_1, c.date);
        record.setInteger(PLA::SR1, c.dueDate);
        record.setInteger(PLA::D_BANK, day(2024, 3, 20));
        record.setInteger(PLA::PAY, 7);
        record.setInteger(PLA::MARK, 1);
        record.setDecimal(PLA::S1, money(12345));
        PaymentOrder(record).setPurpose(u"Копия"_s);
        PaymentOrderDefaults d = variant();
        d.dayOffset = c.offset;
        PaymentOrder(record).prime(d, c.workingDate);

        // A copy changes only its date, its due date, YEAR and D_BANK; payer, MARK, amount and
        // purpose stay as copied.
        EXPECT_EQ(record.integer(PLA::DATEX), c.newDate);
        EXPECT_EQ(record.integer(PLA::SR1), c.newDueDate);
        EXPECT_EQ(record.integer(PLA::YEAR), c.year);
        EXPECT_EQ(record.integer(PLA::D_BANK), kNoDate);
        EXPECT_EQ(record.integer(PLA::USL_1), c.date); // the copy keeps what it copied
        EXPECT_EQ(record.integer(PLA::PAY), 7);
        EXPECT_EQ(record.integer(PLA::MARK), 1);
        EXPECT_EQ(record.decimal(PLA::S1), money(12345));
        EXPECT_EQ(PaymentOrder(record).purpose(), u"Копия"_s);
    }
}

TEST(PaymentOrder, BankPassageText)
{
    Record record(tableDef("Plat"));
    // With no D_BANK the text says there is no bank statement; with one it gives the date as
    // dd.MM.yyyy.
    EXPECT_EQ(PaymentOrder(record).bankPassageText(), u"Нет выписки из банка"_s);
    record.setInteger(PLA::D_BANK, day(2024, 3, 5));
    EXPECT_EQ(PaymentOrder(record).bankPassageText(), u"Выписка от 05.03.2024 г."_s);
}

} // namespace
} // namespace kovrida
