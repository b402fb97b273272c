#include "framework/ui/FormWindow.h"

#include "framework/DisplayPicture.h"
#include "framework/FieldText.h"
#include "framework/MessageBox.h"
#include "framework/RecordMessageIds.h"
#include "framework/RecordMessages.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/ScreenFit.h"
#include "framework/ui/ScrollingBody.h"
#include "store/KeyOrder.h"
#include "store/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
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

std::unique_ptr<KeyOrder> identityOf(const TableDef &table)
{
    const int identity = KeyOrder::identityKey(table);
    if (identity < 0)
        throw std::logic_error("a form needs a table with an identity key: " + std::string(table.label));
    return std::make_unique<KeyOrder>(table, identity);
}

} // namespace

FormWindow::FormWindow(WindowContext context, const TableDef &table, FormRequest request, QWidget *parent)
    : QDialog(parent), mContext(context), mRequest(request), mTable(std::make_unique<Table>(context.session, table)),
      mIdentity(identityOf(table)), mRecord(std::make_unique<Record>(table)), mBinding(context, *mTable), mFields(new QFormLayout), mRows(mFields),
      mButtons(DialogButtons::forForm(this))
{
    connect(mButtons.ok, &QPushButton::clicked, this, &FormWindow::save);
    connect(&mBinding, &RecordBinding::saveRequested, this, &FormWindow::save);

    // The fields scroll when the form is taller than the screen; the buttons stay in view below them.
    auto *fields = new QWidget;
    fields->setLayout(mFields);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new ScrollingBody(fields, this), 1);
    layout->addLayout(mButtons.row);
}

// A window closed before its insert ended leaves no primed record behind: the binding takes it out.
FormWindow::~FormWindow() = default;

void FormWindow::setCaptions(FormCaptions captions)
{
    mCaptions = std::move(captions);
}

void FormWindow::setHelpTopic(const QString &topic)
{
    mButtons.setHelpTopic(topic);
}

int FormWindow::fieldOf(Field field) const
{
    return mRecord->field(field);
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
        mTabs->setObjectName(QStringLiteral("tabs"));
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

QLineEdit *FormWindow::createField(const QString &label, Field field, const QString &picture)
{
    const int index = fieldOf(field);
    const auto shown = DisplayPicture::fromText(picture);
    if (!shown)
        throw std::invalid_argument("not a display picture: " + picture.toStdString());
    auto *edit = new QLineEdit(this);
    mBinding.bindField(edit, index, *shown, label);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * std::clamp(shown->width(), kNarrowestField, kWidestField));
    mTabChain.push_back(edit);
    return edit;
}

QLineEdit *FormWindow::addField(const QString &label, Field field, const QString &picture, QWidget *beside)
{
    QLineEdit *edit = createField(label, field, picture);
    if (beside)
        mTabChain.push_back(beside);
    placeRow(label, edit, beside);
    return edit;
}

QPlainTextEdit *FormWindow::addTextArea(const QString &label, Field field, QWidget *beside)
{
    const int index = fieldOf(field);
    auto *edit = new QPlainTextEdit(this);
    edit->setTabChangesFocus(true);
    mBinding.bindText(edit, index, label);
    addRow(label, edit, beside);
    return edit;
}

ControlValue FormWindow::fieldValue(Field field) const
{
    return RecordBinding::wholeNumber(mRecord->def(), fieldOf(field));
}

QCheckBox *FormWindow::createCheckBox(const QString &caption, ControlValue value, CheckValues values)
{
    auto *box = new QCheckBox(caption, this);
    mTabChain.push_back(box);
    mBinding.bindCheckBox(box, std::move(value), values);
    return box;
}

QCheckBox *FormWindow::addCheckBox(const QString &caption, Field field, CheckValues values)
{
    return addCheckBox(caption, fieldValue(field), values);
}

QCheckBox *FormWindow::addCheckBox(const QString &caption, ControlValue value, CheckValues values)
{
    QCheckBox *box = createCheckBox(caption, std::move(value), values);
    mRows->addRow(box);
    return box;
}

QComboBox *FormWindow::addChoice(const QString &label, Field field, const std::vector<ChoiceItem> &items)
{
    return addChoice(label, fieldValue(field), items);
}

QComboBox *FormWindow::addChoice(const QString &label, ControlValue value, const std::vector<ChoiceItem> &items)
{
    auto *list = new QComboBox(this);
    for (const ChoiceItem &item : items)
        list->addItem(item.caption, QVariant::fromValue<qlonglong>(item.value));
    mTabChain.push_back(list);
    mBinding.bindChoice(list, std::move(value));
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

bool FormWindow::confirmSave(const Record &)
{
    return true;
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
    fitOnScreen(*this);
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
    mBinding.holdPrimed();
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
    for (QWidget *button : {mButtons.ok, mButtons.cancel, mButtons.help}) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    if (mRequest == FormRequest::View) {
        mBinding.showViewOnly(ViewOnlyText::Disabled, mButtons.ok, mButtons.cancel);
        return;
    }
    if (QWidget *first = mBinding.firstControl())
        first->setFocus();
}

void FormWindow::load(const Record &record)
{
    mBinding.load(record);
    loadControls(record);
    mBinding.setShown(record);
}

const QLineEdit *FormWindow::collect(Record &record) const
{
    if (const QLineEdit *unread = mBinding.collect(record))
        return unread;
    collectControls(record);
    return nullptr;
}

std::optional<Record> FormWindow::typed() const
{
    Record edited = *mRecord;
    if (collect(edited))
        return std::nullopt;
    return edited;
}

void FormWindow::save()
{
    if (mRequest == FormRequest::View) {
        QDialog::accept();
        return;
    }
    Record edited = *mRecord;
    if (const QLineEdit *unread = collect(edited)) {
        mBinding.warnUnread(unread);
        return;
    }
    complete(edited);
    if (const auto bad = edited.badValue()) {
        mBinding.warnBadValue(*bad);
        return;
    }
    if (auto problem = check(edited)) {
        mBinding.warn(*problem);
        return;
    }
    if (!confirmSave(edited))
        return;
    mTable->record() = edited;
    if (!mTable->put()) {
        failedSave();
        return;
    }
    *mRecord = edited;
    mCompleted = true;
    mBinding.releasePrimed();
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
    if (mRequest != FormRequest::View && !mBinding.mayDiscard(typed(), contextOf(*mTable)))
        return;
    mBinding.dropPrimed();
    QDialog::reject();
}

} // namespace kovrida
