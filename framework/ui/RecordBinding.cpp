#include "framework/ui/RecordBinding.h"

#include "framework/FieldText.h"
#include "framework/MessageBox.h"
#include "framework/RecordMessageIds.h"
#include "framework/RecordMessages.h"
#include "store/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace kovrida {

namespace {

bool holdsWholeNumbers(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
    case FieldType::Short:
    case FieldType::UShort:
    case FieldType::Long:
    case FieldType::ULong:
        return true;
    default:
        return false;
    }
}

bool isCtrlEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && key.modifiers().testFlag(Qt::ControlModifier);
}

// The decimal key of the keypad: a comma or a point by the layout, Delete with Num Lock off.
bool isKeypadPoint(const QKeyEvent &key)
{
    return key.modifiers().testFlag(Qt::KeypadModifier) &&
           (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period || key.key() == Qt::Key_Delete);
}

} // namespace

struct RecordBinding::Control {
    QWidget *widget;
    int field = -1;                         // the field of an edit; -1 for check boxes and drop lists
    std::optional<DisplayPicture> picture;  // none for multi-line text, check boxes and drop lists
    QString label;                          // an edit's or a text area's, without the accelerator
    ControlValue value = {};                // the number of a check box or a drop list
    CheckValues check = {};
};

RecordBinding::RecordBinding(WindowContext context, Table &table)
    : mContext(context), mTable(table)
{
}

RecordBinding::~RecordBinding()
{
    dropPrimed();
}

ControlValue RecordBinding::wholeNumber(const TableDef &table, int field)
{
    if (!holdsWholeNumbers(table.fields.at(static_cast<std::size_t>(field)).type))
        throw std::invalid_argument("a check box or a drop list needs an integer field: " +
                                    std::string(table.fields.at(static_cast<std::size_t>(field)).name));
    return {
        [field](const Record &record) { return record.integer(field); },
        [field](Record &record, std::int64_t value) { record.setInteger(field, value); },
    };
}

void RecordBinding::bindField(QLineEdit *edit, int field, const DisplayPicture &picture, const QString &label)
{
    if (picture.kind() == DisplayPicture::Kind::Text)
        edit->setMaxLength(picture.width());
    if (picture.alignsRight())
        edit->setAlignment(Qt::AlignRight);
    if (picture.kind() == DisplayPicture::Kind::Number || picture.kind() == DisplayPicture::Kind::Date)
        typePointOnKeypad(edit);
    mControls.push_back({edit, field, picture, QString(label).remove(u'&')});
}

void RecordBinding::bindText(QPlainTextEdit *edit, int field, const QString &label)
{
    saveOnCtrlEnter(edit);
    mControls.push_back({edit, field, std::nullopt, QString(label).remove(u'&'), {}, {}});
}

void RecordBinding::bindCheckBox(QCheckBox *box, ControlValue value, CheckValues values)
{
    mControls.push_back({box, -1, std::nullopt, {}, std::move(value), values});
}

void RecordBinding::bindChoice(QComboBox *list, ControlValue value)
{
    mControls.push_back({list, -1, std::nullopt, {}, std::move(value), {}});
}

void RecordBinding::saveOnCtrlEnter(QPlainTextEdit *edit)
{
    edit->installEventFilter(this);
}

void RecordBinding::typePointOnKeypad(QLineEdit *edit)
{
    edit->installEventFilter(this);
}

QWidget *RecordBinding::firstControl() const
{
    return mControls.empty() ? nullptr : mControls.front().widget;
}

void RecordBinding::load(const Record &record) const
{
    for (const Control &control : mControls) {
        if (auto *edit = qobject_cast<QLineEdit *>(control.widget)) {
            const QString text = formatField(record, control.field, *control.picture);
            edit->setText(control.picture->kind() == DisplayPicture::Kind::Text ? text : text.trimmed());
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(control.widget)) {
            area->setPlainText(record.text(control.field));
        } else if (auto *box = qobject_cast<QCheckBox *>(control.widget)) {
            box->setChecked(control.value.read(record) != control.check.off);
        } else if (auto *list = qobject_cast<QComboBox *>(control.widget)) {
            list->setCurrentIndex(list->findData(QVariant::fromValue<qlonglong>(control.value.read(record))));
        }
    }
}

