#include "directories/bik/BikImportData.h"

#include "directories/Windows1251Text.h"

namespace kovrida {

QString fieldText(const QString &text, int width)
{
    QString fitted = fitToWindows1251(text.trimmed()).left(width);
    while (fitted.endsWith(u' '))
        fitted.chop(1);
    return fitted;
}

QString caseFreeKey(const QString &text)
{
    return text.toUpper();
}

} // namespace kovrida
