#include "output/report/PagePainter.h"

#include "output/report/TextFit.h"

#include <QPaintDevice>
#include <QPainter>

namespace kovrida {

namespace {


// Maps millimetres of the sheet onto the device.
class SheetMapping {
public:
    SheetMapping(const ReportPage &page, const QRectF &sheet)
        : mSheet(sheet)
        , mScaleX(sheet.width() / page.sizeMm().width())
        , mScaleY(sheet.height() / page.sizeMm().height())
    {
    }

    QPointF point(QPointF mm) const { return {mSheet.left() + mm.x() * mScaleX, mSheet.top() + mm.y() * mScaleY}; }
    QRectF rect(const QRectF &mm) const { return {point(mm.topLeft()), point(mm.bottomRight())}; }
    double length(double mm) const { return mm * (mScaleX + mScaleY) / 2.0; }

    // The point size that draws `points` at the sheet's scale on a device of `deviceDpi`.
    double pointSize(double points, double deviceDpi) const
    {
        return points * mScaleY * kMillimetresPerInch / deviceDpi;
    }

private:
    QRectF mSheet;
    double mScaleX;
    double mScaleY;
};

QPen pen(const QColor &colour, double width)
{
    QPen result(colour, width);
    result.setCapStyle(Qt::SquareCap);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
}

void paintItem(QPainter &painter, const SheetMapping &map, const PageText &text)
{
    ReportFont deviceFont = text.font;
    deviceFont.pointSize = map.pointSize(text.font.pointSize, painter.device()->logicalDpiY());
    painter.setFont(qtFont(deviceFont));
    painter.setPen(text.colour);
    painter.drawText(map.point(text.origin), text.text);
}

void paintItem(QPainter &painter, const SheetMapping &map, const PageLine &line)
{
    painter.setPen(pen(line.colour, map.length(line.widthMm)));
    painter.drawLine(map.point(line.from), map.point(line.to));
}

void paintItem(QPainter &painter, const SheetMapping &map, const PageBox &box)
{
    painter.setPen(box.widthMm > 0.0 ? pen(box.colour, map.length(box.widthMm)) : QPen(Qt::NoPen));
    painter.setBrush(box.fill.isValid() ? QBrush(box.fill) : QBrush(Qt::NoBrush));
    painter.drawRect(map.rect(box.rect));
    painter.setBrush(Qt::NoBrush);
}

void paintItem(QPainter &painter, const SheetMapping &map, const PageImage &image)
{
    painter.drawImage(map.rect(image.rect), image.image);
}

} // namespace

void paintPage(QPainter &painter, const ReportPage &page, const QRectF &sheet)
{
    const SheetMapping map(page, sheet);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items())
        std::visit([&](const auto &each) { paintItem(painter, map, each); }, item);
    painter.restore();
}

} // namespace kovrida
