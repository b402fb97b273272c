#pragma once

#include "store/Dates.h"

#include <QStringList>

class QTextStream;

namespace kovrida {

class Session;

// True for the command that fills the payment order template.
bool isTemplateCommand(const QString &name);

// Writes a payment order into the template plat01.doc of `programFolder`, as the order list's office
// commands do, and saves the document in the format of the file's extension (.doc, .odt, .pdf …).
// `args` are the words after the program name:
//   fill-template --order N [--year Y] --out FILE [--writer]
// the order numbered N in year Y (default: the year of `today`); the values are those the word
// processor receives (its quotation marks), or with --writer those Writer receives. Working files go
// to the system's temporary folder. The file written goes to `out`. Exit 2 for bad usage, an order that does not
// exist or a missing template, 4 when LibreOffice could not write the document.
int runTemplateCommand(const QStringList &args, Session &session, DayNumber today, const QString &programFolder,
                       QTextStream &out, QTextStream &err);

} // namespace kovrida
