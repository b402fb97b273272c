#pragma once

#include "output/report/ReportPage.h"

#include <QStringList>

#include <functional>

namespace kovrida {

// The pages of a report as image files, in order, to become a document of one image per A4 page.
struct PageImages {
    QStringList files;
    PageOrientation orientation = PageOrientation::Portrait;
};

// Told after each page is placed: its number (from 1) and the number of pages.
using PageProgress = std::function<void(int page, int pageCount)>;

} // namespace kovrida
