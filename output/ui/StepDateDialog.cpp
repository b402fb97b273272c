#include "output/ui/StepDateDialog.h"

#include "output/CalendarMove.h"
#include "output/DateTexts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kovrida {

namespace {

constexpr int kLargeFontFactor = 2;
constexpr int kDigitsOfDayAndMonth = 2;
constexpr int kDigitsOfYear = 4;
const QChar kZero = u'0';
// The part the arrow keys step is framed.
const QString kPartStyle = QStringLiteral("QLabel { border: 2px solid transparent; }"
                                          " QLabel:focus { border: 2px solid palette(highlight); }");

// The steps of each part, in the order of StepDateDialog::Part.
struct PartMoves {
    CalendarMove down;
    CalendarMove up;
};

const PartMoves kPartMoves[] = {
    {CalendarMove::PreviousDay, CalendarMove::NextDay},
    {CalendarMove::PreviousMonth, CalendarMove::NextMonth},
    {CalendarMove::PreviousYear, CalendarMove::NextYear},
};

QFont largeFont(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * kLargeFontFactor);
    font.setBold(true);
    return font;
}

QToolButton *stepButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setMinimumHeight(QFontMetrics(largeFont(*parent)).height());
    return button;
}

int stepOfKey(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Plus)
        return 1;
    if (key == Qt::Key_Down || key == Qt::Key_Minus)
        return -1;
    return 0;
}

} // namespace

StepDateDialog::StepDateDialog(DayNumber date, DayNumber today, QWidget *parent)
    : QDialog(parent), mDate(withinCalendar(date, today)), mToday(today)
{
    setWindowTitle(QStringLiteral("Изменить дату ?"));
    mWeekday = new QLabel(this);
    mWeekday->setFont(largeFont(*this));
    mWeekday->setAlignment(Qt::AlignCenter);
    auto *parts = new QHBoxLayout;
    for (Part part : {Part::Day, Part::Month, Part::Year})
        parts->addWidget(createPart(part));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mWeekday);
    layout->addLayout(parts);
    layout->addLayout(createButtons());
    setDate(mDate);
    mParts[static_cast<int>(Part::Day)]->setFocus();
}

QString StepDateDialog::weekdayShown() const
{
    return mWeekday->text();
}

QString StepDateDialog::partShown(Part part) const
{
    return mParts[static_cast<int>(part)]->text();
}

void StepDateDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Home) {
        setDate(mToday);
        return;
    }
    const int by = stepOfKey(event->key());
    const auto focused = std::find(mParts.begin(), mParts.end(), focusWidget());
    if (by != 0 && focused != mParts.end()) {
        step(static_cast<Part>(focused - mParts.begin()), by);
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget *StepDateDialog::createPart(Part part)
{
    auto *column = new QWidget(this);
    auto *shown = new QLabel(column);
    const int digits = part == Part::Year ? kDigitsOfYear : kDigitsOfDayAndMonth;
    shown->setFocusPolicy(Qt::StrongFocus);
    shown->setStyleSheet(kPartStyle);
    shown->setFont(largeFont(*this));
    shown->setAlignment(Qt::AlignCenter);
    shown->setMinimumWidth(QFontMetrics(shown->font()).horizontalAdvance(QString(digits + 1, kZero)));
    mParts[static_cast<int>(part)] = shown;
    auto *up = stepButton(Qt::UpArrow, column);
    auto *down = stepButton(Qt::DownArrow, column);
    connect(up, &QToolButton::clicked, this, [this, part] { step(part, 1); });
    connect(down, &QToolButton::clicked, this, [this, part] { step(part, -1); });
    auto *layout = new QVBoxLayout(column);
    layout->addWidget(up);
    layout->addWidget(shown);
    layout->addWidget(down);
    return column;
}

QLayout *StepDateDialog::createButtons()
{
    auto *today = new QPushButton(QStringLiteral("&Сегодня"), this);
    auto *yes = new QPushButton(QStringLiteral("Да"), this);
    auto *no = new QPushButton(QStringLiteral("Нет"), this);
    yes->setToolTip(QStringLiteral("Изменить рабочую дату"));
    yes->setDefault(true);
    today->setAutoDefault(false);
    no->setAutoDefault(false);
    connect(today, &QPushButton::clicked, this, [this] { setDate(mToday); });
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {today, yes, no})
        buttons->addWidget(button);
    return buttons;
}

void StepDateDialog::step(Part part, int by)
{
    const PartMoves &moves = kPartMoves[static_cast<int>(part)];
    setDate(moved(mDate, by > 0 ? moves.up : moves.down, mToday));
}

void StepDateDialog::setDate(DayNumber date)
{
    mDate = date;
    mWeekday->setText(weekdayText(date, WeekdayText::Full));
    const QStringList parts = formatDate(date).split(u'.');  // "dd", "mm", "yyyy"
    for (qsizetype index = 0; index < parts.size(); ++index)
        mParts[index]->setText(parts[index]);
}

} // namespace kovrida
