#include "output/PrinterStatus.h"

#include <map>

namespace kovrida {

namespace {

using namespace PrinterStatusBit;

enum class Tone { Ready, Trouble, Plain };

struct StatusLine {
    const char16_t *text;
    Tone tone;
};

const std::map<std::uint32_t, StatusLine> &statusLines()
{
    static const std::map<std::uint32_t, StatusLine> lines{
        {kPrinterReady, {u"Готов к печати", Tone::Ready}},
        {Paused, {u"Приостановлен", Tone::Trouble}},
        {Error, {u"Ошибка", Tone::Trouble}},
        {PendingDeletion, {u"Состояние ожидания удаления", Tone::Trouble}},
        {PaperJam, {u"Замята бумага", Tone::Trouble}},
        {PaperOut, {u"Нет бумаги", Tone::Trouble}},
        {ManualFeed, {u"Включена ручная подача бумаги", Tone::Ready}},
        {PaperProblem, {u"Проблема с бумагой", Tone::Trouble}},
        {Offline, {u"Отключен или недоступен", Tone::Trouble}},
        {IoActive, {u"Идет обмен данными", Tone::Ready}},
        {Busy, {u"Занят другой задачей", Tone::Ready}},
        {Printing, {u"Идет печать ...", Tone::Ready}},
        {OutputBinFull, {u"Заполнен выходной лоток", Tone::Trouble}},
        {NotAvailable, {u"Не доступен для печати", Tone::Trouble}},
        {Waiting, {u"В ожидании ...", Tone::Ready}},
        {Processing, {u"Обработка команды", Tone::Ready}},
        {Initializing, {u"Инициализация ...", Tone::Trouble}},
        {WarmingUp, {u"Прогревается ...", Tone::Trouble}},
        {TonerLow, {u"Мало тонера", Tone::Ready}},
        {NoToner, {u"Закончился тонер", Tone::Trouble}},
        {PagePunt, {u"Не может напечатать текущую страницу", Tone::Trouble}},
        {UserIntervention, {u"Требуется вмешательство пользователя", Tone::Trouble}},
        {OutOfMemory, {u"Закончилась память", Tone::Trouble}},
        {DoorOpen, {u"Открыта дверка принтера", Tone::Trouble}},
        {ServerUnknown, {u"Состояние неизвестно", Tone::Plain}},
        {PowerSave, {u"Находится в состоянии экономии энергии", Tone::Ready}},
    };
    return lines;
}

QColor colourOf(Tone tone)
{
    switch (tone) {
    case Tone::Ready:
        return kPrinterReadyColour;
    case Tone::Trouble:
        return kPrinterTroubleColour;
    case Tone::Plain:
        break;
    }
    return {};
}

// IPP printer-state values.
constexpr int kCupsIdle = 3;
constexpr int kCupsProcessing = 4;
constexpr int kCupsStopped = 5;

// The conditions of the CUPS state reasons, by the reason without its "-report", "-warning" or
// "-error" ending.
std::uint32_t reasonBit(QString reason)
{
    static const std::map<QString, std::uint32_t> bits{
        {QStringLiteral("media-empty"), PaperOut},
        {QStringLiteral("media-needed"), PaperOut},
        {QStringLiteral("media-jam"), PaperJam},
        {QStringLiteral("media-low"), PaperProblem},
        {QStringLiteral("toner-low"), TonerLow},
        {QStringLiteral("marker-supply-low"), TonerLow},
        {QStringLiteral("toner-empty"), NoToner},
        {QStringLiteral("marker-supply-empty"), NoToner},
        {QStringLiteral("door-open"), DoorOpen},
        {QStringLiteral("cover-open"), DoorOpen},
        {QStringLiteral("interlock-open"), DoorOpen},
        {QStringLiteral("offline"), Offline},
        {QStringLiteral("shutdown"), Offline},
        {QStringLiteral("paused"), Paused},
        {QStringLiteral("output-area-full"), OutputBinFull},
        {QStringLiteral("moving-to-paused"), Paused},
        {QStringLiteral("spool-area-full"), OutOfMemory},
    };
    for (const QString &ending : {QStringLiteral("-report"), QStringLiteral("-warning"), QStringLiteral("-error")}) {
        if (reason.endsWith(ending)) {
            reason.chop(ending.size());
            break;
        }
    }
    const auto found = bits.find(reason);
    return found == bits.end() ? 0 : found->second;
}

} // namespace

PrinterStatusText printerStatusText(std::optional<std::uint32_t> status)
{
    if (!status)
        return {QStringLiteral("???"), QColor()};
    const auto found = statusLines().find(*status);
    if (found == statusLines().end())
        return {QStringLiteral("???"), QColor()};
    return {QString::fromUtf16(found->second.text), colourOf(found->second.tone)};
}

std::optional<std::uint32_t> statusWord(const CupsPrinterState &printer)
{
    std::uint32_t word = 0;
    for (const QString &reason : printer.reasons)
        word |= reasonBit(reason.trimmed());
    if (word != 0)
        return word;
    switch (printer.state) {
    case kCupsIdle:
        return kPrinterReady;
    case kCupsProcessing:
        return Printing;
    case kCupsStopped:
        return Paused;
    default:
        return std::nullopt;
    }
}

} // namespace kovrida
