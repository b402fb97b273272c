#include "directories/ui/ClientTreeWindow.h"

#include "directories/ui/ClientForm.h"
#include "framework/ui/HelpViewer.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace kovrida {

namespace {

constexpr QSize kTreeWindowSize(560, 520);
constexpr int kLineRole = Qt::UserRole; // the index of the item's line

QIcon iconOf(TreeIcon icon)
{
    QStyle *style = QApplication::style();
    switch (icon) {
    case TreeIcon::None: return {};
    case TreeIcon::BlackList: return style->standardIcon(QStyle::SP_DialogCancelButton);
    case TreeIcon::Client: return style->standardIcon(QStyle::SP_FileIcon);
    case TreeIcon::Enterprise: return style->standardIcon(QStyle::SP_ComputerIcon);
    case TreeIcon::OpenFolder:
    case TreeIcon::Root: return style->standardIcon(QStyle::SP_DirOpenIcon);
    case TreeIcon::ShutFolder: return style->standardIcon(QStyle::SP_DirClosedIcon);
    }
    return {};
}

QPushButton *treeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ClientTreeWindow::ClientTreeWindow(WindowContext context, QWidget *parent)
    : QDialog(parent), mContext(context), mLines(context.session), mTree(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Контрагенты по группам"));
    resize(kTreeWindowSize);
    mTree->setObjectName(QStringLiteral("tree"));
    auto *title = new QLabel(QStringLiteral("Дерево контрагентов по группам"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    mTree->setHeaderHidden(true);
    mTree->setColumnCount(1);
    mTree->setContextMenuPolicy(Qt::CustomContextMenu);
    mTree->installEventFilter(this);

    mAdd = treeButton(QStringLiteral(" Добавить"), this);
    mChange = treeButton(QStringLiteral(" Изменить"), this);
    mDelete = treeButton(QStringLiteral(" Удалить"), this);
    auto *expand = treeButton(QStringLiteral(" Развернуть"), this);
    auto *collapse = treeButton(QStringLiteral(" Свернуть"), this);
    auto *close = treeButton(QStringLiteral(" Закрыть"), this);
    connect(mAdd, &QPushButton::clicked, this, &ClientTreeWindow::addCounterparty);
    connect(mChange, &QPushButton::clicked, this, &ClientTreeWindow::changeCounterparty);
    connect(mDelete, &QPushButton::clicked, this, &ClientTreeWindow::deleteCounterparty);
    connect(expand, &QPushButton::clicked, this, &ClientTreeWindow::expandAll);
    connect(collapse, &QPushButton::clicked, this, &ClientTreeWindow::collapseAll);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    connect(mTree, &QTreeWidget::itemExpanded, this, &ClientTreeWindow::expandLine);
    connect(mTree, &QTreeWidget::itemCollapsed, this, &ClientTreeWindow::collapseLine);
    connect(mTree, &QTreeWidget::itemDoubleClicked, this, &ClientTreeWindow::changeCounterparty);
    connect(mTree, &QTreeWidget::currentItemChanged, this, &ClientTreeWindow::rememberPlace);
    connect(mTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral(" Добавить"), this, &ClientTreeWindow::addCounterparty);
        menu.addAction(QStringLiteral(" Изменить"), this, &ClientTreeWindow::changeCounterparty);
        menu.addAction(QStringLiteral(" Удалить"), this, &ClientTreeWindow::deleteCounterparty);
        menu.addSeparator();
        menu.addAction(QStringLiteral(" Развернуть"), this, &ClientTreeWindow::expandAll);
        menu.addAction(QStringLiteral(" Свернуть"), this, &ClientTreeWindow::collapseAll);
        menu.exec(mTree->viewport()->mapToGlobal(at));
    });

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {mAdd, mChange, mDelete, expand, collapse})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(mTree);
    layout->addLayout(buttons);
    installHelp(this, QStringLiteral("TreeClient.htm"));
}

bool ClientTreeWindow::start()
{
    if (!mLines.open())
        return false;
    rebuild();
    mTree->setFocus();
    return true;
}

void ClientTreeWindow::rebuild(bool expandEverything)
{
    const int level = mPlaceLevel;
    const std::int64_t position = mPlacePosition;
    mLines.rebuild(expandEverything);
    showLines(mLines.find(level, position));
}

