#pragma once

#include "output/report/ReportPage.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kovrida {

// Why an output was not written, in words for the user. A file that could not be completed is not
// left behind, and a file of that name from before stays as it was.
struct OutputFailure {
    QString message;
};
using OutputResult = std::optional<OutputFailure>;  // nullopt: written

// The resolution of page pictures: the preview's pages, the pictures a user saves and the HTML view.
inline constexpr int kPageImageDpi = 150;

// The size in pixels of the page's picture at `dpi` dots per inch.
QSize pageImageSize(const ReportPage &page, int dpi);

// The page drawn on white at `dpi` dots per inch.
QImage pageImage(const ReportPage &page, int dpi = kPageImageDpi);

// The pages numbered in `pages` (from 1) as one PDF; the text stays text.
OutputResult writePdf(const Report &report, const QList<int> &pages, const QString &fileName);

// Each page numbered in `pages` as a picture in `format` ("PNG", "BMP", "TIFF", "JPEG") named by
// `fileOfPage`, at `dpi`. Adds the names written to `written`.
OutputResult writePageImages(const Report &report, const QList<int> &pages, const QByteArray &format, int dpi,
                             const std::function<QString(int page)> &fileOfPage, QStringList &written);

// The text of the pages, page after page, in UTF-8; a form feed line between pages.
OutputResult writeText(const Report &report, const QList<int> &pages, const QString &fileName);

// The HTML view: a page listing the page pictures, which are written beside it as PNG files named
// as the page without its extension, "_" and the page number.
OutputResult writeHtml(const Report &report, const QList<int> &pages, const QString &fileName);

// The name of page `page`'s picture: "dir/name" + separator + page + "." + suffix for "dir/name.ext".
QString pageImageFileName(const QString &fileName, int page, QChar separator, const QString &suffix);

} // namespace kovrida
