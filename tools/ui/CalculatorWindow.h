#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QPlainTextEdit;

namespace kovrida {

class CalculatorPad;
struct TapeLine;

// CalcBig, "Калькулятор": the calculator with its memory, worked by mouse or keyboard, and its tape
// beside it, each number and result a line, the newest at the bottom. "Печать ленты" hands the tape to
// the report "Лента калькулятора", "Очистить ленту" starts a new one, "Закрыть" and Esc close the
// window, F1 opens its help. Nothing is kept when it closes.
class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    using PrintTape = std::function<void(const std::vector<TapeLine> &tape)>;

    CalculatorWindow(bool largeKeys, PrintTape printTape, QWidget *parent = nullptr);

private:
    void showTape();
    void clearTape();

    PrintTape mPrintTape;
    CalculatorPad *mPad;
    QPlainTextEdit *mTape;
};

} // namespace kovrida
