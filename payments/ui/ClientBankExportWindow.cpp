#include "payments/ui/ClientBankExportWindow.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/RecordMessages.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/HelpViewer.h"
#include "framework/ui/JobProgress.h"
#include "framework/ui/ListPicking.h"
#include "framework/ui/ListWindow.h"
#include "framework/ui/MarkerCellDelegate.h"
#include "framework/ui/RecordListModel.h"
#include "output/DateTexts.h"
#include "output/ui/PeriodFields.h"
#include "payments/exchange/ExportSearch.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/ui/ClientBankExportSettingsPage.h"
#include "payments/ui/PlatForm.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCaption = u"Выгрузка платёжек в клиент-банк"_s;
// The rows in the order they were found, which is the order of their dates (the search walks the orders
// by date). DRE:BY_DATE gives the same order, but its blank text component would show a locator that
// finds nothing.
constexpr const char *kRowOrder = "BYID";
const QString kHelpTopic = u"BrowseCBExport.htm"_s;
const QString kNoRecordAccess = u" Нет доступа к записи !"_s;
constexpr int kMarkColumn = 0;
constexpr int kMarkerColumn = 1;
constexpr QSize kWindowSize(900, 560);

std::vector<ListColumn> exportColumns()
{
    const auto checkFailed = [](const Record &row) { return row.integer(DRE::ACTION) != 0 ? u"!"_s : QString(); };
    const auto none = [](const Record &) { return QString(); };
    const auto weekday = [](const Record &row) {
        return weekdayText(static_cast<DayNumber>(row.integer(DRE::DATE)), WeekdayText::Short);
    };
    return {
        {QString(), {}, u"@s1"_s, 34, checkFailed},
        {QString(), {}, u"@s1"_s, 18, none},
        {u"Дата"_s, DRE::DATE, u"@d6.b"_s, 80},
        {u"Дн"_s, {}, u"@s2"_s, 28, weekday},
        {u"№"_s, DRE::COUNT, u"@n_9"_s, 60},
        {u"Сумма"_s, DRE::SUMMA, u"@n-17.2b"_s, 110},
        {u"Стс"_s, DRE::OPER, u"@n3b"_s, 34},
        {u"Оч."_s, DRE::ZAKAZ, u"@n_2b"_s, 30},
        {u"Контрагент"_s, DRE::NCLIENT, u"@s120"_s, 200},
        {u"Предприятие"_s, DRE::NENT, u"@s120"_s, 160},
        {u"Проект"_s, DRE::VID, u"@s80"_s, 100, [](const Record &row) { return row.text(DRE::NVID); }},
        {u"Назначение платежа"_s, DRE::REMARK, u"@s120"_s, 300},
    };
}

ListDescription exportList()
{
    return {&tableDef("DRequest"), kCaption, {}, u"Платёжки периода, не проведённые банком"_s, kHelpTopic, exportColumns(),
            {{u" Найденные платёжки"_s, kRowOrder}}};
}

// The item of the list's menu that mirrors a button: its text, and the key its tip names ("[Ctrl+A]").
QString menuText(const QPushButton &button)
{
    const QString tip = button.toolTip();
    const qsizetype key = tip.lastIndexOf(u'[');
    if (key < 0 || !tip.endsWith(u']'))
        return button.text();
    return button.text() + u'\t' + tip.sliced(key + 1, tip.size() - key - 2);
}

std::set<std::int64_t> rowIds(const std::vector<Record> &rows)
{
    std::set<std::int64_t> ids;
    for (const Record &row : rows)
        ids.insert(row.integer(DRE::ID));
    return ids;
}

} // namespace

