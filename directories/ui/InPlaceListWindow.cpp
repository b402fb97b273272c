#include "directories/ui/InPlaceListWindow.h"

#include "framework/ui/RecordIconDelegate.h"

#include "framework/DisplayPicture.h"
#include "framework/FieldText.h"
#include "framework/MessageBox.h"
#include "framework/RecordMessageIds.h"
#include "framework/RecordMessages.h"
#include "framework/ui/RecordListModel.h"
#include "store/KeyOrder.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kovrida {

namespace {

const QString kEditorStyle = QStringLiteral("QLineEdit { background: rgb(224, 255, 224); }");

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The questions about a record name only its table.
MessageContext contextOf(const Table &table)
{
    const std::string_view label = table.def().label;
    return {QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())), {}, {}, {}, {}, {}};
}

} // namespace

void setFieldCut(Record &record, int field, const QString &text)
{
    const FieldDef &def = record.def().fields.at(static_cast<std::size_t>(field));
    const int capacity = def.type == FieldType::PString ? def.size - 1 : def.size;
    record.setText(field, text.trimmed().left(capacity));
}

std::optional<Record> runSelection(InPlaceListWindow &window, Field field, const QString &value)
{
    if (!window.start())
        return std::nullopt;
    if (!value.trimmed().isEmpty()) {
        Record values(window.model().order().table());
        values.setText(field, value.trimmed());
        window.locate(values);
    }
    if (window.exec() != QDialog::Accepted || !window.selectedRecord())
        return std::nullopt;
    return *window.selectedRecord();
}

InPlaceListWindow::InPlaceListWindow(WindowContext context, ListDescription description, InPlaceEditing editing,
                                     ListMode mode, QWidget *parent)
    : ListWindow(context, description, mode, parent), mContext(context), mEditing(std::move(editing)), mMode(mode),
      mTable(std::make_unique<Table>(context.session, *description.table)),
      mIdentity(std::make_unique<KeyOrder>(*description.table, KeyOrder::identityKey(*description.table)))
{
    if (!editable())
        return;
    if (mEditing.addsAndDeletes) {
        mInsertButton = addButton(QStringLiteral(" Добавить"), QStringLiteral("Добавить запись [Ins]"));
        connect(mInsertButton, &QPushButton::clicked, this, [this] { beginInsert(); });
    }
    mChangeButton = addButton(QStringLiteral(" Изменить"), QStringLiteral("Изменить запись [Ctrl+Enter]"));
    connect(mChangeButton, &QPushButton::clicked, this, &InPlaceListWindow::beginChange);
    if (mEditing.addsAndDeletes) {
        mDeleteButton = addButton(QStringLiteral(" Удалить"), QStringLiteral("Удалить запись [Del]"));
        connect(mDeleteButton, &QPushButton::clicked, this, &InPlaceListWindow::deleteCurrent);
    }
    enableWithRow(mChangeButton);
    if (mDeleteButton)
        enableWithRow(mDeleteButton);
}

InPlaceListWindow::~InPlaceListWindow() = default;

bool InPlaceListWindow::start()
{
    return mTable->open() && ListWindow::start();
}

bool InPlaceListWindow::editable() const
{
    return !mEditing.columns.empty() && mMode != ListMode::View;
}

QPushButton *InPlaceListWindow::addButton(const QString &text, const QString &tip)
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(tip);
    ListWindow::addButton(button);
    return button;
}

QPushButton *InPlaceListWindow::addCopyButton(const QString &tip, std::function<void(const Record &)> copy)
{
    QPushButton *button = addButton(QStringLiteral(" Копия"), tip);
    connect(button, &QPushButton::clicked, this, [this, copy = std::move(copy)] {
        if (const auto current = currentRecord())
            copy(*current);
    });
    enableWithRow(button);
    return button;
}

void InPlaceListWindow::enableWithRow(QPushButton *button)
{
    const auto update = [this, button] { button->setEnabled(currentRecord().has_value()); };
    update();
    connect(view()->selectionModel(), &QItemSelectionModel::currentRowChanged, button, update);
    // Reading the rows again drops the highlight without a word.
    connect(&model(), &QAbstractItemModel::modelReset, button, update);
}

void InPlaceListWindow::setColumnIcon(int column, const QIcon &icon, RecordFilter shows)
{
    auto *delegate = new RecordIconDelegate(model(), icon, std::move(shows), this);
    view()->setItemDelegateForColumn(column, delegate);
}

bool InPlaceListWindow::showsIcon(int row, int column) const
{
    const auto *delegate = qobject_cast<RecordIconDelegate *>(view()->itemDelegateForColumn(column));
    return delegate && delegate->shows(row);
}

void InPlaceListWindow::beginInsert(const std::function<void(Record &)> &defaults)
{
    if (!editable() || !mEditing.addsAndDeletes || isEditing())
        return;
    mInserting = true;
    mDefaults = defaults;
    Record shown(table().def());
    if (defaults)
        defaults(shown);
    const QModelIndex current = view()->currentIndex();
    openEditors(current.isValid() ? current.row() : -1, shown);
}

void InPlaceListWindow::beginChange()
{
    const auto current = currentRecord();
    if (!editable() || isEditing() || !current)
        return;
    mTable->clear();
    mIdentity->copy(*current, mTable->record(), mIdentity->componentCount());
    if (!mTable->get(mIdentity->key())) {
        if (mTable->error().code == ErrorCode::RecordNotFound)
            mContext.messages.Throw(RecordMessage::ChangedOrDeleted, contextOf(*mTable));
        else
            mContext.messages.report(mTable->error());
        refresh();
        return;
    }
    mInserting = false;
    mEdited = std::make_unique<Record>(mTable->record());
    openEditors(view()->currentIndex().row(), *mEdited);
}

