/*
 * Reads a list view's column layout and applies a layout or an appearance to it. ListFormatKeeper
 * ties these to one view. On construction it fixes the header's stretch and minimum width, swaps
 * in a ListHeader, records the designed layout, restores the kept format through ListFormats and
 * applies it. After that it saves the layout whenever the view is hidden by the program, opens the
 * column settings on a right click on the header, and replaces wheel scrolling with a step set by
 * the appearance's wheel value.
 */
#include "framework/ui/ListFormatKeeper.h"

#include "framework/MarkerPalette.h"
#include "framework/ui/FixedColumns.h"
#include "framework/ui/ListColumnEditor.h"
#include "framework/ui/ListHeader.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <set>

namespace kovrida {

namespace {

// A row-height unit of the kept appearance in pixels: a line of the list is counted in eighths of
// the system font's height, about two pixels.
constexpr int kPixelsPerHeightUnit = 2;
// A wheel sensitivity of 40 scrolls three rows a notch; the rows a notch scrolls are inversely
// proportional to it.
constexpr int kWheelRowsScale = 120;
// Qt reports one wheel notch as 120 in angleDelta.
constexpr int kWheelNotch = 120; // angle delta of one notch
// Minimum header section size, so a kept width of 1 pixel is not enlarged.
constexpr int kNarrowestColumn = 1;
// Bar colours after which the selected text is black rather than white.
const std::set<int> kBarsWithBlackText{10, 11, 12, 13, 15, 16};
// White is never used for the selection bar.
constexpr int kLastBarColour = 16;

// Family names are compared ignoring case. The font is set only when the family or the size
// differs, so the view is not laid out again needlessly.
void applyFont(QTableView &view, const ListAppearance &appearance)
{
    const QString family = listFontName(appearance.font);
    const QFont current = view.font();
    if (current.family().toUpper() == family.toUpper() && current.pointSize() == appearance.fontSize)
        return;
    QFont font(family, appearance.fontSize);
    view.setFont(font);
}

// An index of 0, or one with no palette colour, turns the grid off and clears the view's style
// sheet. A colour sets the grid line colour through the style sheet, which replaces any sheet the
// view had.
void applyGrid(QTableView &view, int colourIndex)
{
    const auto colour = colourIndex > 0 ? markerColour(colourIndex) : std::nullopt;
    view.setShowGrid(colour.has_value());
    view.setStyleSheet(colour ? QStringLiteral("QTableView { gridline-color: %1; }").arg(colour->name()) : QString());
}

// Starts from the application palette for the view, so an index outside 1..kLastBarColour gives
// the default bar. For example, 12 gives that palette colour with black selected text, and 5 gives
// it with white text.
void applyBar(QTableView &view, int colourIndex)
{
    QPalette palette = QApplication::palette(&view);
    if (colourIndex > 0 && colourIndex <= kLastBarColour) {
        palette.setColor(QPalette::Highlight, *markerColour(colourIndex));
        const bool blackText = kBarsWithBlackText.contains(colourIndex);
        palette.setColor(QPalette::HighlightedText, blackText ? Qt::black : Qt::white);
    }
    view.setPalette(palette);
}

// Only a direct child of the view counts.
FixedColumns *fixedColumnsOf(const QTableView &view)
{
    return view.findChild<FixedColumns *>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives the view headers whose texts can be coloured, keeping its layout.
void useListHeader(QTableView &view)
{
    // The layout is read before the swap and applied again afterwards, and the old header's
    // settings are copied over, so the view looks the same with the new header.
    const QHeaderView &shown = *view.horizontalHeader();
    if (qobject_cast<const ListHeader *>(&shown))
        return;
    const ListLayout layout = layoutOf(view);
    auto *header = new ListHeader(&view);
    header->setDefaultAlignment(shown.defaultAlignment());
    header->setHighlightSections(shown.highlightSections());
    header->setSectionsClickable(shown.sectionsClickable());
    header->setSectionsMovable(shown.sectionsMovable());
    header->setVisible(!shown.isHidden());
    header->setStretchLastSection(shown.stretchLastSection());
    header->setMinimumSectionSize(shown.minimumSectionSize());
    view.setHorizontalHeader(header); // the view lets go of its former header
    applyLayout(view, layout);
}

} // namespace

// Walks the header in visual order. A hidden column gets width 0, and a shown width is capped at
// kMaxColumnWidth. The first fixed->count() visual places are marked fixed. The header colour is
// read only from a ListHeader and is otherwise 0.
ListLayout layoutOf(const QTableView &view)
{
    const QHeaderView &header = *view.horizontalHeader();
    const auto *coloured = qobject_cast<const ListHeader *>(&header);
    const FixedColumns *fixed = fixedColumnsOf(view);
    ListLayout layout;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        const int width = header.isSectionHidden(column) ? 0 : std::min(header.sectionSize(column), kMaxColumnWidth);
        layout.columns.push_back({column, width, fixed && visual < fixed->count(), coloured ? coloured->textColour(column) : 0});
    }
    return layout;
}

// Moves each column in turn to its visual place, so after step i the first i+1 places are right.
// Columns that the layout does not name end up after all the named ones.
void applyLayout(QTableView &view, const ListLayout &layout)
{
    QHeaderView &header = *view.horizontalHeader();
    for (int visual = 0; visual < static_cast<int>(layout.columns.size()); ++visual) {
        const ColumnPlace &place = layout.columns[static_cast<std::size_t>(visual)];
        header.moveSection(header.visualIndex(place.column), visual);
        if (place.width == 0) {
            view.hideColumn(place.column);
        } else {
            view.showColumn(place.column);
            view.setColumnWidth(place.column, place.width);
        }
        // Colours are applied only when the header is a ListHeader; a plain header keeps its own
        // colours.
        if (auto *coloured = qobject_cast<ListHeader *>(view.horizontalHeader()))
            coloured->setTextColour(place.column, place.headerColour);
    }
    // A FixedColumns child is created only when some column is fixed. An existing one is set to 0
    // when none are fixed.
    FixedColumns *fixed = fixedColumnsOf(view);
    const auto fixedCount = static_cast<int>(layout.fixedColumns());
    if (!fixed && fixedCount > 0)
        fixed = new FixedColumns(&view);
    if (fixed)
        fixed->setCount(fixedCount);
}

// Row heights are in units of kPixelsPerHeightUnit: a row height of 10 gives 20-pixel rows.
// FixedColumns follows last, after the font and row height have changed.
void applyAppearance(QTableView &view, const ListAppearance &appearance)
{
    const ListAppearance used = appearance.inEffect();
    applyFont(view, used);
    applyGrid(view, used.gridColour);
    applyBar(view, used.barColour);
    view.verticalHeader()->setMinimumSectionSize(ListAppearance::kMinSize * kPixelsPerHeightUnit);
    view.verticalHeader()->setDefaultSectionSize(used.rowHeight * kPixelsPerHeightUnit);
    if (FixedColumns *fixed = fixedColumnsOf(view))
        fixed->follow();
}

// The stretch and the minimum size are set before useListHeader copies them to the new header, and
// before the designed layout is taken.
ListFormatKeeper::ListFormatKeeper(QTableView *view, WindowContext context, QString list)
    : QObject(view), mView(view), mContext(context), mList(std::move(list)), mFormats(context.session)
{
    // A stretched last column would change its width with the window and never match the kept one.
    mView->horizontalHeader()->setStretchLastSection(false);
    // Any width the settings allow is shown as it is, however narrow.
    mView->horizontalHeader()->setMinimumSectionSize(kNarrowestColumn);
    useListHeader(*mView);
    mDesigned = layoutOf(*mView);
    // ListFormats::restore gets the designed layout and the header's column count along with the
    // list name.
    const ListFormat format = mFormats.restore(mList, mDesigned, mView->horizontalHeader()->count());
    applyLayout(*mView, format.layout);
    useAppearance(format.appearance);
    mView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mView->horizontalHeader(), &QWidget::customContextMenuRequested, this, &ListFormatKeeper::openSettings);
    // The view's filter catches Hide events, and the viewport's filter catches wheel events.
    mView->installEventFilter(this);
    mView->viewport()->installEventFilter(this);
}

