/*
 * Builds and drives the generic list dialog. The constructor checks the description and turns each
 * tab's key into an index, then buildWindow lays out the title, tabs, locator, table view and
 * buttons and connects their signals. start opens the model and applies the current tab, which
 * sets the order, clears the locator, reads the rows and highlights the first one. Key presses on
 * the view pass through eventFilter first (Enter, Backspace, typed text); Insert, Delete and
 * Ctrl+Enter that reach the dialog are handled in keyPressEvent. Requests go either to a modal
 * form made by the description's factory or to the description's own runner, and afterwards the
 * list highlights the place of the record written. While rows are being repositioned, mPositioning
 * is set so that reaching the top row does not read earlier rows.
 */
#include "framework/ui/ListWindow.h"

#include "framework/ui/HelpViewer.h"
#include "framework/ui/ListFormatKeeper.h"
#include "framework/ui/RecordListModel.h"
#include "store/KeyOrder.h"
#include "store/Record.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace kovrida {

namespace {

constexpr QSize kListWindowSize(760, 520);

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A key that types into the locator: a printable character without Ctrl or Alt.
bool typesText(const QKeyEvent &event)
{
    // Meta counts as a command too, while Shift does not, so capital letters still type. Arrows
    // and function keys carry no text, and Backspace, Tab, Enter and Esc carry non-printable text,
    // so none of them types.
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !(event.modifiers() & commands) && !event.text().isEmpty() && event.text().front().isPrint();
}

QPushButton *listButton(const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(tip);
    button->setAutoDefault(false); // Enter belongs to the list
    return button;
}

} // namespace

ListWindow::ListWindow(WindowContext context, ListDescription description, ListMode mode, QWidget *parent)
    : QDialog(parent), mContext(context), mDescription(std::move(description)), mMode(mode)
{
    // Both checks come before anything is built, so an unusable description fails at once, before
    // any model or widget exists.
    if (!mDescription.table || mDescription.tabs.empty())
        throw std::invalid_argument("a list needs a table and at least one tab: " + mDescription.caption.toStdString());
    // mTabKeys runs parallel to the tabs: entry i is the key index of tab i, which applyTab reads
    // by tab number. A negative index means the table has no key of that name.
    for (const ListTab &tab : mDescription.tabs) {
        const int key = mDescription.table->keyIndex(tab.key);
        if (key < 0)
            throw std::invalid_argument("table " + std::string(mDescription.table->label) + " has no key " + tab.key);
        mTabKeys.push_back(key);
    }
    // The model is a child of the window and is deleted with it.
    mModel = new RecordListModel(context.session, context.messages, *mDescription.table, mDescription.columns, this);
    buildWindow();
    if (!mDescription.helpTopic.isEmpty())
        installHelp(this, mDescription.helpTopic);
}

ListWindow::~ListWindow() = default;

