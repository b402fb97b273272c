#include "store/CountText.h"

#include <QLocale>

namespace kovrida {

QString countText(std::int64_t count)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian.toString(static_cast<qlonglong>(count));
}

} // namespace kovrida
