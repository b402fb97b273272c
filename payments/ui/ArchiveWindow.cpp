#include "payments/ui/ArchiveWindow.h"

#include "framework/MessageRequests.h"
#include "framework/ui/MarkerCellDelegate.h"
#include "framework/ui/ListBars.h"
#include "framework/ui/ListFormatKeeper.h"
#include "framework/ui/NumberedChoice.h"
#include "framework/ui/RecordIconDelegate.h"
#include "framework/ui/RecordListModel.h"
#include "framework/ui/SearchField.h"
#include "framework/ui/UpperCaseTyping.h"
#include "output/DateTexts.h"
#include "output/ui/PeriodFields.h"
#include "payments/CounterpartyKinds.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/ui/BankMarkDialog.h"
#include "payments/ui/NewOrder.h"
#include "payments/ui/PlatForm.h"
#include "shell/WorkingDate.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace kovrida {

namespace {

constexpr int kSearchLength = 19;
constexpr QSize kArchiveSize(880, 620);
enum CounterpartyTab { AllTab, KindTab, BlackListTab };
enum CounterpartyColumn { MarkerColumn, NameColumn, PersonColumn, ShortNameColumn, InnColumn };
enum OrderTab { PeriodTab, EveryOrderTab };
enum OrderColumn { OrderMarkerColumn, NumberColumn, DateColumn };
const QString kNoOrders = QStringLiteral(" В текущем списке нет документов !");

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

struct ArchiveWindow::State {
    QString search;
    std::int64_t kind = 0;
    std::int64_t counterparty = 0;
    Period period;
    std::unique_ptr<OrderLookups> lookups; // the payers and projects the order rows name
};

namespace {

ListDescription counterpartyList(const std::shared_ptr<ArchiveWindow::State> &state, const ArchiveServices &services)
{
    const auto searched = [state, search = services.counterpartySearch](const Record &record) {
        return !search || search(record, state->search);
    };
    const auto ofKind = [state](Record &record) { record.setInteger(CLI::CVID, state->kind); };
    const auto blackListed = [](Record &record) { record.setInteger(CLI::BLACKLIS, 1); };
    const auto person = [](const Record &record) { return record.integer(CLI::FIZIK) == 1 ? QStringLiteral("Ф") : QString(); };
    return {
        &tableDef("Clients"),
        QStringLiteral("Архив по контрагентам"),
        {},
        QStringLiteral("Список контрагентов"),
        QStringLiteral("ArchivClients.htm"),
        {
            {QString(), {}, QStringLiteral("@s1"), 20, [](const Record &) { return QString(); }},
            {QStringLiteral("Наименование"), CLI::PAY_1, QStringLiteral("@s250"), 320},
            {QStringLiteral("В"), {}, QStringLiteral("@s1"), 24, person},
            {QStringLiteral("Кратко"), CLI::NAME, QStringLiteral("@s20"), 120},
            {QStringLiteral("ИНН"), CLI::INN, QStringLiteral("@s15"), 120},
        },
        {
            {QStringLiteral(" &1. Все"), "BY_NAME", {}, searched},
            {QStringLiteral(" &2. По виду"), "BY_VID", {1, ofKind, ofKind}, searched},
            {QStringLiteral(" &3. Черный список"), "BY_BLACKLIST", {1, blackListed, blackListed}, searched},
        },
        services.counterpartyForm,
    };
}

std::vector<ListColumn> orderColumns(const std::shared_ptr<ArchiveWindow::State> &state)
{
    const auto weekday = [](const Record &order) { return weekdayText(order.integer(PLA::DATEX), WeekdayText::Short); };
    const auto payer = [state](const Record &order) {
        const Record *enterprise = state->lookups->counterparty(order.integer(PLA::PAY));
        return enterprise ? enterprise->text(CLI::PAY_1) : QString();
    };
    const auto project = [state](const Record &order) { return state->lookups->projectName(order.integer(PLA::VID)); };
    return {
        {QString(), {}, QStringLiteral("@s1"), 20, [](const Record &) { return QString(); }},
        {QStringLiteral("№"), PLA::NOMER, QStringLiteral("@n_6"), 60},
        {QStringLiteral("Дата"), PLA::DATEX, QStringLiteral("@d6.b"), 80},
        {QStringLiteral("Дн"), {}, QStringLiteral("@s2"), 30, weekday},
        {QStringLiteral("Сумма"), PLA::S1, QStringLiteral("@n17.2b"), 120},
        {QStringLiteral("Выписка"), PLA::D_BANK, QStringLiteral("@d6.b"), 80},
        {QStringLiteral("Предприятие"), {}, QStringLiteral("@s250"), 220, payer},
        {QStringLiteral("Проект"), {}, QStringLiteral("@s40"), 120, project},
    };
}

QPushButton *commandButton(const char *name, const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ArchiveWindow::ArchiveWindow(WindowContext context, ArchiveServices services, QWidget *parent)
    : ArchiveWindow(context, std::move(services), parent, std::make_shared<State>())
{
}

ArchiveWindow::ArchiveWindow(WindowContext context, ArchiveServices services, QWidget *parent, std::shared_ptr<State> state)
    : ListWindow(context, counterpartyList(state, services), ListMode::Browse, parent), mContext(context),
      mServices(std::move(services)), mState(std::move(state)), mSettings(loadOrderSettings(context.session, workingDate()))
{
    mState->lookups = std::make_unique<OrderLookups>(context.session);
    keepFormat(QStringLiteral("BrwAClient"));
    mState->period = {mSettings.dates.defaultPeriodStart, mSettings.dates.today};
    mPlat = std::make_unique<Table>(context.session, tableDef("Plat"));
    if (mServices.counterpartyCells)
        view()->setItemDelegate(mServices.counterpartyCells(MarkerColumn, InnColumn, this));
    buildCounterpartyBar();
    addCounterpartyButtons();
    addBelowButtons(buildOrders());
    resize(kArchiveSize);

    connect(view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showOrdersOf(currentRecord()); });
    connect(&model(), &QAbstractItemModel::modelReset, this, [this] { showOrdersOf(currentRecord()); });

    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral(" Добавить\tIns"), this, [this] { insertRecord(); });
        menu.addAction(QStringLiteral(" Изменить\tCtrl+Enter"), this, &ListWindow::changeRecord);
        menu.addAction(QStringLiteral(" Удалить\tDel"), this, &ListWindow::deleteRecord);
        menu.exec(view()->viewport()->mapToGlobal(at));
    });
}

