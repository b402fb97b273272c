#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kovrida {

// The values of one section of a small file in the INI layout (the version files of the maker's
// servers), keyed by the upper-cased key. Section and key names ignore letter case; blanks around
// values and quotes around them go; the first of two equal keys counts; lines starting with ";"
// are comments. Text that is no INI file (an error page, say) gives no values.
QHash<QString, QString> iniSection(const QByteArray &text, const QString &section);

} // namespace kovrida
