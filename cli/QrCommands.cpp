#include "cli/QrCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "output/report/QrCode.h"
#include "payments/OrderQr.h"
#include "payments/VariantTaxes.h"
#include "payments/print/OrderPrintRun.h"
#include "store/Session.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QTextStream>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kWrite = u"qr"_s;
const QString kRead = u"qr-read"_s;
// A QR code holds less than 3 kilobytes; a text file far bigger is no code.
constexpr qint64 kLargestText = 64 * 1024;

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  qr --order N [--year ГГГГ]\n"
           u"  qr-read ФАЙЛ | --text ТЕКСТ\n"_s;
    return kExitBadUsage;
}

int writeQr(const QStringList &args, Session &session, DayNumber today, QTextStream &out, QTextStream &err)
{
    std::optional<long long> number;
    std::optional<long long> year = dateFromDayNumber(today).year();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--order")
            number = numberOption(args[i + 1], 1, std::numeric_limits<int>::max());
        else if (args[i] == u"--year")
            year = numberOption(args[i + 1], kFirstStoredDate.year(), kLastStoredDate.year());
        else
            return usage(err);
    }
    if (!number || !year || args.size() % 2 == 0)
        return usage(err);
    const auto id = orderIdOfNumber(session, static_cast<int>(*year), static_cast<int>(*number));
    StoreError error;
    const auto payment = id ? paymentQrOfStoredOrder(session, *id, currentPurposeTaxes(session), error) : std::nullopt;
    if (error) {
        err << error.text() << u'\n';
        return kExitDataError;
    }
    if (!payment) {
        err << u"Платежное поручение № "_s << *number << u" за "_s << *year << u" год не найдено\n"_s;
        return kExitBadUsage;
    }
    out << paymentQrText(*payment) << u'\n';
    return kExitOk;
}

// The QR text of a picture of a code or of a file holding the text; nullopt (the reason on `err`) when
// there is none.
std::optional<QString> textOfFile(const QString &fileName, QTextStream &err)
{
    const QImage picture(fileName);
    if (!picture.isNull()) {
        if (const auto bytes = readQrCode(picture))
            return paymentQrTextOfBytes(*bytes);
        err << u"На картинке не найден QR-код: "_s << fileName << u'\n';
        return std::nullopt;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestText) {
        err << u"Не удалось прочитать файл: "_s << fileName << u'\n';
        return std::nullopt;
    }
    return paymentQrTextOfBytes(file.readAll());
}

int readQr(const QStringList &args, QTextStream &out, QTextStream &err)
{
    std::optional<QString> text;
    if (args.size() == 3 && args[1] == u"--text")
        text = args[2];
    else if (args.size() == 2 && !args[1].startsWith(u"--"))
        text = textOfFile(args[1], err);
    else
        return usage(err);
    if (!text)
        return kExitBadUsage;
    const PaymentQrReading reading = readPaymentQr(*text);
    for (const QString &field : paymentQrFields(reading.payment))
        out << field << u'\n';
    for (const QString &problem : reading.problems)
        err << problem << u'\n';
    return reading.problems.isEmpty() ? kExitOk : kExitCheckFailed;
}

} // namespace

bool isQrCommand(const QString &name)
{
    return name == kWrite;
}

bool isQrReadCommand(const QString &name)
{
    return name == kRead;
}

int runQrCommand(const QStringList &args, Session &session, DayNumber today, QTextStream &out, QTextStream &err)
{
    return args.value(0) == kWrite ? writeQr(args, session, today, out, err) : usage(err);
}

int runQrReadCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return args.value(0) == kRead ? readQr(args, out, err) : usage(err);
}

} // namespace kovrida
