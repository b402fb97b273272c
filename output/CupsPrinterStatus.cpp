#include "output/PrinterStatus.h"

#include <cups/cups.h>

#include <memory>

namespace kovrida {

namespace {

struct DestinationRelease {
    void operator()(cups_dest_t *destination) const { cupsFreeDests(1, destination); }
};

} // namespace

std::optional<std::uint32_t> cupsPrinterStatus(const QString &printer)
{
    if (printer.isEmpty())
        return std::nullopt;
    const QByteArray name = printer.toUtf8();
    const std::unique_ptr<cups_dest_t, DestinationRelease> destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr));
    if (!destination)
        return std::nullopt;
    const char *state = cupsGetOption("printer-state", destination->num_options, destination->options);
    const char *reasons = cupsGetOption("printer-state-reasons", destination->num_options, destination->options);
    if (!state)
        return std::nullopt;
    CupsPrinterState queue{QByteArray(state).toInt(), {}};
    if (reasons)
        queue.reasons = QString::fromUtf8(reasons).split(u',', Qt::SkipEmptyParts);
    return statusWord(queue);
}

} // namespace kovrida
