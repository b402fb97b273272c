#pragma once

#include <QDialog>

#include <optional>

class QToolButton;

namespace kovrida {

// AskColor: the seventeen colours of the marker palette and "no colour". A click on a colour (the
// region "marker<value>") takes its value (1..17, 0 for no colour) and closes the window; "Отменить"
// leaves the marker as it was.
class AskColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit AskColorDialog(QWidget *parent = nullptr);

    // The value chosen; nothing when the window was cancelled.
    std::optional<int> chosen() const { return mChosen; }

private:
    QToolButton *addRegion(int marker);

    std::optional<int> mChosen;
};

// Asks for a marker; the new value, or nothing when the user cancelled.
std::optional<int> askColor(QWidget *parent);

} // namespace kovrida
