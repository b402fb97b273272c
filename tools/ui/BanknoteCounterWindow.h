#pragma once

#include "tools/BanknoteCount.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace kovrida {

// Calc_Banknot, "Счетчик банкнот": how many notes and coins of each denomination are at hand (six
// digits each, blank for none), the amount of each and the total "Итог", recomputed whenever a count
// is accepted (Enter, which goes on to the next count, or leaving the field). "Сбросить" clears every
// count and goes back to the first one, "&Печать" hands the counts to the report "Покупюрка" (as
// banknoteParameter() writes them) and comes back to the last count, "Закрыть" and Esc close the
// window, "Справка" and F1 open its help. Nothing is kept when it closes.
class BanknoteCounterWindow : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(const QString &parameter)>;

    explicit BanknoteCounterWindow(Print print, QWidget *parent = nullptr);

private:
    QWidget *createCountsPage();
    QWidget *createGroup(MoneyKind kind);
    QLayout *createButtons();

    BanknoteCounts counts() const;
    void recalculate();
    void reset();
    void print();

    Print mPrint;
    std::array<QLineEdit *, kDenominationCount> mCounts{};
    std::array<QLabel *, kDenominationCount> mAmounts{};
    QLabel *mTotal = nullptr;
};

} // namespace kovrida
