#include "output/ui/DateField.h"

#include "framework/DateRefusal.h"
#include "framework/MessageBox.h"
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
    connect(mEditor, &QLineEdit::editingFinished, this, &DateField::takeEntry);
    connect(mEditor, &QLineEdit::textEdited, this, [this] { mRefusedText.clear(); });
    connect(calendar, &QToolButton::clicked, this, &DateField::pickDate);
    setDate(kNoDate);
}

void DateField::setDate(DayNumber date)
{
    mDate = date;
    mEditor->setText(formatDate(date));
    mEditor->setCursorPosition(0);  // the next date typed replaces this one
}

bool DateField::takeEntry()
{
    const QString text = mEditor->text();
    const std::optional<DayNumber> typed = isBlank(text) ? std::optional<DayNumber>(kNoDate) : parseDate(text);
    if (!typed) {
        refuse(text);
        return false;
    }
    enter(*typed);
    return true;
}

void DateField::refuse(const QString &text)
{
    if (text != mRefusedText && mContext.box) {
        mRefusedText = text;
        mContext.box->show({QStringLiteral("Внимание !"), dateRefusal(text).value_or(QString()), MessageIcon::Warning, {}, 0});
    }
    mEditor->setFocus();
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
    mRefusedText.clear();
    const bool changed = date != mDate;
    setDate(date);
    if (changed)
        emit dateEntered(date);
}

} // namespace kovrida