void InPlaceListWindow::deleteCurrent()
{
    const auto current = currentRecord();
    if (!editable() || !mEditing.addsAndDeletes || isEditing() || !current)
        return;
    mTable->clear();
    mIdentity->copy(*current, mTable->record(), mIdentity->componentCount());
    if (!mTable->get(mIdentity->key())) {
        mContext.messages.report(mTable->error());
        refresh();
        return;
    }
    if (!mContext.messages.Throw(RecordMessage::ConfirmDelete, contextOf(*mTable)))
        return;
    if (!mTable->erase())
        mContext.messages.report(mTable->error());
    else
        emit recordsChanged();
    refresh();
}

void InPlaceListWindow::openEditors(int row, const Record &values)
{
    QTableView *rows = view();
    const int top = row >= 0 ? rows->rowViewportPosition(row) : 0;
    const int height = rows->verticalHeader()->defaultSectionSize();
    for (const InPlaceColumn &column : mEditing.columns) {
        auto *editor = new QLineEdit(rows->viewport());
        const DisplayPicture picture(column.picture);
        if (picture.kind() == DisplayPicture::Kind::Text)
            editor->setMaxLength(picture.width());
        editor->setStyleSheet(kEditorStyle);
        editor->setText(formatField(values, values.field(column.field), picture).trimmed());
        editor->setGeometry(rows->columnViewportPosition(column.column), top, rows->columnWidth(column.column), height);
        editor->installEventFilter(this);
        editor->show();
        mEditors.push_back(editor);
    }
    mEditors.front()->setFocus();
    mEditors.front()->selectAll();
}

void InPlaceListWindow::closeEditors()
{
    for (QLineEdit *editor : mEditors)
        editor->deleteLater();
    mEditors.clear();
    mEdited.reset();
    mDefaults = {};
    view()->setFocus();
}

bool InPlaceListWindow::readEditors(Record &record)
{
    for (std::size_t i = 0; i < mEditors.size(); ++i) {
        const InPlaceColumn &column = mEditing.columns[i];
        const int field = record.field(column.field);
        const QString text = mEditors[i]->text();
        if (valueKind(record.def().fields.at(static_cast<std::size_t>(field))) == ValueKind::Text) {
            setFieldCut(record, field, text);
        } else if (!setFieldText(record, field, DisplayPicture(column.picture), text)) {
            mContext.box.show({QStringLiteral("Внимание !"), QStringLiteral(" Неверное значение: ") + text,
                               MessageIcon::Warning, {}, 0});
            mEditors[i]->setFocus();
            return false;
        }
    }
    return checkEditors(record);
}

// The checks see the whole row, so that a column may be checked against another (an account
// against the BIK typed beside it); a value the file cannot keep is told as the column is headed.
bool InPlaceListWindow::checkEditors(const Record &record)
{
    const auto bad = record.badValue();
    for (std::size_t i = 0; i < mEditors.size(); ++i) {
        const InPlaceColumn &column = mEditing.columns[i];
        if (bad && bad->field == record.field(column.field)) {
            refuse(i, u' ' + bad->describe(u'«' + captionOf(i) + u'»'));
            return false;
        }
        if (const auto problem = column.check ? column.check(record) : std::nullopt) {
            refuse(i, QStringLiteral(" Поле «%1»: %2.| Исправьте значение или нажмите Esc, чтобы оставить прежнее.")
                          .arg(captionOf(i), *problem));
            return false;
        }
    }
    return true;
}

QString InPlaceListWindow::captionOf(std::size_t editor)
{
    return model().headerData(mEditing.columns[editor].column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
}

void InPlaceListWindow::refuse(std::size_t editor, const QString &text)
{
    mContext.box.show({QStringLiteral("Внимание !"), text, MessageIcon::Warning, {}, 0});
    mEditors[editor]->setFocus();
}

bool InPlaceListWindow::commitEdit()
{
    if (!isEditing())
        return false;
    Record &record = mTable->record();
    if (mInserting) {
        mTable->prime();
        if (mDefaults)
            mDefaults(record);
    } else {
        record = *mEdited;
    }
    if (!readEditors(record))
        return false;
    const bool written = mInserting ? mTable->addNumbered() : mTable->put();
    if (!written) {
        mContext.messages.report(mTable->error());
        mEditors.front()->setFocus();
        return false;
    }
    const Record saved = mTable->record();
    closeEditors();
    locate(saved);
    emit recordsChanged();
    return true;
}

void InPlaceListWindow::cancelEdit()
{
    closeEditors();
}

void InPlaceListWindow::keyPressEvent(QKeyEvent *event)
{
    if (!editable()) {
        ListWindow::keyPressEvent(event);
        return;
    }
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (event->key() == Qt::Key_Insert && !control) {
        beginInsert();
    } else if (event->key() == Qt::Key_Delete && !control) {
        deleteCurrent();
    } else if (isEnter(*event) && (control || (mMode != ListMode::Select && focusWidget() == view()))) {
        beginChange();
    } else {
        ListWindow::keyPressEvent(event);
    }
}

bool InPlaceListWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool fromEditor = std::find(mEditors.begin(), mEditors.end(), watched) != mEditors.end();
    if (!fromEditor || event->type() != QEvent::KeyPress)
        return ListWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isEnter(*key)) {
        commitEdit();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        cancelEdit();
        return true;
    }
    return false;
}

} // namespace kovrida
