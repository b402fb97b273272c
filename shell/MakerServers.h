#pragma once

#include <QString>

class QSettings;

namespace kovrida {

// The maker's two mirrors, which differ only in their top-level domain: base addresses such as
// "https://www.veltrano.ru", kept in the preferences under "ServerUrl1" and "ServerUrl2" so that
// they can be moved without a new program. The directories, the updates and the relay of the
// counterparty check are published on both.
class MakerServers {
public:
    static constexpr int kFirst = 1;
    static constexpr int kSecond = 2;

    MakerServers(QString first, QString second);

    // The addresses in the preferences; the maker's own where a value is missing or blank.
    static MakerServers fromPreferences(const QSettings &preferences);

    // The base address of server 1 or 2, without a "/" at the end.
    QString address(int server) const;

    static int other(int server) { return server == kFirst ? kSecond : kFirst; }
    // Server 1 or 2 with equal chance, so the mirrors share the load.
    static int random();

private:
    QString mFirst;
    QString mSecond;
};

// Whether `address` is one the program downloads from: an absolute http or https address with a host.
bool isWebAddress(const QString &address);

} // namespace kovrida