void ListWindow::buildWindow()
{
    // The select caption replaces the caption only in Select mode, and only when it is not empty.
    const bool selecting = mMode == ListMode::Select && !mDescription.selectCaption.isEmpty();
    setWindowTitle(selecting ? mDescription.selectCaption : mDescription.caption);
    resize(kListWindowSize);

    auto *title = new QLabel(mDescription.title, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    mTabs = new QTabBar(this);
    mTabs->setFocusPolicy(Qt::NoFocus);
    for (const ListTab &tab : mDescription.tabs)
        mTabs->addTab(tab.caption);

    mLocatorLabel = new QLabel(QStringLiteral("Поиск:"), this);
    mLocatorShown = new QLineEdit(this);
    mLocatorShown->setReadOnly(true);
    mLocatorShown->setFocusPolicy(Qt::NoFocus);
    auto *locator = new QHBoxLayout;
    locator->addWidget(mLocatorLabel);
    locator->addWidget(mLocatorShown);

    mView = new QTableView(this);
    mView->setModel(mModel);
    mView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    mView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    mView->setTabKeyNavigation(false);
    mView->setWordWrap(false);
    mView->verticalHeader()->hide();
    mView->horizontalHeader()->setStretchLastSection(true);
    // A column whose width is zero or less stays in the model but is hidden from the view.
    for (int c = 0; c < mModel->columnCount(); ++c) {
        const int width = mModel->column(c).width;
        if (width > 0)
            mView->setColumnWidth(c, width);
        else
            mView->hideColumn(c);
    }
    // The filter lets eventFilter see key presses before the view's own handling, including its
    // keyboard search.
    mView->installEventFilter(this);

    mInsert = listButton(QStringLiteral(" Добавить"), QStringLiteral("Добавить запись [Ins]"), this);
    mChange = listButton(QStringLiteral(" Изменить"), QStringLiteral("Изменить запись [Ctrl+Enter]"), this);
    mDelete = listButton(QStringLiteral(" Удалить"), QStringLiteral("Удалить запись [Del]"), this);
    mSelect = listButton(QStringLiteral(" Выбрать"), QStringLiteral("Выбрать запись [Enter]"), this);
    mClose = listButton(QStringLiteral(" Закрыть"), QStringLiteral("Закрыть окно [Esc]"), this);
    mClose->setObjectName(QStringLiteral("close"));
    // The editing buttons need a form or a runner; Select mode shows them as well, and only View
    // mode hides them.
    const bool editing = (mDescription.form || mDescription.runRequest) && mMode != ListMode::View;
    mInsert->setVisible(editing);
    mChange->setVisible(editing);
    mDelete->setVisible(editing);
    mSelect->setVisible(mMode == ListMode::Select);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {mInsert, mChange, mDelete})
        buttons->addWidget(button);
    // This nested layout keeps the buttons from addButton directly after Delete and before the
    // stretch that pushes Select and Close to the right.
    mOwnButtons = new QHBoxLayout;
    buttons->addLayout(mOwnButtons);
    buttons->addStretch();
    buttons->addWidget(mSelect);
    buttons->addWidget(mClose);

    mLayout = new QVBoxLayout(this);
    mLayout->addWidget(title);
    mLayout->addWidget(mTabs);
    mLayout->addLayout(locator);
    mLayout->addWidget(mView);
    mLayout->addLayout(buttons);

    // setCurrentTab relies on this connection: changing the index is what applies the new tab.
    connect(mTabs, &QTabBar::currentChanged, this, &ListWindow::applyTab);
    connect(mInsert, &QPushButton::clicked, this, [this] { insertRecord(); });
    connect(mChange, &QPushButton::clicked, this, &ListWindow::changeRecord);
    connect(mDelete, &QPushButton::clicked, this, &ListWindow::deleteRecord);
    connect(mSelect, &QPushButton::clicked, this, &ListWindow::selectRecord);
    connect(mClose, &QPushButton::clicked, this, &ListWindow::reject);
    // A double click acts like Enter: it selects in Select mode and otherwise changes the record,
    // or views it in View mode.
    connect(mView, &QAbstractItemView::doubleClicked, this, [this] {
        mMode == ListMode::Select ? selectRecord() : changeRecord();
    });
    // The model holds a window of rows: reaching its top reads the rows above.
    connect(mView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == mView->verticalScrollBar()->minimum())
            readEarlierKeepingPlace();
    });
    // Moving the current row onto row 0 with the keyboard also reads earlier rows. updateButtons
    // is called on every move so that Change, Delete and Select are enabled only while a row is
    // current.
    connect(mView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (current.row() == 0)
            readEarlierKeepingPlace();
        updateButtons();
    });
}

void ListWindow::keepFormat(const QString &name)
{
    // The window keeps no pointer to the keeper; it is handed the view and the context.
    new ListFormatKeeper(mView, mContext, name);
}

bool ListWindow::start()
{
    // When the model cannot open, no tab is applied and no rows are read.
    if (!mModel->open())
        return false;
    applyTab(currentTab());
    return true;
}

int ListWindow::currentTab() const
{
    return mTabs->currentIndex();
}

void ListWindow::setCurrentTab(int tab)
{
    // Choosing the tab that is already current emits no currentChanged, so it is applied directly;
    // any other tab is applied through the connected signal.
    if (tab == currentTab())
        applyTab(tab);
    else
        mTabs->setCurrentIndex(tab);
}

void ListWindow::applyTab(int tab)
{
    // at() throws for a tab out of range, which also covers the unchecked mTabKeys index on the
    // next line.
    const ListTab &description = mDescription.tabs.at(static_cast<std::size_t>(tab));
    // While the model resets, the scroll bar can pass its minimum; the flag stops
    // readEarlierKeepingPlace from fetching then, and it is restored on return.
    const QScopedValueRollback positioning(mPositioning, true);
    mModel->setOrder(mTabKeys[static_cast<std::size_t>(tab)], description.range, description.filter);
    mLocator.clear();
    mLocatorShown->clear();
    // A negative component means the key has no text component, so the locator is hidden and typed
    // text is ignored.
    mLocatorComponent = mModel->order().firstTextComponent();
    mLocatorLabel->setVisible(mLocatorComponent >= 0);
    mLocatorShown->setVisible(mLocatorComponent >= 0);
    mModel->reload();
    highlight(mModel->rows() > 0 ? 0 : -1);
    mView->setFocus();
    emit tabChanged(tab);
}

