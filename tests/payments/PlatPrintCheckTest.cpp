/*
 * Tests CheckPlatPrint, which goes over a payment order before printing and asks one yes/no
 * question for each problem it finds. The services it gets are the bank and budget code
 * directories, a search for an earlier use of the order's number and a question callback. The
 * fixture builds an order whose requisites pass, and each test spoils only the parts it looks at.
 * check() records every question, answers from mAnswers and says yes once they run out. In the
 * cases shown, questions about the payer, the payee and the budget code come before the reused
 * number, and the first no ends the check with false.
 */
#include "payments/PlatPrintCheck.h"

#include "tests/payments/FakeCodeDirectory.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::FakeCodeDirectory;

// Every question of the print check ends with this text; ReusedNumberQuestion shows that asked in
// the bank mark context the ending differs.
const QString kClosing = u"|| Продолжить подготовку документа к печати ?"_s;
// Twenty digits and held by mBudgetCodes, so the order built by the fixture passes the budget code
// check.
const QString kBudgetCode = u"18210102010011000110"_s;

// Both parties share the INN, BIK, account and corr. account and differ only in name and KPP; the
// BIK is the one mBanks holds, so the bank requisites pass unless a test changes them.
PrintCheckParty party(const QString &name, const QString &kpp)
{
    PrintCheckParty p;
    p.name = name;
    p.requisites.inn = u"7707083893"_s;
    p.requisites.kpp = kpp;
    p.requisites.bik = u"044525225"_s;
    p.requisites.account = u"40702810938000000001"_s;
    p.requisites.corrAccount = u"30101810400000000225"_s;
    return p;
}

// An order with correct requisites; tests spoil what they look at.
class PlatPrintCheckTest : public ::testing::Test {
protected:
    // Both KPPs have nine characters; the tests set one to "1" to get the question "Ошибка в длине
    // КПП".
    PlatPrintCheckTest()
    {
        mOrder.payer = party(u"ООО Плательщик"_s, u"773601001"_s);
        mOrder.payee = party(u"ООО Получатель"_s, u"773601001"_s);
        mOrder.budgetCode = kBudgetCode;
        mOrder.number = 1234;
    }

    // The services are built anew on each call, so the lambdas see the current mReusedOn and
    // mAnswers; mSearches counts how often the check reaches the reused-number search.
    bool check(bool enabled = true)
    {
        PrintCheckServices services {mBanks, mBudgetCodes,
                                     [this] {
                                         ++mSearches;
                                         return mReusedOn;
                                     },
                                     [this](const QString &question) {
                                         mQuestions.append(question);
                                         // Running out of answers means yes, so a test lists only
                                         // the answers up to the no it wants.
                                         if (mAnswers.empty())
                                             return true;
                                         const bool yes = mAnswers.front();
                                         mAnswers.pop_front();
                                         return yes;
                                     }};
        return CheckPlatPrint(enabled, mOrder, services);
    }

    PrintCheckOrder mOrder;
    FakeCodeDirectory mBanks {u"044525225"_s};
    FakeCodeDirectory mBudgetCodes {kBudgetCode};
    // Empty means the number was never used before, so no question about it is asked.
    std::optional<QDate> mReusedOn;
    std::deque<bool> mAnswers; // answers in turn; yes once they run out
    QStringList mQuestions;
    int mSearches = 0;
};

TEST_F(PlatPrintCheckTest, CorrectOrderGoesOnWithoutQuestions)
{
    EXPECT_TRUE(check());
    EXPECT_TRUE(mQuestions.isEmpty());
    // The number search runs once even when there is nothing to ask.
    EXPECT_EQ(mSearches, 1);
}

TEST_F(PlatPrintCheckTest, DisabledCheckAsksNothingEvenAboutAReusedNumber)
{
    mOrder.payer->requisites.kpp = u"1"_s;
    mOrder.budgetCode = u"123"_s;
    mReusedOn = QDate(2024, 3, 5);
    EXPECT_TRUE(check(false));
    EXPECT_TRUE(mQuestions.isEmpty());
    // A disabled check returns true without asking or even searching for the number.
    EXPECT_EQ(mSearches, 0);
}

TEST_F(PlatPrintCheckTest, AsksAboutEachProblemInTurn)
{
    mOrder.payer->requisites.kpp = u"1"_s;
    // Only the BIK changes, yet the question is about the account's control sum, so the account is
    // checked together with the bank's BIK.
    mOrder.payee->requisites.bik = u"044525974"_s;
    // Nineteen digits between blanks: the length is judged after trimming, and the question quotes
    // the code without the blanks.
    mOrder.budgetCode = u" 1821010201001100011 "_s;
    mReusedOn = QDate(2024, 3, 5);
    EXPECT_TRUE(check());
    const QStringList expected {
        u" В банковских реквизитах предприятия:| ООО Плательщик|| Обнаружена ошибка:| Ошибка в длине КПП"_s + kClosing,
        u" В банковских реквизитах контрагента:| ООО Получатель|| Обнаружена ошибка:| Ошибка контрольной суммы в расчетном счете"_s
            + kClosing,
        u" Указанный в документе код КБК: 1821010201001100011| ошибочен. Правильная длина кода - 20 символов !"_s + kClosing,
        u" Номер платежного документа: 1234 уже был использован 05.03.2024 г. !"_s + kClosing,
    };
    // All four questions get yes from the empty answer list, so the check still returns true.
    EXPECT_EQ(mQuestions, expected);
}

