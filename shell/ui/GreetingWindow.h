#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace kovrida {

// The greeting shown at every start: a caption by the hour, the maker's address. It closes itself
// after 7 seconds or when it loses focus (then `closedByItself` is emitted), or when the address is
// clicked (which opens the maker's site).
class GreetingWindow : public QWidget {
    Q_OBJECT
public:
    GreetingWindow(int hour, QWidget *parent = nullptr);

    // Closes it for the user's first command: not a start that counts.
    void dismiss();

signals:
    void closedByItself();
    void addressClicked();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeByItself();

    QLabel *mAddress;
    QTimer *mTimer;
    bool mClosing = false;
};

} // namespace kovrida