ArchiveWindow::~ArchiveWindow() = default;

bool ArchiveWindow::start()
{
    if (!mPlat->open() || !mOrders->open())
        return false;
    if (!ListWindow::start())
        return false;
    showOrdersOf(currentRecord());
    view()->setFocus();
    return true;
}

void ArchiveWindow::buildCounterpartyBar()
{
    mKind = new NumberedChoice(counterpartyKinds(mContext.session), this);
    mKind->setObjectName(QStringLiteral("kind"));
    mState->kind = mKind->number();
    connect(mKind, &NumberedChoice::changed, this, [this](std::int64_t kind) {
        mState->kind = kind;
        if (currentTab() == KindTab)
            setCurrentTab(KindTab);
    });

    mSearch = new SearchField(kSearchLength, QStringLiteral("Поиск по строке [CTRL + F]"), this, this);
    typeInUpperCase(mSearch);
    connect(mSearch, &SearchField::searchEntered, this, &ArchiveWindow::searchCounterparties);
    connect(mSearch, &SearchField::clearRequested, this, [this] {
        mSearch->clear();
        searchCounterparties(QString());
    });

    addBar(choiceAndSearchBar(QStringLiteral("Вид контрагентов:"), mKind, mSearch, this));
}

void ArchiveWindow::addCounterpartyButtons()
{
    if (mServices.checkAtTaxService) {
        auto *check = commandButton("checkTaxService", QStringLiteral(" Проверить"),
                                    QStringLiteral("Проверка реквизитов контрагента на сайте ФНС России"), this);
        connect(check, &QPushButton::clicked, this, [this] {
            if (const auto current = currentRecord())
                mServices.checkAtTaxService(*current);
        });
        addButton(check);
        mCounterpartyButtons.push_back(check);
    }
    if (mServices.counterpartyCard) {
        auto *card = commandButton("card", QStringLiteral(" Карточка"), QStringLiteral("Печать карточки контрагента"), this);
        connect(card, &QPushButton::clicked, this, [this] {
            if (const auto current = currentRecord())
                mServices.counterpartyCard(current->integer(CLI::NOMER));
        });
        addButton(card);
        mCounterpartyButtons.push_back(card);
    }
}

