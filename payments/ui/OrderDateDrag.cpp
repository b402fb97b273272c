/*
 * Makes the order form's date label draggable and lets drop targets recognise that drag. A left
 * press records its point. Once the mouse has moved far enough with the left button held, a copy
 * drag starts whose data is marked with a private MIME type. isOrderDateDrag checks only for that
 * type.
 */
#include "payments/ui/OrderDateDrag.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace kovrida {

namespace {

// Targets recognise the drag by this format alone, not by the bytes it carries.
const QString kMimeType = QStringLiteral("application/x-kovrida-order-date");

} // namespace

OrderDateHandle::OrderDateHandle(QWidget *parent) : QLabel(QStringLiteral("\u21f2"), parent)
{
    setToolTip(QStringLiteral("Перетащите дату в срок платежа или в назначение платежа"));
    setCursor(Qt::OpenHandCursor);
}

void OrderDateHandle::mousePressEvent(QMouseEvent *event)
{
    // The press point is the origin for the drag-distance test in mouseMoveEvent.
    if (event->button() == Qt::LeftButton)
        mPressedAt = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void OrderDateHandle::mouseMoveEvent(QMouseEvent *event)
{
    // A drag starts only while the left button is held and the pointer has moved at least the
    // platform's start distance, measured as a Manhattan length. For example, a distance of 10
    // with a move of (4, 3) gives 7 and does not start one.
    if (!event->buttons().testFlag(Qt::LeftButton) ||
        (event->position().toPoint() - mPressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(orderDateMimeData());
    // exec runs until the drop or cancel. The drag offers only a copy, so the label itself is
    // never moved.
    drag->exec(Qt::CopyAction);
}

bool isOrderDateDrag(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Only the three drag-and-drop event types carry mime data. Each of them is cast and
        // checked for the private format.
        return static_cast<const QDropEvent &>(event).mimeData()->hasFormat(kMimeType);
    default:
        return false;
    }
}

QMimeData *orderDateMimeData()
{
    auto *data = new QMimeData;
    // The payload is a fixed marker. Receivers read the date from the form, not from this data.
    data->setData(kMimeType, QByteArrayLiteral("date"));
    return data;
}

} // namespace kovrida
