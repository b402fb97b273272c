#pragma once

#include "framework/ui/FormWindow.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace kovrida {

struct PurposeTemplate;

// Form_Remark, "Назначение платежа": one purpose template — its name, whether it replaces the
// order's purpose or is added to it, whether its tax placeholders are expanded when inserted, and
// its text. A new template replaces and expands unless it is a copy of one that expands.
class RemarkForm : public FormWindow {
    Q_OBJECT
public:
    RemarkForm(WindowContext context, FormRequest request, QWidget *parent = nullptr);

protected:
    void prepare(Record &record) override;
    void loadControls(const Record &record) override;
    void collectControls(Record &record) const override;

private:
    QWidget *createInsertChoice();
    QWidget *createHelpText();

    QLineEdit *mName;
    QRadioButton *mReplace;
    QRadioButton *mAdd;
    QCheckBox *mExpand;
    QPlainTextEdit *mText;
};

} // namespace kovrida