QWidget *ArchiveWindow::buildOrders()
{
    auto *panel = new QWidget(this);
    auto *title = new QLabel(QStringLiteral("Список платежных документов в банк за указанный период по выбранному контрагенту"), panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);

    mOrderTabs = new QTabBar(panel);
    mOrderTabs->setObjectName(QStringLiteral("orderTabs"));
    mOrderTabs->setFocusPolicy(Qt::NoFocus);
    mOrderTabs->addTab(QStringLiteral(" &4. За период"));
    mOrderTabs->addTab(QStringLiteral(" &5. Все по контрагенту"));
    mPeriod = new PeriodFields(mState->period, mSettings.dates.tellingThrough(mContext.box), panel);

    mOrders = new RecordListModel(mContext.session, mContext.messages, tableDef("Plat"), orderColumns(mState), this);
    mOrderView = new QTableView(panel);
    mOrderView->setObjectName(QStringLiteral("orders"));
    mOrderView->setModel(mOrders);
    mOrderView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mOrderView->setSelectionMode(QAbstractItemView::SingleSelection);
    mOrderView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mOrderView->setTabKeyNavigation(false);
    mOrderView->setWordWrap(false);
    mOrderView->verticalHeader()->hide();
    mOrderView->horizontalHeader()->setStretchLastSection(true);
    // The orders take their share of the window's height, never the counterparties' rows.
    mOrderView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    for (int c = 0; c < mOrders->columnCount(); ++c)
        mOrderView->setColumnWidth(c, mOrders->column(c).width);
    mOrderView->setItemDelegateForColumn(OrderMarkerColumn, new MarkerCellDelegate(*mOrders, PLA::COLOR, mOrderView));
    mOrderView->setItemDelegateForColumn(NumberColumn, new RecordIconDelegate(*mOrders, flagIcon(), [](const Record &order) {
        return order.integer(PLA::MARK) != 0;
    }, mOrderView));
    mOrderView->setItemDelegateForColumn(DateColumn, new RecordIconDelegate(*mOrders, postedIcon(), [](const Record &order) {
        return order.integer(PLA::D_BANK) != 0;
    }, mOrderView));
    mOrderView->installEventFilter(this);
    new ListFormatKeeper(mOrderView, mContext, QStringLiteral("BrwAPlat"));
    mOrderView->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *top = new QHBoxLayout;
    top->addWidget(mOrderTabs);
    top->addStretch();
    top->addWidget(mPeriod);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addLayout(top);
    layout->addWidget(mOrderView, 1);
    layout->addWidget(buildOrderButtons(panel));

    connect(mOrderTabs, &QTabBar::currentChanged, this, [this] {
        mPeriod->setEnabled(mOrderTabs->currentIndex() == PeriodTab);
        showOrders();
        mOrderView->setFocus();
    });
    connect(mPeriod, &PeriodFields::periodEntered, this, [this](const Period &period) {
        mState->period = period;
        showOrders();
    });
    connect(mOrderView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ArchiveWindow::updateOrderButtons);
    connect(mOrders, &QAbstractItemModel::modelReset, this, &ArchiveWindow::updateOrderButtons);
    return panel;
}

