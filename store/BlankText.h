#pragma once

#include <QString>
#include <QStringView>

namespace kovrida {

// Text fields have a fixed width and are padded with blanks; blanks at their ends carry no meaning.

// The text without its leading and trailing blanks.
QStringView trimBlanks(QStringView text);

// The text without its trailing blanks.
QString clipBlanks(const QString &text);

} // namespace kovrida
