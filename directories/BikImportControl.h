#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>

namespace kovrida {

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
