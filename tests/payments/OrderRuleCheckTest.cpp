/*
 * Checks orderRuleProblems against a single tax payment that breaks no rule, changing one fact per
 * case. Each case expects either no problem at all or exactly one problem whose text contains the
 * given fragment. singleTaxOrder builds the base anew for every case, so one case's change never
 * reaches the next.
 */
#include "payments/OrderRuleCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// A single tax payment of 2026 with the real Treasury requisites: it keeps every rule.
OrderRuleFacts singleTaxOrder()
{
    // The account 03100643000000018500 and BIK 017003983 are the pair the account and bank cases
    // move away from to get the "перечисляется на счет" problem, so the base must keep exactly
    // these.
    OrderRuleFacts facts;
    facts.date = QDate(2026, 4, 28);
    facts.status = 1;
    facts.remark.purpose = u"Единый налоговый платеж"_s;
    facts.remark.indicator(BudgetIndicator::BudgetCode) = u"18201061201010000510"_s;
    facts.remark.indicator(BudgetIndicator::Oktmo) = u"0"_s;
    facts.uin = u"0"_s;
    facts.paymentKind = u"электронно"_s;
    facts.payeeAccount = u"03100643000000018500"_s;
    facts.payeeBik = u"017003983"_s;
    return facts;
}

TEST(OrderRuleCheck, NamesEachBrokenRuleOfTheOrdersDate)
{
    const struct {
        const char *name;
        std::function<void(OrderRuleFacts &)> change;
        QString problem; // a part of the one problem found; empty when none
    } cases[] = {
        {"the single tax payment as it is", [](OrderRuleFacts &) {}, {}},
        {"VAT 20 % in 2026", [](OrderRuleFacts &f) { f.remark.purpose = u"Оплата. В том числе НДС: 20 % на сумму 200-00 руб."_s; },
         u"ставка НДС 20 %, не действующая на 28.04.2026 (общая ставка — 22 %)"_s},
        {"VAT (20%) in 2026", [](OrderRuleFacts &f) { f.remark.purpose = u"Оплата, в т.ч. НДС (20%) 200,00 руб."_s; },
         u"ставка НДС 20 %"_s},
        {"VAT 20.00 % in 2025", [](OrderRuleFacts &f) {
             // Moving the date to 30.12.2025 is what lets the 20 % rate pass here.
             f.date = QDate(2025, 12, 30);
             f.remark.purpose = u"В т.ч. НДС 20.00 % 200,00 руб."_s;
         }, {}},
        {"VAT 22 % in 2026", [](OrderRuleFacts &f) { f.remark.purpose = u"В т.ч. НДС (22%) 1 234,56 руб."_s; }, {}},
        {"without VAT", [](OrderRuleFacts &f) { f.remark.purpose = u"НДС не облагается, счет 20 от 01.02.2026"_s; }, {}},
        {"status 02 from 2024", [](OrderRuleFacts &f) { f.status = 2; }, u"Статус составителя (поле 101) «02» не применяется с 01.01.2024"_s},
        {"status 45 never was", [](OrderRuleFacts &f) { f.status = 45; }, u"«45» не предусмотрен"_s},
        {"single tax payment to another account", [](OrderRuleFacts &f) { f.payeeAccount = u"03100643000000012700"_s; },
         u"перечисляется на счет 03100643000000018500 в БИК 017003983"_s},
        {"single tax payment to another bank", [](OrderRuleFacts &f) { f.payeeBik = u"044525000"_s; }, u"перечисляется на счет"_s},
        {"payment type ПЕ", [](OrderRuleFacts &f) { f.remark.indicator(BudgetIndicator::PaymentType) = u"ПЕ"_s; },
         u"Тип платежа (поле 110) «ПЕ» не применяется"_s},
        {"payment by post", [](OrderRuleFacts &f) { f.paymentKind = u"почтой"_s; }, u"Вид платежа (поле 5) «почтой»"_s},
        {"a bank's own payment kind", [](OrderRuleFacts &f) { f.paymentKind = u"по сети"_s; }, {}},
        {"purpose of 210 characters with a line break", [](OrderRuleFacts &f) {
             // Raw this is 100 + 2 + 109 = 211 characters, yet no problem is expected, while 211
             // plain letters are flagged, so the \r\n pair must count as no more than one
             // character.
             f.remark.purpose = QString(100, u'а') + u"\r\n"_s + QString(109, u'б');
         }, {}},
        {"purpose of 211 characters", [](OrderRuleFacts &f) { f.remark.purpose = QString(211, u'а'); },
         u"Назначение платежа длиннее 210 символов (211)"_s},
        {"a tab in the purpose", [](OrderRuleFacts &f) { f.remark.purpose = u"Оплата\tпо счету"_s; },
         u"символы, которые банк не примет: \\x09"_s},
        {"a character outside Windows-1251", [](OrderRuleFacts &f) { f.remark.purpose = u"Оплата ≈ 5 шт."_s; },
         u"символы, которые банк не примет: ≈"_s},
        {"quotation marks «»", [](OrderRuleFacts &f) { f.remark.purpose = u"Оплата по договору «Поставка»"_s; }, {}},
        {"income code 1", [](OrderRuleFacts &f) { f.incomeType = u"1"_s; }, {}},
        {"income code before it began", [](OrderRuleFacts &f) {
             // The date 29.05.2020 is one day before the 01.06.2020 named in the expected message;
             // the budget code is cleared along with it.
             f.date = QDate(2020, 5, 29);
             f.incomeType = u"1"_s;
             f.remark.indicator(BudgetIndicator::BudgetCode).clear();
         }, u"Код вида дохода (поле 20) «1» применяется только с 01.06.2020"_s},
        {"income code 7", [](OrderRuleFacts &f) { f.incomeType = u"7"_s; }, u"Код вида дохода (поле 20) «7» не предусмотрен"_s},
        {"a wrong UIN", [](OrderRuleFacts &f) { f.uin = u"36426212997220033228"_s; },
         u"Код (поле 22): Ошибка в контрольном разряде УИН"_s},
    };
    // SCOPED_TRACE adds the case's name to any failure; ASSERT_EQ on the count returns from the
    // whole test, so the cases after the first one with a wrong count go unchecked.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OrderRuleFacts facts = singleTaxOrder();
        c.change(facts);
        const QStringList problems = orderRuleProblems(facts);
        if (c.problem.isEmpty()) {
            // Comparing with an empty list prints every unexpected problem when the check fails.
            EXPECT_EQ(problems, QStringList());
        } else {
            ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
            EXPECT_TRUE(problems[0].contains(c.problem)) << problems[0].toStdString();
        }
    }
}

} // namespace
} // namespace kovrida
