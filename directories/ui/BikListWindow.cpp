#include "directories/ui/BikListWindow.h"

#include "directories/bik/BikImportData.h"
#include "directories/ui/BikImportCommands.h"
#include "framework/ui/RecordIconDelegate.h"
#include "payments/RequisiteChecks.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

namespace kovrida {

namespace {

constexpr int kBikColumn = 0;
constexpr int kBikWidth = 100;
constexpr int kAccountWidth = 170;
constexpr int kNameWidth = 330;
constexpr int kTownWidth = 150;
const QString kEntryStyle = QStringLiteral("QLineEdit:focus { background: rgb(224, 255, 224); }");

ListDescription bikListDescription(const std::shared_ptr<std::int64_t> &town)
{
    ListDescription description;
    description.table = &tableDef("BIKCode");
    description.caption = QStringLiteral("Банковские идентификационные коды (БИК)");
    description.selectCaption = QStringLiteral("Выбор банка из справочника БИК");
    description.title = QStringLiteral("Список банков");
    description.helpTopic = QStringLiteral("BrowseBIK.htm");
    description.columns = {
        {QStringLiteral("БИК"), BIK::NEWNUM, QStringLiteral("@s9"), kBikWidth},
        {QStringLiteral("Кор/счет"), BIK::KSNP, QStringLiteral("@s20"), kAccountWidth},
        {QStringLiteral("Наименование банка"), BIK::NAMEP, QStringLiteral("@s120"), kNameWidth},
        {QStringLiteral("Город"), BIK::TELEF, QStringLiteral("@s25"), kTownWidth},
    };
    const auto setTown = [town](Record &bank) { bank.setInteger(BIK::TOWN, *town); };
    description.tabs = {
        {QStringLiteral(" &1. По БИК"), "BY_BIK"},
        {QStringLiteral(" &2. По кор/счету"), "BY_KS"},
        {QStringLiteral(" &3. По банку"), "BY_NAME"},
        {QStringLiteral(" &4. По городу"), "BY_TOWN", {1, setTown, setTown}},
        {QStringLiteral(" &5. По виду"), "BY_BIK"},
    };
    return description;
}

// A bank of the directory always has its BIK.
std::optional<QString> checkBankBik(const Record &bank)
{
    if (bank.text(BIK::NEWNUM).trimmed().isEmpty())
        return QStringLiteral("БИК должен быть 9-значным");
    return CheckBIK(bank.text(BIK::NEWNUM));
}

std::optional<QString> checkBankAccount(const Record &bank)
{
    return CheckCorrAccount(bank.text(BIK::KSNP), bank.text(BIK::NEWNUM));
}

InPlaceEditing bikEditing()
{
    return {{{0, BIK::NEWNUM, QStringLiteral("@s9"), checkBankBik},
             {2, BIK::NAMEP, QStringLiteral("@s120")},
             {3, BIK::TELEF, QStringLiteral("@s25")},
             {1, BIK::KSNP, QStringLiteral("@s20"), checkBankAccount}},
            false};
}

} // namespace

BikListWindow::BikListWindow(WindowContext context, ListMode mode, QWidget *parent)
    : BikListWindow(context, mode, parent, std::make_shared<std::int64_t>(0))
{
}

BikListWindow::BikListWindow(WindowContext context, ListMode mode, QWidget *parent, std::shared_ptr<std::int64_t> town)
    : InPlaceListWindow(context, bikListDescription(town), bikEditing(), mode, parent), mTown(std::move(town)),
      mImports(new BikImportCommands(context.session.paths(), context.box, this))
{
    setColumnIcon(kBikColumn, cancelIcon(), [](const Record &bank) { return bank.integer(BIK::PZN) == kExcludedBankKind; });
    keepFormat(QStringLiteral("Brw_BIK"));

    mVersion = new QLabel(this);
    mVersion->setObjectName(QStringLiteral("version"));
    addAtTop(mVersion);

    auto *filters = new QWidget(this);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    mSearchLabel = new QLabel(QStringLiteral("Строка для поиска:"), filters);
    mSearch = new QLineEdit(filters);
    mSearch->setObjectName(QStringLiteral("search"));
    mSearch->setStyleSheet(kEntryStyle);
    mSearchLabel->setBuddy(mSearch);
    mTownLabel = new QLabel(QStringLiteral("Город:"), filters);
    mTowns = new QComboBox(filters);
    mTowns->setObjectName(QStringLiteral("towns"));
    mTowns->setToolTip(QStringLiteral("Наименование"));
    mTownLabel->setBuddy(mTowns);
    for (QWidget *widget : std::initializer_list<QWidget *>{mSearchLabel, mSearch, mTownLabel, mTowns})
        row->addWidget(widget);
    addAboveRows(filters);

    QPushButton *internet = addButton(QStringLiteral(" Загрузить из Internet"),
                                      QStringLiteral("Загрузить справочники БИК и КБК с сервера программы"));
    QPushButton *file = addButton(QStringLiteral(" Загрузить из файла"), QStringLiteral("Загрузить справочники БИК и КБК из файла"));
    connect(internet, &QPushButton::clicked, mImports, &BikImportCommands::importFromInternet);
    connect(file, &QPushButton::clicked, mImports, &BikImportCommands::importFromFile);
    connect(mImports, &BikImportCommands::imported, this, &BikListWindow::afterImport);
    mSearch->installEventFilter(this);
    connect(mTowns, &QComboBox::currentIndexChanged, this, [this] {
        *mTown = mTowns->currentData().toLongLong();
        if (currentTab() == ByTown)
            setCurrentTab(ByTown);
    });
    connect(findChild<QTabBar *>(), &QTabBar::currentChanged, this, &BikListWindow::afterTabChange);
}

BikListWindow::~BikListWindow() = default;

bool BikListWindow::start()
{
    if (!InPlaceListWindow::start())
        return false;
    showVersion();
    readTowns();
    afterTabChange(currentTab());
    return true;
}

void BikListWindow::readTowns()
{
    const QSignalBlocker blocker(mTowns);
    mTowns->clear();
    Table towns(context().session, tableDef("BIKTown"));
    if (towns.open()) {
        towns.set(towns.key("BY_NAME"));
        while (towns.next())
            mTowns->addItem(towns.record().text(BTO::NAME), QVariant::fromValue(towns.record().integer(BTO::NUMBER)));
    }
    const int shown = mTowns->findData(QVariant::fromValue(*mTown));
    mTowns->setCurrentIndex(shown >= 0 ? shown : 0);
    *mTown = mTowns->currentData().toLongLong();
}

// The version is that of the first bank in the order the import wrote them.
void BikListWindow::showVersion()
{
    Table banks(context().session, tableDef("BIKCode"));
    DayNumber version = kNoDate;
    if (banks.open()) {
        banks.set();
        if (banks.next())
            version = static_cast<DayNumber>(banks.record().integer(BIK::DT_IZM));
    }
    if (version != kNoDate)
        mVersion->setText(QStringLiteral("Версия справочника БИК от ") + formatDate(version) + QStringLiteral(" г."));
    else
        mVersion->setText(QStringLiteral("Справочник БИК пуст. Получите его с сайта программы кнопкой "
                                         "\u00ab Загрузить из Internet\u00bb или из файла bank.kvd кнопкой "
                                         "\u00ab Загрузить из файла\u00bb."));
}

void BikListWindow::afterTabChange(int tab)
{
    const bool searching = tab == ByBik || tab == ByAccount || tab == ByKind;
    mSearchLabel->setVisible(searching);
    mSearch->setVisible(searching);
    mSearch->clear();
    mTownLabel->setVisible(tab == ByTown);
    mTowns->setVisible(tab == ByTown);
}

// Enter in the search entry finds the row and passes on to the list, as Tab would. The key stops
// there: left to the window, it would find the list focused and open the editors of the row found.
bool BikListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return InPlaceListWindow::eventFilter(watched, event);
}

void BikListWindow::search()
{
    Record values(table().def());
    values.setText(currentTab() == ByAccount ? BIK::KSNP : BIK::NEWNUM, mSearch->text().trimmed());
    locate(values);
    view()->setFocus();
}

void BikListWindow::afterImport()
{
    showVersion();
    readTowns();
    setCurrentTab(currentTab());
}

} // namespace kovrida
