// The printer's status line of the report start dialog: the status word as a whole value, and the
// word made of what CUPS says of a queue.
#include "output/PrinterStatus.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace PrinterStatusBit;

TEST(PrinterStatus, TextAndColourOfAWholeStatusWord)
{
    const QColor green(0, 128, 0);
    const QColor red(128, 0, 0);
    struct Case {
        std::optional<std::uint32_t> status;
        PrinterStatusText line;
    };
    const Case cases[] = {
        {0, {u"Готов к печати"_s, green}},
        {1, {u"Приостановлен"_s, red}},
        {2, {u"Ошибка"_s, red}},
        {4, {u"Состояние ожидания удаления"_s, red}},
        {8, {u"Замята бумага"_s, red}},
        {16, {u"Нет бумаги"_s, red}},
        {32, {u"Включена ручная подача бумаги"_s, green}},
        {64, {u"Проблема с бумагой"_s, red}},
        {128, {u"Отключен или недоступен"_s, red}},
        {256, {u"Идет обмен данными"_s, green}},
        {512, {u"Занят другой задачей"_s, green}},
        {1024, {u"Идет печать ..."_s, green}},
        {2048, {u"Заполнен выходной лоток"_s, red}},
        {4096, {u"Не доступен для печати"_s, red}},
        {8192, {u"В ожидании ..."_s, green}},
        {16384, {u"Обработка команды"_s, green}},
        {32768, {u"Инициализация ..."_s, red}},
        {65536, {u"Прогревается ..."_s, red}},
        {131072, {u"Мало тонера"_s, green}},
        {262144, {u"Закончился тонер"_s, red}},
        {524288, {u"Не может напечатать текущую страницу"_s, red}},
        {1048576, {u"Требуется вмешательство пользователя"_s, red}},
        {2097152, {u"Закончилась память"_s, red}},
        {4194304, {u"Открыта дверка принтера"_s, red}},
        {8388608, {u"Состояние неизвестно"_s, QColor()}},
        {16777216, {u"Находится в состоянии экономии энергии"_s, green}},
        {16 | 131072, {u"???"_s, QColor()}},
        {1 | 2, {u"???"_s, QColor()}},
        {33554432, {u"???"_s, QColor()}},
        {std::nullopt, {u"???"_s, QColor()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status ? std::to_string(*c.status) : "none");
        EXPECT_EQ(printerStatusText(c.status), c.line);
    }
}

TEST(PrinterStatus, WordOfACupsQueue)
{
    struct Case {
        const char *name;
        CupsPrinterState queue;
        std::optional<std::uint32_t> word;
    };
    const Case cases[] = {
        {"idle", {3, {}}, kPrinterReady},
        {"idle, no reasons", {3, {u"none"_s}}, kPrinterReady},
        {"processing", {4, {}}, Printing},
        {"stopped", {5, {}}, Paused},
        {"stopped for paper", {5, {u"media-empty-error"_s}}, PaperOut},
        {"paper needed", {3, {u"media-needed"_s}}, PaperOut},
        {"jam", {5, {u"media-jam-error"_s}}, PaperJam},
        {"toner low while printing", {4, {u"toner-low-report"_s}}, TonerLow},
        {"door open", {5, {u"door-open"_s}}, DoorOpen},
        {"cover open", {5, {u"cover-open-warning"_s}}, DoorOpen},
        {"offline", {5, {u"offline-report"_s}}, Offline},
        {"an unknown reason counts as none", {3, {u"cups-missing-filter-warning"_s}}, kPrinterReady},
        {"two conditions", {5, {u"media-jam-error"_s, u"door-open-error"_s}}, PaperJam | DoorOpen},
        {"a state CUPS does not have", {9, {}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusWord(c.queue), c.word);
    }
    EXPECT_EQ(printerStatusText(statusWord({5, {u"media-jam-error"_s, u"door-open-error"_s}})).text, u"???"_s);
}

TEST(PrinterStatus, AQueueCupsDoesNotKnowHasNoStatus)
{
    EXPECT_EQ(cupsPrinterStatus(u"Kovrida_no_such_queue"_s), std::nullopt);
    EXPECT_EQ(cupsPrinterStatus(QString()), std::nullopt);
}

} // namespace
} // namespace kovrida
