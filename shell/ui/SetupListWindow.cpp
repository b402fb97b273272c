#include "shell/ui/SetupListWindow.h"

#include "framework/MessageBox.h"
#include "framework/RecordMessages.h"
#include "shell/SettingsVariants.h"
#include "shell/ui/NamedEntries.h"
#include "shell/ui/SetupForm.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTableView>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCurrentMark = u"► "_s;

// The form of the list; a delete request on the current variant is refused and shows it instead.
FormWindow *setupForm(WindowContext context, FormRequest request, QWidget *parent)
{
    if (request == FormRequest::Delete) {
        const auto *list = qobject_cast<ListWindow *>(parent);
        const auto highlighted = list ? list->currentRecord() : std::nullopt;
        if (highlighted) {
            if (const auto refusal = deleteRefusal(*highlighted)) {
                context.box.show(*refusal);
                request = FormRequest::View;
            }
        }
    }
    return new SetupForm(context, request, parent);
}

ListDescription setupList(Session &session)
{
    // The names are read once, when the list opens.
    auto enterprises = std::make_shared<NamedEntries>(session, CLI::NOMER, CLI::PAY_1);
    auto projects = std::make_shared<NamedEntries>(session, VID::NUMBER, VID::NAME);
    return {
        &tableDef("SetUp"),
        u"Настройки программы"_s,
        {},
        u"Список настроек программы"_s,
        u"BrowseSetup.htm"_s,
        {
            {u"Наименование настройки"_s, {}, u"@s42"_s, 280,
             [](const Record &variant) { return (variant.integer(SET::CURRENTX) == 1 ? kCurrentMark : QString()) + variant.text(SET::NAME); }},
            {u"Предприятие"_s, {}, u"@s80"_s, 280,
             [enterprises](const Record &variant) { return enterprises->nameOf(variant.integer(SET::PAY_OUT_DEFAULT)); }},
            {u"Проект"_s, {}, u"@s80"_s, 200,
             [projects](const Record &variant) { return projects->nameOf(variant.integer(SET::PROJECT)); }},
        },
        // The variants have no key by name: they are listed in the order they were made.
        {{u" По &наименованию"_s, "BY_AUTO"}},
        setupForm,
    };
}

QPushButton *variantButton(const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

} // namespace

SetupListWindow::SetupListWindow(WindowContext context, EnterpriseCard enterpriseCard, QWidget *parent)
    : ListWindow(context, setupList(context.session), ListMode::Browse, parent), mContext(context),
      mEnterpriseCard(std::move(enterpriseCard))
{
    keepFormat(u"BrwSetup"_s);
    addVariantButtons();
}

SetupListWindow::~SetupListWindow()
{
    // A form still open (the frame closing every window) ends while the session it works on lives.
    delete activeForm();
}

void SetupListWindow::addVariantButtons()
{
    auto *copy = variantButton(u" Копия"_s, u"Добавить копию настройки [Ctrl+Ins]"_s, this);
    auto *current = variantButton(u" Текущая"_s, u"Сделать настройку текущей [F5]"_s, this);
    current->setObjectName(u"makeCurrent"_s);
    auto *view = variantButton(u" Настройка"_s, u"Просмотр настройки [F3]"_s, this);
    auto *enterprise = variantButton(u" Предприятие"_s, u"Карточка предприятия [F4]"_s, this);
    enterprise->setVisible(static_cast<bool>(mEnterpriseCard));
    connect(copy, &QPushButton::clicked, this, &SetupListWindow::copyVariant);
    connect(current, &QPushButton::clicked, this, &SetupListWindow::makeCurrent);
    connect(view, &QPushButton::clicked, this, &ListWindow::viewRecord);
    connect(enterprise, &QPushButton::clicked, this, &SetupListWindow::showEnterprise);
    mVariantButtons = {{copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)}, {current, QKeySequence(Qt::Key_F5)},
                       {view, QKeySequence(Qt::Key_F3)}, {enterprise, QKeySequence(Qt::Key_F4)}};
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &[button, keys] : mVariantButtons)
        row->addWidget(button);
    row->addStretch();
    addBelowRows(panel);
}

bool SetupListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The list takes every key typed in its rows for itself, and the frame's menus bind some of the
    // same keys (F5): the variant buttons' keys are taken before both.
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (watched == view() && (shortcut || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        for (const auto &[button, keys] : mVariantButtons) {
            if (button->isVisible() && QKeySequence(key->keyCombination()) == keys) {
                if (shortcut)
                    event->accept();
                else
                    button->click();
                return true;
            }
        }
    }
    return ListWindow::eventFilter(watched, event);
}

void SetupListWindow::copyVariant()
{
    const auto highlighted = currentRecord();
    if (!highlighted)
        return;
    insertRecord([source = *highlighted](Record &variant) {
        variant = source;
        applyNewVariantDefaults(variant);
    });
}

void SetupListWindow::makeCurrent()
{
    const auto highlighted = currentRecord();
    if (!highlighted)
        return;
    const SwitchOutcome outcome = makeCurrentVariant(mContext.session, highlighted->integer(SET::AUTOX));
    if (const auto refusal = switchRefusal(outcome)) {
        mContext.box.show(*refusal);
        return;
    }
    refresh();
}

void SetupListWindow::showEnterprise()
{
    const auto highlighted = currentRecord();
    if (!highlighted || !mEnterpriseCard)
        return;
    Table clients(mContext.session, tableDef("Clients"));
    if (!clients.open())
        return;
    clients.clear();
    clients.record().setInteger(CLI::NOMER, highlighted->integer(SET::PAY_OUT_DEFAULT));
    if (!clients.get(clients.key("BY_NUMBER"))) {
        mContext.messages.report(clients.error());
        return;
    }
    mEnterpriseCard(mContext, clients.record(), this);
    refresh();
}

} // namespace kovrida
