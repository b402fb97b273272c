#pragma once

#include "payments/ExpandPurpose.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kovrida {

class Record;

// What the template list shows beside its rows: the current template ("Текущий шаблон": its insert
// mode, text and whether it expands) and its example for an amount the user types (" Пример расчета
// шаблона назначения платежа "), with the button " Копия".
class RemarkPanel : public QWidget {
    Q_OBJECT
public:
    RemarkPanel(const PurposeTaxes &taxes, QWidget *parent = nullptr);

    // Shows the template (nothing when the list is empty).
    void showTemplate(const std::optional<Record> &remark);

    QPushButton *copyButton() const { return mCopy; }

private:
    QWidget *createCurrent();
    QWidget *createExample();
    // The calculator on the example's amount, from the right mouse button.
    void calculateAmount();
    void showExample();

    PurposeTaxes mTaxes;
    QString mTemplateText;
    QLabel *mInsertMode;
    QPlainTextEdit *mText;
    QLabel *mExpandMark;
    QLineEdit *mAmount;
    QPlainTextEdit *mExample;
    QPushButton *mCopy;
};

} // namespace kovrida
