#pragma once

#include "store/Dates.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace kovrida {

// What the bank and budget-code import carries from the file it reads to the tables it writes,
// and what its caller gives it to follow it and stop it.

// Whose banks an import takes from a distribution: the record kind of those banks.
enum class BikCountry : std::uint8_t { Russia = 1, Ukraine = 2 };

// The kind (BIK:PZN) of a bank the Bank of Russia has excluded from its directory. The bank list
// shows such a bank as cancelled; lookups for the checks do not find it.
inline constexpr int kExcludedBankKind = 100;

// Widths of what the directories keep.
inline constexpr int kBikWidth = 9;
inline constexpr int kAccountWidth = 20;
inline constexpr int kBankNameWidth = 120;
inline constexpr int kTownWidth = 40;        // as a distribution gives it
inline constexpr int kStoredTownWidth = 25;  // as BIKTown and BIK:TELEF keep it
inline constexpr int kCodeWidth = 20;
inline constexpr int kCodeNameWidth = 250;
inline constexpr int kGroupNameWidth = 120;

struct BikImportBank {
    QString bik;     // never blank
    QString account; // correspondent account (a treasury office's single account when it has none)
    QString town;
    QString name;
    int kind = 0;    // BIK:PZN: the participant type, or kExcludedBankKind
};

struct BikImportCode {
    QString code;    // never blank
    QString name;
    std::int32_t group = 0; // GRK:NUMBER, 0 for none
};

struct BikImportGroup {
    std::int32_t number = 0;
    QString name;
};

// What one import takes from a file, ready to be written.
struct BikImportData {
    DayNumber version = kNoDate;
    std::vector<BikImportBank> banks;    // in file order
    bool hasCodes = false;               // the file distributes budget codes: they replace the old ones
    std::vector<BikImportCode> codes;    // in code order, one per code (letter case ignored)
    std::vector<BikImportGroup> groups;  // in name order

    // Nothing to write: no version, or neither banks nor budget codes.
    bool isEmpty() const { return version == kNoDate || (banks.empty() && !hasCodes); }
};

// A text of a file as a field takes it: blanks around it removed, characters Windows-1251 lacks
// replaced, cut to `width`, blanks at the cut removed.
QString fieldText(const QString &text, int width);

// The key by which codes and towns are told apart, letter case ignored as their keys do.
QString caseFreeKey(const QString &text);

// What a window gives an import to follow it and stop it. Both parts may be left empty.
struct BikImportControl {
    // Called on the importing thread every few records with the work done and the work of the
    // current stage (0 when not known); each stage (reading, banks, budget codes) starts again at 0.
    std::function<void(qint64 done, qint64 total)> progress;
    // When set, the import stops at the next record and undoes the stage it is in; a stage already
    // committed stays.
    const std::atomic<bool> *cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(); }
    void report(qint64 done, qint64 total) const
    {
        if (progress)
            progress(done, total);
    }
    // Reports every kProgressStep records and at the last one.
    void step(qint64 done, qint64 total) const
    {
        if (done % kProgressStep == 0 || done == total)
            report(done, total);
    }

    static constexpr qint64 kProgressStep = 10;
};

} // namespace kovrida
