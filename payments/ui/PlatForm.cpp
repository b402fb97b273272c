/*
 * Implements the payment order form, a modal dialog over the current record of the PLA table.
 * PaymentOrderEditor holds the order's rules and the values that are not plain fields (the
 * purpose, the budget indicators, the VAT rate), while RecordBinding ties line edits, check boxes
 * and lists to record fields. The constructor builds both tabs, names, binds and connects the
 * controls, then loads. load pushes the record and the editor into the widgets, collect pulls them
 * back, and actions that change the order through the editor reshow or reload what they touched.
 * accept collects, checks and saves; reject asks before discarding and drops a primed new record.
 */
#include "payments/ui/PlatForm.h"

#include "framework/DisplayPicture.h"
#include "framework/FieldText.h"
#include "framework/MarkerPalette.h"
#include "framework/RecordMessageIds.h"
#include "framework/RecordMessages.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/NumberEntryDialog.h"
#include "framework/ui/ScreenFit.h"
#include "framework/ui/ScrollingBody.h"
#include "output/ui/DateField.h"
#include "payments/PaymentOrder.h"
#include "payments/PurposeTemplate.h"
#include "payments/RequisiteChecks.h"
#include "payments/SingleTaxOrder.h"
#include "payments/ui/CounterpartyBox.h"
#include "payments/ui/IndicatorMenus.h"
#include "payments/ui/OrderDateDrag.h"
#include "payments/ui/PrinterIcons.h"
#include "payments/ui/RemarkList.h"
#include "payments/ui/TaxPeriodDialog.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("FormPlat.htm");
// ask() returns the index of the pressed answer, and 0 is taken as yes.
constexpr int kYes = 0;
// Side in pixels of the square marker colour swatch.
constexpr int kSwatchSide = 16;
// The key that opens the lookup of the KBK and tax-period fields.
constexpr int kLookupKey = Qt::Key_F4;

// Lays widgets out left to right with no margins and a trailing stretch, so they keep their size
// and sit at the left of a form row. The holder has no parent until a layout adopts it.
QWidget *row(std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return holder;
}