const QLineEdit *RecordBinding::collect(Record &record) const
{
    for (const Control &control : mControls) {
        if (!collectControl(control, record))
            return qobject_cast<const QLineEdit *>(control.widget);
    }
    return nullptr;
}

bool RecordBinding::collectField(const QLineEdit *edit, Record &record) const
{
    return collectControl(controlOf(edit), record);
}

bool RecordBinding::collectControl(const Control &control, Record &record) const
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(control.widget))
        return setFieldText(record, control.field, *control.picture, edit->text());
    if (const auto *area = qobject_cast<const QPlainTextEdit *>(control.widget)) {
        record.setText(control.field, area->toPlainText());
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control.widget)) {
        const bool wasChecked = control.value.read(record) != control.check.off;
        if (box->isChecked() != wasChecked)
            control.value.write(record, box->isChecked() ? control.check.on : control.check.off);
    } else if (const auto *list = qobject_cast<const QComboBox *>(control.widget)) {
        const QVariant picked = list->currentData();
        if (picked.isValid() && picked.toLongLong() != control.value.read(record))
            control.value.write(record, picked.toLongLong());
    }
    return true;
}

const RecordBinding::Control &RecordBinding::controlOf(const QLineEdit *edit) const
{
    const auto found = std::find_if(mControls.begin(), mControls.end(),
                                    [edit](const Control &control) { return control.widget == edit; });
    if (found == mControls.end())
        throw std::logic_error("the edit is not bound to a field");
    return *found;
}

void RecordBinding::warnUnread(const QLineEdit *edit) const
{
    const Control &control = controlOf(edit);
    control.widget->setFocus();
    const QString why = control.picture->refusal(edit->text()).value_or(QStringLiteral(" Ожидается %1.").arg(control.picture->expectation()));
    warn(QStringLiteral(" Неверное значение в поле «%1» !|").arg(control.label) + why);
}

void RecordBinding::warnBadValue(const BadValue &bad) const
{
    const auto shown = std::find_if(mControls.begin(), mControls.end(), [&bad](const Control &control) {
        return control.field == bad.field && !control.label.isEmpty();
    });
    if (shown == mControls.end()) {
        warn(u' ' + bad.describeByName(mTable.def()));
        return;
    }
    shown->widget->setFocus();
    warn(u' ' + bad.describe(u'«' + shown->label + u'»'));
}

void RecordBinding::warn(const QString &text) const
{
    mContext.box.show({QStringLiteral("Внимание !"), text, MessageIcon::Warning, {}, 0});
}

void RecordBinding::setShown(std::optional<Record> shown)
{
    mShown = std::move(shown);
}

bool RecordBinding::mayDiscard(const std::optional<Record> &typed, const MessageContext &context) const
{
    if (typed && mShown && *typed == *mShown)
        return true;
    return mContext.messages.Throw(RecordMessage::LoseChanges, context);
}

void RecordBinding::showViewOnly(ViewOnlyText text, QPushButton *ok, QPushButton *cancel) const
{
    for (const Control &control : mControls) {
        if (auto *edit = qobject_cast<QLineEdit *>(control.widget); edit && text == ViewOnlyText::ReadOnly)
            edit->setReadOnly(true);
        else if (auto *area = qobject_cast<QPlainTextEdit *>(control.widget); area && text == ViewOnlyText::ReadOnly)
            area->setReadOnly(true);
        else
            control.widget->setEnabled(false);
    }
    ok->setVisible(false);
    cancel->setText(QStringLiteral("Закрыть"));
    cancel->setDefault(true);
    cancel->setFocus();
}

void RecordBinding::dropPrimed()
{
    if (!mPrimedHeld)
        return;
    mPrimedHeld = false;
    if (!mTable.cancelPrimed())
        mContext.messages.report(mTable.error());
}

bool RecordBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && isKeypadPoint(key) && !edit->isReadOnly()) {
        edit->insert(QStringLiteral("."));
        return true;
    }
    if (qobject_cast<QPlainTextEdit *>(watched) && isCtrlEnter(key)) {
        emit saveRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kovrida
