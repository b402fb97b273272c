#include "directories/ui/KbkListWindow.h"

#include "directories/KbkDirectory.h"
#include "directories/ui/BikImportCommands.h"
#include "framework/ui/RecordIconDelegate.h"
#include "framework/RecordMessages.h"
#include "payments/RequisiteChecks.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

namespace kovrida {

namespace {

constexpr int kNameColumn = 1;
constexpr int kCodeWidth = 200;
constexpr int kNameWidth = 380;
constexpr int kRemarkWidth = 200;
constexpr int kCodeWidthInSearch = 40; // the code takes its full width, trailing blanks too
constexpr int kSearchLength = 20;
const QString kEntryStyle = QStringLiteral("QLineEdit:focus { background: rgb(224, 255, 224); }");

// The code as its 20 digits in the groups of the budget classification: 3, 1, 2, 5, 2, 4 and 3.
const QString kCodePicture = QStringLiteral("@P### # ## ##### ## #### ###Pb");

bool isMarked(const Record &code)
{
    return code.integer(KBK::MARK) == 1;
}

// A code passes when the search string is found in its code, name and remark written together.
bool passesSearch(const Record &code, const QString &search)
{
    if (search.isEmpty())
        return true;
    const QString text = code.text(KBK::NUMBER).leftJustified(kCodeWidthInSearch) + code.text(KBK::NAME) + code.text(KBK::REMARK);
    return text.toUpper().contains(search);
}

ListDescription kbkListDescription(const std::shared_ptr<KbkListFilter> &filter)
{
    ListDescription description;
    description.table = &tableDef("CodKBK");
    description.caption = QStringLiteral("Коды бюджетной классификации (КБК)");
    description.selectCaption = QStringLiteral("Выбор кода бюджетной классификации (КБК)");
    description.title = QStringLiteral("Список кодов бюджетной классификации");
    description.helpTopic = QStringLiteral("BrowseKBK.htm");
    description.columns = {
        {QStringLiteral("Код"), KBK::NUMBER, kCodePicture, kCodeWidth},
        {QStringLiteral("Наименование"), KBK::NAME, QStringLiteral("@s250"), kNameWidth},
        {QStringLiteral("Примечание"), KBK::REMARK, QStringLiteral("@s80"), kRemarkWidth},
    };
    const RecordFilter search = [filter](const Record &code) { return passesSearch(code, filter->search); };
    const auto marked = [](Record &code) { code.setInteger(KBK::MARK, 1); };
    const auto group = [filter](Record &code) { code.setInteger(KBK::GRUPPA, filter->group); };
    description.tabs = {
        {QStringLiteral(" &1. По коду"), "BYNUMBER", {}, search},
        {QStringLiteral(" &2. Отмеченные"), "BYMARK", {1, marked, marked}, search},
        {QStringLiteral(" &3. По группе"), "BYGRUPPA", {1, group, group}, search},
    };
    return description;
}

// A code of 20 digits, or one the directory already holds (the imports bring short codes too).
InPlaceCheck codeCheck(Session &session)
{
    return [&session](const Record &code) -> std::optional<QString> {
        const QString number = code.text(KBK::NUMBER).trimmed();
        if (number.isEmpty())
            return QStringLiteral("КБК должен быть 20-значным");
        auto problem = CheckKBK(number);
        if (problem && KbkDirectory(session).contains(number))
            return std::nullopt;
        return problem;
    };
}

InPlaceEditing kbkEditing(Session &session)
{
    return {{{0, KBK::NUMBER, QStringLiteral("@s20"), codeCheck(session)},
             {1, KBK::NAME, QStringLiteral("@s120")},
             {2, KBK::REMARK, QStringLiteral("@s80")}}};
}

} // namespace

KbkListWindow::KbkListWindow(WindowContext context, ListMode mode, QWidget *parent)
    : KbkListWindow(context, mode, parent, std::make_shared<KbkListFilter>())
{
}

KbkListWindow::KbkListWindow(WindowContext context, ListMode mode, QWidget *parent, std::shared_ptr<KbkListFilter> filter)
    : InPlaceListWindow(context, kbkListDescription(filter), kbkEditing(context.session), mode, parent), mFilter(std::move(filter)),
      mImports(new BikImportCommands(context.session.paths(), context.box, this))
{
    setColumnIcon(kNameColumn, flagIcon(), isMarked);
    keepFormat(QStringLiteral("BrwKBK"));
    addAboveRows(makeSearchRow());
    addCommands();
    connect(mImports, &BikImportCommands::imported, this, &KbkListWindow::afterImport);
}

KbkListWindow::~KbkListWindow() = default;

QWidget *KbkListWindow::makeSearchRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("По&иск:"), row);
    mSearch = new QLineEdit(row);
    mSearch->setObjectName(QStringLiteral("search"));
    mSearch->setMaxLength(kSearchLength);
    mSearch->setStyleSheet(kEntryStyle);
    mSearch->setToolTip(QStringLiteral("Введите строку для поиска и нажмите клавишу ENTER [CTRL + F]"));
    label->setBuddy(mSearch);
    auto *clear = new QToolButton(row);
    clear->setText(QStringLiteral("X"));
    clear->setToolTip(QStringLiteral("Очистить поле поиска [CTRL + E]"));
    auto *groupLabel = new QLabel(QStringLiteral("Группа:"), row);
    mGroups = new QComboBox(row);
    mGroups->setToolTip(QStringLiteral("Наименование группы"));
    groupLabel->setBuddy(mGroups);
    for (QWidget *widget : std::initializer_list<QWidget *>{label, mSearch, clear, groupLabel, mGroups})
        layout->addWidget(widget);

    connect(mSearch, &QLineEdit::returnPressed, this, &KbkListWindow::applySearch);
    const auto clearSearch = [this] {
        mSearch->clear();
        applySearch();
    };
    connect(clear, &QToolButton::clicked, this, clearSearch);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this), &QShortcut::activated, this, clearSearch);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this), &QShortcut::activated, mSearch,
            [this] { mSearch->setFocus(); });
    connect(mGroups, &QComboBox::currentIndexChanged, this, [this] {
        mFilter->group = mGroups->currentData().toLongLong();
        if (currentTab() == ByGroup)
            setCurrentTab(ByGroup);
    });
    return row;
}

