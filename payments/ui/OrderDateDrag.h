#pragma once

#include <QLabel>

class QEvent;
class QMimeData;

namespace kovrida {

// The date area of the order form, which the user drags onto the due date or onto the purpose.
class OrderDateHandle : public QLabel {
    Q_OBJECT
public:
    explicit OrderDateHandle(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint mPressedAt;
};

// True for a drag-enter, drag-move or drop event that carries the date area.
bool isOrderDateDrag(const QEvent &event);

// The data the date area carries (the caller owns it).
QMimeData *orderDateMimeData();

} // namespace kovrida