// Fills the widget from the lines: a kind line holds the counterparty lines that follow it.
void ClientTreeWindow::showLines(std::optional<std::size_t> highlighted)
{
    const QScopedValueRollback showing(mShowing, true);
    mTree->clear();
    QTreeWidgetItem *root = nullptr;
    QTreeWidgetItem *kind = nullptr;
    const auto &lines = mLines.lines();
    std::vector<QTreeWidgetItem *> items;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TreeLine &line = lines[i];
        const int depth = std::abs(line.level);
        QTreeWidgetItem *parent = depth == kRootLevel ? nullptr : depth == kKindLevel ? root : kind;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(mTree);
        item->setText(0, line.text);
        item->setIcon(0, iconOf(line.icon));
        if (line.colour)
            item->setForeground(0, *line.colour);
        item->setData(0, kLineRole, static_cast<qulonglong>(i));
        if (depth == kRootLevel)
            root = item;
        if (depth == kKindLevel) {
            kind = item;
            if (line.level < 0) // collapsed, with counterparties to show
                item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        items.push_back(item);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) // expanded once filled: the children exist by then
        items[i]->setExpanded(lines[i].expanded);
    QTreeWidgetItem *current = highlighted && *highlighted < items.size() ? items[*highlighted] : root;
    mTree->setCurrentItem(current);
}

std::optional<std::size_t> ClientTreeWindow::currentLine() const
{
    const QTreeWidgetItem *item = mTree->currentItem();
    if (!item)
        return std::nullopt;
    return static_cast<std::size_t>(item->data(0, kLineRole).toULongLong());
}

void ClientTreeWindow::rememberPlace()
{
    const auto line = currentLine();
    const bool onCounterparty = line && std::abs(mLines.lines()[*line].level) == kCounterpartyLevel;
    mChange->setEnabled(onCounterparty);
    mDelete->setEnabled(onCounterparty);
    mAdd->setEnabled(line && mLines.kindAtOrAbove(*line).has_value());
    if (mShowing || !line)
        return;
    mPlaceLevel = mLines.lines()[*line].level;
    mPlacePosition = mLines.lines()[*line].position;
}

void ClientTreeWindow::expandLine(QTreeWidgetItem *item)
{
    if (mShowing)
        return;
    const auto line = static_cast<std::size_t>(item->data(0, kLineRole).toULongLong());
    if (mLines.lines()[line].level != -kKindLevel)
        return;
    mLines.expand(line);
    showLines(line);
}

void ClientTreeWindow::collapseLine(QTreeWidgetItem *item)
{
    if (mShowing)
        return;
    const auto line = static_cast<std::size_t>(item->data(0, kLineRole).toULongLong());
    if (std::abs(mLines.lines()[line].level) == kRootLevel) {
        const QScopedValueRollback showing(mShowing, true);
        item->setExpanded(true); // the root stays open
        return;
    }
    mLines.collapse(line);
    showLines(line);
}

void ClientTreeWindow::addCounterparty()
{
    const auto line = currentLine();
    const auto kind = line ? mLines.kindAtOrAbove(*line) : std::nullopt;
    if (!kind || !mAdd->isEnabled())
        return;
    openCard(FormRequest::Insert, 0, mLines.lines()[*kind].position);
}

void ClientTreeWindow::changeCounterparty()
{
    const auto line = currentLine();
    if (line && mChange->isEnabled() && std::abs(mLines.lines()[*line].level) == kCounterpartyLevel)
        openCard(FormRequest::Change, mLines.lines()[*line].position, 0);
}

void ClientTreeWindow::deleteCounterparty()
{
    const auto line = currentLine();
    if (line && mDelete->isEnabled() && std::abs(mLines.lines()[*line].level) == kCounterpartyLevel)
        openCard(FormRequest::Delete, mLines.lines()[*line].position, 0);
}

void ClientTreeWindow::openCard(FormRequest request, std::int64_t counterparty, std::int64_t kind)
{
    if (mForm)
        return;
    Record current(tableDef("Clients"));
    current.setInteger(CLI::NOMER, counterparty);
    auto *form = new ClientForm(mContext, request, this);
    const auto finish = [this, form, kind] {
        mForm = nullptr;
        if (form->completed() && form->request() == FormRequest::Insert) {
            mLines.rememberExpanded(kind); // the new counterparty is shown under its kind
            mPlaceLevel = kCounterpartyLevel;
            mPlacePosition = form->record().integer(CLI::NOMER);
        }
        if (form->completed())
            rebuild();
        form->deleteLater();
        activateWindow();
        mTree->setFocus();
    };
    const auto ofKind = [kind](Record &record) { record.setInteger(CLI::CVID, kind); };
    if (!form->start(request == FormRequest::Insert ? nullptr : &current, ofKind)) {
        finish();
        return;
    }
    mForm = form;
    connect(form, &QDialog::finished, this, finish);
    form->open();
}

void ClientTreeWindow::expandAll()
{
    rebuild(true);
}

void ClientTreeWindow::collapseAll()
{
    mLines.forgetExpanded();
    rebuild();
}

bool ClientTreeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mTree || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool control = key->modifiers().testFlag(Qt::ControlModifier);
    QTreeWidgetItem *item = mTree->currentItem();
    if (control && item && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left)) {
        item->setExpanded(key->key() == Qt::Key_Right);
        return true;
    }
    if (key->key() == Qt::Key_Insert) {
        addCounterparty();
        return true;
    }
    if (key->key() == Qt::Key_Delete) {
        deleteCounterparty();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        changeCounterparty();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kovrida
