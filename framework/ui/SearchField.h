#pragma once

#include <QLineEdit>

namespace kovrida {

// The search field of a list: light green while it has the focus, Enter gives the typed text to the
// list (searchEntered) instead of reaching the list's own keys, Ctrl+F in the list's window moves the
// focus here and Ctrl+E empties the field. The list decides what emptying means (clearRequested).
class SearchField : public QLineEdit {
    Q_OBJECT
public:
    // `window` is the list window whose Ctrl+F and Ctrl+E the field takes.
    SearchField(int maxLength, const QString &tip, QWidget *window, QWidget *parent);

signals:
    void searchEntered(const QString &typed);
    void clearRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kovrida
