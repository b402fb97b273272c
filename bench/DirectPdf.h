#pragma once

// A PDF drawn by hand, as a program without the report engine would: an A4 QPdfWriter without
// margins at the given resolution, and a painter on it with smooth lines and text.
#include <QPainter>
#include <QPdfWriter>

namespace kovrida {

struct DirectPdf {
    DirectPdf(const QString &fileName, int resolution)
        : writer(fileName)
    {
        writer.setResolution(resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(&writer);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    QPdfWriter writer;
    QPainter painter;
};

} // namespace kovrida
