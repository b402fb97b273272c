/*
 * Runs the column-settings dialog of a list. mOpening holds the layout the view had when the
 * dialog opened, and mLayout is the working copy. Each command builds a changed copy and passes it
 * to change(), which stores it, applies it to the keeper's view at once, rebuilds the table rows
 * and selects the same column again. Every table cell carries the column's logical number in
 * Qt::UserRole, so the selection can follow a column through moves and tab switches. reject() puts
 * mOpening back on the view, while accept is not overridden, so "Да" leaves the view as it is
 * shown.
 */
#include "framework/ui/ListColumnEditor.h"

#include "framework/MarkerPalette.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/ListAppearanceWindow.h"
#include "framework/ui/ListFormatKeeper.h"
#include "framework/ui/NumberEntryDialog.h"
#include "framework/ui/PaletteChoice.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kovrida {

namespace {

// The cells of one table row; RowColumns is their count. The group cell is always left empty by
// showRows.
enum RowColumn { NumberColumn, CaptionColumn, GroupColumn, WidthColumn, RowColumns };
// Tab indexes, in the order the tabs are added in buildWindow.
enum Tab { AllTab, ShownTab, HiddenTab };

// Pixels added or taken away by the narrower and wider buttons.
constexpr int kWidthStep = 5;
// The width a shown column gets when it has no width of its own to go back to.
constexpr int kShownWidth = 50;
// Row backgrounds for a column that is now wider, or narrower, than it was when the dialog opened.
const QColor kWiderTint(224, 255, 224);
const QColor kNarrowerTint(224, 224, 255);
constexpr QSize kEditorSize(560, 420);

// A width setWidth will work on: from 0 (hidden) up to kMaxColumnWidth.
bool inWidthRange(int width)
{
    return width >= 0 && width <= kMaxColumnWidth;
}

// Width of a logical column in a layout, looked up by its number rather than its place. A column
// that is missing from the layout counts as 0, the same as hidden.
int widthOf(const ListLayout &layout, int column)
{
    const auto found = std::find_if(layout.columns.begin(), layout.columns.end(),
                                    [column](const ColumnPlace &place) { return place.column == column; });
    return found == layout.columns.end() ? 0 : found->width;
}

// All shows every place. On the other two tabs the test compares "is this the shown tab" with "is
// the column shown": for example, on the hidden tab a width of 0 gives false == false, so the
// place is listed there.
bool onTab(int tab, const ColumnPlace &place)
{
    return tab == AllTab || (tab == ShownTab) == (place.width > 0);
}

} // namespace

// mLayout is built from mOpening, which is declared before it, so this initialisation depends on
// the order of the member declarations.
ListColumnEditor::ListColumnEditor(ListFormatKeeper &keeper, QWidget *parent)
    : QDialog(parent), mKeeper(keeper), mCaptions(keeper.captions()), mOpening(layoutOf(keeper.view())), mLayout(mOpening)
{
    setObjectName(QStringLiteral("SetBrwFormat"));
    // The title names the list's window. With no parent the name part is empty.
    setWindowTitle(QStringLiteral("Изменить настройки списка в окне «") + (parent ? parent->windowTitle() : QString())
                   + QStringLiteral("»"));
    buildWindow();
    showRows();
    // Starts on the first column in shown order, or selects nothing when the layout has no
    // columns.
    select(mLayout.columns.empty() ? -1 : mLayout.columns.front().column);
}