TEST_F(PlatPrintCheckTest, NoToThePayerStopsEverythingAfterIt)
{
    mOrder.payer->requisites.kpp = u"1"_s;
    mOrder.payee->requisites.kpp = u"1"_s;
    mReusedOn = QDate(2024, 3, 5);
    // The no to the payer's KPP comes first; the payee's KPP and the reused number are never asked
    // and the search never runs.
    mAnswers = {false};
    EXPECT_FALSE(check());
    EXPECT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mSearches, 0);
}

TEST_F(PlatPrintCheckTest, RulesOfTheDateAreAskedAboutBeforeTheNumberAndNoStops)
{
    mOrder.ruleProblems = {u"Первое"_s, u"Второе"_s};
    mReusedOn = QDate(2026, 3, 5);
    EXPECT_TRUE(check());
    ASSERT_EQ(mQuestions.size(), 3);
    // Each rule problem gets its own question opening " В документе:| ".
    EXPECT_EQ(mQuestions[0], u" В документе:| Первое"_s + kClosing);
    EXPECT_EQ(mQuestions[1], u" В документе:| Второе"_s + kClosing);

    mQuestions.clear();
    mAnswers = {false};
    // With no as the first answer, the first rule problem ends the check and nothing after it is
    // asked.
    EXPECT_FALSE(check());
    EXPECT_EQ(mQuestions.size(), 1);
}

TEST_F(PlatPrintCheckTest, NoToTheReusedNumberStops)
{
    mReusedOn = QDate(2023, 12, 31);
    mAnswers = {false};
    EXPECT_FALSE(check());
    ASSERT_EQ(mQuestions.size(), 1);
    // The date of the earlier use appears as dd.MM.yyyy.
    EXPECT_TRUE(mQuestions[0].contains(u"31.12.2023"_s));
}

TEST_F(PlatPrintCheckTest, MissingPartiesAreNotChecked)
{
    // With partiesRequired left false, absent parties are skipped without a question.
    mOrder.payer.reset();
    mOrder.payee.reset();
    EXPECT_TRUE(check());
    EXPECT_TRUE(mQuestions.isEmpty());
}

TEST_F(PlatPrintCheckTest, MissingPartiesOfAnOrderThatRequiresThemAreAskedAbout)
{
    // With partiesRequired set, each absent party gets its own question, payer first.
    mOrder.partiesRequired = true;
    mOrder.payer.reset();
    mOrder.payee.reset();
    EXPECT_TRUE(check());
    const QStringList expected {
        u" В документе не указано предприятие-плательщик| или его карточка удалена !"_s + kClosing,
        u" В документе не указан контрагент-получатель| или его карточка удалена !"_s + kClosing,
    };
    EXPECT_EQ(mQuestions, expected);

    mQuestions.clear();
    mAnswers = {false};
    EXPECT_FALSE(check());
    EXPECT_EQ(mQuestions.size(), 1);
}

TEST_F(PlatPrintCheckTest, LongNameIsCutToSixtyCharactersAndClipped)
{
    // 59 letters, two blanks and "хвост" make 66 characters; cut to 60 they are the 59 letters and
    // one blank, and clipping the blank leaves the name ending right before "||".
    mOrder.payer->name = QString(59, u'Я') + u"  хвост"_s;
    mOrder.payer->requisites.kpp = u"1"_s;
    check();
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_TRUE(mQuestions[0].contains(u"| "_s + QString(59, u'Я') + u"||"_s));
}

TEST_F(PlatPrintCheckTest, BudgetCodeMustBeTwentyDigitsFromTheDirectory)
{
    const QString opening = u" Указанный в документе код КБК: "_s;
    struct Case {
        const char *name;
        QString code;
        bool directoryLoaded;
        QString reason; // empty: no question
    };
    // A blank code asks nothing, an unknown code is asked about only when the directory is loaded,
    // and the code of the last case passes though the directory lacks it.
    const Case cases[] = {
        {"blank", u"    "_s, true, {}},
        {"known", kBudgetCode, true, {}},
        {"21 characters", kBudgetCode + u"0"_s, true, u" ошибочен. Правильная длина кода - 20 символов !"_s},
        {"letter", u"1821010201001100011O"_s, true, u" ошибочен. Код КБК должен состоять только из цифр !"_s},
        {"unknown", u"18210102010011000999"_s, true, u" ошибочен или отсутствует в справочнике кодов бюджета !"_s},
        {"unknown, directory not loaded", u"18210102010011000999"_s, false, {}},
        {"the single tax payment, absent from the directory", u"18201061201010000510"_s, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        mQuestions.clear();
        mOrder.budgetCode = c.code;
        // An empty FakeCodeDirectory stands for a directory that is not loaded.
        mBudgetCodes = c.directoryLoaded ? FakeCodeDirectory {kBudgetCode} : FakeCodeDirectory {};
        check();
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(mQuestions.isEmpty());
        } else {
            // Expected form: opening, trimmed code, "|", the reason, then kClosing.
            EXPECT_EQ(mQuestions, QStringList {opening + c.code.trimmed() + u"|"_s + c.reason + kClosing});
        }
    }
}

TEST(ReusedNumberQuestion, EndsByWhereItIsAsked)
{
    // Asked in the bank mark context, the question ends with the continue-the-operation text
    // instead of kClosing.
    EXPECT_EQ(reusedNumberQuestion(7, QDate(2024, 1, 9), ReusedNumberContext::BankMark),
              u" Номер платежного документа: 7 уже был использован 09.01.2024 г. !|| Продолжить выполнение операции ?"_s);
}

} // namespace
} // namespace kovrida
