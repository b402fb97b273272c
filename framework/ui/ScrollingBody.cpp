#include "framework/ui/ScrollingBody.h"

#include <QScrollBar>

namespace kovrida {

ScrollingBody::ScrollingBody(QWidget *contents, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("body"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(contents);
}

// QScrollArea bounds its hint to a few dozen lines; the whole contents are asked for here, with room
// for a scroll bar, and the window bounds itself to the screen.
QSize ScrollingBody::sizeHint() const
{
    const QSize contents = widget()->sizeHint();
    return {contents.width() + verticalScrollBar()->sizeHint().width(), contents.height()};
}

} // namespace kovrida