// Header texts by logical column, read from the model, so they do not depend on the order shown.
QStringList ListFormatKeeper::captions() const
{
    QStringList captions;
    const QAbstractItemModel *model = mView->model();
    for (int column = 0; column < model->columnCount(); ++column)
        captions << model->headerData(column, Qt::Horizontal).toString();
    return captions;
}

// Modal over the view's window; returns when the dialog closes.
void ListFormatKeeper::openSettings()
{
    ListColumnEditor editor(*this, mView->window());
    editor.exec();
}

// The view takes the appearance even when saving it fails.
bool ListFormatKeeper::changeAppearance(const ListAppearance &appearance)
{
    useAppearance(appearance);
    return mFormats.saveAppearance(mList, appearance);
}

void ListFormatKeeper::resetLayout()
{
    applyLayout(*mView, mDesigned);
}

void ListFormatKeeper::saveLayout()
{
    mFormats.saveLayout(mList, layoutOf(*mView));
}

void ListFormatKeeper::useAppearance(const ListAppearance &appearance)
{
    applyAppearance(*mView, appearance);
    mWheel = appearance.inEffect().wheel;
}

// A spontaneous Hide comes from the window system, such as minimising the window, and does not
// save the layout.
bool ListFormatKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The view is hidden with its window (and with the page it stands on).
    if (watched == mView && event->type() == QEvent::Hide && !event->spontaneous())
        saveLayout();
    if (watched == mView->viewport() && event->type() == QEvent::Wheel)
        return scrollByWheel(*event);
    return QObject::eventFilter(watched, event);
}

// Counts whole notches, so a smaller delta (such as from a touchpad) returns false and Qt scrolls
// as usual. With a wheel value of 40, one notch up gives 120/40 = 3 rows, taken as 3 single steps
// off the bar. A value above 120 still scrolls 1 row.
bool ListFormatKeeper::scrollByWheel(const QEvent &event)
{
    const auto &wheel = static_cast<const QWheelEvent &>(event);
    const int notches = wheel.angleDelta().y() / kWheelNotch;
    if (notches == 0)
        return false;
    const int rows = std::max(1, kWheelRowsScale / mWheel);
    QScrollBar *bar = mView->verticalScrollBar();
    bar->setValue(bar->value() - notches * rows * bar->singleStep());
    return true;
}

} // namespace kovrida
