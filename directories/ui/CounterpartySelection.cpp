#include "directories/ui/CounterpartySelection.h"

#include "framework/MessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

std::optional<Record> selectCounterparty(WindowContext context, CounterpartyMode mode, QWidget *parent, const QString &startName)
{
    ClientListWindow list(context, mode == CounterpartyMode::Directory ? CounterpartyMode::Counterparty : mode, parent);
    if (!list.start())
        return std::nullopt;
    if (!startName.isEmpty()) {
        Record place(tableDef("Clients"));
        place.setInteger(CLI::HOME, mode == CounterpartyMode::Enterprise ? 1 : 0);
        place.setText(CLI::PAY_1, startName);
        list.locate(place);
    }
    if (list.exec() != QDialog::Accepted || !list.selectedRecord())
        return std::nullopt;
    const Record chosen = *list.selectedRecord();
    const QString reminder = chosen.text(CLI::MESSAGEX).trimmed();
    if (!reminder.isEmpty())
        context.box.show({QStringLiteral("Сообщение"), u' ' + reminder, MessageIcon::Information, {}, 0});
    return chosen;
}

} // namespace kovrida
