/*
 * A dialog that takes the register's filters and bookmark choice, then builds the register in
 * timed steps of 100 orders. Progress is shown as days reached within the period. One button first
 * creates, then pauses and resumes the timer, and the selection exists only after that first
 * press. At the end an error is shown and the dialog rejected. Otherwise the contents become a
 * report, are handed to deliver, and the dialog is accepted.
 */
#include "payments/ui/RegisterWindow.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "payments/register/RegisterReport.h"
#include "payments/register/RegisterSelection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <tuple>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kOrdersATick = 100;
// Wide enough for an enterprise's name in the drop list.
constexpr int kMinimumWidth = 480;
// Each timer tick does one step and returns to the event loop, so the dialog keeps answering the
// buttons between steps.
constexpr int kTickMs = 10;

const QString kCreate = u"&Создать"_s;
const QString kPause = u"&Пауза"_s;
const QString kGoOn = u"&Продолжить"_s;

// A drop list of the own enterprises with the columns "Наименование" and "Банк".
QComboBox *enterpriseList(const std::vector<OwnEnterprise> &enterprises, std::int64_t current, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    auto *model = new QStandardItemModel(0, 2, list);
    model->setHorizontalHeaderLabels({u"Наименование"_s, u"Банк"_s});
    for (const OwnEnterprise &enterprise : enterprises) {
        auto *name = new QStandardItem(enterprise.name);
        // Without a role, setData stores the number under Qt::UserRole + 1, and chosenRequest
        // reads the enterprise back with that role.
        name->setData(QVariant::fromValue(enterprise.number));
        model->appendRow({name, new QStandardItem(enterprise.bank)});
    }
    auto *view = new QTreeView(list);
    view->setRootIsDecorated(false);
    view->setAllColumnsShowFocus(true);
    view->header()->setStretchLastSection(true);
    list->setModel(model);
    list->setView(view);
    // If several rows carry the current number, the last one is selected.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->data().toLongLong() == current)
            list->setCurrentIndex(row);
    return list;
}

// Returns nullopt when the filter's box is unchecked or the list has no current row. The role
// differs by list: enterprises keep their number under UserRole + 1, projects added by addItem
// under UserRole.
std::optional<std::int64_t> chosenNumber(const QCheckBox *box, const QComboBox *list, int role)
{
    if (!box->isChecked() || list->currentIndex() < 0)
        return std::nullopt;
    return list->currentData(role).toLongLong();
}

} // namespace

RegisterWindow::RegisterWindow(Session &session, MessageBox &box, Setup setup, QWidget *parent)
    : QDialog(parent), mSession(session), mBox(box), mSetup(std::move(setup))
{
    setWindowTitle(u"Создание отчета ..."_s);
    setMinimumWidth(kMinimumWidth);
    mStatus = new QLabel(u"Укажите параметры отчета ..."_s, this);
    mStatus->setObjectName(u"status"_s);
    mProgress = new QProgressBar(this);
    mProgress->setObjectName(u"progress"_s);
    // The maximum is at least 1 because a range of 0 to 0 turns the bar into a busy indicator.
    mProgress->setRange(0, std::max(1, mSetup.request.period.days()));
    mProgress->setValue(0);
    mPause = new QPushButton(kCreate, this);
    mPause->setObjectName(u"pause"_s);
    mPause->setDefault(true);
    mCancel = new QPushButton(u"&Отменить"_s, this);
    mCancel->setObjectName(u"cancel"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mStatus);
    // Without the filter group, the code that reads or disables it checks that it exists.
    if (mSetup.request.kind != RegisterKind::ByCounterparty)
        layout->addWidget(createFilterGroup());
    layout->addWidget(createBookmarkGroup());
    layout->addWidget(mProgress);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mPause);
    buttons->addWidget(mCancel);
    layout->addLayout(buttons);

    connect(mPause, &QPushButton::clicked, this, &RegisterWindow::pressed);
    // Cancel goes through this class's reject, which stops the timer before closing.
    connect(mCancel, &QPushButton::clicked, this, &RegisterWindow::reject);
    mTimer.setInterval(kTickMs);
    connect(&mTimer, &QTimer::timeout, this, &RegisterWindow::tick);
    mPause->setFocus();
}

RegisterWindow::~RegisterWindow() = default;