void ListWindow::highlight(int row)
{
    if (row < 0) {
        mView->setCurrentIndex(QModelIndex());
        updateButtons();
        return;
    }
    const QModelIndex index = mModel->index(row, 0);
    mView->setCurrentIndex(index);
    mView->scrollTo(index, QAbstractItemView::PositionAtTop);
    updateButtons();
}

void ListWindow::readEarlierKeepingPlace()
{
    // Nothing is fetched during repositioning or when the model has nothing earlier to read.
    if (mPositioning || !mModel->canFetchEarlier())
        return;
    // indexAt gives an invalid index (row -1) when no row lies at the top, hence the max with 0
    // below.
    const QModelIndex top = mView->indexAt(QPoint(0, 0));
    const int added = mModel->fetchEarlier();
    if (added == 0)
        return;
    // The view must lay out the added rows before it can scroll to one of them.
    mView->doItemsLayout();
    // The old top row moves down by the number of rows added. For example, with row 0 at the top
    // and 20 rows fetched, it becomes row 20 and is scrolled back to the top, so the rows on
    // screen stay put.
    mView->scrollTo(mModel->index(std::max(top.row(), 0) + added, 0), QAbstractItemView::PositionAtTop);
}

std::optional<Record> ListWindow::currentRecord() const
{
    const QModelIndex current = mView->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return mModel->record(current.row());
}

void ListWindow::addBar(QWidget *bar)
{
    // Inserting at the view's position pushes the view down, so bars stack above the rows in the
    // order they are added.
    mLayout->insertWidget(mLayout->indexOf(mView), bar);
}

void ListWindow::addAtTop(QWidget *widget)
{
    // Each widget goes above every earlier one, so they stack in reverse order of adding.
    mLayout->insertWidget(0, widget);
}

void ListWindow::addBelowRows(QWidget *panel)
{
    // Each panel goes directly under the rows, so a later panel sits above the earlier ones.
    mLayout->insertWidget(mLayout->indexOf(mView) + 1, panel);
}

void ListWindow::addBelowButtons(QWidget *panel)
{
    // The rows and the panel share the height the window has to spare.
    mLayout->setStretchFactor(mView, 1);
    // With both stretch factors at 1, the rows and the panel split the spare height evenly.
    mLayout->addWidget(panel, 1);
}

QPushButton *ListWindow::button(ListButton which) const
{
    switch (which) {
    case ListButton::Insert: return mInsert;
    case ListButton::Change: return mChange;
    case ListButton::Delete: return mDelete;
    case ListButton::Select: return mSelect;
    case ListButton::Close: return mClose;
    }
    return nullptr;
}

void ListWindow::addButton(QPushButton *button)
{
    button->setAutoDefault(false); // Enter belongs to the list
    mOwnButtons->addWidget(button);
}

void ListWindow::refresh()
{
    // A highlighted record is sought again through locateRecord; the rows are read from the start
    // only when no record was highlighted.
    const QScopedValueRollback positioning(mPositioning, true);
    const auto current = currentRecord();
    if (current) {
        highlight(mModel->locateRecord(*current));
        return;
    }
    mModel->reload();
    highlight(mModel->rows() > 0 ? 0 : -1);
}

void ListWindow::locate(const Record &values)
{
    const QScopedValueRollback positioning(mPositioning, true);
    highlight(mModel->locate(values));
}

void ListWindow::showLast()
{
    const QScopedValueRollback positioning(mPositioning, true);
    highlight(mModel->showLast());
}

void ListWindow::typeIntoLocator(const QString &text)
{
    // The text shown is always the whole locator, whether it grew by a letter or lost one to
    // Backspace.
    mLocator = text;
    mLocatorShown->setText(mLocator);
    const ListTab &tab = mDescription.tabs.at(static_cast<std::size_t>(currentTab()));
    const KeyOrder &order = mModel->order();
    Record values(*mDescription.table);
    // The search record starts from the tab's range, when the range fixes components, so that the
    // locate stays inside the tab's rows; the typed text then goes into the locator component.
    if (tab.range.components > 0 && tab.range.first)
        tab.range.first(values);
    order.setOutermost(values, tab.range.components, false);
    values.setText(order.componentField(mLocatorComponent), mLocator);
    order.setOutermost(values, mLocatorComponent + 1, false);
    locate(values);
}

void ListWindow::updateButtons()
{
    const bool hasRow = mView->currentIndex().isValid();
    mChange->setEnabled(hasRow);
    mDelete->setEnabled(hasRow);
    mSelect->setEnabled(hasRow);
}

