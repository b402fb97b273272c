#pragma once

#include "framework/ui/FormWindow.h"
#include "output/DateDialogContext.h"

class QLineEdit;

namespace kovrida {

// Form_Project: a project's name, the dates it opened and closed (each with a calendar button) and
// its remark. A new project opened without a date opens today.
class ProjectForm : public FormWindow {
    Q_OBJECT
public:
    ProjectForm(WindowContext context, FormRequest request, DateDialogContext dates, QWidget *parent = nullptr);

protected:
    void prepare(Record &record) override;

private:
    void addCalendar(QLineEdit *field);

    DateDialogContext mDates;
};

} // namespace kovrida