void KbkListWindow::addCommands()
{
    QPushButton *internet = addButton(QStringLiteral(" Загрузить из Internet"),
                                      QStringLiteral("Загрузить справочники БИК и КБК с сервера программы"));
    QPushButton *file = addButton(QStringLiteral(" Загрузить из файла"), QStringLiteral("Загрузить справочники БИК и КБК из файла"));
    connect(internet, &QPushButton::clicked, mImports, &BikImportCommands::importFromInternet);
    connect(file, &QPushButton::clicked, mImports, &BikImportCommands::importFromFile);

    // The popup menu of the list.
    view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *select = new QAction(QStringLiteral(" Выбрать\tEnter"), view());
    connect(select, &QAction::triggered, this, &KbkListWindow::selectRecord);
    auto *mark = new QAction(flagIcon(), QStringLiteral(" Отметить"), view());
    connect(mark, &QAction::triggered, this, &KbkListWindow::toggleMark);
    auto *fromInternet = new QAction(QStringLiteral(" Загрузить из Internet"), view());
    connect(fromInternet, &QAction::triggered, mImports, &BikImportCommands::importFromInternet);
    auto *fromFile = new QAction(QStringLiteral(" Загрузить из файла"), view());
    connect(fromFile, &QAction::triggered, mImports, &BikImportCommands::importFromFile);
    view()->addActions({select, mark, fromInternet, fromFile});

    QPushButton *markButton = addButton(QStringLiteral(" Отметить"), QStringLiteral("Отметить код или снять отметку"));
    markButton->setObjectName(QStringLiteral("mark"));
    markButton->setIcon(flagIcon());
    connect(markButton, &QPushButton::clicked, this, &KbkListWindow::toggleMark);
    enableWithRow(markButton);
}

bool KbkListWindow::start()
{
    if (!InPlaceListWindow::start())
        return false;
    readGroups();
    return true;
}

void KbkListWindow::readGroups()
{
    const QSignalBlocker blocker(mGroups);
    mGroups->clear();
    Table groups(context().session, tableDef("GrKBK"));
    if (groups.open()) {
        groups.set(groups.key("BY_NAME"));
        while (groups.next())
            mGroups->addItem(groups.record().text(GRK::NAME), QVariant::fromValue(groups.record().integer(GRK::NUMBER)));
    }
    const int shown = mGroups->findData(QVariant::fromValue(mFilter->group));
    mGroups->setCurrentIndex(shown >= 0 ? shown : 0);
    mFilter->group = mGroups->currentData().toLongLong();
}

void KbkListWindow::applySearch()
{
    mFilter->search = mSearch->text().toUpper();
    setCurrentTab(currentTab());
}

// The mark is written at once; a failed write leaves the mark on disk and the list as they were.
void KbkListWindow::toggleMark()
{
    const auto current = currentRecord();
    if (!current || current->text(KBK::NUMBER).trimmed().isEmpty())
        return;
    Table &codes = table();
    codes.clear();
    codes.record().setText(KBK::NUMBER, current->text(KBK::NUMBER));
    if (!codes.get(codes.key("BYNUMBER"))) {
        context().messages.report(codes.error());
        return;
    }
    codes.record().setInteger(KBK::MARK, isMarked(codes.record()) ? 0 : 1);
    if (!codes.put()) {
        context().messages.report(codes.error());
        return;
    }
    refresh();
    emit recordsChanged();
}

void KbkListWindow::afterImport()
{
    readGroups();
    setCurrentTab(currentTab());
}

} // namespace kovrida