ClientBankExportWindow::ClientBankExportWindow(WindowContext context, ClientBankExportServices services,
                                               std::function<void(std::int64_t)> printOrder, QWidget *parent)
    : QDialog(parent), mContext(context), mServices(std::move(services)), mPrintOrder(std::move(printOrder)),
      mRows(std::make_unique<Table>(context.session, tableDef("DRequest")))
{
    setObjectName(u"Browse_CBExport"_s);
    setWindowTitle(kCaption);
    resize(kWindowSize);
    mTabs = new QTabWidget(this);
    mTabs->setObjectName(u"tabs"_s);
    mSettings = new ClientBankExportSettingsPage(context.session.paths().dataFolder, variantAccounts(context.session),
                                                 context.box, mServices.lookups.chooseColour, mTabs);
    mSettings->setObjectName(u"settings"_s);
    mTabs->addTab(createOperationTab(), u" &1. Операция"_s);
    mTabs->addTab(mSettings, u" &2. Настройка"_s);
    mClose = new QPushButton(u" Закрыть"_s, this);
    mClose->setObjectName(u"close"_s);
    mClose->setAutoDefault(false);
    connect(mClose, &QPushButton::clicked, this, &ClientBankExportWindow::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    layout->addWidget(mClose, 0, Qt::AlignRight);
    installHelp(this, kHelpTopic);
}

ClientBankExportWindow::~ClientBankExportWindow() = default;

QWidget *ClientBankExportWindow::createOperationTab()
{
    auto *page = new QWidget(mTabs);
    page->setObjectName(u"operation"_s);
    const DateDialogContext dates = mServices.settings.dates.tellingThrough(mContext.box);
    mPeriod = new PeriodFields(exportPeriod(mSettings->settings(), dates.today), dates, page);
    mPeriod->setObjectName(u"period"_s);
    mList = new ListWindow(mContext, exportList(), ListMode::View, page);
    mList->setObjectName(u"list"_s);
    mList->setWindowFlags(Qt::Widget); // a part of this window, not one of its own
    mList->keepFormat(u"BrwCBExport"_s);
    mList->button(ListButton::Close)->hide();
    connect(mList, &QDialog::rejected, this, &ClientBankExportWindow::reject); // Esc in the list
    mPicking = new ListPicking(*mList, mContext.box, kMarkColumn);
    mList->view()->setItemDelegateForColumn(kMarkerColumn,
                                            new MarkerCellDelegate(mList->model(), DRE::COLOR, mList->view()));
    mList->view()->installEventFilter(this); // after the picking's, so that Ctrl+A reaches this window first
    connect(mList->view(), &QAbstractItemView::doubleClicked, this, &ClientBankExportWindow::viewOrder);
    connect(mPicking, &ListPicking::countChanged, this, &ClientBankExportWindow::showState);
    mStatus = new QLabel(page);
    mStatus->setObjectName(u"status"_s);
    mProgress = new QProgressBar(page);
    mProgress->setObjectName(u"progress"_s);
    mProgress->hide();
    auto *layout = new QVBoxLayout(page);
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(mPeriod);
    periodRow->addStretch();
    layout->addLayout(periodRow);
    layout->addWidget(mList, 1);
    layout->addWidget(mStatus);
    layout->addWidget(mProgress);
    layout->addWidget(createButtons());
    buildMenu();
    return page;
}

QPushButton *ClientBankExportWindow::addButton(const QString &name, const QString &text, const QString &tip,
                                               void (ClientBankExportWindow::*act)())
{
    auto *button = new QPushButton(text, mList->parentWidget());
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false); // Enter belongs to the list
    connect(button, &QPushButton::clicked, this, act);
    return button;
}

