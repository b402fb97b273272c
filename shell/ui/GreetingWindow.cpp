#include "shell/ui/GreetingWindow.h"

#include "shell/CommandMap.h"
#include "shell/Greeting.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kAddressStyle = QStringLiteral("color: %1; text-decoration: underline;");

} // namespace

GreetingWindow::GreetingWindow(int hour, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), mAddress(new QLabel(this)), mTimer(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(greetingCaption(hour));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(QStringLiteral("Kovrida - платежные поручения, справочники банков и контрагентов"), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    mAddress->setText(kMakerSite);
    mAddress->setStyleSheet(kAddressStyle.arg(QStringLiteral("blue")));
    mAddress->setCursor(Qt::PointingHandCursor);
    mAddress->setAttribute(Qt::WA_Hover);
    mAddress->installEventFilter(this);
    layout->addWidget(mAddress);
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, &GreetingWindow::closeByItself);
    mTimer->start(kGreetingMilliseconds);
}

void GreetingWindow::dismiss()
{
    mClosing = true;
    close();
}

void GreetingWindow::closeByItself()
{
    if (mClosing)
        return;
    mClosing = true;
    emit closedByItself();
    close();
}

void GreetingWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        closeByItself();
}

bool GreetingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mAddress) {
        switch (event->type()) {
        case QEvent::HoverEnter: mAddress->setStyleSheet(kAddressStyle.arg(QStringLiteral("red"))); break;
        case QEvent::HoverLeave: mAddress->setStyleSheet(kAddressStyle.arg(QStringLiteral("blue"))); break;
        case QEvent::MouseButtonRelease:
            emit addressClicked();
            dismiss(); // a click is not a start that counts
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kovrida
