// Tax placeholders in purposes: the amounts of taxes contained in the amount or charged on top,
// the bounded passes, templates put into a purpose, and the VAT line.
#include "payments/ExpandPurpose.h"

#include "payments/PaymentOrderRemark.h"
#include "payments/PurposeTemplate.h"
#include "payments/TaxShare.h"
#include "payments/VatLine.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "tests/payments/Amount.h"

#include <gtest/gtest.h>

#include <limits>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::amount;

// Dereferenced without a check, so only valid percent text may be passed.
Decimal percent(const char *text)
{
    return *Decimal::parse(text, kPercentPlaces);
}

// Unused slots stay default-constructed taxes.
PurposeTaxes taxes(PurposeTax first, PurposeTax second = {}, PurposeTax third = {})
{
    return {first, second, third};
}

struct ExpandCase {
    const char *name;
    QString text;
    const char *amount;
    PurposeTaxes taxes;
    QString expected;
};

// The array size is a template parameter, so each test passes its whole case array, and
// SCOPED_TRACE labels any failure with the case name.
template <std::size_t N>
void expectExpansions(const ExpandCase (&cases)[N])
{
    for (const ExpandCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpandPurpose(c.text, amount(c.amount), c.taxes), c.expected);
    }
}

TEST(ExpandPurpose, ReplacesEveryPlaceholderOfTheThreeTaxes)
{
    // A PurposeTax is name, rate and whether the tax is contained in the amount. vatIn's trailing
    // blanks are clipped, as the name case shows.
    const PurposeTax vatIn {u"НДС  "_s, percent("18"), true};
    const PurposeTax vatOnTop {u"НДС"_s, percent("18"), false};
    // Worked numbers: contained 18 % of 1180 is 1180 × 18 / 118 = 180.00, and on top it is 1180 ×
    // 0.18 = 212.40. Two contained taxes of 18 % and 2 % on 1200 give 1200 / 1.20 = 1000 as the
    // base, hence 180 and 20. An unused 2 % tax does not join the divisor: 1180 / 1.18 gives 180,
    // not 177. On top, 0.05 × 0.18 = 0.009 rounds to 0,01 and 0.0036 rounds to nothing. A
    // contained rate of -100 % leaves a zero divisor, so there is no share.
    const ExpandCase cases[] = {
        {"contained in the amount", u"НДС $Сумма_1_12345$"_s, "1180.00", taxes(vatIn), u"НДС 180,00"_s},
        {"charged on top", u"НДС $Сумма_1_12345$"_s, "1180.00", taxes(vatOnTop), u"НДС 212,40"_s},
        {"two contained taxes share the amount", u"$Сумма_1_12345$ и $Сумма_2_12345$"_s, "1200.00",
         taxes(vatIn, {u"Сбор"_s, percent("2"), true}), u"180,00 и 20,00"_s},
        {"a contained tax the text does not use takes no share", u"$Сумма_1_12345$"_s, "1180.00",
         taxes(vatIn, {u"Сбор"_s, percent("2"), true}), u"180,00"_s},
        {"name clipped, rate with two decimals and a point", u"$Имя_налога_1_12345$ $Проц_1$ = $Сумма_1_12345$ руб."_s,
         "1180.00", taxes(vatIn), u"НДС 18.00 % = 180,00 руб."_s},
        {"a zero rate makes rate and amount vanish", u"$Имя_налога_3_12345$:$Проц_3$$Сумма_3_12345$."_s, "1000.00",
         taxes(vatIn, {}, {u"Без налога"_s, percent("0"), false}), u"Без налога:."_s},
        {"a placeholder twice is replaced twice", u"$Проц_1$ и $Проц_1$"_s, "1.00", taxes(vatIn), u"18.00 % и 18.00 %"_s},
        {"tax number 4 stays", u"$Проц_4$ $Сумма_4_12345$"_s, "100.00", taxes(vatIn), u"$Проц_4$ $Сумма_4_12345$"_s},
        {"trimmed of blanks at both ends only", u"  \r\nИтого $Сумма_1_12345$  "_s, "118.00", taxes(vatIn), u"\r\nИтого 18,00"_s},
        {"rounded to kopecks", u"$Сумма_1_12345$"_s, "0.05", taxes(vatOnTop), u"0,01"_s},
        {"an amount too small for a kopeck vanishes", u"[$Сумма_1_12345$]"_s, "0.02", taxes(vatOnTop), u"[]"_s},
        {"text around a vanished value joins into a placeholder", u"$Проц_$Проц_3$1$"_s, "1.00", taxes(vatIn), u"18.00 %"_s},
        {"contained rates of -100 % leave no share", u"[$Сумма_1_12345$]"_s, "100.00",
         taxes({u"Х"_s, percent("-100"), true}), u"[]"_s},
    };
    expectExpansions(cases);
}

