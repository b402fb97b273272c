#include "directories/ui/BankSelection.h"

#include "framework/ui/ListWindow.h"
#include "store/Dictionary.h"
#include "store/Record.h"

namespace kovrida {

namespace {

ListDescription bankList()
{
    return {
        &tableDef("BIKCode"),
        QStringLiteral("Банковские идентификационные коды (БИК)"),
        QStringLiteral("Выбор банка из справочника БИК"),
        QStringLiteral("Список банков"),
        QStringLiteral("FormClient.htm"),
        {
            {QStringLiteral("БИК"), "NEWNUM", QStringLiteral("@s9"), 80},
            {QStringLiteral("Кор/счет"), "KSNP", QStringLiteral("@s20"), 160},
            {QStringLiteral("Наименование банка"), "NAMEP", QStringLiteral("@s120"), 360},
        },
        {
            {QStringLiteral(" &1. По БИК"), "BY_BIK"},
            {QStringLiteral(" &2. По наименованию"), "BY_NAME"},
        },
    };
}

} // namespace

std::optional<Record> selectBank(WindowContext context, QWidget *parent)
{
    ListWindow list(context, bankList(), ListMode::Select, parent);
    if (!list.start() || list.exec() != QDialog::Accepted || !list.selectedRecord())
        return std::nullopt;
    return *list.selectedRecord();
}

} // namespace kovrida