// The purpose keeps its line breaks as CR LF; the edit field shows them as plain line feeds.
QString shownLines(QString stored)
{
    return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// This is the inverse of shownLines: the edit never holds a CR, so each LF becomes exactly one CR
// LF. Example: "a\nb" is stored as "a\r\nb", which is 4 characters.
QString storedLines(QString shown)
{
    return shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace

PlatForm::PlatForm(WindowContext context, Table &plat, FormRequest request, const OrderSettings &settings,
                   PlatLookups lookups, QWidget *parent)
    : QDialog(parent), mContext(context), mPlat(plat), mSettings(settings), mLookups(std::move(lookups)),
      mEditor(plat, request, settings.defaults, settings.dates.today), mBinding(context, plat),
      mClients(std::make_unique<Table>(context.session, tableDef("Clients"))), mTabs(new QTabWidget(this)),
      mDate(new DateField(settings.dates.tellingThrough(context.box), this)), mDateHandle(new OrderDateHandle(this)),
      mDueDate(new DateField(settings.dates.tellingThrough(context.box), this)), mProject(new QComboBox(this)),
      mNoPaymentKind(new QCheckBox(QStringLiteral("Без вида платежа"), this)), mPaymentKind(new QComboBox(this))
{
    setWindowTitle(mEditor.caption());
    // For an insert, the binding holds the primed new record; accept releases it to keep it, and
    // reject drops it.
    if (mEditor.request() == FormRequest::Insert)
        mBinding.holdPrimed();
    // The Clients table stays open for the form's lifetime, because client() looks up the payer
    // and payee cards on it by number.
    mClients->open();
    mTabs->addTab(createDocumentTab(), QStringLiteral(" &1. Документ"));
    mTabs->setTabToolTip(0, QStringLiteral("Поля платежного документа"));
    mTabs->addTab(createEnterpriseTab(), QStringLiteral(" &2. Предприятие и примечание"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new ScrollingBody(mTabs, this), 1); // the pages scroll on a small screen, the buttons stay
    layout->addLayout(createNumbers());
    const DialogButtons buttons(this, kHelpTopic);
    mOk = buttons.ok;
    mCancel = buttons.cancel;
    layout->addLayout(buttons.row);
    // connectActions comes before load, so showPurpose's setPlainText fires textChanged and fills
    // the character count. applyViewMode comes after load, because it reads the loaded
    // counterparty numbers to enable the view buttons.
    nameControls();
    bindLists();
    connectActions();
    load();
    applyViewMode();
    // The order is recorded as first shown; reject later hands mayDiscard the current fieldsRecord
    // of the same form.
    mBinding.setShown(fieldsRecord());
    fitOnScreen(*this);
}

std::optional<Record> PlatForm::fieldsRecord()
{
    // Gives nullopt in view mode or when a field cannot be read; collect writes the readable
    // values into the PLA record as it goes.
    if (mEditor.readOnly() || collect())
        return std::nullopt;
    Record order = mEditor.record(); // the purpose and indicators reach the record only when saved
    PaymentOrder shown(order);
    shown.setPurpose(mEditor.purpose());
    for (int i = 0; i < kBudgetIndicatorCount; ++i)
        shown.setIndicator(static_cast<BudgetIndicator>(i), mEditor.indicator(static_cast<BudgetIndicator>(i)));
    return order;
}

// A new order the form did not save does not stay in the file, however the form was closed: the
// binding takes it out.
PlatForm::~PlatForm()
{
    // The dialog hides as it is destroyed, which takes the focus out of a field: the field must not
    // be read by a form that is going.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->disconnect(this);
}

QLineEdit *PlatForm::pictureField(Field field, const QString &label, const QString &picture)
{
    auto *edit = new QLineEdit(this);
    // The picture string decides how the field is shown and read, for example "n17.2" for the
    // amount.
    mBinding.bindField(edit, mPlat.record().field(field), DisplayPicture(picture), label);
    return edit;
}

ControlValue PlatForm::wholeNumber(Field field) const
{
    return RecordBinding::wholeNumber(mPlat.def(), mPlat.record().field(field));
}

QCheckBox *PlatForm::printerBox(const QString &caption, Field field)
{
    auto *box = new QCheckBox(caption, this);
    box->setToolTip(QStringLiteral("Не печатать"));
    mBinding.bindCheckBox(box, wholeNumber(field));
    // Checked means "not printed": 1 goes into the field at once, without waiting for collect, and
    // the printer icon is swapped to match.
    connect(box, &QCheckBox::toggled, this, [this, box, field](bool notPrinted) {
        mPlat.record().setInteger(field, notPrinted ? 1 : 0);
        box->setIcon(printerIcon(PaymentOrderEditor::printerIcon(notPrinted)));
    });
    return box;
}

QToolButton *PlatForm::toolButton(const QString &text, const QString &tip)
{
    auto *button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(tip);
    return button;
}

QWidget *PlatForm::createDocumentTab()
{
    auto *tab = new QWidget(this);
    mNumber = pictureField(PLA::NOMER, QStringLiteral("Номер"), QStringLiteral("n_10"));
    mNoNumber = printerBox(QStringLiteral("&Номер"), PLA::B1);
    mNoDate = printerBox(QStringLiteral("о&т даты"), PLA::B2);
    auto *status = pictureField(PLA::STATUS, QStringLiteral("Статус"), QStringLiteral("n02"));
    auto *heading = new QHBoxLayout;
    for (QWidget *widget : {static_cast<QWidget *>(mNoNumber), static_cast<QWidget *>(mNumber),
                            static_cast<QWidget *>(mNoDate), static_cast<QWidget *>(mDate),
                            static_cast<QWidget *>(mDateHandle), static_cast<QWidget *>(new QLabel(QStringLiteral("Статус"), this)),
                            static_cast<QWidget *>(status)})
        heading->addWidget(widget);
    heading->addStretch();

    mPayeeButton = toolButton(QStringLiteral("..."), QStringLiteral("Вызвать список контрагентов для выбора получателя"));
    mPayeeBox = new CounterpartyBox(QStringLiteral(" Получатель "), CounterpartyBox::Address::Hidden, this);
    // The chooser button is inserted as the first, unlabelled row of the box's form layout.
    qobject_cast<QFormLayout *>(mPayeeBox->layout())->insertRow(0, QString(), row({mPayeeButton}));

    mAmount = pictureField(PLA::S1, QStringLiteral("Сумма"), QStringLiteral("n17.2"));
    mCalculator = toolButton(QStringLiteral("="), QStringLiteral("Калькулятор"));
    mCalculator->setObjectName(QStringLiteral("calculator"));
    mProject->setToolTip(QStringLiteral("Выберите проект из списка"));
    auto *fields = new QFormLayout;
    // labelled pairs a mnemonic caption with its buddy, which can differ from the widget placed.
    // The amount's label focuses mAmount, while its row holds both the amount and the calculator.
    auto labelled = [this, fields](const QString &caption, QWidget *buddy, QWidget *shown) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(buddy);
        fields->addRow(label, shown);
    };
    labelled(QStringLiteral("&Сумма"), mAmount, row({mAmount, mCalculator}));
    labelled(QStringLiteral("Проект"), mProject, mProject);
    // The check box itself is this row's label; the kind list beside it is shown or hidden by
    // paymentKindShown.
    fields->addRow(mNoPaymentKind, mPaymentKind);
    auto *priority = pictureField(PLA::QU1, QStringLiteral("Очередность"), QStringLiteral("n_2"));
    labelled(QStringLiteral("&Очередность"), priority, row({priority}));
    labelled(QStringLiteral("С&рок платежа"), mDueDate->editor(), row({mDueDate}));
    auto *code = pictureField(PLA::ERASE_2, QStringLiteral("Код"), QStringLiteral("@s25"));
    code->setObjectName(QStringLiteral("code"));
    code->setToolTip(QStringLiteral("УИН (20 или 25 цифр), 0 - платеж в бюджет без УИН"));
    labelled(QStringLiteral("&Код"), code, row({code}));
    // Field 20 matters only for income paid to a person; the row shows for such a payee (showPayee()).
    mIncomeType = pictureField(PLA::NAZ_PL, QStringLiteral("Наз. пл."), QStringLiteral("@s1"));
    mIncomeType->setObjectName(QStringLiteral("incomeType"));
    mIncomeType->setToolTip(QStringLiteral("Код вида дохода: 1 - с ограничением удержаний, 2 - без взыскания, 3 - взыскиваются только алименты"));
    // The row is kept so that showPayee can hide or show it through mDocumentFields.
    mIncomeTypeRow = row({mIncomeType});
    labelled(QStringLiteral("На&з. пл."), mIncomeType, mIncomeTypeRow);
    mDocumentFields = fields;
    auto *copies = pictureField(PLA::KE, QStringLiteral("Кол-во экземпляров"), QStringLiteral("n_3"));
    labelled(QStringLiteral("&Кол-во экземпляров"), copies, row({copies}));

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(heading);
    layout->addWidget(mPayeeBox);
    layout->addLayout(fields);
    layout->addLayout(createPurpose());
    layout->addWidget(createIndicators());
    return tab;
}

QLayout *PlatForm::createPurpose()
{
    mPurpose = new QPlainTextEdit(this);
    mPurpose->setToolTip(QStringLiteral("Введите назначение платежа"));
    mPurpose->setTabChangesFocus(true);
    // Ctrl+Enter in the multi-line purpose asks the binding to save, while a plain Enter stays a
    // line break.
    mBinding.saveOnCtrlEnter(mPurpose);
    mPurposeCount = new QLabel(this);
    mTemplateButton = new QPushButton(QStringLiteral("&Шаблон"), this);
    mTemplateButton->setToolTip(QStringLiteral("Выбрать шаблон назначения платежа"));
    mSingleTaxButton = new QPushButton(QStringLiteral("&ЕНП"), this);
    mSingleTaxButton->setObjectName(QStringLiteral("singleTaxButton"));
    mSingleTaxButton->setToolTip(QStringLiteral("Единый налоговый платеж: получатель, КБК и показатели в один шаг"));
    mClearButton = new QPushButton(QStringLiteral("О&чистить"), this);
    mClearButton->setToolTip(QStringLiteral("Удалить назначение платежа"));
    mVatButton = new QPushButton(QStringLiteral(" В т.ч. НДС от суммы"), this);
    mVatRate = new QLineEdit(this);
    mVatRate->setAlignment(Qt::AlignRight);
    mVatRate->setToolTip(QStringLiteral("Ставка НДС"));
    mBinding.typePointOnKeypad(mVatRate);
    auto *label = new QLabel(QStringLiteral("Н&азначение платежа"), this);
    label->setBuddy(mPurpose);
    auto *buttons = new QHBoxLayout;
    for (QWidget *widget : {static_cast<QWidget *>(mTemplateButton), static_cast<QWidget *>(mSingleTaxButton),
                            static_cast<QWidget *>(mClearButton),
                            static_cast<QWidget *>(mVatButton), static_cast<QWidget *>(mVatRate),
                            static_cast<QWidget *>(new QLabel(QStringLiteral("%"), this))})
        buttons->addWidget(widget);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addStretch();
    top->addWidget(mPurposeCount);
    auto *layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addWidget(mPurpose);
    layout->addLayout(buttons);
    return layout;
}

QWidget *PlatForm::createIndicators()
{
    // These entries give the order of the rows in the group. mIndicators and mIndicatorButtons are
    // indexed by the BudgetIndicator value, not by this order.
    const struct {
        BudgetIndicator which;
        QString caption;
        QString name; // of the edit; its button's adds "Button"
    } captions[] = {
        {BudgetIndicator::BudgetCode, QStringLiteral("Код б&юджета (КБК)"), QStringLiteral("budgetCode")},
        {BudgetIndicator::Oktmo, QStringLiteral("Ко&д ОКТМО"), QStringLiteral("oktmo")},
        {BudgetIndicator::Basis, QStringLiteral("&ОП"), QStringLiteral("basis")},
        {BudgetIndicator::TaxPeriod, QStringLiteral("&НП"), QStringLiteral("taxPeriod")},
        {BudgetIndicator::DocumentNumber, QStringLiteral("&№ док-та"), QStringLiteral("documentNumber")},
        {BudgetIndicator::DocumentDate, QStringLiteral("&Дата док-та"), QStringLiteral("documentDate")},
        {BudgetIndicator::PaymentType, QStringLiteral("&ТП"), QStringLiteral("paymentType")},
    };
    // Only these four indicators get a chooser button; the others have none, and applyViewMode
    // tests each slot before using it.
    const std::pair<BudgetIndicator, QString> tips[] = {
        {BudgetIndicator::BudgetCode, QStringLiteral("Выбрать код бюджетной классификации [F4]")},
        {BudgetIndicator::Basis, QStringLiteral("Выбрать основание платежа")},
        {BudgetIndicator::TaxPeriod, QStringLiteral("Указать налоговый период [F4]")},
        {BudgetIndicator::PaymentType, QStringLiteral("Выбрать тип платежа")},
    };
    auto *group = new QGroupBox(QStringLiteral("Коды налогов"), this);
    auto *fields = new QFormLayout(group);
    for (const auto &[which, caption, name] : captions) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(name);
        // Entry is capped at indicatorWidth(which) characters.
        edit->setMaxLength(static_cast<int>(indicatorWidth(which)));
        mIndicators[static_cast<std::size_t>(which)] = edit;
        auto *label = new QLabel(caption, group);
        label->setBuddy(edit);
        // An indicator with no entry in tips gets a plain row without a button.
        const auto tip = std::find_if(std::begin(tips), std::end(tips), [which](const auto &t) { return t.first == which; });
        if (tip == std::end(tips)) {
            fields->addRow(label, edit);
            continue;
        }
        auto *button = toolButton(QStringLiteral("..."), tip->second);
        button->setObjectName(name + QStringLiteral("Button"));
        mIndicatorButtons[static_cast<std::size_t>(which)] = button;
        fields->addRow(label, row({edit, button}));
    }
    return group;
}

QToolButton *PlatForm::indicatorButton(BudgetIndicator which) const
{
    // Called only for the four indicators that createIndicators gave buttons; at() checks the
    // index range.
    return mIndicatorButtons.at(static_cast<std::size_t>(which));
}

QWidget *PlatForm::createEnterpriseTab()
{
    auto *tab = new QWidget(this);
    mPayerButton = toolButton(QStringLiteral("..."), QStringLiteral("Вызвать список контрагентов для выбора плательщика"));
    mDefaultPayer = new QPushButton(QStringLiteral("&По умолчанию"), this);
    mDefaultPayer->setToolTip(QStringLiteral("Установить предприятие по умолчанию из настройки программы"));
    mPayerBox = new CounterpartyBox(QStringLiteral(" Плательщик "), CounterpartyBox::Address::Shown, this);
    qobject_cast<QFormLayout *>(mPayerBox->layout())->insertRow(0, QString(), row({mPayerButton, mDefaultPayer}));

    mMarkerButton = toolButton(QStringLiteral("..."), QStringLiteral("Цветовой маркер"));
    mMarkerSwatch = new QLabel(this);
    mMarkerSwatch->setFixedSize(kSwatchSide, kSwatchSide);
    mMarkerSwatch->setFrameShape(QFrame::Box);
    // autoFillBackground makes the label paint its Window palette colour, which showMarker sets.
    mMarkerSwatch->setAutoFillBackground(true);
    mNote = new QPlainTextEdit(this);
    mNote->setTabChangesFocus(true);
    mBinding.bindText(mNote, mPlat.record().field(PLA::DOC_REM));
    auto *noteLabel = new QLabel(QStringLiteral("Приме&чание к документу"), this);
    noteLabel->setBuddy(mNote);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Маркер"), row({mMarkerSwatch, mMarkerButton}));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(mPayerBox);
    layout->addLayout(fields);
    layout->addWidget(noteLabel);
    layout->addWidget(mNote);
    return tab;
}

QLayout *PlatForm::createNumbers()
{
    mPayeeNumber = pictureField(PLA::POTREB, QStringLiteral("Получатель"), QStringLiteral("n_5"));
    mPayerNumber = pictureField(PLA::PAY, QStringLiteral("Плательщик"), QStringLiteral("n_5"));
    mBankPassage = new QLabel(this);
    auto *payee = new QLabel(QStringLiteral("По&лучатель №"), this);
    payee->setBuddy(mPayeeNumber);
    auto *payer = new QLabel(QStringLiteral("Пла&тельщик №"), this);
    payer->setBuddy(mPayerNumber);
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : {static_cast<QWidget *>(payee), static_cast<QWidget *>(mPayeeNumber),
                            static_cast<QWidget *>(payer), static_cast<QWidget *>(mPayerNumber)})
        layout->addWidget(widget);
    layout->addStretch();
    layout->addWidget(mBankPassage);
    return layout;
}

