#pragma once

#include "framework/ui/FormWindow.h"

class QGroupBox;

namespace kovrida {

class NamedEntries;

// Form_Setup: one settings variant on the tabs " &1. Общие" and " &2. Платежные документы". The
// enterprise, project and payment kind are chosen by name, the fixed choices from drop lists, the
// flags with check boxes, and three of the ten packed options of SET:SOTA (line width, tablet,
// second signature) likewise; the other seven are carried unchanged. A new variant gets the
// defaults of a new variant and is never current.
class SetupForm : public FormWindow {
    Q_OBJECT
public:
    SetupForm(WindowContext context, FormRequest request, QWidget *parent = nullptr);

protected:
    void prepare(Record &record) override;

private:
    void buildGeneralTab(const NamedEntries &enterprises, const NamedEntries &projects, const NamedEntries &kinds);
    QGroupBox *buildTaxes();
    void buildDocumentsTab();
};

} // namespace kovrida