QWidget *ClientBankExportWindow::createButtons()
{
    using W = ClientBankExportWindow;
    mFind = addButton(u"find"_s, u" Запрос"_s, u"Найти платёжки периода, не проведённые банком"_s, &W::find);
    mExport = addButton(u"export"_s, u" Экспорт"_s, u"Записать выбранные платёжки в файл обмена"_s, &W::exportOrders);
    mClear = addButton(u"clear"_s, u" Удалить"_s, u"Очистить список"_s, &W::clearList);
    mPrint = addButton(u"print"_s, u" Платёжка"_s, u"Печать текущего платёжного документа"_s, &W::printOrder);
    mRowButtons = {mPrint,
                   addButton(u"view"_s, u" Платёжка"_s, u"Просмотр текущего платёжного документа"_s, &W::viewOrder),
                   addButton(u"viewPayee"_s, u" Контрагент"_s, u"Карточка получателя"_s, &W::viewPayee),
                   addButton(u"pickAll"_s, u" Все выбрать"_s, u"Выбрать все платёжки [Ctrl+A]"_s, &W::pickAll),
                   addButton(u"unpickAll"_s, u" Все отменить"_s, u"Отменить выбор всех платёжек [Ctrl+D]"_s, &W::unpickAll),
                   addButton(u"invert"_s, u" Ивертировать"_s, u"Инвертировать выбор [Ctrl+I]"_s, &W::invertPicks)};
    auto *row = new QWidget(mList->parentWidget());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {mFind, mExport, mClear})
        layout->addWidget(button);
    layout->addSpacing(12);
    for (QPushButton *button : mRowButtons)
        layout->addWidget(button);
    layout->addStretch();
    return row;
}

void ClientBankExportWindow::buildMenu()
{
    mList->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mList->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        for (QPushButton *button : {mFind, mExport, mClear})
            menu.addAction(menuText(*button), button, &QPushButton::click)->setEnabled(button->isEnabled());
        menu.addSeparator();
        for (QPushButton *button : mRowButtons)
            menu.addAction(menuText(*button), button, &QPushButton::click)->setEnabled(button->isEnabled());
        menu.exec(mList->view()->viewport()->mapToGlobal(at));
    });
}

bool ClientBankExportWindow::start()
{
    if (!mRows->open()) {
        mContext.messages.report(mRows->error());
        return false;
    }
    if (!mList->start())
        return false;
    showState();
    return true;
}