void PlatForm::fillList(QComboBox *list, Field name, Field number)
{
    // Item 0 is an empty entry with value 0, meaning no choice; if the table fails to open, only
    // this item remains.
    list->addItem(QString(), QVariant::fromValue<qlonglong>(0));
    Table table(mContext.session, tableOf(name));
    if (table.open()) {
        // Entries follow the table's BY_NAME key order, and each item's data is that record's
        // number.
        table.set(table.key("BY_NAME"));
        while (table.next())
            list->addItem(clipBlanks(table.record().text(name)), QVariant::fromValue<qlonglong>(table.record().integer(number)));
    }
}

void PlatForm::bindLists()
{
    fillList(mProject, VID::NAME, VID::NUMBER);
    fillList(mPaymentKind, CHE::NAME, CHE::NUMBER);
    mBinding.bindChoice(mProject, wholeNumber(PLA::VID));
    mBinding.bindCheckBox(mNoPaymentKind, wholeNumber(PLA::ERASE_3));
    mBinding.bindChoice(mPaymentKind, wholeNumber(PLA::CHEM_VID));
}

void PlatForm::nameControls()
{
    const std::pair<QObject *, QString> names[] = {
        {mNumber, QStringLiteral("number")},
        {mDate, QStringLiteral("date")},
        {mDueDate, QStringLiteral("dueDate")},
        {mAmount, QStringLiteral("amount")},
        {mPayeeBox, QStringLiteral("payee")},
        {mPayerBox, QStringLiteral("payer")},
        {mPayeeButton, QStringLiteral("payeeButton")},
        {mPayerButton, QStringLiteral("payerButton")},
        {mPayeeNumber, QStringLiteral("payeeNumber")},
        {mPayerNumber, QStringLiteral("payerNumber")},
        {mPurpose, QStringLiteral("purpose")},
        {mPurposeCount, QStringLiteral("purposeCount")},
        {mTemplateButton, QStringLiteral("templateButton")},
        {mVatButton, QStringLiteral("vatButton")},
        {mBankPassage, QStringLiteral("bankPassage")},
        {mOk, QStringLiteral("ok")},
        {mCancel, QStringLiteral("cancel")},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(name);
}

void PlatForm::connectActions()
{
    // The filter takes order-date drags on all of these and F4 on the KBK and tax-period fields.
    // The purpose's viewport is watched because drops land on the viewport, not on the edit
    // itself.
    for (QObject *watched : {static_cast<QObject *>(mAmount), static_cast<QObject *>(mVatRate),
                             static_cast<QObject *>(mPurpose), static_cast<QObject *>(mNote),
                             static_cast<QObject *>(indicatorField(BudgetIndicator::BudgetCode)),
                             static_cast<QObject *>(indicatorField(BudgetIndicator::TaxPeriod)),
                             static_cast<QObject *>(mDueDate->editor()), static_cast<QObject *>(mPurpose->viewport())})
        watched->installEventFilter(this);
    // Drops must be enabled here, or the drag events never reach the filter.
    mDueDate->editor()->setAcceptDrops(true);
    mPurpose->viewport()->setAcceptDrops(true);
    for (QLineEdit *edit : {indicatorField(BudgetIndicator::BudgetCode), indicatorField(BudgetIndicator::TaxPeriod),
                            mDueDate->editor()})
        mBinding.typePointOnKeypad(edit);
    connect(&mBinding, &RecordBinding::saveRequested, this, &PlatForm::accept);

    connect(mPurpose, &QPlainTextEdit::textChanged, this, [this] {
        // The count is taken on the stored form, so each line break counts as two characters (CR
        // LF).
        mPurposeCount->setText(QString::number(storedLines(mPurpose->toPlainText()).size()));
    });
    connect(mNoPaymentKind, &QCheckBox::toggled, this, [this](bool none) {
        // The flag is written to the record before paymentKindShown is asked, so the answer
        // follows the new state.
        mPlat.record().setInteger(PLA::ERASE_3, none ? 1 : 0);
        mPaymentKind->setVisible(mEditor.paymentKindShown());
    });
    connect(mPayeeButton, &QToolButton::clicked, this, &PlatForm::choosePayee);
    connect(mPayerButton, &QToolButton::clicked, this, &PlatForm::choosePayer);
    connect(mDefaultPayer, &QPushButton::clicked, this, [this] {
        // Only a yes replaces the payer with the default one.
        if (ask(PaymentOrderEditor::defaultPayerQuestion()) != kYes)
            return;
        mEditor.useDefaultPayer();
        showPayer();
    });
    // Typing a number in the bottom fields sets the counterparty once editing finishes (see
    // takeTypedNumber).
    connect(mPayeeNumber, &QLineEdit::editingFinished, this, [this] { takeTypedNumber(mPayeeNumber, PLA::POTREB); });
    connect(mPayerNumber, &QLineEdit::editingFinished, this, [this] { takeTypedNumber(mPayerNumber, PLA::PAY); });
    connect(mTemplateButton, &QPushButton::clicked, this, &PlatForm::insertTemplate);
    connect(mClearButton, &QPushButton::clicked, this, &PlatForm::clearPurpose);
    connect(mSingleTaxButton, &QPushButton::clicked, this, &PlatForm::makeSingleTaxPayment);
    connect(mVatButton, &QPushButton::clicked, this, &PlatForm::addVatLine);
    indicatorButton(BudgetIndicator::Basis)->setMenu(basisMenu(indicatorField(BudgetIndicator::Basis), this));
    // The order date is read when the menu asks for it, not when the menu is built.
    const auto orderDate = [this] { return dateFromDayNumber(static_cast<DayNumber>(mPlat.record().integer(PLA::DATEX))); };
    indicatorButton(BudgetIndicator::PaymentType)->setMenu(paymentTypeMenu(indicatorField(BudgetIndicator::PaymentType), orderDate, this));
    // InstantPopup opens the menu on click, since these buttons have no action of their own.
    for (BudgetIndicator which : {BudgetIndicator::Basis, BudgetIndicator::PaymentType})
        indicatorButton(which)->setPopupMode(QToolButton::InstantPopup);
    connect(indicatorButton(BudgetIndicator::TaxPeriod), &QToolButton::clicked, this, &PlatForm::askTaxPeriod);
    // The button always opens the chooser; finishing an edit opens it only for a code that is not
    // known.
    connect(indicatorButton(BudgetIndicator::BudgetCode), &QToolButton::clicked, this, [this] { lookUpBudgetCode(true); });
    connect(indicatorField(BudgetIndicator::BudgetCode), &QLineEdit::editingFinished, this, [this] { lookUpBudgetCode(false); });
    connect(mMarkerButton, &QToolButton::clicked, this, &PlatForm::chooseMarker);
    connect(mCalculator, &QToolButton::clicked, this, &PlatForm::calculate);
}

void PlatForm::load()
{
    const Record &order = mPlat.record();
    // mBinding.load fills the bound controls; the dates, icons, VAT rate, indicators, purpose,
    // counterparty cards and marker are set by hand below.
    mBinding.load(order);
    mDate->setDate(static_cast<DayNumber>(order.integer(PLA::DATEX)));
    mDueDate->setDate(static_cast<DayNumber>(order.integer(PLA::SR1)));
    for (QCheckBox *box : {mNoNumber, mNoDate})
        box->setIcon(printerIcon(PaymentOrderEditor::printerIcon(box->isChecked())));
    mPaymentKind->setVisible(mEditor.paymentKindShown());
    mVatRate->setText(QString::fromStdString(mEditor.vatRate().toString()));
    for (int i = 0; i < kBudgetIndicatorCount; ++i)
        mIndicators[static_cast<std::size_t>(i)]->setText(clipBlanks(mEditor.indicator(static_cast<BudgetIndicator>(i))));
    mBankPassage->setText(mEditor.bankPassageText());
    showPurpose();
    showPayee();
    showPayer();
    showMarker();
}

const QLineEdit *PlatForm::collect()
{
    Record &order = mPlat.record();
    // Collection stops at the first control whose text cannot be read and returns it; nullptr
    // means everything was taken.
    if (const QLineEdit *unread = mBinding.collect(order))
        return unread;
    order.setInteger(PLA::DATEX, mDate->date());
    order.setInteger(PLA::SR1, mDueDate->date());
    commitPurpose();
    for (int i = 0; i < kBudgetIndicatorCount; ++i)
        mEditor.setIndicator(static_cast<BudgetIndicator>(i), mIndicators[static_cast<std::size_t>(i)]->text());
    return nullptr;
}

bool PlatForm::commitAmount()
{
    // Only the amount is collected, since the template, VAT and calculator actions work from it;
    // an unreadable amount is warned about and the action stops.
    if (!mBinding.collectField(mAmount, mPlat.record())) {
        mBinding.warnUnread(mAmount);
        return false;
    }
    // A VAT rate that does not parse is ignored, and the editor keeps its last rate. Parsing uses
    // the same number of places as the current rate.
    if (const auto rate = Decimal::parse(mVatRate->text().trimmed().toStdString(), mEditor.vatRate().places()))
        mEditor.setVatRate(*rate);
    return true;
}

void PlatForm::commitPurpose()
{
    mEditor.setPurpose(storedLines(mPurpose->toPlainText()));
}

void PlatForm::showPurpose()
{
    mPurpose->setPlainText(shownLines(mEditor.purpose()));
    mPurpose->moveCursor(QTextCursor::End);
}

std::optional<Record> PlatForm::client(std::int64_t number)
{
    // Zero means no counterparty and is never looked up.
    if (number == 0)
        return std::nullopt;
    // The search record is cleared before its key is set, so no field from an earlier lookup stays
    // in it. A found record is returned as a copy.
    mClients->clear();
    mClients->record().setInteger(CLI::NOMER, number);
    if (!mClients->get(mClients->key("BY_NUMBER")))
        return std::nullopt;
    return mClients->record();
}

void PlatForm::showClient(CounterpartyBox *box, QLineEdit *numberField, std::int64_t number)
{
    // When no card is found, the box shows an empty Clients record, while the number field still
    // shows the stored number.
    box->showClient(client(number).value_or(Record(tableDef("Clients"))));
    numberField->setText(QString::number(number));
}

void PlatForm::showPayee()
{
    const std::int64_t number = mPlat.record().integer(PLA::POTREB);
    const std::optional<Record> payee = client(number);
    showClient(mPayeeBox, mPayeeNumber, number);
    // The income-type row shows only when the payee's card exists and isPersonPayee holds for its
    // INN and account.
    mDocumentFields->setRowVisible(mIncomeTypeRow, payee && isPersonPayee(payee->text(CLI::INN), payee->text(CLI::COUNT1)));
}

void PlatForm::showPayer()
{
    showClient(mPayerBox, mPayerNumber, mPlat.record().integer(PLA::PAY));
}

void PlatForm::showMarker()
{
    const std::optional<QColor> colour = markerColour(mPlat.record().integer(PLA::COLOR));
    QPalette palette = mMarkerSwatch->palette();
    // A value with no marker colour gives a transparent swatch.
    palette.setColor(QPalette::Window, colour.value_or(QColor(Qt::transparent)));
    mMarkerSwatch->setPalette(palette);
}

void PlatForm::applyViewMode()
{
    if (!mEditor.readOnly()) {
        mAmount->setFocus();
        return;
    }
    // Every line edit becomes read-only, including those inside the counterparty boxes; the payer
    // and payee buttons stay usable for viewing cards.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setReadOnly(true);
    mPurpose->setReadOnly(true);
    for (QWidget *control : std::initializer_list<QWidget *>{mDate, mDueDate, mCalculator, mDefaultPayer, mTemplateButton,
                                                             mClearButton, mVatButton, mMarkerButton})
        control->setEnabled(false);
    for (QToolButton *button : mIndicatorButtons) {
        if (button)
            button->setEnabled(false);
    }
    mPayeeButton->setToolTip(QStringLiteral("Просмотр карточки контрагента"));
    mPayerButton->setToolTip(QStringLiteral("Просмотр карточки предприятия"));
    // Each view button is enabled only when a viewer is given and the order holds a counterparty
    // number other than 0.
    mPayeeButton->setEnabled(mLookups.viewCounterparty && mPlat.record().integer(PLA::POTREB) != 0);
    mPayerButton->setEnabled(mLookups.viewCounterparty && mPlat.record().integer(PLA::PAY) != 0);
    mBinding.showViewOnly(ViewOnlyText::ReadOnly, mOk, mCancel);
}

int PlatForm::ask(const MessageBoxRequest &request)
{
    return mContext.box.show(request);
}

void PlatForm::refocus(QWidget *field)
{
    // The focus change is deferred to the event loop, so it comes after the focus change now under
    // way and is not overridden by it.
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

bool PlatForm::openCounterparty(Field orderField, const CounterpartyLookup &choose)
{
    const auto current = mPlat.record().integer(orderField);
    // In view mode the card is only shown, and false tells the caller that nothing changed.
    if (mEditor.readOnly()) {
        if (mLookups.viewCounterparty)
            mLookups.viewCounterparty(this, current);
        return false;
    }
    if (!choose)
        return false;
    // mLookingUp stays true while the chooser is open, so editingFinished fired by the number
    // fields as focus leaves them is ignored. The rollback restores the flag on every exit.
    const QScopedValueRollback lookingUp(mLookingUp, true);
    if (const auto chosen = choose(this, current)) {
        mPlat.record().setInteger(orderField, chosen->integer(CLI::NOMER));
        if (const auto reminder = counterpartyReminder(*chosen))
            ask(*reminder);
    }
    // Returns true even when the user cancelled, so the caller refreshes what is shown.
    return true;
}

void PlatForm::choosePayee()
{
    if (!openCounterparty(PLA::POTREB, mLookups.choosePayee))
        return;
    // Whatever the list left current: a black-listed payee is taken off the order.
    if (const auto current = client(mPlat.record().integer(PLA::POTREB))) {
        // A refusal message from checkPayee is shown to the user.
        if (const auto refusal = mEditor.checkPayee(*current))
            ask(*refusal);
    }
    showPayee();
}

void PlatForm::choosePayer()
{
    if (openCounterparty(PLA::PAY, mLookups.choosePayer))
        showPayer();
}

void PlatForm::takeTypedNumber(QLineEdit *field, Field orderField)
{
    if (mLookingUp || mEditor.readOnly())
        return;
    bool isNumber = false;
    // Empty text counts as 0, which clears the counterparty.
    const auto typed = field->text().trimmed().isEmpty() ? 0 : field->text().trimmed().toLongLong(&isNumber);
    const bool payee = field == mPayeeNumber;
    Record &order = mPlat.record();
    // 0, or a number with a card, is taken at once. Example: typing 17 when card 17 exists sets
    // the field to 17; typing 999 with no such card opens the chooser at the current number.
    if (typed == 0 || (isNumber && client(typed))) {
        order.setInteger(orderField, typed);
        payee ? showPayee() : showPayer();
        return;
    }
    const auto &choose = payee ? mLookups.choosePayee : mLookups.choosePayer;
    std::optional<Record> chosen;
    if (choose) {
        const QScopedValueRollback lookingUp(mLookingUp, true);
        chosen = choose(this, order.integer(orderField));
    }
    if (chosen) {
        order.setInteger(orderField, chosen->integer(CLI::NOMER));
        payee ? showPayee() : showPayer();
        return;
    }
    // If there is no chooser or the user cancels, the order keeps its old number and focus goes
    // back to the field.
    refocus(field);
}

void PlatForm::insertTemplate()
{
    // The amount and purpose on screen are taken first, so the template is inserted against what
    // the user sees.
    if (!commitAmount())
        return;
    commitPurpose();
    const QScopedValueRollback lookingUp(mLookingUp, true);
    const auto chosen = choosePurposeTemplate(mContext, mSettings.taxes, this);
    if (!chosen)
        return;
    mEditor.insertTemplate(*chosen, mSettings.taxes);
    showPurpose();
    mPurpose->setFocus();
}

void PlatForm::makeSingleTaxPayment()
{
    // If the date entry cannot be taken, the action stops here.
    if (!mDate->takeEntry())
        return;
    if (const QLineEdit *unread = collect()) {
        mBinding.warnUnread(unread);
        return;
    }
    // Null means the order's current data give no single-tax payment, and the user gets a notice.
    const SingleTaxPayment *payment = mEditor.singleTaxPayment();
    if (!payment) {
        ask(PaymentOrderEditor::noSingleTaxPaymentNotice());
        return;
    }
    // treasuryPayee works on the form's Clients table, and on failure that table's error is
    // reported.
    const auto payee = treasuryPayee(*mClients, *payment);
    if (!payee) {
        mContext.messages.report(mClients->error());
        return;
    }
    mEditor.makeSingleTaxPayment(*payee, *payment);
    // The form is fully reloaded, since the editor changed the payee, the KBK and the indicators
    // in one step.
    load();
    mAmount->setFocus();
}

void PlatForm::clearPurpose()
{
    if (ask(PaymentOrderEditor::clearPurposeQuestion()) != kYes)
        return;
    mEditor.clearPurpose();
    showPurpose();
    mPurpose->setFocus();
}

void PlatForm::addVatLine()
{
    if (!commitAmount())
        return;
    commitPurpose();
    const auto step = mEditor.vatLineStep();
    // The step's message is always shown; a line is added only when the user answers yes and the
    // step asks to add one.
    if (ask(step.message) != kYes || !step.asksToAdd)
        return;
    mEditor.addVatLine();
    showPurpose();
}

void PlatForm::askTaxPeriod()
{
    QLineEdit *field = indicatorField(BudgetIndicator::TaxPeriod);
    const QScopedValueRollback lookingUp(mLookingUp, true);
    // The dialog starts from the form's current date and the field's text; a cancel leaves the
    // text as it was.
    if (const auto period = kovrida::askTaxPeriod(dateFromDayNumber(mDate->date()), field->text(), this))
        field->setText(*period);
    field->setFocus();
}

void PlatForm::lookUpBudgetCode(bool always)
{
    QLineEdit *field = indicatorField(BudgetIndicator::BudgetCode);
    const QString code = field->text().trimmed();
    // Does nothing while another lookup is open or in view mode; when an edit finishes with an
    // empty code, that code is left alone.
    if (mLookingUp || mEditor.readOnly() || (!always && code.isEmpty()))
        return;
    // After an edit, the chooser opens only when a knownBudgetCode check exists and rejects the
    // code.
    if (!always && (!mLookups.knownBudgetCode || mLookups.knownBudgetCode(code)))
        return;
    if (!mLookups.chooseBudgetCode)
        return;
    const QScopedValueRollback lookingUp(mLookingUp, true);
    if (const auto chosen = mLookups.chooseBudgetCode(this, code)) {
        field->setText(clipBlanks(chosen->text(KBK::NUMBER)));
        return;
    }
    // When the chooser is cancelled after an edit, focus goes back to the unknown code; when it
    // was opened from the button, focus is left where it is.
    if (!always)
        refocus(field);
}

void PlatForm::chooseMarker()
{
    if (!mLookups.chooseColour)
        return;
    if (const auto marker = mLookups.chooseColour(this, static_cast<int>(mPlat.record().integer(PLA::COLOR)))) {
        mPlat.record().setInteger(PLA::COLOR, *marker);
        showMarker();
    }
}

void PlatForm::calculate()
{
    if (!commitAmount())
        return;
    // The calculator starts from the amount just collected, with money places; a result is written
    // to the record and the whole form is reloaded.
    const NumberRequest request{QStringLiteral("Калькулятор"), QStringLiteral("Сумма платежного документа"),
                                mPlat.record().decimal(PLA::S1), kMoneyPlaces, mSettings.dates.largeKeys};
    if (const auto result = askNumber(this, request)) {
        mPlat.record().setDecimal(PLA::S1, *result);
        load();
    }
}

void PlatForm::dropDate(QObject *target)
{
    Record &order = mPlat.record();
    // The date shown is put into the record before the editor uses it.
    order.setInteger(PLA::DATEX, mDate->date());
    // A drop on the due date derives the due date from the order date; a drop on any other target
    // (the purpose) puts the date into the purpose.
    if (target == mDueDate->editor()) {
        mEditor.dueDateFromDate();
        mDueDate->setDate(static_cast<DayNumber>(order.integer(PLA::SR1)));
        return;
    }
    commitPurpose();
    mEditor.dropDateOnPurpose();
    showPurpose();
}

void PlatForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The opening message is shown only once, on the first show, and is posted to the event loop
    // so the form is visible beneath it.
    if (mOpeningShown)
        return;
    mOpeningShown = true;
    if (const auto message = mEditor.openingMessage())
        QTimer::singleShot(0, this, [this, request = *message] { ask(request); });
}

bool PlatForm::eventFilter(QObject *watched, QEvent *event)
{
    // Order-date drags are claimed on every watched object; in view mode they are swallowed
    // without being accepted.
    if (isOrderDateDrag(*event)) {
        if (mEditor.readOnly())
            return true;
        // Only the drop acts, and enter and move events are just accepted so the drop is allowed.
        // A drop on the viewport counts as a drop on the purpose.
        if (event->type() == QEvent::Drop)
            dropDate(watched == mPurpose->viewport() ? static_cast<QObject *>(mPurpose) : watched);
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (key.key() == kLookupKey && watched == indicatorField(BudgetIndicator::BudgetCode)) {
        lookUpBudgetCode(true);
        return true;
    }
    if (key.key() == kLookupKey && watched == indicatorField(BudgetIndicator::TaxPeriod)) {
        // F4 is consumed even in view mode, but the tax period is asked only in an editable form.
        if (!mEditor.readOnly())
            askTaxPeriod();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PlatForm::accept()
{
    if (!mEditor.readOnly()) {
        // Each step stops at the first problem and leaves the form open: first the date entries,
        // then unread fields, then the editor's value checks, then the save.
        if (!mDate->takeEntry() || !mDueDate->takeEntry())
            return;
        if (const QLineEdit *unread = collect()) {
            mBinding.warnUnread(unread);
            return;
        }
        if (const auto bad = mEditor.badValue()) {
            warnBadValue(*bad);
            return;
        }
        if (!mEditor.save()) {
            mContext.messages.report(mEditor.error());
            return;
        }
        // completed() is what runPlatForm returns; releasePrimed keeps the new record the binding
        // held.
        mCompleted = true;
        mBinding.releasePrimed();
    }
    // A view-only form just closes, without collecting or saving.
    QDialog::accept();
}

void PlatForm::warnBadValue(const BadValue &bad)
{
    // The purpose is kept in PLA:REMARK_1 with the budget indicators; the user knows it by its name.
    if (bad.field == PLA::REMARK_1.index) {
        // Focus goes to the purpose edit first, so the warning refers to the field the user sees.
        mPurpose->setFocus();
        mBinding.warn(u' ' + bad.describe(QStringLiteral("«Назначение платежа»")));
        return;
    }
    mBinding.warnBadValue(bad);
}

void PlatForm::reject()
{
    // An editable form asks before discarding; fieldsRecord gives nullopt when a field cannot be
    // read.
    if (!mEditor.readOnly() && !mBinding.mayDiscard(fieldsRecord(), {}))
        return;
    // A new record held by the binding is taken out of the file.
    mBinding.dropPrimed();
    QDialog::reject();
}

bool runPlatForm(WindowContext context, Table &plat, FormRequest request, const OrderSettings &settings,
                 PlatLookups lookups, QWidget *parent)
{
    // The form runs modally; completed() becomes true only through a successful save in accept.
    PlatForm form(context, plat, request, settings, std::move(lookups), parent);
    form.exec();
    return form.completed();
}

} // namespace kovrida
