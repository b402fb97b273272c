#include "store/BlankText.h"

namespace kovrida {

namespace {

constexpr QChar kBlank = u' ';

} // namespace

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == kBlank)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == kBlank)
        text.chop(1);
    return text;
}

QString clipBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == kBlank)
        --end;
    return text.left(end);
}

} // namespace kovrida
