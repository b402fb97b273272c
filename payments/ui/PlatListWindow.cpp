/*
 * Shows the payment orders of the `Plat` table in six tabs: by period, by statement, without
 * posting, by counterparty, by project and by amount. Each tab's key, range and filter come from
 * orderTabView over one shared OrderListQuery and OrderLookups. The period fields, search,
 * counterparty and project lists and amount locator write into that query and call redraw(), which
 * drops the cached lookups and reloads the current tab. Insert, change and view requests reach
 * runOrderForm(), which numbers a new order or rereads the current one before opening PlatForm.
 * Totals run one at a time in a BackgroundJob and are kept per tab.
 */
#include "payments/ui/PlatListWindow.h"

#include "framework/DisplayPicture.h"
#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/RecordMessages.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/MarkerCellDelegate.h"
#include "framework/ui/RecordIconDelegate.h"
#include "framework/ui/RecordListModel.h"
#include "framework/ui/SearchField.h"
#include "output/DateTexts.h"
#include "output/ui/PeriodFields.h"
#include "payments/PaymentOrder.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/ui/BankMarkDialog.h"
#include "payments/ui/NewOrder.h"
#include "payments/ui/PaymentQrDialog.h"
#include "payments/ui/PlatForm.h"
#include "payments/ui/StatementImportDialog.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Length handed to the search field in buildBar().
constexpr int kSearchLength = 19;
constexpr int kGroupNameLength = 40; // characters a counterparty or project list shows
constexpr int kAmountDigits = 20;    // the width of the amount locator
constexpr int kDaysAfterWorkingDate = 1; // the period ends the day after the working date
const QString kNoOrders = u" В текущем списке нет документов !"_s;
// Display picture for the totals label; showTotal() trims the formatted text before showing it.
const QString kTotalPicture = u"n-24.2~ руб.~b"_s;
// Picture locateAmount() parses the typed amount with; text it does not accept moves nothing.
const QString kAmountPicture = u"n17.2"_s;
const QColor kWeekendColour(Qt::red);
const QColor kSelectedWeekendColour(Qt::yellow);

// Indexed by the tab number, which the constructor casts to OrderTab, so the captions must stay in
// the enum's order.
const std::array<QString, kOrderTabs> kTabCaptions{
    u" &1. За период"_s, u" &2. По выписке"_s, u" &3. Без проводки"_s,
    u" &4. По контрагенту"_s, u" &5. По проекту"_s, u" &6. По сумме"_s,
};

// The weekend days in red (yellow on the highlighted row), the flag of a bookmarked order and the mark
// of a posted one.
class OrderCellDelegate : public QStyledItemDelegate {
public:
    OrderCellDelegate(const RecordListModel &model, QObject *parent) : QStyledItemDelegate(parent), mModel(model) {}

protected:
    // Adds to the default styling per column; the other columns keep what the base class set.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // An index past the model's rows keeps plain styling instead of reading a record that is
        // not there.
        if (index.row() >= mModel.rows())
            return;
        const Record &order = mModel.record(index.row());
        switch (index.column()) {
        case OrderColumn::Number:
            // Any nonzero MARK counts as bookmarked, matching flipBookmark(), which writes 1 or 0.
            if (order.integer(PLA::MARK) != 0)
                showIcon(option, flagIcon());
            break;
        case OrderColumn::Weekday:
            // The last two ISO weekdays, Saturday and Sunday when kDaysInWeek is seven, so values
            // 6 and 7 turn red.
            if (isoWeekday(order.integer(PLA::DATEX)) >= kDaysInWeek - 1) {
                option->palette.setColor(QPalette::Text, kWeekendColour);
                option->palette.setColor(QPalette::HighlightedText, kSelectedWeekendColour);
            }
            break;
        case OrderColumn::Statement:
            // An order whose bank date holds a date rather than kNoDate is drawn as posted.
            if (order.integer(PLA::D_BANK) != kNoDate)
                showIcon(option, postedIcon());
            break;
        default:
            break;
        }
    }

