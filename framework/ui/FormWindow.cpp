#include "framework/ui/FormWindow.h"

#include "framework/DisplayPicture.h"
#include "framework/FieldText.h"
#include "framework/MessageBox.h"
#include "framework/RecordMessageIds.h"
#include "framework/RecordMessages.h"
#include "framework/ui/HelpViewer.h"
#include "store/KeyOrder.h"
#include "store/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace kovrida {

namespace {

// Edit fields are as wide as their picture, within these bounds (in average characters).
constexpr int kNarrowestField = 6;
constexpr int kWidestField = 60;

MessageContext contextOf(const Table &table)
{
    MessageContext context;
    context.file = QString::fromUtf8(table.def().label.data(), static_cast<qsizetype>(table.def().label.size()));
    const StoreError &error = table.error();
    context.error = {static_cast<int>(error.code), error.text(), error.driverCode, error.driverText};
    return context;
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

std::unique_ptr<KeyOrder> identityOf(const TableDef &table)
{
    const int identity = KeyOrder::identityKey(table);
    if (identity < 0)
        throw std::logic_error("a form needs a table with an identity key: " + std::string(table.label));
    return std::make_unique<KeyOrder>(table, identity);
}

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

} // namespace

struct FormWindow::Binding {
    QWidget *widget;
    QString label;                          // without the accelerator
    int field;                              // the field of an edit; -1 for check boxes and drop lists
    std::optional<DisplayPicture> picture;  // none for multi-line text, check boxes and drop lists
    ControlValue value = {};                // the number of a check box or a drop list
    CheckValues check = {};
};

FormWindow::FormWindow(WindowContext context, const TableDef &table, FormRequest request, QWidget *parent)
    : QDialog(parent), mContext(context), mRequest(request), mTable(std::make_unique<Table>(context.session, table)),
      mIdentity(identityOf(table)), mRecord(std::make_unique<Record>(table)), mFields(new QFormLayout), mRows(mFields), mOk(new QPushButton(QStringLiteral("Да"), this)),
      mCancel(new QPushButton(QStringLiteral("Нет"), this)), mHelp(new QPushButton(QStringLiteral("Справка"), this))
{
    mOk->setToolTip(QStringLiteral("Выполнить операцию"));
    mOk->setDefault(true);
    mCancel->setToolTip(QStringLiteral("Отменить операцию"));
    mHelp->setVisible(false);
    connect(mOk, &QPushButton::clicked, this, &FormWindow::save);
    connect(mCancel, &QPushButton::clicked, this, &FormWindow::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mOk);
    buttons->addWidget(mCancel);
    buttons->addWidget(mHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mFields);
    layout->addLayout(buttons);
}

FormWindow::~FormWindow()
{
    // A window closed before its insert ended must not leave the primed record behind.
    if (mRequest == FormRequest::Insert && !mCompleted)
        mTable->cancelPrimed();
}

void FormWindow::setCaptions(FormCaptions captions)
{
    mCaptions = std::move(captions);
}

void FormWindow::setHelpTopic(const QString &topic)
{
    installHelp(this, topic);
    mHelp->setVisible(true);
    connect(mHelp, &QPushButton::clicked, this, [this, topic] { showHelp(this, topic); });
}

int FormWindow::fieldOf(std::string_view field) const
{
    const int index = mRecord->def().fieldIndex(field);
    if (index < 0)
        throw std::invalid_argument("table " + std::string(mRecord->def().label) + " has no field " + std::string(field));
    return index;
}

void FormWindow::addRow(const QString &label, QWidget *edit, QWidget *beside)
{
    mTabChain.push_back(edit);
    if (beside)
        mTabChain.push_back(beside);
    placeRow(label, edit, beside);
}

void FormWindow::placeRow(const QString &label, QWidget *edit, QWidget *beside)
{
    auto *caption = new QLabel(label, this);
    caption->setBuddy(edit);
    if (!beside) {
        mRows->addRow(caption, edit);
        return;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(beside, 0, Qt::AlignTop);
    mRows->addRow(caption, row);
}

void FormWindow::addTab(const QString &caption)
{
    if (!mTabs) {
        mTabs = new QTabWidget(this);
        mFields->addRow(mTabs);
    }
    auto *page = new QWidget(mTabs);
    mRows = new QFormLayout(page);
    mTabs->addTab(page, caption);
}

void FormWindow::addSection(QWidget *section, QWidget *firstControl)
{
    if (firstControl)
        mTabChain.push_back(firstControl);
    mRows->addRow(section);
}

QLineEdit *FormWindow::createField(const QString &label, std::string_view field, const QString &picture)
{
    const int index = fieldOf(field);
    const auto shown = DisplayPicture::fromText(picture);
    if (!shown)
        throw std::invalid_argument("not a display picture: " + picture.toStdString());
    auto *edit = new QLineEdit(this);
    if (shown->kind() == DisplayPicture::Kind::Text)
        edit->setMaxLength(shown->width());
    if (shown->alignsRight())
        edit->setAlignment(Qt::AlignRight);
    if (shown->kind() == DisplayPicture::Kind::Number || shown->kind() == DisplayPicture::Kind::Date)
        edit->installEventFilter(this);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * std::clamp(shown->width(), kNarrowestField, kWidestField));
    mTabChain.push_back(edit);
    mBindings.push_back({edit, QString(label).remove(u'&'), index, shown});
    return edit;
}

QLineEdit *FormWindow::addField(const QString &label, std::string_view field, const QString &picture, QWidget *beside)
{
    QLineEdit *edit = createField(label, field, picture);
    if (beside)
        mTabChain.push_back(beside);
    placeRow(label, edit, beside);
    return edit;
}

QPlainTextEdit *FormWindow::addTextArea(const QString &label, std::string_view field, QWidget *beside)
{
    const int index = fieldOf(field);
    auto *edit = new QPlainTextEdit(this);
    edit->setTabChangesFocus(true);
    edit->installEventFilter(this);
    addRow(label, edit, beside);
    mBindings.push_back({edit, QString(label).remove(u'&'), index, std::nullopt});
    return edit;
}

ControlValue FormWindow::fieldValue(std::string_view field) const
{
    const int index = fieldOf(field);
    if (!holdsWholeNumbers(mRecord->def().fields.at(static_cast<std::size_t>(index)).type))
        throw std::invalid_argument("a check box or a drop list needs an integer field: " + std::string(field));
    return {
        [index](const Record &record) { return record.integer(index); },
        [index](Record &record, std::int64_t value) { record.setInteger(index, value); },
    };
}

QCheckBox *FormWindow::createCheckBox(const QString &caption, ControlValue value, CheckValues values)
{
    auto *box = new QCheckBox(caption, this);
    mTabChain.push_back(box);
    mBindings.push_back({box, QString(caption).remove(u'&'), -1, std::nullopt, std::move(value), values});
    return box;
}

QCheckBox *FormWindow::addCheckBox(const QString &caption, std::string_view field, CheckValues values)
{
    return addCheckBox(caption, fieldValue(field), values);
}

QCheckBox *FormWindow::addCheckBox(const QString &caption, ControlValue value, CheckValues values)
{
    QCheckBox *box = createCheckBox(caption, std::move(value), values);
    mRows->addRow(box);
    return box;
}

QComboBox *FormWindow::addChoice(const QString &label, std::string_view field, const std::vector<ChoiceItem> &items)
{
    return addChoice(label, fieldValue(field), items);
}

QComboBox *FormWindow::addChoice(const QString &label, ControlValue value, const std::vector<ChoiceItem> &items)
{
    auto *list = new QComboBox(this);
    for (const ChoiceItem &item : items)
        list->addItem(item.caption, QVariant::fromValue<qlonglong>(item.value));
    mTabChain.push_back(list);
    mBindings.push_back({list, QString(label).remove(u'&'), -1, std::nullopt, std::move(value)});
    placeRow(label, list, nullptr);
    return list;
}

void FormWindow::prepare(Record &)
{
}

std::optional<QString> FormWindow::check(const Record &) const
{
    return std::nullopt;
}

void FormWindow::loadControls(const Record &)
{
}

void FormWindow::collectControls(Record &) const
{
}

void FormWindow::complete(Record &)
{
}

bool FormWindow::start(const Record *current, const std::function<void(Record &)> &defaults)
{
    if (!mTable->open())
        return false;
    switch (mRequest) {
    case FormRequest::Insert:
        if (!primeNew(defaults))
            return false;
        break;
    case FormRequest::Change:
    case FormRequest::View:
        if (!current || !readAgain(*current))
            return false;
        break;
    case FormRequest::Delete:
        if (current && readAgain(*current))
            deleteAfterAsking();
        return false;
    }
    prepare(*mRecord);
    load(*mRecord);
    applyRequest();
    return true;
}

bool FormWindow::primeNew(const std::function<void(Record &)> &defaults)
{
    mTable->prime();
    if (defaults)
        defaults(mTable->record());
    if (!mTable->addNumbered()) {
        mContext.messages.report(mTable->error());
        return false;
    }
    *mRecord = mTable->record();
    return true;
}

bool FormWindow::readAgain(const Record &current)
{
    mTable->clear();
    mIdentity->copy(current, mTable->record(), mIdentity->componentCount());
    if (!mTable->get(mIdentity->key())) {
        if (mTable->error().code == ErrorCode::RecordNotFound)
            mContext.messages.Throw(RecordMessage::ChangedOrDeleted, contextOf(*mTable));
        else
            mContext.messages.report(mTable->error());
        return false;
    }
    *mRecord = mTable->record();
    return true;
}

void FormWindow::deleteAfterAsking()
{
    if (!mContext.messages.Throw(RecordMessage::ConfirmDelete, contextOf(*mTable)))
        return;
    if (!mTable->erase()) {
        mContext.messages.report(mTable->error());
        return;
    }
    mCompleted = true;
}

void FormWindow::applyRequest()
{
    switch (mRequest) {
    case FormRequest::Insert: setWindowTitle(mCaptions.insert); break;
    case FormRequest::Change: setWindowTitle(mCaptions.change); break;
    case FormRequest::Delete:
    case FormRequest::View: setWindowTitle(mCaptions.view); break;
    }
    // The fields come first in the tab order (the buttons were made before them), then the buttons.
    QWidget *previous = nullptr;
    for (QWidget *control : mTabChain) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    for (QWidget *button : {mOk, mCancel, mHelp}) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    if (mRequest != FormRequest::View) {
        if (!mBindings.empty())
            mBindings.front().widget->setFocus();
        return;
    }
    for (const Binding &binding : mBindings)
        binding.widget->setEnabled(false);
    mOk->setVisible(false);
    mCancel->setText(QStringLiteral("Закрыть"));
    mCancel->setDefault(true);
    mCancel->setFocus();
}

void FormWindow::load(const Record &record)
{
    for (const Binding &binding : mBindings) {
        if (auto *edit = qobject_cast<QLineEdit *>(binding.widget)) {
            const QString text = formatField(record, binding.field, *binding.picture);
            edit->setText(binding.picture->kind() == DisplayPicture::Kind::Text ? text : text.trimmed());
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(binding.widget)) {
            area->setPlainText(record.text(binding.field));
        } else if (auto *box = qobject_cast<QCheckBox *>(binding.widget)) {
            box->setChecked(binding.value.read(record) != binding.check.off);
        } else if (auto *list = qobject_cast<QComboBox *>(binding.widget)) {
            list->setCurrentIndex(list->findData(QVariant::fromValue<qlonglong>(binding.value.read(record))));
        }
    }
    loadControls(record);
}

const FormWindow::Binding *FormWindow::collect(Record &record) const
{
    for (const Binding &binding : mBindings) {
        if (const auto *edit = qobject_cast<const QLineEdit *>(binding.widget)) {
            if (!setFieldText(record, binding.field, *binding.picture, edit->text()))
                return &binding;
        } else if (const auto *area = qobject_cast<const QPlainTextEdit *>(binding.widget)) {
            record.setText(binding.field, area->toPlainText());
        } else if (const auto *box = qobject_cast<const QCheckBox *>(binding.widget)) {
            collectCheckBox(binding, box->isChecked(), record);
        } else if (const auto *list = qobject_cast<const QComboBox *>(binding.widget)) {
            collectChoice(binding, list->currentData(), record);
        }
    }
    collectControls(record);
    return nullptr;
}

// A control writes only what the user changed: a number it has no state for stays as it was.
void FormWindow::collectCheckBox(const Binding &binding, bool checked, Record &record)
{
    const bool wasChecked = binding.value.read(record) != binding.check.off;
    if (checked != wasChecked)
        binding.value.write(record, checked ? binding.check.on : binding.check.off);
}

void FormWindow::collectChoice(const Binding &binding, const QVariant &picked, Record &record)
{
    if (!picked.isValid())
        return;
    const std::int64_t value = picked.toLongLong();
    if (value != binding.value.read(record))
        binding.value.write(record, value);
}

bool FormWindow::changed() const
{
    Record edited = *mRecord;
    return collect(edited) != nullptr || !(edited == *mRecord);
}

void FormWindow::warn(const QString &text)
{
    mContext.box.show({QStringLiteral("Внимание !"), text, MessageIcon::Warning, {}, 0});
}

void FormWindow::save()
{
    if (mRequest == FormRequest::View) {
        QDialog::accept();
        return;
    }
    Record edited = *mRecord;
    if (const Binding *bad = collect(edited)) {
        warn(QStringLiteral(" Неверное значение в поле «%1» !| Ожидается %2.").arg(bad->label, bad->picture->expectation()));
        bad->widget->setFocus();
        return;
    }
    complete(edited);
    if (auto problem = edited.validate()) {
        warn(u' ' + *problem);
        return;
    }
    if (auto problem = check(edited)) {
        warn(*problem);
        return;
    }
    mTable->record() = edited;
    if (!mTable->put()) {
        failedSave();
        return;
    }
    *mRecord = edited;
    mCompleted = true;
    QDialog::accept();
}

void FormWindow::failedSave()
{
    const bool changedElsewhere = mTable->error().code == ErrorCode::RecordChanged;
    mContext.messages.report(mTable->error());
    if (!changedElsewhere)
        return;
    // Another workstation saved the record first: its version is shown, to be changed again.
    if (readAgain(*mRecord))
        load(*mRecord);
    else
        QDialog::reject();
}

void FormWindow::reject()
{
    if (mRequest != FormRequest::View && changed() &&
        !mContext.messages.Throw(RecordMessage::LoseChanges, contextOf(*mTable)))
        return;
    if (mRequest == FormRequest::Insert && !mTable->cancelPrimed())
        mContext.messages.report(mTable->error());
    QDialog::reject();
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
        const bool keypadPoint = key->modifiers().testFlag(Qt::KeypadModifier) &&
                                 (key->key() == Qt::Key_Comma || key->key() == Qt::Key_Period);
        if (keypadPoint) {
            edit->insert(QStringLiteral("."));
            return true;
        }
    } else if (qobject_cast<QPlainTextEdit *>(watched) && isEnter(*key) && key->modifiers().testFlag(Qt::ControlModifier)) {
        save();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kovrida
