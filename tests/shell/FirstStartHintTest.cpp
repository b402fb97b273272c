#include "shell/FirstStartHint.h"

#include "maintenance/NewDatabase.h"
#include "shell/SettingsVariants.h"
#include "store/Fields.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

constexpr DayNumber kWorkingDay = 82272; // 30.03.2026

class FirstStartHintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::Created); }

    void renameEnterprise(std::int64_t number, const QString &name)
    {
        auto clients = test::openTable(*store.session, "Clients");
        clients->record().setInteger(CLI::NOMER, number);
        ASSERT_TRUE(clients->get(clients->key("BY_NUMBER")));
        clients->record().setText(CLI::PAY_1, name);
        ASSERT_TRUE(clients->put());
    }

    test::StoreFixture store;
};

TEST_F(FirstStartHintTest, ShownWhileTheCurrentVariantPaysFromTheStarterEnterprise)
{
    EXPECT_FALSE(firstStartHint(*store.session).isEmpty());
    renameEnterprise(1, u"ООО «Наша фирма»"_s);
    EXPECT_EQ(firstStartHint(*store.session), QString());
}

TEST_F(FirstStartHintTest, GoneWhenTheCurrentVariantPaysFromAnotherEnterprise)
{
    auto setup = test::openTable(*store.session, "SetUp");
    ASSERT_TRUE(loadCurrentVariant(*setup));
    setup->record().setInteger(SET::PAY_OUT_DEFAULT, 2);
    ASSERT_TRUE(setup->put());
    EXPECT_EQ(firstStartHint(*store.session), QString());
}

} // namespace
} // namespace kovrida