void ListWindow::insertRecord(const std::function<void(Record &)> &defaults)
{
    // Insert and Delete are ignored in View mode; Change becomes View there.
    if (mMode != ListMode::View)
        startRequest(FormRequest::Insert, defaults);
}

void ListWindow::changeRecord()
{
    startRequest(mMode == ListMode::View ? FormRequest::View : FormRequest::Change);
}

void ListWindow::deleteRecord()
{
    if (mMode != ListMode::View)
        startRequest(FormRequest::Delete);
}

void ListWindow::viewRecord()
{
    startRequest(FormRequest::View);
}

void ListWindow::selectRecord()
{
    // A selection needs both Select mode and a highlighted row. mSelected is set before accept, so
    // the caller can read selectedRecord once the dialog returns.
    if (mMode != ListMode::Select || !currentRecord())
        return;
    mSelected = std::make_unique<Record>(*currentRecord());
    accept();
}

void ListWindow::startRequest(FormRequest request, const std::function<void(Record &)> &defaults)
{
    // A runner takes precedence over a form.
    if (mDescription.runRequest) {
        runOwnRequest(request, defaults);
        return;
    }
    // Only one form at a time; mForm is a QPointer, so it also reads null once the form has been
    // destroyed.
    if (!mDescription.form || mForm)
        return;
    const auto current = currentRecord();
    if (request != FormRequest::Insert && !current)
        return;
    FormWindow *form = mDescription.form(mContext, request, this);
    mForm = form;
    // A form that refuses to start is finished at once: it is deleted and nothing is highlighted
    // unless it reports completion.
    if (!form->start(current ? &*current : nullptr, defaults)) {
        finishRequest(form);
        return;
    }
    // open() shows the form window-modal and returns at once; the request ends when the form's
    // finished signal calls finishRequest.
    connect(form, &QDialog::finished, this, [this, form] { finishRequest(form); });
    form->open();
    form->activateWindow();
}

void ListWindow::runOwnRequest(FormRequest request, const std::function<void(Record &)> &defaults)
{
    const auto current = currentRecord();
    // The runner may run a modal loop, and the flag keeps a key or click during that loop from
    // starting a second request.
    if (mRunningRequest || (request != FormRequest::Insert && !current))
        return;
    const QScopedValueRollback running(mRunningRequest, true);
    const auto written = mDescription.runRequest(request, current ? &*current : nullptr, defaults, this);
    // Declared after the runner returns, so the flag covers only the highlight.
    const QScopedValueRollback positioning(mPositioning, true);
    if (written)
        highlight(mModel->locateRecord(*written));
    activateWindow();
    mView->setFocus();
}

void ListWindow::finishRequest(FormWindow *form)
{
    // Cleared first, so a new request can start once this one has ended.
    mForm = nullptr;
    const QScopedValueRollback positioning(mPositioning, true);
    if (form->completed())
        highlight(mModel->locateRecord(form->record()));
    // deleteLater rather than delete, because this runs from the form's own finished signal.
    form->deleteLater();
    activateWindow();
    mView->setFocus();
}

void ListWindow::enterOnRows()
{
    mMode == ListMode::Select ? selectRecord() : changeRecord();
}

void ListWindow::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // With Ctrl held, Insert and Delete fall through to the dialog's own handling.
    if (event->key() == Qt::Key_Insert && !control) {
        insertRecord();
    } else if (event->key() == Qt::Key_Delete && !control) {
        deleteRecord();
    } else if (isEnter(*event) && control) {
        changeRecord();
    } else {
        // The base dialog handles the rest, including Esc, which rejects the window.
        QDialog::keyPressEvent(event);
    }
}

bool ListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the view are intercepted.
    if (watched != mView || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the rows themselves: an Enter that a field of the window let through (a date taken,
    // which moved the focus to the rows) is not a request.
    if (isEnter(*key) && !key->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+Enter is not taken here; it reaches keyPressEvent and changes the record.
        enterOnRows();
        return true;
    }
    const bool locating = mLocatorComponent >= 0;
    // Backspace on an empty locator, or on a key without a text component, falls through to the
    // view.
    if (key->key() == Qt::Key_Backspace && locating && !mLocator.isEmpty()) {
        // For example, "Ива" becomes "Ив", and the list moves to the first row at or after "Ив".
        typeIntoLocator(mLocator.chopped(1));
        return true;
    }
    // Text typed into a key without a text component finds nothing (the view's own search over
    // the rows read so far would jump about the list).
    if (typesText(*key)) {
        if (locating)
            typeIntoLocator(mLocator + key->text());
        // The text is consumed even when there is no locator, so the view's search never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kovrida
