#pragma once

#include <QStringList>
#include <QTextStream>

namespace kovrida {

bool isReportCommand(const QString &name);

// report-sample --pages N --out FILE: writes the sample report in the format of FILE's extension.
int runReportCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace kovrida
