#include "output/report/PageFilter.h"

#include <algorithm>

namespace kovrida {

QList<int> PageFilter::pages(int pageCount) const
{
    QList<int> result;
    for (int page = 1; page <= pageCount; ++page) {
        bool passes = true;
        switch (kind) {
        case Kind::All:
            break;
        case Kind::Current:
            passes = page == current;
            break;
        case Kind::Range:
            passes = page >= std::min(first, last) && page <= std::max(first, last);
            break;
        case Kind::Even:
            passes = page % 2 == 0;
            break;
        case Kind::Odd:
            passes = page % 2 == 1;
            break;
        }
        if (passes)
            result << page;
    }
    return result;
}

} // namespace kovrida