void ListColumnEditor::buildWindow()
{
    resize(kEditorSize);
    mTabs = new QTabBar(this);
    mTabs->setObjectName(QStringLiteral("tabs"));
    // Captions in the order of the Tab enum, which onTab relies on.
    for (const QString &caption : {QStringLiteral(" &1. Все"), QStringLiteral(" &2. Рабочие"), QStringLiteral(" &3. Скрытые")})
        mTabs->addTab(caption);
    // The tab bar takes no focus, so the keyboard stays with the table.
    mTabs->setFocusPolicy(Qt::NoFocus);

    mRows = new QTableWidget(0, RowColumns, this);
    mRows->setObjectName(QStringLiteral("columns"));
    mRows->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Колонка"), QStringLiteral("Группа"), QStringLiteral("Ширина")});
    mRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    mRows->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows cannot be edited in place; every change goes through the buttons so that it reaches
    // change().
    mRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mRows->setTabKeyNavigation(false);
    mRows->verticalHeader()->hide();
    mRows->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);

    // `action` may be a lambda or a member function pointer. Connecting with `this` as the context
    // ties each connection to the dialog's lifetime.
    const auto button = [this](const QString &text, const QString &tip, const QString &name, auto action) {
        QPushButton *made = rowButton(text, tip, name, this);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, action);
        return made;
    };
    auto *tools = new QGridLayout;
    tools->addWidget(button(QStringLiteral("&Влево"), QStringLiteral("Сдвинуть колонку / группу влево"), QStringLiteral("left"),
                            [this] { move(-1); }), 0, 0);
    tools->addWidget(button(QStringLiteral("В&право"), QStringLiteral("Сдвинуть колонку / группу вправо"), QStringLiteral("right"),
                            [this] { move(1); }), 0, 1);
    tools->addWidget(button(QStringLiteral("&Уже на 5"), QStringLiteral("Уменьшить размер колонки на 5"), QStringLiteral("narrower"),
                            [this] { widen(-kWidthStep); }), 0, 2);
    tools->addWidget(button(QStringLiteral("&Шире на 5"), QStringLiteral("Увеличить размер колонки на 5"), QStringLiteral("wider"),
                            [this] { widen(kWidthStep); }), 0, 3);
    tools->addWidget(button(QStringLiteral("Задать &размер..."), QStringLiteral("Указать размер колонки"), QStringLiteral("width"),
                            &ListColumnEditor::askWidth), 1, 0);
    tools->addWidget(button(QStringLiteral("&Скрыть / показать"), QStringLiteral("Скрыть / показать колонку в списке"),
                            QStringLiteral("hide"), &ListColumnEditor::toggleHidden), 1, 1);
    tools->addWidget(button(QStringLiteral("&Оформление..."),
                            QStringLiteral("Настройка оформления списка и сброс настроек ширины / расположения колонок"),
                            QStringLiteral("appearance"), &ListColumnEditor::openAppearance), 1, 2, 1, 2);
    tools->addWidget(button(QStringLiteral("&Закрепить / открепить"),
                            QStringLiteral("Разрешить / запретить горизонтальную прокрутку колонку в списке"),
                            QStringLiteral("fix"), &ListColumnEditor::toggleFixed), 2, 0, 1, 2);
    tools->addWidget(button(QStringLiteral("&Цвет заголовка..."), QStringLiteral("Изменить цвет текста в заголовке колонки"),
                            QStringLiteral("headerColour"), &ListColumnEditor::askHeaderColour), 2, 2, 1, 2);

    const DialogButtons buttons(this, QStringLiteral("SetBrwFormat.htm"));
    buttons.ok->setToolTip(QStringLiteral("Сохранить настройку списка"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    layout->addWidget(mRows);
    layout->addLayout(tools);
    layout->addLayout(buttons.row);

    // The column is read before showRows clears the table and its current row. select() then falls
    // back to the first row when that column is not on the new tab.
    connect(mTabs, &QTabBar::currentChanged, this, [this] {
        const int column = currentPlace() >= 0 ? mLayout.columns[static_cast<std::size_t>(currentPlace())].column : -1;
        showRows();
        select(column);
    });
    mRows->setFocus();
}

// Rebuilds the table from mLayout for the current tab. The number cell shows the column's 1-based
// place in the whole layout, not its row on the tab: a hidden column at the fourth place shows "4"
// even as the first row of the hidden tab.
void ListColumnEditor::showRows()
{
    const int tab = mTabs->currentIndex();
    mRows->setRowCount(0);
    for (std::size_t place = 0; place < mLayout.columns.size(); ++place) {
        const ColumnPlace &column = mLayout.columns[place];
        if (!onTab(tab, column))
            continue;
        const int row = mRows->rowCount();
        mRows->insertRow(row);
        const QStringList texts{QString::number(place + 1), mCaptions.value(column.column), QString(), QString::number(column.width)};
        for (int cell = 0; cell < RowColumns; ++cell) {
            auto *item = new QTableWidgetItem(texts[cell]);
            // currentPlace and select read the logical column back from the number cell.
            item->setData(Qt::UserRole, column.column);
            const QColor colour = tint(column);
            if (colour.isValid())
                item->setBackground(colour);
            if (cell == CaptionColumn)
                showDecoration(*item, column);
            mRows->setItem(row, cell, item);
        }
    }
}

// The caption of a column as its header shows it: in its colour, and in bold when it stays in place.
void ListColumnEditor::showDecoration(QTableWidgetItem &caption, const ColumnPlace &place) const
{
    if (const auto colour = markerColour(place.headerColour))
        caption.setForeground(*colour);
    if (place.fixed) {
        QFont font = mRows->font();
        font.setBold(true);
        caption.setFont(font);
        caption.setToolTip(QStringLiteral("Колонка не прокручивается по горизонтали"));
    }
}

// Compares the column with its width at opening. For example, 80 then and 85 now gives the wider
// tint; 80 then and hidden now (0) gives the narrower tint. An equal width gives an invalid
// colour, which showRows leaves unpainted.
QColor ListColumnEditor::tint(const ColumnPlace &place) const
{
    const int saved = widthOf(mOpening, place.column);
    if (place.width > saved)
        return kWiderTint;
    if (place.width < saved)
        return kNarrowerTint;
    return {};
}

// Maps the current table row to an index into mLayout.columns through the logical column stored in
// the cell. Returns -1 when there is no current row.
int ListColumnEditor::currentPlace() const
{
    const QTableWidgetItem *item = mRows->item(mRows->currentRow(), NumberColumn);
    if (!item)
        return -1;
    const int column = item->data(Qt::UserRole).toInt();
    for (std::size_t place = 0; place < mLayout.columns.size(); ++place)
        if (mLayout.columns[place].column == column)
            return static_cast<int>(place);
    return -1;
}

// Looks for the row holding the logical column and falls back to the first row. An empty table is
// left with no current cell.
void ListColumnEditor::select(int column)
{
    for (int row = 0; row < mRows->rowCount(); ++row)
        if (mRows->item(row, NumberColumn)->data(Qt::UserRole).toInt() == column) {
            mRows->setCurrentCell(row, NumberColumn);
            return;
        }
    if (mRows->rowCount() > 0)
        mRows->setCurrentCell(0, NumberColumn);
}

// Applies the layout to the list right away, so the list shows every step while the dialog is
// still open.
void ListColumnEditor::change(ListLayout layout, int column)
{
    mLayout = std::move(layout);
    applyLayout(mKeeper.view(), mLayout);
    showRows();
    select(column);
}

// Swaps neighbours in the whole layout rather than in the rows of the tab. On the working tab, a
// step can therefore pass over a hidden column and show no visible move. An out-of-range step does
// nothing.
void ListColumnEditor::move(int step)
{
    const int place = currentPlace();
    const int target = place + step;
    if (place < 0 || target < 0 || target >= static_cast<int>(mLayout.columns.size()))
        return;
    // The logical column is kept so that select() finds it again at its new place.
    const int column = mLayout.columns[static_cast<std::size_t>(place)].column;
    ListLayout moved = mLayout;
    ColumnPlace &from = moved.columns[static_cast<std::size_t>(place)];
    ColumnPlace &to = moved.columns[static_cast<std::size_t>(target)];
    std::swap(from, to);
    std::swap(from.fixed, to.fixed); // the places stay fixed, not the columns
    change(std::move(moved), column);
}

// setWidth clamps the result: narrowing a column of width 3 gives 0, which hides it and removes it
// from the working tab.
void ListColumnEditor::widen(int step)
{
    const int place = currentPlace();
    if (place >= 0)
        setWidth(place, mLayout.columns[static_cast<std::size_t>(place)].width + step);
}

void ListColumnEditor::askWidth()
{
    const int place = currentPlace();
    if (place < 0)
        return;
    const ColumnPlace &column = mLayout.columns[static_cast<std::size_t>(place)];
    const NumberRequest request{windowTitle(), QStringLiteral("Укажите ширину колонки «") + mCaptions.value(column.column) + QStringLiteral("»"),
                                Decimal(column.width, 0), 0, false};
    if (const auto width = askNumber(this, request))
        setWidth(place, static_cast<int>(std::clamp<std::int64_t>(width->units(), 0, kMaxColumnWidth)));
}

// Clamped to 0..kMaxColumnWidth; a column whose width is already out of that range is left as it is.
void ListColumnEditor::setWidth(int place, int width)
{
    // A copy, so that column.column can still be used after change() replaces mLayout.
    const ColumnPlace column = mLayout.columns[static_cast<std::size_t>(place)];
    if (!inWidthRange(column.width))
        return;
    ListLayout changed = mLayout;
    changed.columns[static_cast<std::size_t>(place)].width = std::clamp(width, 0, kMaxColumnWidth);
    change(std::move(changed), column.column);
}

// A shown column is hidden. A hidden column gets back its width at opening, or else its designed
// width, or else kShownWidth: for example, hidden at opening with a designed width of 120 gives
// 120.
void ListColumnEditor::toggleHidden()
{
    const int place = currentPlace();
    if (place < 0)
        return;
    const ColumnPlace column = mLayout.columns[static_cast<std::size_t>(place)];
    if (column.width > 0) {
        setWidth(place, 0);
        return;
    }
    const int saved = widthOf(mOpening, column.column);
    const int designed = widthOf(mKeeper.designed(), column.column);
    setWidth(place, saved > 0 ? saved : designed > 0 ? designed : kShownWidth);
}

// ListLayout::setFixed is passed the place and the inverted flag; the table is then redrawn with
// the column still selected.
void ListColumnEditor::toggleFixed()
{
    const int place = currentPlace();
    if (place < 0)
        return;
    const auto index = static_cast<std::size_t>(place);
    ListLayout changed = mLayout;
    changed.setFixed(index, !changed.columns[index].fixed);
    change(std::move(changed), changed.columns[index].column);
}

void ListColumnEditor::askHeaderColour()
{
    const int place = currentPlace();
    if (place < 0)
        return;
    const auto index = static_cast<std::size_t>(place);
    // The colour choice pops up below the left corner of the selected caption cell, mapped to
    // screen coordinates. No value means nothing was chosen, and the layout is left as it is.
    const QRect cell = mRows->visualItemRect(mRows->item(mRows->currentRow(), CaptionColumn));
    const auto colour = askPaletteColour(QStringLiteral("как у списка"), mLayout.columns[index].headerColour,
                                         mRows->viewport()->mapToGlobal(cell.bottomLeft()), this);
    if (!colour)
        return;
    ListLayout changed = mLayout;
    changed.columns[index].headerColour = *colour;
    change(std::move(changed), changed.columns[index].column);
}

// The appearance window works on the keeper directly. Afterwards the working layout is read back
// from the view, because that window may have changed it.
void ListColumnEditor::openAppearance()
{
    ListAppearanceWindow window(mKeeper, this);
    window.exec();
    // The selected column is read before mLayout is replaced, so that select() can find it again.
    const int place = currentPlace();
    const int column = place >= 0 ? mLayout.columns[static_cast<std::size_t>(place)].column : -1;
    mLayout = layoutOf(mKeeper.view()); // " По умолчанию" gives the list its designed layout
    showRows();
    select(column);
}

// Also reached by Esc. The view gets the opening layout back before the dialog closes.
void ListColumnEditor::reject()
{
    applyLayout(mKeeper.view(), mOpening);
    QDialog::reject();
}

} // namespace kovrida
