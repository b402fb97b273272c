#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;

namespace kovrida {

class Calculator;
enum class CalcKey;

// The display and keys of the calculator, worked by mouse or keyboard: the digits, "," or ".", "+",
// "-", "*", "/", "%", "=" (Enter too), Backspace, Delete (CE), F9 (the sign); Ctrl+C copies the
// display, Ctrl+V pastes a number. The keys take no focus, so typing always reaches the pad. With
// `largeKeys` (the tablet option of the settings variant) the keys are large enough for a finger.
class CalculatorPad : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorPad(bool largeKeys, QWidget *parent = nullptr);
    ~CalculatorPad() override;

    Calculator &calculator() { return *mCalculator; }
    void press(CalcKey key);
    // Shows what the calculator holds after it was changed from outside the pad.
    void refresh();

signals:
    // After every key: the display and the tape may have changed.
    void changed();
    // Enter was pressed; the calculation is finished.
    void entered();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addKeys(bool largeKeys);
    bool pressShortcut(QKeyEvent *event);

    std::unique_ptr<Calculator> mCalculator;
    QLineEdit *mDisplay;
    QLabel *mMemoryMark;
};

} // namespace kovrida
