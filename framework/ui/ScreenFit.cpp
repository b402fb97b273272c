#include "framework/ui/ScreenFit.h"

#include <QScreen>
#include <QWidget>

namespace kovrida {

namespace {

// The title bar and borders the window manager adds around a window, with a margin.
constexpr int kFrameWidth = 24;
constexpr int kFrameHeight = 48;

} // namespace

void fitOnScreen(QWidget &window)
{
    const QSize free = window.screen()->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
    window.resize(window.sizeHint().boundedTo(free).expandedTo(window.minimumSizeHint()));
}

} // namespace kovrida
