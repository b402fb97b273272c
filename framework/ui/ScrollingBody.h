#pragma once

#include <QScrollArea>

namespace kovrida {

// The body of a window whose contents may not fit on a small screen: it asks for the whole size of
// its contents, so the window opens as large as they need where the screen allows, and scrolls them
// when the window is smaller (fitted to the screen, or made smaller by the user). It has no frame
// of its own, so a window whose contents fit looks as it would without it.
class ScrollingBody : public QScrollArea {
    Q_OBJECT
public:
    // The body takes `contents` (with its layout or its pages) and owns it.
    ScrollingBody(QWidget *contents, QWidget *parent);

    QSize sizeHint() const override;
};

} // namespace kovrida
