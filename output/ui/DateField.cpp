#include "output/ui/DateField.h"

#include "output/ui/DatePicker.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kovrida {

namespace {

const QString kDateMask = QStringLiteral("99.99.9999");

// The typed text without the mask's blanks and points: empty when nothing is typed.
bool isBlank(const QString &text)
{
    for (const QChar character : text) {
        if (character.isDigit())
            return false;
    }
    return true;
}

} // namespace

DateField::DateField(const DateDialogContext &context, QWidget *parent)
    : QWidget(parent), mContext(context), mEditor(new QLineEdit(this))
{
    mEditor->setInputMask(kDateMask);
    auto *calendar = new QToolButton(this);
    calendar->setText(QStringLiteral("..."));
    calendar->setToolTip(QStringLiteral("Календарь"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mEditor);
    layout->addWidget(calendar);
    setFocusPolicy(mEditor->focusPolicy());  // so that a label's accelerator reaches the editor
    setFocusProxy(mEditor);
    connect(mEditor, &QLineEdit::editingFinished, this, &DateField::takeTypedDate);
    connect(calendar, &QToolButton::clicked, this, &DateField::pickDate);
    setDate(kNoDate);
}

void DateField::setDate(DayNumber date)
{
    mDate = date;
    mEditor->setText(formatDate(date));
    mEditor->setCursorPosition(0);  // the next date typed replaces this one
}

void DateField::takeTypedDate()
{
    const QString text = mEditor->text();
    const std::optional<DayNumber> typed = isBlank(text) ? std::optional<DayNumber>(kNoDate) : parseDate(text);
    if (!typed) {
        setDate(mDate);
        return;
    }
    enter(*typed);
}

void DateField::pickDate()
{
    DayNumber date = mDate;
    if (askDate(date, mContext, window(), this))
        enter(date);
    mEditor->setFocus();
}

void DateField::enter(DayNumber date)
{
    const bool changed = date != mDate;
    setDate(date);
    if (changed)
        emit dateEntered(date);
}

} // namespace kovrida