private:
    // The HasDecoration feature is needed as well as the icon, or the style leaves the icon
    // undrawn.
    static void showIcon(QStyleOptionViewItem *option, const QIcon &icon)
    {
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }

    // Held by reference and read while painting, so the model must outlive the delegate.
    const RecordListModel &mModel;
};

} // namespace

// Created before the ListWindow base so the tab views and columns built in the base initializer
// share the same query and lookups the window then keeps.
struct PlatListWindow::State {
    std::shared_ptr<OrderListQuery> query;
    std::shared_ptr<OrderLookups> lookups;
};

// Delegates to the constructor below, building the State with an empty query and lookups on the
// context's session.
PlatListWindow::PlatListWindow(WindowContext context, OrderSettings settings, OrderListServices services, ListMode mode,
                               QWidget *parent)
    : PlatListWindow(context, std::move(settings), std::move(services), mode, parent,
                     std::make_shared<State>(State{std::make_shared<OrderListQuery>(), std::make_shared<OrderLookups>(context.session)}))
{
}

PlatListWindow::PlatListWindow(WindowContext context, OrderSettings settings, OrderListServices services, ListMode mode,
                               QWidget *parent, std::shared_ptr<State> state)
    : ListWindow(context,
                 [&] {
                     std::vector<ListTab> tabs;
                     for (int tab = 0; tab < kOrderTabs; ++tab) {
                         // Each tab's view captures the shared query, so later edits to mQuery
                         // change what every tab reads without rebuilding the tabs.
                         OrderTabView view = orderTabView(static_cast<OrderTab>(tab), state->query, state->lookups);
                         tabs.push_back({kTabCaptions[static_cast<std::size_t>(tab)], view.key, view.range, view.filter});
                     }
                     ListDescription description{&tableDef("Plat"), u"Платёжные документы в банк"_s, {},
                                                 u"Платежные документы"_s, u"BrowsePlat.htm"_s,
                                                 orderListColumns(state->lookups), std::move(tabs)};
                     // Captures `this` while the base is still being built; it is only called
                     // later, when the list runs a form request.
                     description.runRequest = [this](FormRequest request, const Record *current,
                                                     const std::function<void(Record &)> &defaults, QWidget *formParent) {
                         return runOrderForm(request, current, defaults, formParent);
                     };
                     return description;
                 }(),
                 mode, parent),
      mContext(context), mSettings(std::move(settings)), mServices(std::move(services)), mQuery(state->query),
      mLookups(state->lookups), mMode(mode)
{
    setObjectName(u"Browse_Plat"_s);
    keepFormat(u"BrwPlat"_s);
    const DateDialogContext &dates = mSettings.dates;
    // With no default period start and working date D, the period is D to D + 1; otherwise it runs
    // from the default start to D + 1.
    mQuery->period = {dates.defaultPeriodStart == kNoDate ? dates.today : dates.defaultPeriodStart,
                      dates.today + kDaysAfterWorkingDate};
    // The counterparty and project tabs open filtered on the default payer and project; the lists
    // are filled later and select these values.
    mQuery->counterparty = mSettings.defaults.payer;
    mQuery->project = mSettings.defaults.project;
    view()->setItemDelegate(new OrderCellDelegate(model(), this));
    // The marker column gets its own delegate reading PLA::COLOR, overriding the row-wide order
    // delegate for that column.
    view()->setItemDelegateForColumn(OrderColumn::Marker, new MarkerCellDelegate(model(), PLA::COLOR, this));
    button(ListButton::Insert)->setToolTip(u"Добавить новый платежный документ"_s);
    button(ListButton::Change)->setToolTip(u"Изменить платежный документ"_s);
    button(ListButton::Delete)->setToolTip(u"Удалить платежный документ"_s);
    buildBar();
    buildGroupChoices();
    buildTotals();
    buildButtons();
    buildPopup();
    // Connected after the bars are built, since showTab() touches their widgets.
    connect(this, &ListWindow::tabChanged, this, &PlatListWindow::showTab);
    // Any reset, insert or removal of rows re-checks whether the buttons that need a current order
    // can be enabled.
    connect(&model(), &QAbstractItemModel::modelReset, this, &PlatListWindow::updateOrderButtons);
    connect(&model(), &QAbstractItemModel::rowsInserted, this, &PlatListWindow::updateOrderButtons);
    connect(&model(), &QAbstractItemModel::rowsRemoved, this, &PlatListWindow::updateOrderButtons);
}

