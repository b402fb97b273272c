#include "output/NewIdentifier.h"

#include <QRandomGenerator>

#include <cstdlib>

namespace kovrida {

namespace {

constexpr int kGroupRange = 10000;
constexpr int kShortGroupWidth = 4;
constexpr int kLongGroupWidth = 6;
constexpr int kMiddleGroups = 3;

int randomDigitGroup()
{
    return static_cast<int>(QRandomGenerator::global()->bounded(kGroupRange));
}

QString digitGroup(const DigitGroupSource &randomGroup, int width)
{
    return QStringLiteral("%1").arg(std::abs(randomGroup() % kGroupRange), width, 10, QLatin1Char('0'));
}

QString substituteIdentifier(const DigitGroupSource &randomGroup)
{
    QString text = QStringLiteral("AB") + digitGroup(randomGroup, kShortGroupWidth) + QStringLiteral("CD");
    for (int i = 0; i < kMiddleGroups; ++i)
        text += u'-' + digitGroup(randomGroup, kShortGroupWidth);
    return text + QStringLiteral("-EE") + digitGroup(randomGroup, kLongGroupWidth) + QStringLiteral("FFFF");
}

} // namespace

QString newIdentifier()
{
    return identifierText(QUuid::createUuid(), randomDigitGroup);
}

QString identifierText(const QUuid &uuid, const DigitGroupSource &randomGroup)
{
    return uuid.isNull() ? substituteIdentifier(randomGroup) : uuid.toString(QUuid::WithoutBraces);
}

} // namespace kovrida
