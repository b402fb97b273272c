#pragma once

#include "directories/CounterpartyRules.h"
#include "framework/ui/FormWindow.h"

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kovrida {

// Form_Client, the card of a counterparty (or of one of the user's own enterprises). Beside the
// fields it fills the KPP from the INN, the bank and its correspondent account from the BIK
// directory, swaps the two accounts, picks the colour marker and edits the full name in a larger
// window. Saving puts the name on one line, fills a blank short name from it and, on insert only,
// marks a counterparty with a 12-digit INN as a natural person.
// The INN, KPP and both accounts are checked as the user types: a faulty one is drawn as the list
// draws it, with the check's message as its tip, and saving a card with faults asks once whether to
// save it all the same.
class ClientForm : public FormWindow {
    Q_OBJECT
public:
    // Asks the tax service about the counterparty as the card shows it (with its fields as typed).
    using TaxServiceCheck = std::function<void(const Record &counterparty)>;

    // With `checkAtTaxService` the card has the button "Проверить в ФНС России".
    ClientForm(WindowContext context, FormRequest request, QWidget *parent = nullptr, TaxServiceCheck checkAtTaxService = {});

    // The buttons' actions.
    void fillKppFromInn();
    void fillBankByBik();
    void swapAccounts();
    void chooseMarker();
    void editName();

protected:
    void prepare(Record &record) override;
    void loadControls(const Record &record) override;
    void collectControls(Record &record) const override;
    void complete(Record &record) override;
    bool confirmSave(const Record &record) override;

private:
    QPushButton *actionButton(const QString &text, const QString &tip, void (ClientForm::*action)());
    QCheckBox *addCheck(const QString &text, const QString &tip);
    void fillKinds();
    void applyEnterprise(bool enterprise);
    void showMarker();
    void takeBank(const Record &bank);
    void showRequisiteChecks();
    void addTaxServiceCheck(TaxServiceCheck check);
    bool ask(const QString &text);
    void tell(const QString &text);

    WindowContext mContext;
    QPlainTextEdit *mName;
    QLineEdit *mInn;
    QLineEdit *mKpp;
    QComboBox *mKind;
    QLabel *mMarkerBox;
    int mMarker = 0;
    QLineEdit *mBank;
    QLineEdit *mBik;
    QLineEdit *mAccount;
    QLineEdit *mCorrAccount;
    QCheckBox *mNaturalPerson;
    QCheckBox *mBlackList;
    QCheckBox *mEnterprise;
    QCheckBox *mNoStamp;
    QCheckBox *mNoSecondSignature;
    QPushButton *mTextButton;
    std::vector<QWidget *> mChangers; // the controls that change the record, off in view mode
    std::vector<std::pair<QLineEdit *, Requisite>> mChecked; // the fields checked as the user types
};

} // namespace kovrida