PlatListWindow::~PlatListWindow() = default;

bool PlatListWindow::start()
{
    if (!ListWindow::start())
        return false;
    // Moves to the last row only after the base start succeeded; a failed start returns false
    // before this.
    if (mSettings.listOpensAtEnd)
        showLast();
    return true;
}

void PlatListWindow::buildBar()
{
    auto *bar = new QWidget(this);
    // The fields start from the query's period; an entered period goes back through enterPeriod().
    mPeriod = new PeriodFields(mQuery->period, mSettings.dates.tellingThrough(mContext.box), bar);
    mPeriod->setObjectName(u"period"_s);
    connect(mPeriod, &PeriodFields::periodEntered, this, &PlatListWindow::enterPeriod);

    auto *searchLabel = new QLabel(u"&Поиск"_s, bar);
    mSearch = new SearchField(kSearchLength, u"Поиск по строке [CTRL + F]"_s, this, bar);
    searchLabel->setBuddy(mSearch);
    auto *clear = new QToolButton(bar);
    clear->setText(u"X"_s);
    clear->setObjectName(u"clearSearch"_s);
    clear->setToolTip(u"Очистить поле поиска [CTRL + E]"_s);
    connect(mSearch, &SearchField::searchEntered, this, &PlatListWindow::search);
    // A clear request from the search field clicks the X button, so both paths empty the field and
    // search with empty text in one place.
    connect(mSearch, &SearchField::clearRequested, clear, &QToolButton::click);
    connect(clear, &QToolButton::clicked, this, [this] {
        mSearch->clear();
        search({});
    });

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins({});
    row->addWidget(mPeriod);
    row->addStretch();
    row->addWidget(searchLabel);
    row->addWidget(mSearch, 1);
    row->addWidget(clear);
    addBar(bar);
}

namespace {

// A labelled control in a row of its own, shown and hidden as one.
QWidget *labelledRow(const QString &label, QWidget *control, QWidget *parent)
{
    auto *row = new QWidget(parent);
    control->setParent(row);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    auto *caption = new QLabel(label, row);
    caption->setBuddy(control);
    layout->addWidget(caption);
    layout->addWidget(control, 1);
    return row;
}

QComboBox *groupList(const QString &name)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->setMinimumContentsLength(kGroupNameLength);
    return list;
}

} // namespace

void PlatListWindow::buildGroupChoices()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins({});

    mCounterparties = groupList(u"counterparty"_s);
    mCounterpartyChoice = labelledRow(u"Контрагент:"_s, mCounterparties, bar);
    mProjects = groupList(u"project"_s);
    mProjectChoice = labelledRow(u"Проект:"_s, mProjects, bar);
    mAmount = new QLineEdit;
    mAmount->setObjectName(u"amountLocator"_s);
    mAmount->setToolTip(u"Введите сумму: список встанет на первый документ с такой или большей суммой"_s);
    // Wide enough for kAmountDigits zeros in the field's font, 20 digit widths.
    mAmount->setMaximumWidth(mAmount->fontMetrics().horizontalAdvance(u'0') * kAmountDigits);
    mAmountChoice = labelledRow(u"&Сумма:"_s, mAmount, bar);
    // textEdited fires only on user typing, not on setText, so each keystroke relocates the list
    // and code changes to the text do not.
    connect(mAmount, &QLineEdit::textEdited, this, &PlatListWindow::locateAmount);
    connect(mAmount, &QLineEdit::returnPressed, this, [this] { view()->setFocus(); });

    row->addWidget(mCounterpartyChoice, 1);
    row->addWidget(mProjectChoice, 1);
    row->addWidget(mAmountChoice, 1);
    addBar(bar);

    // activated fires on a user choice; the item data is the client number, 0 for the blank first
    // entry, and the list is redrawn with it.
    connect(mCounterparties, &QComboBox::activated, this, [this] {
        mQuery->counterparty = mCounterparties->currentData().toLongLong();
        redraw();
    });
    connect(mProjects, &QComboBox::activated, this, [this] {
        mQuery->project = mProjects->currentData().toLongLong();
        redraw();
    });
}

