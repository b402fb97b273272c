// A workstation for the concurrency tests and benchmarks: adds COUNT payment orders of 2026 to the
// data folder (or the server's database), one numbered insert at a time, as users at their forms
// would. With --hang it then adds one more inside a transaction, says "inside" and waits there to be
// killed.
#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <thread>

namespace {

bool addOrder(kovrida::Table &plat, int i)
{
    plat.prime();
    plat.record().setInteger(kovrida::PLA::YEAR, 2026);
    plat.record().setInteger(kovrida::PLA::DATEX, 82000 + i % 365);
    plat.record().setDecimal(kovrida::PLA::S1, kovrida::money(100 + i));
    if (plat.addNumbered())
        return true;
    std::cerr << "order " << i << ": " << plat.error().text().toStdString() << " " << plat.error().driverText.toStdString() << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool hang = arguments.removeAll(QStringLiteral("--hang")) > 0;
    QString server;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--server")); at >= 0 && at + 1 < arguments.size()) {
        server = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.size() != 2) {
        std::cerr << "usage: plat_writer DATA_FOLDER COUNT [--server URL] [--hang]\n";
        return 2;
    }
    kovrida::ScriptedMessageBox box;
    kovrida::RecordMessages messages(box);
    messages.setHaltHandler([] {}); // a fatal message is reported below, not by ending the process
    const QString folder = arguments[0];
    kovrida::Session session({folder, folder + QStringLiteral("/ListFormat.kvb"), server}, messages.storeHandlers());
    kovrida::Table plat(session, kovrida::tableDef("Plat"));
    if (!plat.open()) {
        for (const auto &shown : box.shown())
            std::cerr << shown.title.toStdString() << ": " << shown.text.toStdString() << '\n';
        return 3;
    }
    const int count = arguments[1].toInt();
    for (int i = 0; i < count; ++i)
        if (!addOrder(plat, i))
            return 3;
    if (hang) {
        session.transaction([&] {
            addOrder(plat, count);
            std::cout << "inside" << std::endl;
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
            return true;
        });
    }
    return 0;
}
