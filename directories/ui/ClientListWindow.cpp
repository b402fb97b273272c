#include "directories/ui/ClientListWindow.h"

#include "directories/CounterpartySearch.h"
#include "directories/ui/ClientForm.h"
#include "directories/ui/RequisiteCellDelegate.h"
#include "framework/ui/ListBars.h"
#include "framework/ui/NumberedChoice.h"
#include "framework/ui/RecordListModel.h"
#include "framework/ui/SearchField.h"
#include "framework/ui/UpperCaseTyping.h"
#include "payments/CounterpartyKinds.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace kovrida {

namespace {

constexpr int kSearchLength = 19;
enum Column { Marker, FullName, ShortName, Person, Inn, Kpp, Account, CorrAccount, Bik, Bank, Kind, Reminder };
enum Tab { AllTab, KindTab, EnterpriseTab, WorkingTab, BlackListTab };

KeyRange flagRange(Field field, std::int64_t value)
{
    const auto set = [field, value](Record &record) { record.setInteger(field, value); };
    return {1, set, set};
}

} // namespace

struct ClientListWindow::State {
    ClientForm::TaxServiceCheck checkAtTaxService;
    QString search;
    std::int64_t kind = 0;
    std::map<std::int64_t, QString> kindNames;
};

CounterpartyMode counterpartyMode(const QString &argument)
{
    if (argument == u"1")
        return CounterpartyMode::Enterprise;
    if (argument == u"2")
        return CounterpartyMode::Counterparty;
    return CounterpartyMode::Directory;
}

namespace {

std::vector<ListColumn> clientColumns(const std::shared_ptr<const std::map<std::int64_t, QString>> &kinds)
{
    const auto none = [](const Record &) { return QString(); };
    const auto person = [](const Record &record) { return record.integer(CLI::FIZIK) == 1 ? QStringLiteral("Ф") : QString(); };
    const auto kind = [kinds](const Record &record) {
        const auto found = kinds->find(record.integer(CLI::CVID));
        return found == kinds->end() ? QString() : found->second;
    };
    return {
        {QString(), {}, QStringLiteral("@s1"), 20, none},
        {QStringLiteral("Полное наименование"), CLI::PAY_1, QStringLiteral("@s250"), 300},
        {QStringLiteral("Кратко"), CLI::NAME, QStringLiteral("@s20"), 110},
        {QStringLiteral("В"), {}, QStringLiteral("@s1"), 24, person},
        {QStringLiteral("ИНН"), CLI::INN, QStringLiteral("@s15"), 120},
        {QStringLiteral("КПП"), CLI::KPP, QStringLiteral("@s30"), 90},
        {QStringLiteral("Расчетный счет"), CLI::COUNT1, QStringLiteral("@s20"), 170},
        {QStringLiteral("Корр. счет"), CLI::COUNT2, QStringLiteral("@s20"), 170},
        {QStringLiteral("БИК"), CLI::BIK1, QStringLiteral("@s10"), 80},
        {QStringLiteral("Банк"), CLI::BANK1, QStringLiteral("@s100"), 220},
        {QStringLiteral("Вид"), {}, QStringLiteral("@s40"), 120, kind},
        {QStringLiteral("Сообщение при выборе"), CLI::MESSAGEX, QStringLiteral("@s60"), 200},
    };
}

} // namespace

ClientListWindow::ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent,
                                   CounterpartyListReports reports)
    : ClientListWindow(context, mode, parent, std::make_shared<State>(State{.checkAtTaxService = reports.checkAtTaxService}))
{
    addReportButtons(reports);
    updateRowButtons();
}

