#pragma once

// Two small lists with their forms over real tables, described the way the program's own lists
// are: the projects (Vid) with dates, a remark and three tabs, and the counterparty kinds (CVid)
// whose names are unique.
#include "framework/ui/FormWindow.h"
#include "framework/ui/ListWindow.h"
#include "store/Dates.h"

#include <optional>

namespace kovrida::test {

// The project form; a new project opens on `today`, and a project cannot close before it opens.
class SampleProjectForm : public FormWindow {
public:
    SampleProjectForm(WindowContext context, FormRequest request, DayNumber today, QWidget *parent);

protected:
    void prepare(Record &record) override;
    std::optional<QString> check(const Record &record) const override;

private:
    DayNumber mToday;
};

inline const QString kProjectClosesTooEarly = QStringLiteral(" Проект не может закрыться раньше, чем открылся !");

// Tabs: " &1. Все" and " &2. Открытые", " &3. Закрытые" by name, " &4. По номеру".
ListDescription projectList(DayNumber today);

// The kinds list: one tab by name, a form with the name only.
ListDescription kindList();

} // namespace kovrida::test
