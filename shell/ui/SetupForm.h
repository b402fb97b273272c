#pragma once

#include "framework/ui/FormWindow.h"
#include "shell/ui/MirroredControls.h"

#include <string_view>
#include <vector>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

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

    // The tab pages, for the keyboard tests.
    QTabWidget *tabs() const { return mTabs; }

protected:
    void prepare(Record &record) override;
    void showEvent(QShowEvent *event) override;

private:
    using Choices = std::vector<std::pair<int, QString>>;

    void buildGeneralTab(const NamedEntries &enterprises, const NamedEntries &projects, const NamedEntries &kinds);
    QGroupBox *buildTaxes();
    void buildDocumentsTab();

    // A field of the generic form, its row taken into `page`.
    void edit(QFormLayout *page, const QString &label, std::string_view field, const QString &picture);
    // A drop list or check box in front of a hidden edit of `field` (of the packed options when
    // `value` is a packed digit).
    void choice(QFormLayout *page, const QString &label, std::string_view field, const Choices &choices, MirroredValue value);
    QCheckBox *flag(const QString &label, std::string_view field, MirroredValue value);
    // The hidden edit of a field the user changes through another control; its label is returned in
    // `caption` (the caller keeps or deletes it).
    QLineEdit *hiddenField(const QString &label, std::string_view field, QLabel **caption);
    // The one hidden edit of the packed options, which all their controls share.
    QLineEdit *packedOptions();
    // Takes the row the generic form made last out of it: its label and its edit.
    std::pair<QLabel *, QWidget *> takeLastRow();
    void keep(QWidget *control) { mControls.push_back(control); }

    QFormLayout *mGenericRows;
    QTabWidget *mTabs;
    QLineEdit *mPacked = nullptr;
    std::vector<QWidget *> mControls;     // in the order Tab visits them
    std::vector<QWidget *> mStandIns;     // check boxes and drop lists, which the generic form does not disable
    bool mOrdered = false;
};

} // namespace kovrida
