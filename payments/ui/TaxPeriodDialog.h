#pragma once

#include "payments/TaxPeriod.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace kovrida {

// "Показатель налогового периода": the tax period of indicator 107 built from a kind of period and
// its month, quarter, half-year and year. The result below is rebuilt after every change.
class TaxPeriodDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the period of `date`, overridden by what `currentText` (the indicator) states.
    TaxPeriodDialog(const QDate &date, const QString &currentText, QWidget *parent = nullptr);

    // The ten characters of the period built ("КВ.03.2024").
    QString result() const { return mPeriod.text(); }

private:
    QWidget *createKinds();
    void showPeriod();

    TaxPeriod mPeriod;
    std::vector<QRadioButton *> mKinds;
    QComboBox *mMonth;
    QComboBox *mQuarter;
    QComboBox *mHalfYear;
    QSpinBox *mYear;
    QLabel *mResult;
};

// Lets the user build the tax period for the document of `date`: the period on "Да", nothing on "Нет".
std::optional<QString> askTaxPeriod(const QDate &date, const QString &currentText, QWidget *parent);

} // namespace kovrida
