#include "directories/ui/ClientListWindow.h"

#include "directories/CounterpartySearch.h"
#include "directories/ui/ClientForm.h"
#include "directories/ui/RequisiteCellDelegate.h"
#include "framework/ui/RecordListModel.h"
#include "framework/ui/UpperCaseTyping.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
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

ClientListWindow::ClientListWindow(WindowContext context, CounterpartyMode mode, QWidget *parent)
    : ClientListWindow(context, mode, parent, std::make_shared<State>())
{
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
                         [](WindowContext formContext, FormRequest request, QWidget *formParent) -> FormWindow * {
                             return new ClientForm(formContext, request, formParent);
                         },
                     };
                 }(),
                 mode == CounterpartyMode::Directory ? ListMode::Browse : ListMode::Select, parent),
      mMode(mode), mState(std::move(state))
{
    view()->setItemDelegate(new RequisiteCellDelegate(
        {{Inn, Requisite::Inn}, {Kpp, Requisite::Kpp}, {Account, Requisite::Account}, {CorrAccount, Requisite::CorrAccount}},
        Marker, Inn, this));
    buildBar(context);
    mCopy = new QPushButton(QStringLiteral(" Копия"), this);
    mCopy->setObjectName(QStringLiteral("copy"));
    mCopy->setToolTip(QStringLiteral("Сделать копию карточки контрагента"));
    addButton(mCopy);
    connect(mCopy, &QPushButton::clicked, this, &ClientListWindow::copyRecord);
    connect(&model(), &QAbstractItemModel::modelReset, this, &ClientListWindow::updateCopy);
    connect(&model(), &QAbstractItemModel::rowsInserted, this, &ClientListWindow::updateCopy);
    connect(&model(), &QAbstractItemModel::rowsRemoved, this, &ClientListWindow::updateCopy);
    updateCopy();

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
    auto *bar = new QWidget(this);
    auto *searchLabel = new QLabel(QStringLiteral("Поиск"), bar);
    mSearch = new QLineEdit(bar);
    mSearch->setObjectName(QStringLiteral("search"));
    mSearch->setMaxLength(kSearchLength);
    mSearch->setToolTip(QStringLiteral("Введите строку для поиска и нажмите клавишу ENTER [CTRL + F]"));
    mSearch->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(224, 255, 224); }"));
    mSearch->installEventFilter(this);
    searchLabel->setBuddy(mSearch);
    typeInUpperCase(mSearch);
    auto *clear = new QPushButton(QStringLiteral("X"), bar);
    clear->setToolTip(QStringLiteral("Очистить поле поиска [CTRL + E]"));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, &ClientListWindow::clearSearch);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this), &QShortcut::activated, mSearch,
            qOverload<>(&QWidget::setFocus));
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this), &QShortcut::activated, this, &ClientListWindow::clearSearch);

    auto *kindLabel = new QLabel(QStringLiteral("Вид:"), bar);
    mKind = new QComboBox(bar);
    mKind->setToolTip(QStringLiteral("Наименование"));
    Table kinds(context.session, tableDef("CVid"));
    if (kinds.open()) {
        kinds.set(kinds.key("BY_NAME"));
        while (kinds.next()) {
            const auto number = kinds.record().integer(CVI::NUMBER);
            const QString name = kinds.record().text(CVI::NAME);
            mState->kindNames[number] = name;
            mKind->addItem(name, QVariant::fromValue<qint64>(number));
        }
    }
    mState->kind = mKind->currentData().toLongLong();
    connect(mKind, &QComboBox::currentIndexChanged, this, [this] {
        mState->kind = mKind->currentData().toLongLong();
        if (currentTab() == KindTab)
            setCurrentTab(KindTab);
    });

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kindLabel);
    layout->addWidget(mKind, 1);
    layout->addStretch();
    layout->addWidget(searchLabel);
    layout->addWidget(mSearch, 1);
    layout->addWidget(clear);
    addBar(bar);
}

void ClientListWindow::search()
{
    mState->search = mSearch->text();
    setCurrentTab(currentTab()); // reads the tab again and moves the focus to the list
}

void ClientListWindow::clearSearch()
{
    mSearch->clear();
    search();
}

void ClientListWindow::copyRecord()
{
    const auto current = currentRecord();
    if (!current)
        return;
    insertRecord([copy = *current](Record &record) { record = copy; });
}

void ClientListWindow::updateCopy()
{
    mCopy->setEnabled(model().rows() > 0);
}

bool ClientListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mSearch && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return ListWindow::eventFilter(watched, event);
}

} // namespace kovrida