// Filled once, on the first showing of the counterparty tab; a table that fails to open leaves the
// list empty, so the next showing tries again.
void PlatListWindow::fillCounterparties()
{
    if (mCounterparties->count() > 0)
        return;
    Table clients(mContext.session, tableDef("Clients"));
    if (!clients.open())
        return;
    mCounterparties->addItem(QString(), QVariant::fromValue<qint64>(0));
    clients.set(clients.key("BY_NAME"));
    while (clients.next())
        mCounterparties->addItem(clients.record().text(CLI::PAY_1), QVariant::fromValue<qint64>(clients.record().integer(CLI::NOMER)));
    // findData returns -1 when the query's counterparty is not listed; max() then selects the
    // blank entry.
    mCounterparties->setCurrentIndex(std::max(0, mCounterparties->findData(QVariant::fromValue<qint64>(mQuery->counterparty))));
}

void PlatListWindow::fillProjects()
{
    if (mProjects->count() > 0)
        return;
    Table projects(mContext.session, tableDef("Vid"));
    if (!projects.open())
        return;
    // Two columns, name and opening date; the project number sits in Qt::UserRole of column 0,
    // which the combo's findData and currentData read.
    auto *items = new QStandardItemModel(0, 2, mProjects);
    items->setHorizontalHeaderLabels({u"Проект"_s, u"Открыт"_s});
    const DisplayPicture date(u"@d6.b"_s);
    const auto add = [items](const QString &name, std::int64_t number, const QString &opened) {
        auto *nameItem = new QStandardItem(name);
        nameItem->setData(QVariant::fromValue<qint64>(number), Qt::UserRole);
        items->appendRow({nameItem, new QStandardItem(opened)});
    };
    // The blank first row with number 0 stands for no project filter.
    add(QString(), 0, QString());
    projects.set(projects.key("BY_NAME"));
    while (projects.next())
        add(projects.record().text(VID::NAME), projects.record().integer(VID::NUMBER),
            date.format(projects.record().integer(VID::DATE_S)));
    auto *list = new QTableView(mProjects);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    mProjects->setModel(items);
    mProjects->setView(list);
    // Widths are in pixels and are set after the view is installed on the combo.
    list->setColumnWidth(0, 260);
    list->setMinimumWidth(380);
    mProjects->setCurrentIndex(std::max(0, mProjects->findData(QVariant::fromValue<qint64>(mQuery->project))));
}

void PlatListWindow::buildTotals()
{
    mTotalRow = new QWidget(this);
    auto *row = new QHBoxLayout(mTotalRow);
    row->setContentsMargins({});
    mTotalButton = new QPushButton(u"Итого"_s, mTotalRow);
    mTotalButton->setObjectName(u"total"_s);
    mTotalButton->setAutoDefault(false);
    mTotal = new QLabel(mTotalRow);
    mTotal->setObjectName(u"totalSum"_s);
    mTotal->setMinimumWidth(220);
    mTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mTotal->setFrameShape(QFrame::StyledPanel);
    row->addStretch();
    row->addWidget(mTotalButton);
    row->addWidget(mTotal);
    addBelowRows(mTotalRow);

    mTotalMenu = new QMenu(this);
    mTotalMenu->setObjectName(u"totalMenu"_s);
    // These four actions are offered only on the period tab; the other tabs compute their own
    // total on a click.
    mTotalMenu->addAction(u"Все"_s, this, [this] { computeTotal(OrderTotal::All); });
    mTotalMenu->addAction(u"С проводкой"_s, this, [this] { computeTotal(OrderTotal::Posted); });
    mTotalMenu->addAction(u"Без проводки"_s, this, [this] { computeTotal(OrderTotal::Unposted); });
    // Clears slot 0, the period tab's total, to zero.
    mTotalMenu->addAction(u"Очистить"_s, this, [this] {
        mTotals[0] = money(0);
        showTotal();
    });
    connect(mTotalButton, &QPushButton::clicked, this, [this] {
        // While a total is running the button works as a stop button: a click cancels the job and
        // starts nothing.
        if (mTotalJob) {
            mTotalJob->cancel();
            return;
        }
        switch (tab()) {
        case OrderTab::Period: mTotalMenu->popup(mTotalButton->mapToGlobal(QPoint(0, mTotalButton->height()))); return;
        case OrderTab::Statement: computeTotal(OrderTotal::Statement); return;
        case OrderTab::Unposted: computeTotal(OrderTotal::Unposted); return;
        case OrderTab::Counterparty: computeTotal(OrderTotal::Counterparty); return;
        case OrderTab::Project: computeTotal(OrderTotal::Project); return;
        // The amount tab has no total; its total row is hidden by showTab().
        case OrderTab::Amount: return;
        }
    });
}

