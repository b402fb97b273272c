#include "framework/ui/SearchField.h"

#include <QKeyEvent>
#include <QShortcut>

namespace kovrida {

SearchField::SearchField(int maxLength, const QString &tip, QWidget *window, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("search"));
    setMaxLength(maxLength);
    setToolTip(tip);
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(224, 255, 224); }"));
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), window), &QShortcut::activated, this,
            qOverload<>(&QWidget::setFocus));
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), window), &QShortcut::activated, this,
            &SearchField::clearRequested);
}

void SearchField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit searchEntered(text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kovrida
