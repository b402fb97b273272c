#include "output/NewIdentifier.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <deque>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

const QRegularExpression kGuidShape(u"^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"_s);

TEST(NewIdentifier, IsAFreshGuidWithoutBraces)
{
    const QString first = newIdentifier();
    EXPECT_TRUE(kGuidShape.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, newIdentifier());
    const QUuid uuid(u"{6f1c2a3b-0d4e-4f50-8a61-72b3c4d5e6f7}"_s);
    EXPECT_EQ(identifierText(uuid, [] { return 0; }), u"6f1c2a3b-0d4e-4f50-8a61-72b3c4d5e6f7"_s);
}

TEST(NewIdentifier, SubstituteHasTheGuidShapeWithZeroPaddedGroups)
{
    std::deque<int> numbers = {7, 12, 345, 6789, 42};
    const QString substitute = identifierText(QUuid(), [&numbers] {
        const int n = numbers.front();
        numbers.pop_front();
        return n;
    });
    EXPECT_EQ(substitute, u"AB0007CD-0012-0345-6789-EE000042FFFF"_s);
    EXPECT_TRUE(kGuidShape.match(substitute).hasMatch());
    EXPECT_TRUE(kGuidShape.match(identifierText(QUuid(), [] { return 123456; })).hasMatch());
}

} // namespace
} // namespace kovrida
