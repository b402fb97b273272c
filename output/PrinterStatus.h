#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kovrida {

// The spooler's status word of a printer: one bit a condition.
namespace PrinterStatusBit {
inline constexpr std::uint32_t Paused = 1;
inline constexpr std::uint32_t Error = 2;
inline constexpr std::uint32_t PendingDeletion = 4;
inline constexpr std::uint32_t PaperJam = 8;
inline constexpr std::uint32_t PaperOut = 16;
inline constexpr std::uint32_t ManualFeed = 32;
inline constexpr std::uint32_t PaperProblem = 64;
inline constexpr std::uint32_t Offline = 128;
inline constexpr std::uint32_t IoActive = 256;
inline constexpr std::uint32_t Busy = 512;
inline constexpr std::uint32_t Printing = 1024;
inline constexpr std::uint32_t OutputBinFull = 2048;
inline constexpr std::uint32_t NotAvailable = 4096;
inline constexpr std::uint32_t Waiting = 8192;
inline constexpr std::uint32_t Processing = 16384;
inline constexpr std::uint32_t Initializing = 32768;
inline constexpr std::uint32_t WarmingUp = 65536;
inline constexpr std::uint32_t TonerLow = 131072;
inline constexpr std::uint32_t NoToner = 262144;
inline constexpr std::uint32_t PagePunt = 524288;
inline constexpr std::uint32_t UserIntervention = 1048576;
inline constexpr std::uint32_t OutOfMemory = 2097152;
inline constexpr std::uint32_t DoorOpen = 4194304;
inline constexpr std::uint32_t ServerUnknown = 8388608;
inline constexpr std::uint32_t PowerSave = 16777216;
} // namespace PrinterStatusBit

// A printer ready to print: no condition at all.
inline constexpr std::uint32_t kPrinterReady = 0;

// The status line of a printer: the text and its colour (invalid: the window's own text colour).
struct PrinterStatusText {
    QString text;
    QColor colour;

    bool operator==(const PrinterStatusText &) const = default;
};

inline const QColor kPrinterReadyColour{0, 128, 0};
inline const QColor kPrinterTroubleColour{128, 0, 0};

// The line for a status word, matched as a whole: a word that combines conditions, or no word at
// all (the printer could not be asked), reads "???" in the default colour.
PrinterStatusText printerStatusText(std::optional<std::uint32_t> status);

// What CUPS tells of a queue: its state (IPP printer-state: 3 idle, 4 processing, 5 stopped) and
// its state reasons ("media-empty-error", "toner-low-report", ...).
struct CupsPrinterState {
    int state = 0;
    QStringList reasons;
};

// The status word of a CUPS queue: the conditions its reasons name, or, when it names none that
// the word knows, the one of its state (idle: ready, processing: printing, stopped: paused).
// nullopt for a state CUPS does not define.
std::optional<std::uint32_t> statusWord(const CupsPrinterState &printer);

// The status word of the CUPS queue `printer`, as the local CUPS scheduler reports it; nullopt when
// the printer is not a CUPS queue or the scheduler cannot be reached.
std::optional<std::uint32_t> cupsPrinterStatus(const QString &printer);

} // namespace kovrida
