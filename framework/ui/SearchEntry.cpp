#include "framework/ui/SearchEntry.h"

#include "framework/ui/UpperCaseTyping.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace kovrida {

SearchEntry::SearchEntry(int maxLength, const QString &tip, QWidget *window) : QWidget(window)
{
    auto *label = new QLabel(QStringLiteral("Поиск"), this);
    mEntry = new QLineEdit(this);
    mEntry->setObjectName(QStringLiteral("search"));
    mEntry->setMaxLength(maxLength);
    mEntry->setToolTip(tip);
    mEntry->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(224, 255, 224); }"));
    mEntry->installEventFilter(this);
    label->setBuddy(mEntry);
    typeInUpperCase(mEntry);
    auto *clearButton = new QPushButton(QStringLiteral("X"), this);
    clearButton->setObjectName(QStringLiteral("clearSearch"));
    clearButton->setToolTip(QStringLiteral("Очистить поле поиска [CTRL + E]"));
    clearButton->setAutoDefault(false);
    connect(clearButton, &QPushButton::clicked, this, &SearchEntry::clear);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), window), &QShortcut::activated, mEntry,
            qOverload<>(&QWidget::setFocus));
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), window), &QShortcut::activated, this, &SearchEntry::clear);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(mEntry, 1);
    layout->addWidget(clearButton);
}

QString SearchEntry::text() const
{
    return mEntry->text();
}

void SearchEntry::clear()
{
    mEntry->clear();
    emit searched(QString());
}

bool SearchEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEntry && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit searched(mEntry->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *choiceAndSearchBar(const QString &choiceLabel, QWidget *choice, SearchEntry *search, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *label = new QLabel(choiceLabel, bar);
    label->setBuddy(choice);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(choice, 1);
    layout->addStretch();
    layout->addWidget(search, 1);
    return bar;
}

} // namespace kovrida
