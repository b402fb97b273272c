/*
 * Builds the purpose-template browser from a ListDescription on the generic ListWindow, then
 * decorates the started window. It sets template tool tips, a right-click menu and a RemarkPanel
 * below the rows. The panel follows the current row through the selection model, and its copy
 * button inserts a new record seeded from the current one. choosePurposeTemplate runs the list
 * modally in select mode. On a choice it reads the template again by number from the Remark table,
 * so the caller gets the stored record rather than the list's row.
 */
#include "payments/ui/RemarkList.h"

#include "framework/RecordMessages.h"
#include "framework/ui/ListWindow.h"
#include "payments/PurposeTemplate.h"
#include "payments/ui/RemarkForm.h"
#include "payments/ui/RemarkPanel.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace kovrida {

namespace {

constexpr int kNameWidth = 300;

ListDescription remarkList()
{
    // A single NAME column and a single BY_NAME key; the last entry is the factory the list calls
    // to open a RemarkForm for a request.
    return {
        &tableDef("Remark"),
        QStringLiteral("Шаблоны назначения платежа"),
        QStringLiteral("Выбор шаблона назначения платежа"),
        QStringLiteral("Список шаблонов назначения платежа"),
        QStringLiteral("BrowseRemark.htm"),
        {{QStringLiteral("Наименование"), REM::NAME, QStringLiteral("@s40"), kNameWidth}},
        {{QStringLiteral(" По &наименованию"), "BY_NAME"}},
        [](WindowContext context, FormRequest request, QWidget *parent) { return new RemarkForm(context, request, parent); },
    };
}

// The list's own buttons carry the tips of templates.
void retitleButtons(ListWindow &list)
{
    list.button(ListButton::Insert)->setToolTip(QStringLiteral("Добавить новый шаблон"));
    list.button(ListButton::Change)->setToolTip(QStringLiteral("Изменить шаблон"));
    list.button(ListButton::Delete)->setToolTip(QStringLiteral("Удалить шаблон"));
}

void addContextMenu(ListWindow &list, ListMode mode)
{
    QTableView *view = list.view();
    // With ActionsContextMenu, the view shows its added QActions as the right-click menu, in the
    // order they are added.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto add = [view](const QString &text, auto act) {
        auto *action = new QAction(text, view);
        QObject::connect(action, &QAction::triggered, view, act);
        view->addAction(action);
    };
    // "Выбрать" appears only in select mode; the text after the tab is shown as the shortcut hint
    // at the right of the menu item.
    if (mode == ListMode::Select)
        add(QStringLiteral(" Выбрать\tEnter"), [&list] { list.selectRecord(); });
    add(QStringLiteral(" Добавить\tIns"), [&list] { list.insertRecord(); });
    add(QStringLiteral(" Изменить\tCtrl+Enter"), [&list] { list.changeRecord(); });
    add(QStringLiteral(" Удалить\tDel"), [&list] { list.deleteRecord(); });
}

void addPanel(ListWindow &list, const PurposeTaxes &taxes)
{
    auto *panel = new RemarkPanel(taxes, &list);
    list.addBelowRows(panel);
    // The panel is the context object, so this connection ends when the panel is destroyed.
    QObject::connect(list.view()->selectionModel(), &QItemSelectionModel::currentRowChanged, panel,
                     [&list, panel] { panel->showTemplate(list.currentRecord()); });
    QObject::connect(panel->copyButton(), &QPushButton::clicked, &list, [&list] {
        const auto current = list.currentRecord();
        if (!current)
            return;
        // The current record is copied by value into the primer, which overwrites the fresh record
        // and sets REM::NUMBER to 0 so the copy does not carry the source's number.
        list.insertRecord([copied = *current](Record &fresh) {
            fresh = copied;
            fresh.setInteger(REM::NUMBER, 0);
        });
    });
    // currentRowChanged fires only on later moves, so the starting row is shown here.
    panel->showTemplate(list.currentRecord());
}

} // namespace

ListWindow *makeRemarkList(WindowContext context, const PurposeTaxes &taxes, ListMode mode, QWidget *parent)
{
    auto *list = new ListWindow(context, remarkList(), mode, parent);
    // When start fails, the window is deleted before any decoration and the caller gets nullptr.
    if (!list->start()) {
        delete list;
        return nullptr;
    }
    if (mode == ListMode::Select)
        list->setWindowIcon(list->style()->standardIcon(QStyle::SP_ArrowRight));
    retitleButtons(*list);
    addContextMenu(*list, mode);
    addPanel(*list, taxes);
    return list;
}

std::optional<PurposeTemplate> choosePurposeTemplate(WindowContext context, const PurposeTaxes &taxes, QWidget *parent)
{
    // The unique_ptr destroys the modal list on every return path.
    std::unique_ptr<ListWindow> list(makeRemarkList(context, taxes, ListMode::Select, parent));
    // Nothing is returned when the list did not start, was closed without acceptance, or was
    // accepted with no selected record.
    if (!list || list->exec() != QDialog::Accepted || !list->selectedRecord())
        return std::nullopt;
    Table remarks(context.session, tableDef("Remark"));
    if (!remarks.open())
        return std::nullopt;
    remarks.clear();
    remarks.record().setInteger(REM::NUMBER, list->selectedRecord()->integer(REM::NUMBER));
    // A failed lookup by BY_NUMBER, after clear() emptied the buffer, reports the table's error
    // and yields nothing.
    if (!remarks.get(remarks.key("BY_NUMBER"))) {
        context.messages.report(remarks.error());
        return std::nullopt;
    }
    return PurposeTemplate::fromRecord(remarks.record());
}

} // namespace kovrida
