// The pages typed into "Страницы для печати": ranges, lists, odd and even, and the messages for
// text that picks nothing printable.
#include "output/PageSelection.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kPageCount = 10;

TEST(PageSelection, PicksThePagesTyped)
{
    struct Case {
        PageSelection selection;
        QList<int> pages;
    };
    const Case cases[] = {
        {{u"2-5"_s}, {2, 3, 4, 5}},
        {{u"2,6,9"_s}, {2, 6, 9}},
        {{u" 9 , 2,6 "_s}, {2, 6, 9}},
        {{u"1-3,7,2"_s}, {1, 2, 3, 7}},
        {{u"3-3"_s}, {3}},
        {{u"10"_s}, {10}},
        {{u""_s}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{u"  "_s, true, false}, {1, 3, 5, 7, 9}},
        {{u""_s, false, true}, {2, 4, 6, 8, 10}},
        {{u"2-7"_s, true, false}, {3, 5, 7}},
        {{u"2-7"_s, false, true}, {2, 4, 6}},
        {{u"2-4"_s, true, true}, {2, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selection.pages.toStdString());
        const auto result = selectedPages(c.selection, kPageCount);
        ASSERT_TRUE(std::holds_alternative<QList<int>>(result)) << std::get<PageSelectionError>(result).message.toStdString();
        EXPECT_EQ(std::get<QList<int>>(result), c.pages);
    }
}

TEST(PageSelection, SaysWhyNothingCanBePrinted)
{
    struct Case {
        PageSelection selection;
        int pageCount;
        QString message;
    };
    const Case cases[] = {
        {{u"2-"_s}, kPageCount, u"Неверно указаны страницы: \"2-\". Укажите диапазон (2-5) или список (2,6,9) !"_s},
        {{u"a"_s}, kPageCount, u"Неверно указаны страницы: \"a\". Укажите диапазон (2-5) или список (2,6,9) !"_s},
        {{u"2,,3"_s}, kPageCount, u"Неверно указаны страницы: \"\". Укажите диапазон (2-5) или список (2,6,9) !"_s},
        {{u"2;3"_s}, kPageCount, u"Неверно указаны страницы: \"2;3\". Укажите диапазон (2-5) или список (2,6,9) !"_s},
        {{u"-3"_s}, kPageCount, u"Неверно указаны страницы: \"-3\". Укажите диапазон (2-5) или список (2,6,9) !"_s},
        {{u"5-2"_s}, kPageCount, u"В диапазоне \"5-2\" первая страница больше последней !"_s},
        {{u"3,11"_s}, kPageCount, u"В отчете нет страницы 11 (всего страниц: 10) !"_s},
        {{u"0-2"_s}, kPageCount, u"В отчете нет страницы 0 (всего страниц: 10) !"_s},
        {{u"3"_s, false, true}, kPageCount, u"Нет страниц для печати среди выбранных !"_s},
        {{u""_s, false, true}, 1, u"Нет страниц для печати среди выбранных !"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selection.pages.toStdString());
        const auto result = selectedPages(c.selection, c.pageCount);
        ASSERT_TRUE(std::holds_alternative<PageSelectionError>(result));
        EXPECT_EQ(std::get<PageSelectionError>(result).message, c.message);
    }
}

} // namespace
} // namespace kovrida
