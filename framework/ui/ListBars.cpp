/*
 * Builds the bar that stands above a list: the caption and its drop list on the left, a spring,
 * then the search caption, the search field and a clear button on the right. The clear button only
 * forwards its click to the search field's clearRequested, so the field itself decides how it
 * empties.
 */
#include "framework/ui/ListBars.h"

#include "framework/ui/SearchField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kovrida {

QWidget *choiceAndSearchBar(const QString &choiceLabel, QWidget *choice, SearchField *search, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *label = new QLabel(choiceLabel, bar);
    // A label's buddy takes the focus when the label's mnemonic is pressed, so each caption leads
    // to the control beside it.
    label->setBuddy(choice);
    auto *searchLabel = new QLabel(QStringLiteral("Поиск"), bar);
    searchLabel->setBuddy(search);
    auto *clear = new QPushButton(QStringLiteral("X"), bar);
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setToolTip(QStringLiteral("Очистить поле поиска [CTRL + E]"));
    // Not auto-default, so Enter in a dialog holding this bar does not press it.
    clear->setAutoDefault(false);
    QObject::connect(clear, &QPushButton::clicked, search, &SearchField::clearRequested);
    auto *layout = new QHBoxLayout(bar);
    // No margins, so the bar lines up with the list's edges below it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    // The drop list and the search field both have stretch 1 and share the spare width equally,
    // while the spring between them pushes the search group to the right.
    layout->addWidget(choice, 1);
    layout->addStretch();
    layout->addWidget(searchLabel);
    layout->addWidget(search, 1);
    layout->addWidget(clear);
    return bar;
}

} // namespace kovrida