// Every button made here joins mOrderButtons, so updateOrderButtons() disables it when the list
// has no rows.
QPushButton *PlatListWindow::ownButton(const QString &name, const QString &text, const QString &tip)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    addButton(button);
    mOrderButtons.push_back(button);
    return button;
}

void PlatListWindow::buildButtons()
{
    mCopy = ownButton(u"copy"_s, u" Копия"_s, u"Сделать копию текущего платежного документа"_s);
    connect(mCopy, &QPushButton::clicked, this, &PlatListWindow::copyOrder);
    connect(ownButton(u"view"_s, u" Платежка"_s, u"Просмотр платежного документа"_s), &QPushButton::clicked, this,
            &PlatListWindow::viewOrder);
    connect(ownButton(u"viewClient"_s, u" Контрагент"_s, u"Карточка контрагента документа"_s), &QPushButton::clicked,
            this, &PlatListWindow::viewCounterparty);
    connect(ownButton(u"mark"_s, u" Проводка"_s, u"Выполнить проводку платежного документа по выписке банка [F11]"_s),
            &QPushButton::clicked, this, &PlatListWindow::markPassage);
    connect(ownButton(u"label"_s, u" Отметить"_s, u"Поставить или снять закладку на документе"_s), &QPushButton::clicked,
            this, &PlatListWindow::flipBookmark);
    // The bank menu is built outside ownButton(), so it stays enabled on an empty list; it is left
    // out in view mode.
    if (mMode != ListMode::View) {
        auto *bank = new QPushButton(u" Банк"_s, this);
        bank->setObjectName(u"bank"_s);
        bank->setToolTip(u"Выписка банка и платёжка по QR-коду счёта"_s);
        auto *menu = new QMenu(bank);
        menu->addAction(u"Загрузить выписку банка..."_s, this, &PlatListWindow::importStatement)->setObjectName(u"statement"_s);
        menu->addAction(u"Новая платёжка из QR-кода..."_s, this, &PlatListWindow::orderFromQr)->setObjectName(u"fromQr"_s);
        bank->setMenu(menu);
        addButton(bank);
    }
    // Printing is offered only when a print service was supplied; the QR variant needs its own
    // service too.
    if (mServices.print) {
        QPushButton *print = ownButton(u"print"_s, u"Печать"_s, u"Подготовить к печати отчеты"_s);
        auto *menu = new QMenu(print);
        menu->setObjectName(u"printMenu"_s);
        menu->addAction(u"Платёжка\tF10"_s, this, &PlatListWindow::printCurrent);
        if (mServices.printWithQr)
            menu->addAction(u"Платёжка с QR-кодом для оплаты"_s, this, &PlatListWindow::printCurrentWithQr);
        menu->addAction(u"Все за период"_s, this, &PlatListWindow::printPeriod);
        menu->addSeparator();
        addOfficeCommands(*menu);
        // An action with no slot: choosing it only closes the menu.
        menu->addAction(u"Отменить"_s);
        print->setMenu(menu);
    }
    // The copy button stays in mOrderButtons but is hidden in view mode; copyOrder() also refuses
    // there.
    mCopy->setVisible(mMode != ListMode::View);
}

