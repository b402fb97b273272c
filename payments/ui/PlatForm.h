#pragma once

#include "framework/ui/RecordBinding.h"
#include "framework/ui/WindowContext.h"
#include "payments/PaymentOrderEditor.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/PlatLookups.h"
#include "store/Field.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kovrida {

class CounterpartyBox;
class DateField;
class Table;

// Form_Plat, "Платежный документ": one payment order of `plat`'s buffer under a request — its
// document tab (number, date, payee, amount, project, payment kind, priority, due date, code,
// copies, purpose with templates and the VAT line, the budget indicators) and its enterprise tab
// (payer, colour marker, note). An order that passed through the bank is only viewed. "Да" saves (or
// deletes) the order; "Нет" leaves it, and a new order the list had numbered for the form is taken
// out of the file again. The pages scroll when the form is taller than the screen; it opens no
// larger than the screen.
class PlatForm : public QDialog {
    Q_OBJECT
public:
    // `plat` is open on the context's session and holds the order (for an insert: the record
    // numberNewOrder() added); it must outlive the form.
    PlatForm(WindowContext context, Table &plat, FormRequest request, const OrderSettings &settings,
             PlatLookups lookups, QWidget *parent = nullptr);
    ~PlatForm() override;

    PaymentOrderEditor &editor() { return mEditor; }
    // Whether the request was carried out: the order saved or deleted.
    bool completed() const { return mCompleted; }

    // "Да": reads the fields, then saves; stays open with a message when a field does not read or the
    // store refuses.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createDocumentTab();
    QWidget *createEnterpriseTab();
    QLayout *createPurpose();
    QWidget *createIndicators();
    QLayout *createNumbers();
    QLineEdit *pictureField(Field field, const QString &label, const QString &picture);
    ControlValue wholeNumber(Field field) const;
    QCheckBox *printerBox(const QString &caption, Field field);
    QToolButton *toolButton(const QString &text, const QString &tip);
    void fillList(QComboBox *list, Field name, Field number);
    void bindLists();
    void nameControls();
    void connectActions();
    QLineEdit *indicatorField(BudgetIndicator which) const { return mIndicators.at(static_cast<std::size_t>(which)); }
    QToolButton *indicatorButton(BudgetIndicator which) const;

    void load();
    // Reads the fields into the order; the first edit whose text does not read, nullptr when all read.
    const QLineEdit *collect();
    std::optional<Record> fieldsRecord(); // the order as the fields read now; nullopt when one does not read
    // Tells that the order holds a value it cannot keep, by the field's label, and puts the focus there.
    void warnBadValue(const BadValue &bad);
    bool commitAmount();
    void commitPurpose();
    void showPurpose();
    void showClient(CounterpartyBox *box, QLineEdit *numberField, std::int64_t number);
    void showPayee();
    void showPayer();
    void showMarker();
    void applyViewMode();

    std::optional<Record> client(std::int64_t number);
    using CounterpartyLookup = std::function<std::optional<Record>(QWidget *, std::int64_t)>;
    // Opens the counterparty list for the order's field (or, in view mode, the card): true when the
    // list was opened.
    bool openCounterparty(Field orderField, const CounterpartyLookup &choose);
    void choosePayee();
    void choosePayer();
    void takeTypedNumber(QLineEdit *field, Field orderField);
    void insertTemplate();
    void makeSingleTaxPayment();
    void clearPurpose();
    void addVatLine();
    void askBasisOrType(BudgetIndicator which);
    void askTaxPeriod();
    void lookUpBudgetCode(bool always);
    void chooseMarker();
    void calculate();
    void dropDate(QObject *target);
    void refocus(QWidget *field);
    int ask(const MessageBoxRequest &request);

    WindowContext mContext;
    Table &mPlat;
    OrderSettings mSettings;
    PlatLookups mLookups;
    PaymentOrderEditor mEditor;
    RecordBinding mBinding;
    std::unique_ptr<Table> mClients;
    bool mCompleted = false;
    bool mOpeningShown = false;
    bool mLookingUp = false; // a lookup window is open: leaving a field must not start another

    QTabWidget *mTabs;
    QLineEdit *mNumber = nullptr;
    QCheckBox *mNoNumber = nullptr;
    DateField *mDate;
    QCheckBox *mNoDate = nullptr;
    QLabel *mDateHandle;
    DateField *mDueDate;
    QLineEdit *mAmount = nullptr;
    QToolButton *mCalculator = nullptr;
    QComboBox *mProject;
    QCheckBox *mNoPaymentKind;
    QComboBox *mPaymentKind;
    QToolButton *mPayeeButton = nullptr;
    QToolButton *mPayerButton = nullptr;
    QPushButton *mDefaultPayer = nullptr;
    CounterpartyBox *mPayeeBox = nullptr;
    CounterpartyBox *mPayerBox = nullptr;
    QLineEdit *mPayeeNumber = nullptr;
    QLineEdit *mPayerNumber = nullptr;
    QPlainTextEdit *mPurpose = nullptr;
    QLabel *mPurposeCount = nullptr;
    QPushButton *mTemplateButton = nullptr;
    QPushButton *mSingleTaxButton = nullptr;
    QLineEdit *mIncomeType = nullptr;
    QWidget *mIncomeTypeRow = nullptr; // the row of the form that shows or hides with it
    QFormLayout *mDocumentFields = nullptr;
    QPushButton *mClearButton = nullptr;
    QPushButton *mVatButton = nullptr;
    QLineEdit *mVatRate = nullptr;
    std::array<QLineEdit *, kBudgetIndicatorCount> mIndicators{};
    std::array<QToolButton *, kBudgetIndicatorCount> mIndicatorButtons{};
    QToolButton *mMarkerButton = nullptr;
    QLabel *mMarkerSwatch = nullptr;
    QPlainTextEdit *mNote = nullptr;
    QLabel *mBankPassage = nullptr;
    QPushButton *mOk = nullptr;
    QPushButton *mCancel = nullptr;
};

// Opens the form modal over `parent` and returns whether the request was carried out.
bool runPlatForm(WindowContext context, Table &plat, FormRequest request, const OrderSettings &settings,
                 PlatLookups lookups, QWidget *parent);

} // namespace kovrida
