#pragma once

#include <QWidget>

class QLineEdit;

namespace kovrida {

// The search of a list: "Поиск" and its entry (object name "search", typed in upper case, light
// green while it has the focus) with the button "X" that empties it. Enter in the entry searches
// for its text, "X" for nothing; Ctrl+F in `window` moves the focus into the entry and Ctrl+E
// empties it.
class SearchEntry : public QWidget {
    Q_OBJECT
public:
    SearchEntry(int maxLength, const QString &tip, QWidget *window);

    QString text() const;
    void clear();

signals:
    // The text to search for (empty: show every record).
    void searched(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *mEntry;
};

// The line above a list that holds a drop list beside its tabs (`choice`, after `choiceLabel`) on the
// left and its search on the right.
QWidget *choiceAndSearchBar(const QString &choiceLabel, QWidget *choice, SearchEntry *search, QWidget *parent);

} // namespace kovrida