void PlatListWindow::buildPopup()
{
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup is built anew on each request from the current mode and services and runs modally
    // at the click point.
    connect(view(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(u" Добавить\tIns"_s, this, [this] { insertRecord(); });
        menu.addAction(u" Изменить\tCtrl+Enter"_s, this, &ListWindow::changeRecord);
        menu.addAction(u" Удалить\tDel"_s, this, &ListWindow::deleteRecord);
        menu.addSeparator();
        menu.addAction(u" Проводка\tF11"_s, this, &PlatListWindow::markPassage);
        menu.addAction(u"Отметить"_s, this, &PlatListWindow::flipBookmark);
        if (mMode != ListMode::View)
            menu.addAction(u"Копия"_s, this, &PlatListWindow::copyOrder);
        menu.addSeparator();
        menu.addAction(u" Платежка"_s, this, &PlatListWindow::viewOrder);
        menu.addAction(u" Контрагент"_s, this, &PlatListWindow::viewCounterparty);
        if (mServices.print) {
            menu.addSeparator();
            menu.addAction(u" Платежка\tF10"_s, this, &PlatListWindow::printCurrent);
            menu.addAction(u"Все за период"_s, this, &PlatListWindow::printPeriod);
        }
        menu.addSeparator();
        addOfficeCommands(menu);
        menu.exec(view()->viewport()->mapToGlobal(at));
    });
}

// Shows only the choice bar of the selected tab, fills the counterparty or project list on first
// use, and shows that tab's stored total.
void PlatListWindow::showTab(int tabIndex)
{
    const auto shown = static_cast<OrderTab>(tabIndex);
    mPeriod->setVisible(shown != OrderTab::Amount);
    mCounterpartyChoice->setVisible(shown == OrderTab::Counterparty);
    mProjectChoice->setVisible(shown == OrderTab::Project);
    mAmountChoice->setVisible(shown == OrderTab::Amount);
    mTotalRow->setVisible(shown != OrderTab::Amount);
    if (shown == OrderTab::Counterparty)
        fillCounterparties();
    if (shown == OrderTab::Project)
        fillProjects();
    showTotal();
    updateOrderButtons();
}

// A new period goes straight into the shared query and reloads the current tab.
void PlatListWindow::enterPeriod(const Period &period)
{
    mQuery->period = period;
    redraw();
}

void PlatListWindow::search(const QString &typed)
{
    // The typed text becomes the query's search key; empty text from the clear button removes the
    // search.
    mQuery->searchKey = orderSearchKey(typed);
    redraw();
}

// Positions on the order matching a record that holds only the amount S1; a partial or unreadable
// amount leaves the position as it is.
void PlatListWindow::locateAmount()
{
    const auto amount = DisplayPicture(kAmountPicture).parse(mAmount->text());
    if (!amount)
        return;
    Record values(tableDef("Plat"));
    values.setDecimal(PLA::S1, std::get<Decimal>(*amount));
    locate(values);
}

// The cached names are dropped first so the reloaded rows read current counterparties and
// projects; setting the same tab again reloads it with the changed query.
void PlatListWindow::redraw()
{
    mLookups->forget();
    setCurrentTab(currentTab());
}

void PlatListWindow::updateOrderButtons()
{
    const bool hasRows = model().rows() > 0;
    for (QPushButton *button : mOrderButtons)
        button->setEnabled(hasRows);
}

void PlatListWindow::tell(const QString &text)
{
    mContext.box.show(noticeRequest(text, MessageIcon::Information));
}

// Tells the user when the list is empty, unlike a plain currentRecord() check.
bool PlatListWindow::hasCurrentOrder()
{
    if (currentRecord())
        return true;
    tell(kNoOrders);
    return false;
}

// Rereads the order from the store by its number through KEY_1, so callers work on the stored
// version, not the list's row; an open failure returns nullopt without a message, a failed read
// reports the store's error.
std::optional<Record> PlatListWindow::readCurrentOrder(Table &plat)
{
    const auto current = currentRecord();
    if (!current || !plat.open())
        return std::nullopt;
    plat.clear();
    plat.record().setInteger(PLA::NUMBER, current->integer(PLA::NUMBER));
    if (!plat.get(plat.key("KEY_1"))) {
        mContext.messages.report(plat.error());
        return std::nullopt;
    }
    return plat.record();
}