bool ClientBankExportWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mList->view() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (listKey(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ClientBankExportWindow::listKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    void (ClientBankExportWindow::*act)() = nullptr;
    if (key == Qt::Key_A)
        act = &ClientBankExportWindow::pickAll;
    else if (key == Qt::Key_D)
        act = &ClientBankExportWindow::unpickAll;
    else if (key == Qt::Key_I)
        act = &ClientBankExportWindow::invertPicks;
    else
        return false;
    (this->*act)();
    return true;
}

bool ClientBankExportWindow::hasRows()
{
    if (mRowCount > 0)
        return true;
    tell(u" В текущем списке нет документов !"_s, MessageIcon::Information);
    return false;
}

void ClientBankExportWindow::tell(const QString &text, MessageIcon icon)
{
    mContext.box.show(noticeRequest(text, icon));
}

void ClientBankExportWindow::fail(const QString &text)
{
    MessageBoxRequest request = noticeRequest(text, MessageIcon::Warning);
    request.title = u"Ошибка"_s;
    mContext.box.show(request);
}

std::vector<Record> ClientBankExportWindow::rows()
{
    std::vector<Record> found;
    mRows->set(mRows->key(kRowOrder));
    while (mRows->next())
        found.push_back(mRows->record());
    return found;
}

void ClientBankExportWindow::deleteRows()
{
    // One transaction for all: each write of its own would wait for the data files to be written.
    mContext.session.transaction([this] {
        mRows->set(mRows->key(kRowOrder));
        while (mRows->next())
            mRows->erase();
        return true;
    });
    mRowCount = 0;
    mPicking->setPicked({});
}

void ClientBankExportWindow::find()
{
    if (mJob)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mStatus->clear();
    deleteRows();
    const ClientBankSettings settings = mSettings->settings();
    std::vector<Record> passed;
    const auto ask = [this](const Record &, const QString &question) { return askToGoOn(question); };
    const StoreError error = findExportOrders(
        mContext.session, {mPeriod->period(), settings.checkRequisites, mServices.settings.taxes},
        {*mServices.banks, *mServices.budgetCodes, ask}, [&](const Record &row) {
            if (addRow(row) && row.integer(DRE::ACTION) == 0)
                passed.push_back(mRows->record());
            return true;
        });
    QApplication::restoreOverrideCursor();
    if (error)
        mContext.messages.report(error);
    mPicking->setPicked(std::move(passed));
    showRows();
    if (mRowCount == 0)
        mStatus->setText(u"Нет документов по запросу"_s);
    mList->view()->setFocus();
}

bool ClientBankExportWindow::askToGoOn(const QString &question)
{
    QApplication::restoreOverrideCursor();
    const bool goOn = mContext.box.show(questionRequest(question)) == 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return goOn;
}

bool ClientBankExportWindow::addRow(const Record &row)
{
    mRows->record() = row;
    mRows->record().setInteger(DRE::ID, mRowCount + 1); // numbered here: addNumbered() would lock the data files
    if (!mRows->add())
        return false;
    ++mRowCount;
    return true;
}

void ClientBankExportWindow::showRows()
{
    mList->setCurrentTab(0); // reads the list again from its first row
    showState();
}

void ClientBankExportWindow::showState()
{
    const int picked = mPicking->count();
    setWindowTitle(picked > 0 ? kCaption + u" ( выбрано: %1 из %2 )"_s.arg(picked).arg(mRowCount) : kCaption);
    const bool idle = !mJob;
    mExport->setEnabled(idle && picked > 0 && mRowCount > 0);
    mFind->setEnabled(idle);
    mClear->setEnabled(idle);
    for (QPushButton *button : mRowButtons)
        button->setEnabled(idle && mRowCount > 0);
    mPrint->setEnabled(idle && mRowCount > 0 && mPrintOrder);
}

void ClientBankExportWindow::clearList()
{
    MessageBoxRequest question = questionRequest(u" Очистить список найденных для выгрузки платёжек ?"_s);
    question.defaultButton = 1;
    if (mContext.box.show(question) != 0)
        return;
    deleteRows();
    showRows();
}

std::optional<Record> ClientBankExportWindow::currentRow()
{
    if (!hasRows())
        return std::nullopt;
    return mList->currentRecord();
}

void ClientBankExportWindow::printOrder()
{
    const auto row = currentRow();
    if (!row || !mPrintOrder)
        return;
    if (row->integer(DRE::NUMBER) == 0) {
        tell(kNoRecordAccess, MessageIcon::Information);
        return;
    }
    mPrintOrder(row->integer(DRE::NUMBER));
}

void ClientBankExportWindow::viewOrder()
{
    const auto row = currentRow();
    if (!row)
        return;
    if (row->integer(DRE::NUMBER) == 0) {
        tell(kNoRecordAccess, MessageIcon::Information);
        return;
    }
    Table plat(mContext.session, tableDef("Plat"));
    plat.record().setInteger(PLA::NUMBER, row->integer(DRE::NUMBER));
    if (!plat.open() || !plat.get(plat.key("KEY_1"))) {
        tell(u" Нет доступа к карточке платёжки !"_s, MessageIcon::Information);
        return;
    }
    runPlatForm(mContext, plat, FormRequest::View, mServices.settings, mServices.lookups, this);
}

void ClientBankExportWindow::viewPayee()
{
    const auto row = currentRow();
    if (!row)
        return;
    const std::int64_t payee = row->integer(DRE::POTREB);
    if (payee == 0) {
        tell(kNoRecordAccess, MessageIcon::Information);
        return;
    }
    if (!OrderLookups(mContext.session).counterparty(payee)) {
        tell(u" Нет доступа к карточке контрагента !"_s, MessageIcon::Information);
        return;
    }
    if (mServices.lookups.viewCounterparty)
        mServices.lookups.viewCounterparty(this, payee);
}

void ClientBankExportWindow::pickAll()
{
    if (!hasRows())
        return;
    std::vector<Record> picked = mPicking->picked();
    const std::set<std::int64_t> already = rowIds(picked);
    for (Record &row : rows()) {
        if (!already.contains(row.integer(DRE::ID)))
            picked.push_back(std::move(row));
    }
    mPicking->setPicked(std::move(picked));
}

void ClientBankExportWindow::unpickAll()
{
    if (hasRows())
        mPicking->setPicked({});
}

void ClientBankExportWindow::invertPicks()
{
    if (!hasRows())
        return;
    const std::set<std::int64_t> picked = rowIds(mPicking->picked());
    std::vector<Record> inverted;
    for (Record &row : rows()) {
        if (!picked.contains(row.integer(DRE::ID)))
            inverted.push_back(std::move(row));
    }
    mPicking->setPicked(std::move(inverted));
}

void ClientBankExportWindow::exportOrders()
{
    if (mJob || mPicking->count() == 0)
        return;
    const ClientBankSettings settings = mSettings->settings();
    ClientBankExport request {mPeriod->period(), mServices.settings.dates.today, mServices.timeOfDay(),
                              mServices.settings.taxes, std::nullopt, settings.formats};
    if (settings.markExported)
        request.marker = settings.marker;
    auto outcome = std::make_shared<ExportOutcome>();
    mJob = new BackgroundJob(
        mContext.session.paths(), mContext.box,
        [outcome, orders = pickedOrders(), request, fileName = settings.fileName](
            Session &session, MessageBox &, const ProgressReport &progress, const std::atomic<bool> &cancel) {
            const auto total = static_cast<std::int64_t>(orders.size());
            std::int64_t done = 0;
            *outcome = exportToClientBank(session, fileName, orders, request, [&] {
                progress(done++, total);
                return !cancel;
            });
        },
        this);
    connect(mJob, &BackgroundJob::finished, this, [this, outcome, marker = request.marker] {
        mJob->deleteLater();
        mJob = nullptr;
        if (marker)
            markRows(outcome->markedOrders, *marker);
        finishExport(*outcome);
    });
    mProgress->setValue(0);
    mProgress->show();
    startProgress(*mJob, mProgress, {mPeriod, mSettings, mList}, mClose);
    showState();
    mJob->start();
}

std::vector<std::int64_t> ClientBankExportWindow::pickedOrders()
{
    const std::set<std::int64_t> picked = rowIds(mPicking->picked());
    std::vector<std::int64_t> orders;
    for (const Record &row : rows()) {
        if (picked.contains(row.integer(DRE::ID)))
            orders.push_back(row.integer(DRE::NUMBER));
    }
    return orders;
}

void ClientBankExportWindow::markRows(const std::vector<std::int64_t> &orders, int marker)
{
    const std::set<std::int64_t> marked(orders.begin(), orders.end());
    mContext.session.transaction([&] {
        mRows->set(mRows->key(kRowOrder));
        while (mRows->next()) {
            if (marked.contains(mRows->record().integer(DRE::NUMBER)) && mRows->record().integer(DRE::COLOR) != marker) {
                mRows->record().setInteger(DRE::COLOR, marker);
                mRows->put();
            }
        }
        return true;
    });
}

void ClientBankExportWindow::finishExport(const ExportOutcome &outcome)
{
    for (QWidget *input : std::initializer_list<QWidget *> {mPeriod, mSettings, mList})
        input->setEnabled(true);
    mClose->setText(u" Закрыть"_s);
    mProgress->hide();
    showState();
    mList->refresh();
    mList->view()->setFocus();
    if (outcome.failure == ExportFailure::Cancelled) {
        mStatus->setText(u"Выгрузка отменена, файл обмена не изменён"_s);
        return;
    }
    if (outcome.failure != ExportFailure::None) {
        fail(exportFailureMessage(outcome));
        return;
    }
    mStatus->clear();
    if (mRowCount > 0)
        tell(exportDoneMessage(outcome.written), MessageIcon::Information);
}

void ClientBankExportWindow::reject()
{
    if (mJob) {
        mJob->cancel();
        mList->show(); // Esc in the list hid it
        return;
    }
    QDialog::reject();
}

} // namespace kovrida