// Expansion must stop even when replacement text produces placeholders; in the third case the name
// "$" joined to the following text makes $Проц_1$, which is left as it is.
TEST(ExpandPurpose, ATaxNameHoldingAPlaceholderIsWrittenOnceAndTheExpansionEnds)
{
    const ExpandCase cases[] = {
        {"its own placeholder", u"Налог: $Имя_налога_1_12345$"_s, "100.00",
         taxes({u"$Имя_налога_1_12345$"_s, percent("0"), false}), u"Налог: $Имя_налога_1_12345$"_s},
        {"two names holding each other", u"$Имя_налога_1_12345$/$Имя_налога_2_12345$"_s, "100.00",
         taxes({u"a $Имя_налога_2_12345$"_s, percent("0"), false}, {u"b $Имя_налога_1_12345$"_s, percent("0"), false}),
         u"a $Имя_налога_2_12345$/b $Имя_налога_1_12345$"_s},
        {"a name that completes a placeholder after it", u"$Имя_налога_1_12345$Проц_1$"_s, "100.00",
         taxes({u"$"_s, percent("10"), false}), u"$Проц_1$"_s},
    };
    expectExpansions(cases);
}

// The example is only computed for an amount above zero; 120 with 20 % contained gives 20,00.
TEST(ExpandPurpose, ExampleIsShownOnlyForAnAmountAboveZero)
{
    const PurposeTaxes vat = taxes({u"НДС"_s, percent("20"), true});
    EXPECT_EQ(purposeExample(u"НДС $Сумма_1_12345$"_s, amount("0.00"), vat), std::nullopt);
    EXPECT_EQ(purposeExample(u"НДС $Сумма_1_12345$"_s, amount("-1.00"), vat), std::nullopt);
    EXPECT_EQ(purposeExample(u"НДС $Сумма_1_12345$"_s, amount("120.00"), vat), u"НДС 20,00"_s);
}