ClientListWindow::ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent, std::shared_ptr<State> state)
    : ListWindow(context,
                 [&] {
                     const auto searched = [state](const Record &record) { return matchesCounterpartySearch(record, state->search); };
                     const auto ofKind = [state](Record &record) { record.setInteger(CLI::CVID, state->kind); };
                     const auto names = std::shared_ptr<const std::map<std::int64_t, QString>>(state, &state->kindNames);
                     return ListDescription{
                         &tableDef("Clients"),
                         QStringLiteral("Контрагенты"),
                         mode == CounterpartyMode::Enterprise ? QStringLiteral("Выбор предприятия") : QStringLiteral("Выбор контрагента"),
                         QStringLiteral("Список контрагентов"),
                         QStringLiteral("BrowseClient.htm"),
                         clientColumns(names),
                         {
                             {QStringLiteral("&1. Все"), "BY_NAME", {}, searched},
                             {QStringLiteral("&2. По виду"), "BY_VID", {1, ofKind, ofKind}, searched},
                             {QStringLiteral("&3. Предприятия"), "BY_HOME", flagRange(CLI::HOME, 1), searched},
                             {QStringLiteral("&4. Рабочий список"), "BY_BLACKLIST", flagRange(CLI::BLACKLIS, 0), searched},
                             {QStringLiteral("&5. Черный список"), "BY_BLACKLIST", flagRange(CLI::BLACKLIS, 1), searched},
                         },
                         [state](WindowContext formContext, FormRequest request, QWidget *formParent) -> FormWindow * {
                             return new ClientForm(formContext, request, formParent, state->checkAtTaxService);
                         },
                     };
                 }(),
                 mode == CounterpartyMode::Directory ? ListMode::Browse : ListMode::Select, parent),
      mMode(mode), mState(std::move(state))
{
    keepFormat(QStringLiteral("BrwClient"));
    view()->setItemDelegate(new RequisiteCellDelegate(
        {{Inn, Requisite::Inn}, {Kpp, Requisite::Kpp}, {Account, Requisite::Account}, {CorrAccount, Requisite::CorrAccount}},
        Marker, Inn, this));
    buildBar(context);
    mCopy = new QPushButton(QStringLiteral(" Копия"), this);
    mCopy->setObjectName(QStringLiteral("copy"));
    mCopy->setToolTip(QStringLiteral("Сделать копию карточки контрагента"));
    addButton(mCopy);
    mRowButtons.push_back(mCopy);
    connect(mCopy, &QPushButton::clicked, this, &ClientListWindow::copyRecord);
    connect(&model(), &QAbstractItemModel::modelReset, this, &ClientListWindow::updateRowButtons);
    connect(&model(), &QAbstractItemModel::rowsInserted, this, &ClientListWindow::updateRowButtons);
    connect(&model(), &QAbstractItemModel::rowsRemoved, this, &ClientListWindow::updateRowButtons);

    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, [this, mode](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral(" Добавить\tIns"), this, [this] { insertRecord(); });
        menu.addAction(QStringLiteral(" Изменить\tCtrl+Enter"), this, &ListWindow::changeRecord);
        menu.addAction(QStringLiteral(" Удалить\tDel"), this, &ListWindow::deleteRecord);
        if (mode != CounterpartyMode::Directory)
            menu.addAction(QStringLiteral(" Выбрать\tEnter"), this, &ListWindow::selectRecord);
        menu.exec(view()->viewport()->mapToGlobal(at));
    });
}

ClientListWindow::~ClientListWindow() = default;

bool ClientListWindow::start()
{
    if (!ListWindow::start())
        return false;
    if (mMode == CounterpartyMode::Enterprise)
        setCurrentTab(EnterpriseTab);
    else if (mMode == CounterpartyMode::Counterparty)
        setCurrentTab(WorkingTab);
    return true;
}

void ClientListWindow::buildBar(WindowContext context)
{
    mSearch = new SearchField(kSearchLength, QStringLiteral("Введите строку для поиска и нажмите клавишу ENTER [CTRL + F]"), this, this);
    typeInUpperCase(mSearch);
    connect(mSearch, &SearchField::searchEntered, this, &ClientListWindow::search);
    connect(mSearch, &SearchField::clearRequested, this, [this] {
        mSearch->clear();
        search(QString());
    });

    const std::vector<NumberedName> kinds = counterpartyKinds(context.session);
    for (const NumberedName &kind : kinds)
        mState->kindNames[kind.number] = kind.name;
    mKind = new NumberedChoice(kinds, this);
    mKind->setToolTip(QStringLiteral("Наименование"));
    mState->kind = mKind->number();
    connect(mKind, &NumberedChoice::changed, this, [this](std::int64_t kind) {
        mState->kind = kind;
        if (currentTab() == KindTab)
            setCurrentTab(KindTab);
    });

    addBar(choiceAndSearchBar(QStringLiteral("Вид:"), mKind, mSearch, this));
}

void ClientListWindow::search(const QString &text)
{
    mState->search = text;
    setCurrentTab(currentTab()); // reads the tab again and moves the focus to the list
}

void ClientListWindow::copyRecord()
{
    const auto current = currentRecord();
    if (!current)
        return;
    insertRecord([copy = *current](Record &record) { record = copy; });
}

void ClientListWindow::addReportButtons(const CounterpartyListReports &reports)
{
    const auto add = [this](const char *name, const QString &text, const QString &tip, auto action) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        addButton(button);
        mRowButtons.push_back(button);
        connect(button, &QPushButton::clicked, this, action);
    };
    if (reports.checkAtTaxService)
        add("checkTaxService", QStringLiteral(" Проверить"), QStringLiteral("Проверка реквизитов контрагента на сайте ФНС России"),
            [this, check = reports.checkAtTaxService] {
                if (const auto current = currentRecord())
                    check(*current);
            });
    if (reports.card)
        add("card", QStringLiteral(" Карточка"), QStringLiteral("Печать карточки контрагента"), [this, card = reports.card] {
            if (const auto current = currentRecord())
                card(current->integer(CLI::NOMER));
        });
    if (reports.allCounterparties)
        add("register", QStringLiteral(" Реестр"), QStringLiteral("Печать реестра контрагентов"),
            [this, print = reports.allCounterparties] { print(selection()); });
    if (reports.faultyRequisites)
        add("faultyRequisites", QStringLiteral(" Проверка реквизитов"),
            QStringLiteral("Реестр контрагентов с ошибками в реквизитах"),
            [this, print = reports.faultyRequisites] { print(selection()); });
}

CounterpartySelection ClientListWindow::selection() const
{
    return {currentTab() + 1, mState->kind};
}

void ClientListWindow::updateRowButtons()
{
    for (QPushButton *button : mRowButtons)
        button->setEnabled(model().rows() > 0);
}

} // namespace kovrida
