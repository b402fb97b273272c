#pragma once

#include "store/Dates.h"

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command that writes an order's payment QR text, and for the one that reads a QR text.
bool isQrCommand(const QString &name);
bool isQrReadCommand(const QString &name);

// `args` are the words after the program name:
//   qr --order N [--year ГГГГ]
// writes the payment QR text of order N of the year (the year of `today` by default) to `out`. Exit 2
// for bad usage or an order that is not there, 3 when the data cannot be read.
int runQrCommand(const QStringList &args, Session &session, DayNumber today, QTextStream &out, QTextStream &err);

// `args` are the words after the program name:
//   qr-read ФАЙЛ | --text ТЕКСТ
// reads a payment QR text from a picture of the code, a file holding the text, or the command line, and
// writes the requisites read to `out`, one "Key=Value" a line; with exit 1 the problems found in them go
// to `err`. Exit 2 for bad usage or a file or picture that cannot be read or shows no code.
int runQrReadCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace kovrida
