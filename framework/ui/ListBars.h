#pragma once

class QString;
class QWidget;

namespace kovrida {

class SearchField;

// The line above a list that holds a drop list beside its tabs (`choice`, after `choiceLabel`) on the
// left and, on the right, "Поиск" with the list's search field and the button "X" that empties it
// (the field's clearRequested, as Ctrl+E).
QWidget *choiceAndSearchBar(const QString &choiceLabel, QWidget *choice, SearchField *search, QWidget *parent);

} // namespace kovrida
