// The requisite checks and the amount in words over a million values each; every iteration of
// a benchmark is one full pass, so its time is the time for a million.
#include "payments/RequisiteChecks.h"
#include "payments/SumInWords.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// Sets made and amounts made; each pass checks all of them.
constexpr int kCount = 1'000'000;
// A fixed number of iterations, set through Iterations() below.
constexpr int kPasses = 3;
// One set of requisites in this many gets a digit spoiled after it was made valid.
constexpr int kFaultyEvery = 10;
// Both generators start from this seed, so the data is the same on every run.
constexpr std::uint64_t kSeed = 20240305;

struct Requisites {
    QString inn;
    QString kpp;
    QString bik;
    QString account;
    QString corrAccount;
    bool naturalPerson = false;
};

// One mt19937_64 supplies every digit and the person flag in the order of the calls, so changing
// any call changes every later set.
class RequisiteMaker {
public:
    Requisites make(bool faulty)
    {
        Requisites r;
        // An even draw makes a natural person with a 12-digit INN; an odd draw gives 10 digits.
        r.naturalPerson = mRandom() % 2 == 0;
        r.inn = validInn(r.naturalPerson);
        r.kpp = digits(9);
        r.bik = u"04"_s + digits(7);
        r.account = withValidDigit(u"40702"_s + digits(15), [&](const QString &a) { return CheckAccount(a, r.bik); });
        // "30101810", then 9 random digits, then the BIK's last 3 digits: 20 characters in all.
        r.corrAccount = withValidDigit(u"30101810"_s + digits(9) + r.bik.right(3),
                                       [&](const QString &a) { return CheckCorrAccount(a, r.bik); });
        // Bumps the account's last digit by one modulo 10 (for example '9' becomes '0'). This
        // happens after the key digit was chosen, so the set is spoiled.
        if (faulty)
            r.account[r.account.size() - 1] = QChar(u'0' + (r.account.back().unicode() - u'0' + 1) % 10);
        return r;
    }

private:
    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + static_cast<char16_t>(mRandom() % 10));
        return text;
    }

    // Tries each digit at the key place of an account (the 9th) until the check passes.
    template <typename Check>
    static QString withValidDigit(QString account, Check check)
    {
        constexpr qsizetype kKeyPlace = 8;
        // The loop goes on while check returns a fault and stops at the first digit that passes.
        // If no digit passes, the key place is left at '9'.
        for (char16_t d = u'0'; d <= u'9' && check(account); ++d)
            account[kKeyPlace] = QChar(d);
        return account;
    }

    QString validInn(bool person)
    {
        QString inn = digits(person ? 12 : 10);
        // Up to 100 tries while CheckINN reports a fault. Try 37 sets the last digit to '7', and
        // for a person also sets the one before it to '3'. A 10-digit INN only cycles its last
        // digit.
        for (int last = 0; last < 100 && CheckINN(inn, person); ++last) {
            inn[inn.size() - 1] = QChar(u'0' + static_cast<char16_t>(last % 10));
            if (person)
                inn[inn.size() - 2] = QChar(u'0' + static_cast<char16_t>(last / 10));
        }
        return inn;
    }

    std::mt19937_64 mRandom {kSeed};
};

const std::vector<Requisites> &requisites()
{
    // Built once, on the first call. The benchmark calls it before its loop, so generation is
    // never timed. Index 0 and every tenth index after it get a spoiled account, which makes
    // 100,000 in all.
    static const std::vector<Requisites> all = [] {
        RequisiteMaker maker;
        std::vector<Requisites> made;
        made.reserve(kCount);
        for (int i = 0; i < kCount; ++i)
            made.push_back(maker.make(i % kFaultyEvery == 0));
        return made;
    }();
    return all;
}

// Amounts of 1 to 13 digits in kopecks: from kopecks up to what an amount field holds.
const std::vector<Decimal> &amounts()
{
    static const std::vector<Decimal> all = [] {
        constexpr int kMaxDigits = 13;
        std::mt19937_64 random(kSeed);
        std::vector<Decimal> made;
        made.reserve(kCount);
        for (int i = 0; i < kCount; ++i) {
            std::int64_t limit = 1;
            // Draws a digit count d from 1 to 13 and sets limit to 10^d. The amount is then
            // random() % limit, so for d = 3 it lies in 0..999. Short and long amounts are equally
            // frequent.
            for (int d = 1 + static_cast<int>(random() % kMaxDigits); d > 0; --d)
                limit *= 10;
            made.push_back(money(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit))));
        }
        return made;
    }();
    return all;
}

void requisiteChecks(benchmark::State &state)
{
    const auto &all = requisites();
    for (auto pass : state) {
        int faults = 0;
        for (const Requisites &r : all) {
            // A returned value means a fault; each one counts 1.
            faults += CheckINN(r.inn, r.naturalPerson).has_value();
            faults += CheckKPP(r.kpp).has_value();
            faults += CheckAccount(r.account, r.bik).has_value();
            faults += CheckCorrAccount(r.corrAccount, r.bik).has_value();
        }
        benchmark::DoNotOptimize(faults);
        // The counter is overwritten on each pass, so the last pass's count is the one reported.
        state.counters["faults"] = faults;
    }
    // Items per pass are the million sets, so the items rate reads as sets per second.
    state.SetItemsProcessed(state.iterations() * kCount);
}

void sumInWords(benchmark::State &state)
{
    const auto &all = amounts();
    for (auto pass : state) {
        qsizetype characters = 0;
        for (const Decimal &amount : all)
            characters += SumInWords(amount).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(requisiteChecks)->Name("requisite checks, 1M sets of INN+KPP+account+corr")->Unit(benchmark::kMillisecond)->Iterations(kPasses);
BENCHMARK(sumInWords)->Name("SumInWords, 1M amounts")->Unit(benchmark::kMillisecond)->Iterations(kPasses);

} // namespace
} // namespace kovrida

BENCHMARK_MAIN();
