#include "shell/MakerServers.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>

namespace kovrida {

namespace {

const QString kFirstKey = QStringLiteral("ServerUrl1");
const QString kSecondKey = QStringLiteral("ServerUrl2");
const QString kFirstDefault = QStringLiteral("https://www.veltrano.ru");
const QString kSecondDefault = QStringLiteral("https://www.veltrano.com");

QString preference(const QSettings &preferences, const QString &key, const QString &fallback)
{
    const QString value = preferences.value(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

QString withoutFinalSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

} // namespace

MakerServers::MakerServers(QString first, QString second)
    : mFirst(withoutFinalSlash(std::move(first))), mSecond(withoutFinalSlash(std::move(second)))
{
}

MakerServers MakerServers::fromPreferences(const QSettings &preferences)
{
    return {preference(preferences, kFirstKey, kFirstDefault), preference(preferences, kSecondKey, kSecondDefault)};
}

QString MakerServers::address(int server) const
{
    return server == kFirst ? mFirst : mSecond;
}

int MakerServers::random()
{
    return QRandomGenerator::global()->bounded(kFirst, kSecond + 1);
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

} // namespace kovrida