std::optional<Record> PlatListWindow::runOrderForm(FormRequest request, const Record *current,
                                                   const std::function<void(Record &)> &defaults, QWidget *parent)
{
    Table plat(mContext.session, tableDef("Plat"));
    // For an insert, the caller's defaults fill a blank record that numberNewOrder() takes as the
    // starting values of the new order it adds to the file.
    if (request == FormRequest::Insert) {
        std::optional<Record> copy;
        if (defaults) {
            copy.emplace(plat.def());
            defaults(*copy);
        }
        if (!plat.open() || !numberNewOrder(plat, mSettings.dates.today, copy ? &*copy : nullptr)) {
            mContext.messages.report(plat.error());
            return std::nullopt;
        }
    } else if (!current || !readCurrentOrder(plat)) {
        return std::nullopt;
    }
    // A form that was closed without saving or deleting returns nullopt, so the list does not take
    // a changed record.
    if (!runPlatForm(mContext, plat, request, mSettings, mServices.formLookups, parent))
        return std::nullopt;
    // Drops cached names, since the form may have changed counterparties, before handing the saved
    // record back.
    mLookups->forget();
    return plat.record();
}

void PlatListWindow::copyOrder()
{
    const auto current = currentRecord();
    if (!current || mMode == ListMode::View)
        return;
    // The current row is copied by value into the defaults, so the new order starts as a whole
    // copy of it.
    insertRecord([copy = *current](Record &record) { record = copy; });
}

void PlatListWindow::viewOrder()
{
    if (currentRecord())
        viewRecord();
}

void PlatListWindow::viewCounterparty()
{
    const auto current = currentRecord();
    if (!current || !mServices.changeCounterparty)
        return;
    // POTREB is the field read as the order's counterparty; 0 means the order names none.
    const std::int64_t payee = current->integer(PLA::POTREB);
    if (payee == 0) {
        tell(u" Для документа не указан контрагент !"_s);
        return;
    }
    // Forgotten before the lookup so the card shows the stored counterparty, and again after the
    // edit so refresh() shows changed names.
    mLookups->forget();
    const Record *client = mLookups->counterparty(payee);
    if (!client) {
        tell(u" Нет доступа к карточке контрагента !"_s);
        return;
    }
    mServices.changeCounterparty(*client, this);
    mLookups->forget();
    refresh();
}

void PlatListWindow::markPassage()
{
    if (!hasCurrentOrder())
        return;
    Table plat(mContext.session, tableDef("Plat"));
    if (!readCurrentOrder(plat))
        return;
    // The bank-mark dialog may store a posting; only then is the list refreshed, while focus
    // returns to the list either way.
    const bool stored = askBankMark(mContext.session, plat, mSettings.checkBank, mSettings.dates.tellingThrough(mContext.box),
                                    mContext.box, this);
    activateWindow();
    view()->setFocus();
    if (stored)
        refresh();
}

void PlatListWindow::importStatement()
{
    // Same pattern as markPassage(): refocus after the dialog and refresh only when the import
    // marked orders.
    const bool marked = runStatementImport(mContext.session, mContext.box, this);
    activateWindow();
    view()->setFocus();
    if (marked)
        refresh();
}

void PlatListWindow::orderFromQr()
{
    const auto read = askQrOrder(mContext, this);
    if (!read)
        return;
    // The new order is first primed with the default values and working date, then the fields read
    // from the QR code are written over them.
    insertRecord([this, &read](Record &order) {
        PaymentOrder(order).prime(mSettings.defaults, mSettings.dates.today);
        fillOrderFromQr(order, read->payment, read->payee);
    });
}

void PlatListWindow::flipBookmark()
{
    Table plat(mContext.session, tableDef("Plat"));
    if (!readCurrentOrder(plat))
        return;
    // Flips between 0 and 1 on the stored copy and writes it back; a failed put reports and leaves
    // the list unrefreshed.
    plat.record().setInteger(PLA::MARK, plat.record().integer(PLA::MARK) == 0 ? 1 : 0);
    if (!plat.put()) {
        mContext.messages.report(plat.error());
        return;
    }
    refresh();
}

void PlatListWindow::printCurrent()
{
    if (!hasCurrentOrder() || !mServices.print)
        return;
    // No period means only the current order is printed; printPeriod() passes the query's period
    // with the current order's number.
    mServices.print(currentRecord()->integer(PLA::NUMBER), std::nullopt);
}

