/*
 * Writes the entries into a distribution file. A throwaway session in a temporary folder, with a
 * scripted message box, opens the `ExpTPS` table at the given path, and all entries are added in
 * one transaction. An error is thrown when the table cannot be opened or any add fails.
 */
#include "tests/directories/DistributionFile.h"

#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"
#include "tests/support/TempFolder.h"

#include <stdexcept>

namespace kovrida::test {

void DistributionFile::write(const QString &path) const
{
    TempFolder scratch;
    ScriptedMessageBox box;
    RecordMessages messages(box);
    Session session({scratch.path(), scratch.file(QStringLiteral("ListFormat.kvb"))}, messages.storeHandlers());
    Table records(session, tableDef("ExpTPS"), path);
    if (!records.open())
        throw std::runtime_error("cannot create a distribution file");
    // The lambda returns false at the first entry that cannot be added, so the transaction fails
    // and `write` throws instead of leaving a partial file.
    const bool written = session.transaction([&] {
        for (const Entry &entry : mEntries) {
            // Each entry starts from a cleared record, so fields set for the previous entry are
            // not carried over.
            records.clear();
            Record &record = records.record();
            record.setInteger(ETP::VID, entry.kind);
            record.setText(ETP::NAME, entry.name);
            record.setText(ETP::NUM, entry.num);
            record.setText(ETP::KS, entry.ks);
            record.setText(ETP::TOWN, entry.town);
            record.setText(ETP::ADRESS, entry.adress);
            if (!records.add())
                return false;
        }
        return true;
    });
    if (!written)
        throw std::runtime_error("cannot write a distribution file");
}

} // namespace kovrida::test
