#pragma once

#include "framework/ui/ListWindow.h"

#include <QKeySequence>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;

namespace kovrida {

class NamedEntries;

// Opens the card of a counterparty to change it (the counterparty form lives with the directories).
using EnterpriseCard = std::function<void(WindowContext context, const Record &client, QWidget *parent)>;

// Browse_SetupCurrent, "Настройки программы": the settings variants with their enterprise and
// project, the flag "►" before the name of the current one, and beside the list's own buttons
// " Копия" (Ctrl+Ins), " Текущая" (F5), " Настройка" (F3) and " Предприятие" (F4; shown only when
// `enterpriseCard` is given). Deleting the current variant is refused and shows it instead.
class SetupListWindow : public ListWindow {
    Q_OBJECT
public:
    SetupListWindow(WindowContext context, EnterpriseCard enterpriseCard = {}, QWidget *parent = nullptr);
    ~SetupListWindow() override;

    // " Копия": a new variant with every field of the highlighted one.
    void copyVariant();
    // " Текущая": makes the highlighted variant current, or tells why not.
    void makeCurrent();
    // " Предприятие": the card of the highlighted variant's enterprise, to enter its requisites; the
    // rows are read again after it.
    void showEnterprise();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addVariantButtons();

    WindowContext mContext;
    EnterpriseCard mEnterpriseCard;
    std::vector<std::pair<QPushButton *, QKeySequence>> mVariantButtons; // typed in the rows
};

} // namespace kovrida