QGroupBox *RegisterWindow::createFilterGroup()
{
    mFilters = new QGroupBox(u" Фильтр "_s, this);
    mByEnterprise = new QCheckBox(u"Пр&едприятие"_s, mFilters);
    mByEnterprise->setObjectName(u"byEnterprise"_s);
    mEnterprise = enterpriseList(mSetup.enterprises, mSetup.defaultEnterprise, mFilters);
    mEnterprise->setObjectName(u"enterprise"_s);
    mByProject = new QCheckBox(u"П&роект"_s, mFilters);
    mByProject->setObjectName(u"byProject"_s);
    mProject = new QComboBox(mFilters);
    mProject->setObjectName(u"project"_s);
    for (const auto &[number, name] : mSetup.projects)
        mProject->addItem(name, QVariant::fromValue(number));
    auto *grid = new QGridLayout(mFilters);
    grid->addWidget(mByEnterprise, 0, 0);
    grid->addWidget(mEnterprise, 0, 1);
    grid->addWidget(mByProject, 1, 0);
    grid->addWidget(mProject, 1, 1);
    grid->setColumnStretch(1, 1);
    // Each list stays hidden until its box is checked, and unchecking hides it again.
    for (const auto &[box, list] : {std::pair{mByEnterprise, mEnterprise}, std::pair{mByProject, mProject}}) {
        list->setVisible(false);
        connect(box, &QCheckBox::toggled, list, &QWidget::setVisible);
    }
    return mFilters;
}

QGroupBox *RegisterWindow::createBookmarkGroup()
{
    mBookmarkGroup = new QGroupBox(u" Отметка "_s, this);
    mBookmarks = new QButtonGroup(mBookmarkGroup);
    auto *row = new QHBoxLayout(mBookmarkGroup);
    const std::array choices{std::tuple{u"&Все"_s, u"allOrders"_s, BookmarkFilter::All},
                             std::tuple{u"С о&тметкой"_s, u"markedOrders"_s, BookmarkFilter::Marked},
                             std::tuple{u"&Без отметки"_s, u"unmarkedOrders"_s, BookmarkFilter::Unmarked}};
    for (const auto &[caption, name, filter] : choices) {
        auto *button = new QRadioButton(caption, mBookmarkGroup);
        button->setObjectName(name);
        // The button id is the filter's value, so checkedId converts straight back to a
        // BookmarkFilter.
        mBookmarks->addButton(button, static_cast<int>(filter));
        row->addWidget(button);
    }
    // One button is always checked, so checkedId never gives -1.
    mBookmarks->button(static_cast<int>(BookmarkFilter::All))->setChecked(true);
    return mBookmarkGroup;
}

RegisterRequest RegisterWindow::chosenRequest() const
{
    RegisterRequest request = mSetup.request;
    request.bookmarks = static_cast<BookmarkFilter>(mBookmarks->checkedId());
    if (mFilters) {
        request.enterprise = chosenNumber(mByEnterprise, mEnterprise, Qt::UserRole + 1);
        request.project = chosenNumber(mByProject, mProject, Qt::UserRole);
    }
    return request;
}

void RegisterWindow::pressed()
{
    // The first press creates the selection. Later presses toggle the timer, and the button reads
    // «Продолжить» while paused and «Пауза» while running.
    if (!mSelection) {
        begin();
    } else if (mTimer.isActive()) {
        mTimer.stop();
        mPause->setText(kGoOn);
    } else {
        mTimer.start();
        mPause->setText(kPause);
    }
}

void RegisterWindow::begin()
{
    // The request is fixed here. The inputs are then disabled so that the choices shown keep
    // matching the register being built.
    mSelection = std::make_unique<RegisterSelection>(mSession, chosenRequest());
    for (QWidget *input : {static_cast<QWidget *>(mFilters), static_cast<QWidget *>(mBookmarkGroup)})
        if (input)
            input->setEnabled(false);
    mStatus->setText(u"Реестр документов"_s);
    mPause->setText(kPause);
    mTimer.start();
}

void RegisterWindow::tick()
{
    const bool more = mSelection->step(kOrdersATick);
    // Progress is the day reached minus the period's start, clamped to the bar. For a 30-day
    // period starting on day 100, reaching day 112 shows 12; a day before the start shows 0, and
    // one past the end shows 30.
    mProgress->setValue(std::clamp(mSelection->reached() - mSetup.request.period.start, 0, mProgress->maximum()));
    if (!more)
        finish();
}

void RegisterWindow::finish()
{
    mTimer.stop();
    if (const StoreError &error = mSelection->error()) {
        mBox.show(noticeRequest(u" Реестр не создан: "_s + error.text(), MessageIcon::Error));
        QDialog::reject();
        return;
    }
    // The bar is filled even when the last step ended before the period's last day.
    mProgress->setValue(mProgress->maximum());
    if (mSetup.deliver)
        mSetup.deliver(registerReport(mSelection->contents(), mSetup.style));
    accept();
}

void RegisterWindow::reject()
{
    // Stopping first keeps further ticks from stepping the selection after the dialog closes.
    mTimer.stop();
    QDialog::reject();
}

} // namespace kovrida
