#include "framework/ui/WidgetMessageBox.h"

#include "framework/ui/MessageRelay.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace kovrida {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QString displayText(const QString &text)
{
    QString lines = text;
    return lines.replace(u'|', u'\n');
}

} // namespace

WidgetMessageBox::WidgetMessageBox(QWidget *parent)
    : mParent(parent)
{
}

int WidgetMessageBox::show(const MessageBoxRequest &request)
{
    return answerOnThreadOf(QCoreApplication::instance(), [this, &request] { return showOnGuiThread(request); });
}

int WidgetMessageBox::showOnGuiThread(const MessageBoxRequest &request)
{
    QMessageBox box(boxIcon(request.icon), request.title, displayText(request.text), QMessageBox::NoButton,
                    mParent.data());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> buttons;
    for (const QString &caption : request.shownButtons())
        buttons.push_back(box.addButton(caption, QMessageBox::AcceptRole));
    const int last = static_cast<int>(buttons.size()) - 1;
    const int byDefault = request.defaultButton >= 0 && request.defaultButton <= last ? request.defaultButton : 0;
    box.setDefaultButton(buttons[byDefault]);
    box.setEscapeButton(buttons[last]);
    box.exec();
    const auto clicked = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return clicked == buttons.end() ? last : static_cast<int>(clicked - buttons.begin());
}

} // namespace kovrida
