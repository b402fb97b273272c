// The password of an archived report: no prompt without one, blanks around either text ignored,
// letter case counted, closing the prompt refuses.
#include "output/CheckParol.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

TEST(CheckParol, ComparesTheTypedPasswordWithoutItsBlanks)
{
    struct Case {
        const char *name;
        QString expected;
        std::optional<QString> typed;
        bool shown;
        bool asked;
    };
    const Case cases[] = {
        {"no password: shown without a prompt", u""_s, u"anything"_s, true, false},
        {"a blank password is none", u"   "_s, std::nullopt, true, false},
        {"the same text", u"Секрет7"_s, u"Секрет7"_s, true, true},
        {"blanks around both are ignored", u" Секрет7  "_s, u"  Секрет7 "_s, true, true},
        {"another letter case is refused", u"Секрет7"_s, u"секрет7"_s, false, true},
        {"a blank inside counts", u"Сек рет"_s, u"Секрет"_s, false, true},
        {"nothing typed", u"Секрет7"_s, u""_s, false, true},
        {"the prompt closed", u"Секрет7"_s, std::nullopt, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int prompts = 0;
        const bool shown = CheckParol(c.expected, [&] {
            ++prompts;
            return c.typed;
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(prompts, c.asked ? 1 : 0);
    }
}

} // namespace
} // namespace kovrida