QWidget *ArchiveWindow::buildOrderButtons(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QMenu *popup = new QMenu(this);
    const auto add = [&](const char *name, const QString &text, const QString &tip, void (ArchiveWindow::*action)(),
                         bool needsOrder, const QString &menuText = {}) {
        QPushButton *button = commandButton(name, text, tip, row);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        if (needsOrder)
            mOrderButtons.push_back(button);
        if (!menuText.isEmpty())
            popup->addAction(menuText, this, action);
        return button;
    };
    add("insertOrder", QStringLiteral(" Добавить"), QStringLiteral("Добавить новую платёжку"), &ArchiveWindow::insertOrder,
        false, QStringLiteral(" Добавить\tIns"));
    add("changeOrder", QStringLiteral(" Изменить"), QStringLiteral("Изменить платежный документ [Ctrl+Enter]"),
        &ArchiveWindow::changeOrder, true, QStringLiteral(" Изменить\tCtrl+Enter"));
    add("deleteOrder", QStringLiteral(" Удалить"), QStringLiteral("Удалить платежный документ [Del]"),
        &ArchiveWindow::deleteOrder, true, QStringLiteral(" Удалить\tDel"));
    add("copyOrder", QStringLiteral(" &Копия"), QStringLiteral("Сделать копию платежного документа"), &ArchiveWindow::copyOrder, true);
    add("viewOrder", QStringLiteral(" Просмотр"), QStringLiteral("Просмотр платежного документа"), &ArchiveWindow::viewOrder, true);
    add("postOrder", QStringLiteral(" Проводка"), QStringLiteral("Выполнить проводку платежного документа по выписке банка [F11]"),
        &ArchiveWindow::postOrder, true);
    add("bookmarkOrder", QStringLiteral(" Отметить"), QStringLiteral("Отметить платежный документ или снять отметку"),
        &ArchiveWindow::bookmarkOrder, true, QStringLiteral("Отметить"));
    QPushButton *print = add("printOrder", QStringLiteral(" Платёжка"), QStringLiteral("Печать платежки [F10]"),
                             &ArchiveWindow::printOrder, true, QStringLiteral(" Платёжка\tF10"));
    print->setVisible(static_cast<bool>(mServices.printOrder));
    QPushButton *registerButton = add("orderRegister", QStringLiteral(" Реестр"),
                                      QStringLiteral("Реестр платежных документов по контрагенту за период"),
                                      &ArchiveWindow::printRegister, false, QStringLiteral("Реестр"));
    registerButton->setVisible(static_cast<bool>(mServices.counterpartyRegister));
    for (const auto &[name, caption, kind] : {std::tuple{"wordOrder", QStringLiteral(" Word"), OfficeSuite::WordProcessor},
                                              std::tuple{"writerOrder", QStringLiteral(" Writer"), OfficeSuite::Writer}}) {
        QPushButton *office = commandButton(name, caption, QStringLiteral("Платежный документ по шаблону"), row);
        office->setVisible(static_cast<bool>(mServices.officeOutput));
        const auto output = [this, kind = kind] {
            if (const auto order = currentOrder(); order && mServices.officeOutput)
                mServices.officeOutput(order->integer(PLA::NUMBER), kind);
        };
        connect(office, &QPushButton::clicked, this, output);
        if (mServices.officeOutput)
            popup->addAction(QStringLiteral("Платёжка (%1)").arg(caption.trimmed()), this, output);
        layout->addWidget(office);
        mOrderButtons.push_back(office);
    }
    layout->addStretch();
    connect(mOrderView, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &at) { popup->exec(mOrderView->viewport()->mapToGlobal(at)); });
    return row;
}

void ArchiveWindow::searchCounterparties(const QString &text)
{
    mState->search = text;
    setCurrentTab(currentTab()); // reads the tab again and moves the focus to the list
}

void ArchiveWindow::showOrdersOf(const std::optional<Record> &counterparty)
{
    const std::int64_t number = counterparty ? counterparty->integer(CLI::NOMER) : 0;
    for (QWidget *button : mCounterpartyButtons)
        button->setEnabled(counterparty.has_value());
    if (mOrders->rows() > 0 && number == mState->counterparty)
        return;
    mState->counterparty = number;
    showOrders();
}

void ArchiveWindow::showOrders()
{
    const auto state = mState;
    KeyRange range;
    if (mOrderTabs->currentIndex() == PeriodTab) {
        range = {2, [state](Record &order) {
                     order.setInteger(PLA::POTREB, state->counterparty);
                     order.setInteger(PLA::DATEX, state->period.start);
                 },
                 [state](Record &order) {
                     order.setInteger(PLA::POTREB, state->counterparty);
                     order.setInteger(PLA::DATEX, state->period.end);
                 }};
    } else {
        const auto ofCounterparty = [state](Record &order) { order.setInteger(PLA::POTREB, state->counterparty); };
        range = {1, ofCounterparty, ofCounterparty};
    }
    mOrders->setOrder(tableDef("Plat").keyIndex("BY_POTREB"), range);
    mOrders->reload();
    if (mOrders->rows() > 0)
        mOrderView->setCurrentIndex(mOrders->index(0, 0));
    updateOrderButtons();
}