void PlatListWindow::printCurrentWithQr()
{
    if (hasCurrentOrder() && mServices.printWithQr)
        mServices.printWithQr(currentRecord()->integer(PLA::NUMBER));
}

void PlatListWindow::addOfficeCommands(QMenu &menu)
{
    // Without an office output service the menus get no office commands and no extra separator.
    if (!mServices.officeOutput)
        return;
    menu.addAction(u"Платёжка в MS Word"_s, this, [this] { writeToOffice(OfficeSuite::WordProcessor); })
        ->setToolTip(u"Экспорт текущего платежного документа в MS Word по шаблону plat01.doc"_s);
    menu.addAction(u"Платёжка в OO / Libre Writer"_s, this, [this] { writeToOffice(OfficeSuite::Writer); })
        ->setToolTip(u"Экспорт текущего платежного документа в OO / Libre Writer по шаблону plat01.doc"_s);
    menu.addSeparator();
}

void PlatListWindow::writeToOffice(OfficeSuite suite)
{
    if (!hasCurrentOrder() || !mServices.officeOutput)
        return;
    mServices.officeOutput(currentRecord()->integer(PLA::NUMBER), suite);
}

void PlatListWindow::printPeriod()
{
    const auto current = currentRecord();
    if (!current || !mServices.print)
        return;
    mServices.print(current->integer(PLA::NUMBER), mQuery->period);
}

void PlatListWindow::computeTotal(OrderTotal which)
{
    // Only one total runs at a time; a second request while one runs is ignored.
    if (mTotalJob)
        return;
    // Remembers the tab the total was started on, so the sum lands in that tab's slot even if the
    // user switches tabs meanwhile.
    mTotalTab = currentTab();
    // Only the counterparty and project totals are limited to a group, read from the query; every
    // other kind gets 0.
    const std::int64_t group = which == OrderTotal::Counterparty ? mQuery->counterparty
                               : which == OrderTotal::Project    ? mQuery->project
                                                                 : 0;
    const Period period = mQuery->period;
    // The result is shared with the job's lambda, which fills it on the job's session, and is read
    // in totalFinished().
    auto result = std::make_shared<OrderTotalResult>();
    mTotalResult = result;
    mTotalJob = new BackgroundJob(
        mContext.session.paths(), mContext.box,
        [result, which, period, group](Session &session, MessageBox &, const ProgressReport &, const std::atomic<bool> &cancel) {
            *result = orderTotal(session, which, period, group, cancel);
        },
        this);
    connect(mTotalJob, &BackgroundJob::finished, this, &PlatListWindow::totalFinished);
    mTotalButton->setText(u"Остановить"_s);
    mTotalButton->setToolTip(u"Остановить подсчет итога"_s);
    mTotalJob->start();
}

void PlatListWindow::totalFinished()
{
    // deleteLater rather than delete, since this slot runs from the job's own finished signal.
    mTotalJob->deleteLater();
    mTotalJob = nullptr;
    mTotalButton->setText(u"Итого"_s);
    mTotalButton->setToolTip(QString());
    // An error is reported and a cancelled job keeps the old total; only a completed sum replaces
    // the stored one.
    if (mTotalResult->error)
        mContext.messages.report(mTotalResult->error);
    else if (!mTotalResult->cancelled)
        mTotals[static_cast<std::size_t>(mTotalTab)] = mTotalResult->sum;
    showTotal();
}

void PlatListWindow::showTotal()
{
    const int shown = currentTab();
    // Guards against a tab number past the stored totals.
    if (shown >= static_cast<int>(mTotals.size()))
        return;
    mTotal->setText(DisplayPicture(kTotalPicture).format(mTotals[static_cast<std::size_t>(shown)]).trimmed());
}

void PlatListWindow::keyPressEvent(QKeyEvent *event)
{
    // F10 prints only when a print service exists and F11 marks the posting; any modifier or other
    // key goes to the base list.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && mServices.print) {
        printCurrent();
        return;
    }
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        markPassage();
        return;
    }
    ListWindow::keyPressEvent(event);
}

} // namespace kovrida
