#pragma once

#include "output/office/OfficeError.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <optional>

namespace kovrida {

// How LibreOffice is run for one operation.
struct OfficeRunOptions {
    static constexpr std::chrono::seconds kDefaultTimeout{300};

    // The program: a name looked up on PATH, or a path.
    QString program = QStringLiteral("soffice");
    // The longest one run of the program may take; it is killed after that.
    std::chrono::milliseconds timeout = kDefaultTimeout;
    // When it becomes true, the program is killed and the operation fails as cancelled.
    const std::atomic<bool> *cancel = nullptr;
};

// What one run of LibreOffice left: nothing wrong, or the error; and what it wrote on its
// streams (standard error first), which explains a missing document.
struct OfficeRunResult {
    std::optional<OfficeError> error;
    QString diagnostics;
};

// Runs LibreOffice once, headless and without a window, with `arguments` after its own switches.
// Each run has a profile folder of its own, made fresh and removed afterwards, so runs at the same
// time never meet (nor meet a LibreOffice the user has open). Blocks the calling thread; any thread
// may call it.
OfficeRunResult runOffice(const QStringList &arguments, const OfficeRunOptions &options);

} // namespace kovrida