void ArchiveWindow::updateOrderButtons()
{
    const bool hasOrder = mOrderView->currentIndex().isValid();
    for (QWidget *button : mOrderButtons)
        button->setEnabled(hasOrder);
}

std::optional<Record> ArchiveWindow::currentOrder() const
{
    const QModelIndex current = mOrderView->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return mOrders->record(current.row());
}

bool ArchiveWindow::readCurrentOrder()
{
    const auto order = currentOrder();
    if (!order)
        return false;
    mPlat->clear();
    mPlat->record().setInteger(PLA::NUMBER, order->integer(PLA::NUMBER));
    if (mPlat->get(mPlat->key("KEY_1")))
        return true;
    mContext.box.show(noticeRequest(QStringLiteral(" Нет доступа к записи !"), MessageIcon::Warning));
    showOrders();
    return false;
}

void ArchiveWindow::showOrderAfterChange()
{
    const Record changed = mPlat->record();
    showOrders();
    const int row = mOrders->locateRecord(changed);
    if (row >= 0)
        mOrderView->setCurrentIndex(mOrders->index(row, 0));
    updateOrderButtons();
    mOrderView->setFocus();
}

void ArchiveWindow::runForm(FormRequest request)
{
    if (runPlatForm(mContext, *mPlat, request, mSettings, mServices.orderLookups, this) || request != FormRequest::View)
        showOrderAfterChange();
}

void ArchiveWindow::insertOrder()
{
    if (!numberNewOrder(*mPlat, mSettings.dates.today)) {
        mContext.box.show(noticeRequest(mPlat->error().text(), MessageIcon::Warning));
        return;
    }
    mPlat->record().setInteger(PLA::POTREB, mState->counterparty);
    runForm(FormRequest::Insert);
}

void ArchiveWindow::copyOrder()
{
    if (!readCurrentOrder())
        return;
    const Record original = mPlat->record();
    if (!numberNewOrder(*mPlat, mSettings.dates.today, &original)) {
        mContext.box.show(noticeRequest(mPlat->error().text(), MessageIcon::Warning));
        return;
    }
    runForm(FormRequest::Insert);
}

void ArchiveWindow::changeOrder()
{
    if (readCurrentOrder())
        runForm(FormRequest::Change);
}

void ArchiveWindow::deleteOrder()
{
    if (readCurrentOrder())
        runForm(FormRequest::Delete);
}

void ArchiveWindow::viewOrder()
{
    if (readCurrentOrder())
        runForm(FormRequest::View);
}

void ArchiveWindow::bookmarkOrder()
{
    if (!readCurrentOrder())
        return;
    mPlat->record().setInteger(PLA::MARK, mPlat->record().integer(PLA::MARK) == 0 ? 1 : 0);
    if (mPlat->put())
        showOrderAfterChange();
}

bool ArchiveWindow::haveOrder()
{
    if (currentOrder())
        return true;
    mContext.box.show(noticeRequest(kNoOrders, MessageIcon::Information));
    return false;
}

void ArchiveWindow::postOrder()
{
    if (haveOrder() && readCurrentOrder()
        && askBankMark(mContext.session, *mPlat, mSettings.checkBank, mSettings.dates.tellingThrough(mContext.box), mContext.box, this))
        showOrderAfterChange();
}

void ArchiveWindow::printOrder()
{
    if (haveOrder() && mServices.printOrder)
        mServices.printOrder(currentOrder()->integer(PLA::NUMBER));
}

void ArchiveWindow::printRegister()
{
    if (mServices.counterpartyRegister && mState->counterparty != 0)
        mServices.counterpartyRegister(mState->period, mState->counterparty);
}

bool ArchiveWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != mOrderView)
        return ListWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Insert)
        insertOrder();
    else if (key->key() == Qt::Key_Delete)
        deleteOrder();
    else if (isEnter(*key)) // Enter and Ctrl+Enter
        changeOrder();
    else if (key->key() == Qt::Key_F10)
        printOrder();
    else if (key->key() == Qt::Key_F11)
        postOrder();
    else
        return ListWindow::eventFilter(watched, event);
    return true;
}

} // namespace kovrida