TEST(TaxShare, RoundsHalfAwayFromZeroAndRefusesAZeroBase)
{
    // 0.50 × 1 % = 0.005 rounds up to 0.01, and 0.49 gives 0.0049, which rounds down; the negative
    // case rounds away from zero to -0.01.
    EXPECT_EQ(taxShare(amount("0.50"), percent("1")), amount("0.01"));      // 0.005
    EXPECT_EQ(taxShare(amount("-0.50"), percent("1")), amount("-0.01"));
    EXPECT_EQ(taxShare(amount("0.49"), percent("1")), amount("0.00"));
    // With the contained rates summing to 10 %, 1000 × 10 / 110 = 90.909… rounds to 90.91; rates
    // summing to -100 % make a zero base, and an overflowing product also gives nullopt.
    EXPECT_EQ(taxShare(amount("1000.00"), percent("10"), percent("10")), amount("90.91"));
    EXPECT_EQ(taxShare(amount("100.00"), percent("-100"), percent("-100")), std::nullopt);
    EXPECT_EQ(taxShare(amount("90000000000.00"), Decimal(std::numeric_limits<std::int64_t>::max() / 1000, 2)), std::nullopt);

    EXPECT_EQ(percentFromReal(18.0), percent("18"));
    // Rounded to two places, 16.666 gives 16.67; NaN and values too large for the percent type are
    // refused.
    EXPECT_EQ(percentFromReal(16.666), percent("16.67"));
    EXPECT_EQ(percentFromReal(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(percentFromReal(1e12), std::nullopt);
}

TEST(VatLine, StatesTheRateAndTheVatInTheHouseFormat)
{
    const struct {
        const char *amount;
        const char *rate;
        int format;
        std::optional<QString> expected;
    } cases[] = {
        {"120.00", "20", 14, u"В том числе НДС: 20 % на сумму 20-00 руб."_s},
        {"120.00", "20", 5, u"В том числе НДС: 20 % на сумму 20.00 руб."_s},
        {"1180.00", "18", 1, u"В том числе НДС: 18 % на сумму 180 руб."_s},
        {"118.50", "18.5", 16, u"В том числе НДС: 18.5 % на сумму 18,50 руб."_s},
        {"500.00", "0", 14, u"Без НДС"_s},
        {"500.00", "-100", 14, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(vatLine(amount(c.amount), percent(c.rate), c.format), c.expected);
    }
}

TEST(PurposeTemplate, ReplacesOrAddsThenCutsAndExpandsTheWholePurpose)
{
    const PurposeTaxes vat = taxes({u"НДС"_s, percent("20"), true});
    const QString nearlyFull(kPurposeWidth - 2, u'а');
    const struct {
        const char *name;
        QString purpose;
        PurposeTemplate chosen;
        QString expected;
    } cases[] = {
        {"replace", u"Старое"_s, {u"Оплата $Сумма_1_12345$"_s, true, false}, u"Оплата $Сумма_1_12345$"_s},
        {"add on a new line", u"Оплата"_s, {u"НДС $Сумма_1_12345$"_s, false, false}, u"Оплата\r\nНДС $Сумма_1_12345$"_s},
        {"add after a line break", u"Оплата\r\n"_s, {u"Без НДС"_s, false, false}, u"Оплата\r\nБез НДС"_s},
        {"add to nothing", {}, {u"Без НДС  "_s, false, false}, u"Без НДС"_s},
        {"expanded, the purpose too", u"Оплата $Проц_1$"_s, {u"НДС $Сумма_1_12345$"_s, false, true},
         u"Оплата 20.00 %\r\nНДС 20,00"_s},
        {"cut to the width", nearlyFull, {u"Без НДС"_s, false, false}, nearlyFull + u"\r\n"_s},
        {"a long replacement is cut", {}, {QString(kPurposeWidth + 1, u'б'), true, false}, QString(kPurposeWidth, u'б')},
        {"expanded after the cut", {}, {QString(kPurposeWidth - 8, u'в') + u"$Проц_1$"_s, true, true},
         QString(kPurposeWidth - 8, u'в') + u"20.00 %"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(insertTemplate(c.purpose, c.chosen, amount("120.00"), vat), c.expected);
    }
}

TEST(PurposeTemplate, ReadsItsModeAndIsPrimedToReplaceAndExpand)
{
    Record remark(tableDef("Remark"));
    remark.setText(REM::REMARK, u"Текст"_s);
    remark.setText(REM::TYPE_INS, u"Добавить"_s);
    EXPECT_FALSE(PurposeTemplate::fromRecord(remark).replaces);
    EXPECT_FALSE(PurposeTemplate::fromRecord(remark).expands);

    // Priming turns the Добавить mode into Заменить and switches expansion on.
    primeTemplate(remark);
    EXPECT_EQ(remark.text(REM::TYPE_INS), u"Заменить"_s);
    EXPECT_TRUE(PurposeTemplate::fromRecord(remark).replaces);
    EXPECT_TRUE(PurposeTemplate::fromRecord(remark).expands);

    remark.setText(REM::TYPE_INS, u"Добавить"_s); // a copy that expands keeps its mode
    // Now that the record expands, priming again leaves the Добавить mode untouched.
    primeTemplate(remark);
    EXPECT_EQ(remark.text(REM::TYPE_INS), u"Добавить"_s);
}

} // namespace
} // namespace kovrida
