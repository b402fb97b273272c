#pragma once

#include "directories/ui/InPlaceListWindow.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace kovrida {

class BikImportCommands;

// What the budget-code list shows: the search string (upper case; empty shows every code) and the
// group of the tab " &3. По группе".
struct KbkListFilter {
    QString search;
    std::int64_t group = 0;
};

// Browse_KBK: the budget codes by code, the marked ones and those of a group, all filtered by the
// search string "Поиск"; codes are added, changed and deleted in place (a code of 20 digits, or a
// shorter one the directory already holds), marked with " Отметить"
// (a marked code shows the flag), and brought up to date by the imports of the bank directory.
class KbkListWindow : public InPlaceListWindow {
    Q_OBJECT
public:
    enum Tab { ByCode, Marked, ByGroup };

    KbkListWindow(WindowContext context, ListMode mode = ListMode::Browse, QWidget *parent = nullptr);
    ~KbkListWindow() override;

    bool start() override;

    // " Отметить": toggles the mark of the highlighted code (nothing for a blank code).
    void toggleMark();

private:
    KbkListWindow(WindowContext context, ListMode mode, QWidget *parent, std::shared_ptr<KbkListFilter> filter);
    QWidget *makeSearchRow();
    void addCommands();
    void readGroups();
    void applySearch();
    void afterImport();

    std::shared_ptr<KbkListFilter> mFilter;
    BikImportCommands *mImports;
    QLineEdit *mSearch = nullptr;
    QComboBox *mGroups = nullptr;
};

} // namespace kovrida
