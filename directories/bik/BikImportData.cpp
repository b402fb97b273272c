/*
 * Trims field text, swaps characters Windows-1251 lacks, cuts it to width and re-trims;
 * upper-cases keys so codes and towns compare case-free.
 */
#include "directories/bik/BikImportData.h"

#include "store/Cp1251.h"

namespace kovrida {

QString fieldText(const QString &text, int width)
{
    QString fitted = fitToCp1251(text.trimmed()).left(width);
    while (fitted.endsWith(u' '))
        fitted.chop(1);
    return fitted;
}

QString caseFreeKey(const QString &text)
{
    return text.toUpper();
}

} // namespace kovrida
