// A workstation for the concurrency test: adds COUNT payment orders of 2026 to the data folder, one
// numbered insert at a time, as users at their forms would.
#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: plat_writer DATA_FOLDER COUNT\n";
        return 2;
    }
    kovrida::ScriptedMessageBox box;
    kovrida::RecordMessages messages(box);
    messages.setHaltHandler([] {}); // a fatal message is reported below, not by ending the process
    const QString folder = QString::fromLocal8Bit(argv[1]);
    kovrida::Session session({folder, folder + QStringLiteral("/ListFormat.kvb")}, messages.storeHandlers());
    kovrida::Table plat(session, kovrida::tableDef("Plat"));
    if (!plat.open()) {
        for (const auto &shown : box.shown())
            std::cerr << shown.title.toStdString() << ": " << shown.text.toStdString() << '\n';
        return 3;
    }
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        plat.prime();
        plat.record().setInteger(kovrida::PLA::YEAR, 2026);
        plat.record().setInteger(kovrida::PLA::DATEX, 82000 + i % 365);
        plat.record().setDecimal(kovrida::PLA::S1, kovrida::money(100 + i));
        if (!plat.addNumbered()) {
            std::cerr << "order " << i << ": " << plat.error().text().toStdString() << " " << plat.error().driverText.toStdString() << '\n';
            return 3;
        }
    }
    return 0;
}
