/*
 * Tests the client-bank exchange file writer and the preparation of the payment purpose. The
 * Exchange helper adds ExchangeOrders to a fresh fixture and exports them to out.txt. Tests then
 * read the file back as lines and look up keys with valueOf and documentLines. The checks cover
 * byte-for-byte golden files, line lengths and breaks, tax lines, blank parties, the order of
 * documents, markers, and what a cancelled or failed export leaves on disk. The last tests call
 * joinPurposeLines and preparedPurpose directly.
 */
#include "payments/exchange/ClientBankExport.h"
#include "payments/exchange/PreparedPurpose.h"
#include "store/Cp1251.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;
using test::ExchangeOrder;
using test::exchangeLines;
using test::readBytes;

// Two days before the working day.
constexpr DayNumber kMarch8 = ExchangeFixture::kWorkingDay - 2; // 08.03.2024

// A purpose of exactly 240 characters, each slice of fifty told apart.
QString longPurpose()
{
    // Each slice is 48 characters and is padded with dots to 50. Five slices make 250 characters,
    // and left(240) then drops the last 10, so the fifth slice is partly cut.
    QString text;
    for (int slice = 0; text.size() < 240; ++slice)
        text += QStringLiteral(u"Часть %1 назначения платежа по договору поставки.").arg(slice + 1).leftJustified(50, u'.');
    return text.left(240);
}

std::array<QString, kBudgetIndicatorCount> taxIndicators()
{
    // There are seven values, and the last is left empty.
    // TaxLinesStandOnlyWhenTheOrderHasIndicators expects that empty value as an empty
    // ПоказательТипа line.
    return {u"18210102010011000110"_s, u"70701000"_s, u"ТП"_s, u"МС.03.2024"_s, u"0"_s, u"0"_s, {}};
}

// The value of the first line with this key ("Сумма"), nullopt when the file has none.
std::optional<QString> valueOf(const QStringList &lines, const QString &key)
{
    // An empty QString means the key is there with nothing after '=', while nullopt means the key
    // is absent. The tests rely on that difference.
    for (const QString &line : lines) {
        // Matching on key plus '=' keeps "Плательщик" from matching "ПлательщикСчет".
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return std::nullopt;
}

// The lines of document `index` (from 0), from "СекцияДокумент" to "КонецДокумента".
QStringList documentLines(const QStringList &lines, int index)
{
    // found counts the document sections seen so far and starts at -1, so the first section
    // becomes index 0.
    int found = -1;
    QStringList document;
    for (const QString &line : lines) {
        if (line.startsWith(u"СекцияДокумент="_s))
            ++found;
        if (found == index)
            document << line;
        // If the document has no end line, collection runs on to the end of the file.
        if (found == index && line == u"КонецДокумента"_s)
            break;
    }
    return document;
}

// A store with the parties of the exchange and the orders each test adds.
struct Exchange {
    // Adds the orders and exports them all, in that order, to out.txt; the lines written.
    QStringList exportLines(const std::vector<ExchangeOrder> &orders, ExchangeFormat format = ExchangeFormat::V102)
    {
        // Exports with no marker. A failure is only an EXPECT, so the file is still read
        // afterwards.
        outcome = fixture.exportOrders(path(), add(orders), std::nullopt, format);
        EXPECT_EQ(outcome.failure, ExportFailure::None);
        return exchangeLines(readBytes(path()));
    }

    // Returns the keys in the same order as the orders given.
    std::vector<std::int64_t> add(const std::vector<ExchangeOrder> &orders)
    {
        std::vector<std::int64_t> numbers;
        for (const ExchangeOrder &order : orders)
            numbers.push_back(fixture.addOrder(order));
        return numbers;
    }

    QString path() const { return fixture.store.folder.file(u"out.txt"_s); }

    // Order number 15 for 150000 kopecks, that is 1500.00, paid by the fixture's electronic
    // payment kind.
    ExchangeOrder plain(std::int64_t payer, std::int64_t payee, const QString &purpose = u"Оплата по счету № 15"_s) const
    {
        ExchangeOrder order = test::simpleOrder(kMarch8, 15, payer, payee, purpose);
        order.kopecks = 150000;
        order.paymentKind = fixture.electronic;
        return order;
    }

    // A tax payment from the enterprise to the treasury with the seven indicators, code "0" and
    // the given payer status.
    ExchangeOrder budget(std::int64_t status) const
    {
        ExchangeOrder order = plain(fixture.enterprise, fixture.treasury, u"Налог на доходы физических лиц за март 2024"_s);
        order.indicators = taxIndicators();
        order.status = status;
        order.code = u"0"_s;
        return order;
    }

    ExchangeFixture fixture;
    ExportOutcome outcome;
};

// Each edge case of the format against the expected file, byte for byte.
TEST(ClientBankExport, FilesMatchTheExpectedBytes)
{
    // orders is called with the case's own Exchange, so the parties it uses belong to that case's
    // store.
    struct Case {
        const char *golden;
        std::function<std::vector<ExchangeOrder>(Exchange &)> orders;
        ExchangeFormat format = ExchangeFormat::V102;
    };
    const Case cases[] = {
        {"purpose.txt",
         [](Exchange &x) {
             const ExchangeFixture &f = x.fixture;
             return std::vector {x.plain(f.enterprise, f.supplier, u"\r\nОплата по счету № 15\r\nот 01.03.2024  \r\nза товар  "_s),
                                 x.plain(f.enterprise, f.supplier, longPurpose())};
         }},
        {"parties.txt",
         [](Exchange &x) {
             ExchangeFixture &f = x.fixture;
             // The counterparty is removed after the order is built, so the order refers to a card
             // that is gone.
             ExchangeOrder gone = x.plain(f.enterprise, f.parties.addCounterparty(u"Удалённый"_s));
             f.removeCounterparty(gone.payee);
             return std::vector {x.plain(f.person, f.supplier), x.plain(f.enterprise, f.unknownBank),
                                 x.plain(f.enterprise, 0), gone};
         }},
        {"budget.txt",
         [](Exchange &x) {
             ExchangeOrder large = x.budget(1);
             large.number = 123456789;
             // 123456705 kopecks is 1234567.05, with a nine-digit order number, to show how wide
             // values are written.
             large.kopecks = 123456705;
             return std::vector {large, x.budget(0)};
         }},
        // Version 1.03: the single tax payment made in one step, a salary with its income-type code and a
        // payment with a UIN of 25 digits.
        {"format103.txt",
         [](Exchange &x) {
             ExchangeFixture &f = x.fixture;
             ExchangeOrder salary = x.plain(f.enterprise, f.person, u"Заработная плата за февраль 2024 г. НДС не облагается"_s);
             salary.incomeType = u"1"_s;
             ExchangeOrder fine = x.plain(f.enterprise, f.treasury, u"Штраф по постановлению № 12"_s);
             fine.code = u"0865690702931375858471951"_s;
             return std::vector {f.singleTaxOrder(kMarch8, 16), salary, fine};
         },
         ExchangeFormat::V103},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        // A fresh Exchange per case gives each golden file its own store and out.txt.
        Exchange exchange;
        exchange.exportLines(c.orders(exchange), c.format);
        const QByteArray expected = readBytes(test::goldenExchangeFile(QString::fromLatin1(c.golden)));
        const QByteArray actual = readBytes(exchange.path());
        // On a mismatch the produced file is kept in the build folder. The old copy is removed
        // first because QFile::copy does not overwrite an existing file.
        if (actual != expected) {
            const QString kept = QDir(QStringLiteral(KOVRIDA_BINARY_DIR)).filePath(QString::fromLatin1(c.golden));
            QFile::remove(kept);
            QFile::copy(exchange.path(), kept);
            ADD_FAILURE() << "the file differs; it is kept in " << kept.toStdString();
        }
    }
}

TEST(ClientBankExport, LineBreaksOfThePurposeBecomeBlanksAndOneAtTheStartGoes)
{
    Exchange x;
    // The leading break is dropped and the inner one becomes a single space.
    const QStringList lines = x.exportLines({x.plain(x.fixture.enterprise, x.fixture.supplier, u"\r\nОплата\r\nза товар"_s)});
    EXPECT_EQ(valueOf(lines, u"НазначениеПлатежа"_s), u"Оплата за товар"_s);
}

TEST(ClientBankExport, LineBreaksBeyondTheJoinedOnesNeverSplitALineOfTheFile)
{
    Exchange x;
    // This purpose has twelve breaks, and the last is a bare "\n". joinPurposeLines leaves the
    // eleventh and later breaks as they are, but the written value still holds none of them.
    const QString purpose = u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\nза товар"_s;
    const QStringList lines = x.exportLines({x.plain(x.fixture.enterprise, x.fixture.supplier, purpose)});
    EXPECT_EQ(valueOf(lines, u"НазначениеПлатежа"_s), u"1 2 3 4 5 6 7 8 9 10 11 12 за товар"_s);
    // Only these keyword lines and an empty line may lack '='. Any other such line would be a
    // piece of a value split onto its own line.
    const QStringList keywords{u"1CClientBankExchange"_s, u"КонецДокумента"_s, u"КонецФайла"_s, QString()};
    for (const QString &line : lines) {
        EXPECT_TRUE(line.contains(u'=') || keywords.contains(line)) << "a line split off a value: " << line.toStdString();
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << line.toStdString();
    }
}

TEST(ClientBankExport, LongPurposeIsCutWithItsLineButKeptWholeInTheFiveSlices)
{
    Exchange x;
    const QString purpose = longPurpose();
    const QStringList lines = x.exportLines({x.plain(x.fixture.enterprise, x.fixture.supplier, purpose)});
    // Of the 240 characters, the НазначениеПлатежа line keeps the first 232.
    EXPECT_EQ(valueOf(lines, u"НазначениеПлатежа"_s), purpose.left(232));
    QString slices;
    for (int i = 1; i <= 5; ++i)
        slices += valueOf(lines, u"НазначениеПлатежа%1"_s.arg(i)).value_or(QString());
    EXPECT_EQ(slices, purpose);
    // Four slices of 50 and one of 40 add up to the 240 characters.
    EXPECT_EQ(valueOf(lines, u"НазначениеПлатежа5"_s)->size(), 40);
    // No line of the file may be longer than 250 characters.
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 250) << line.toStdString();
}

TEST(ClientBankExport, TaxLinesStandOnlyWhenTheOrderHasIndicators)
{
    Exchange x;
    const QStringList lines = x.exportLines({x.budget(0), x.plain(x.fixture.enterprise, x.fixture.supplier)});
    const QStringList budget = documentLines(lines, 0);
    // Payer status 0 is written as an empty value, not left out.
    EXPECT_EQ(valueOf(budget, u"СтатусСоставителя"_s), QString());
    EXPECT_EQ(valueOf(budget, u"ПоказательКБК"_s), u"18210102010011000110"_s);
    EXPECT_EQ(valueOf(budget, u"ПоказательТипа"_s), QString());
    const QStringList plain = documentLines(lines, 1);
    // The ordinary order has no tax keys at all, so valueOf gives nullopt rather than an empty
    // string.
    EXPECT_EQ(valueOf(plain, u"СтатусСоставителя"_s), std::nullopt);
    EXPECT_EQ(valueOf(plain, u"ПоказательКБК"_s), std::nullopt);
}

// The party of the order before never stands in for a party that is not given or is gone.
TEST(ClientBankExport, MissingPartyIsWrittenBlank)
{
    Exchange x;
    ExchangeFixture &f = x.fixture;
    // The second order has neither payer nor payee. Each party key must still appear, empty, and
    // must not take the values of the first order.
    const QStringList lines = x.exportLines({x.plain(f.enterprise, f.supplier), x.plain(0, 0)});
    const QStringList second = documentLines(lines, 1);
    for (const QString &key : {u"ПлательщикСчет"_s, u"ПлательщикИНН"_s, u"Плательщик"_s, u"ПлательщикБанк2"_s,
                               u"ПолучательСчет"_s, u"ПолучательИНН"_s, u"Получатель"_s, u"ПолучательБИК"_s}) {
        EXPECT_EQ(valueOf(second, key), QString()) << key.toStdString();
    }
}

TEST(ClientBankExport, HeaderComesFromTheFirstWrittenOrder)
{
    Exchange x;
    ExchangeFixture &f = x.fixture;
    std::vector<std::int64_t> orders = x.add({x.plain(f.person, f.supplier), x.plain(f.enterprise, f.supplier)});
    // Key 9999 has no order and comes first, so the header must be taken from the person's order,
    // the first one actually written.
    orders.insert(orders.begin(), 9999); // gone: passed over
    x.fixture.exportOrders(x.path(), orders);
    const QStringList lines = exchangeLines(readBytes(x.path()));
    EXPECT_EQ(valueOf(lines, u"РасчСчет"_s), u"40817810738000000002"_s);
    EXPECT_EQ(lines.count(u"КонецДокумента"_s), 2);
    EXPECT_EQ(lines.last(), u"КонецФайла"_s);
}

TEST(ClientBankExport, OrdersAreWrittenInTheOrderGivenWhereverTheyStand)
{
    Exchange x;
    std::vector<ExchangeOrder> many;
    for (int number = 1; number <= 70; ++number)
        many.push_back(test::simpleOrder(kMarch8, number, x.fixture.enterprise, x.fixture.supplier));
    const std::vector<std::int64_t> orders = x.add(many);
    // Picks from both ends of the 70 orders out of sequence and includes a missing key, 99999. The
    // five found orders are written in the picked order, and the missing one is skipped.
    const std::vector<std::int64_t> picked {orders[69], orders[0], orders[1], 99999, orders[68], orders[2]};
    EXPECT_EQ(x.fixture.exportOrders(x.path(), picked).written, 5);
    QStringList numbers;
    for (const QString &line : exchangeLines(readBytes(x.path()))) {
        if (line.startsWith(u"Номер="_s))
            numbers << line.mid(6);
    }
    EXPECT_EQ(numbers, (QStringList {u"70"_s, u"1"_s, u"2"_s, u"69"_s, u"3"_s}));
}

TEST(ClientBankExport, NothingToWriteMakesAnEmptyFile)
{
    Exchange x;
    test::writeBytes(x.path(), "older file");
    // The only key has no order, so nothing is written. This is not a failure, and the old file is
    // replaced by an empty one.
    const ExportOutcome outcome = x.fixture.exportOrders(x.path(), {9999});
    EXPECT_EQ(outcome.failure, ExportFailure::None);
    EXPECT_EQ(outcome.written, 0);
    EXPECT_TRUE(QFileInfo::exists(x.path()));
    EXPECT_EQ(readBytes(x.path()), QByteArray());
}

// A failed or cancelled export leaves the older file whole and no temporary file beside it; a
// successful one replaces it entirely.
TEST(ClientBankExport, OlderFileSurvivesAFailedExportAndIsReplacedByASuccessfulOne)
{
    Exchange x;
    ExchangeFixture &f = x.fixture;
    const std::vector<std::int64_t> many = x.add({x.plain(f.enterprise, f.supplier), x.plain(f.enterprise, f.person)});
    ASSERT_EQ(f.exportOrders(x.path(), many).written, 2);
    const QByteArray older = readBytes(x.path());

    int asked = 0;
    const ExportOutcome cancelled = exportToClientBank(*f.store.session, x.path(), many,
                                                       {ExchangeFixture::kPeriod, ExchangeFixture::kWorkingDay,
                                                        ExchangeFixture::kTime, {}, 7},
                                                       [&asked] { return ++asked < 2; });
    EXPECT_EQ(cancelled.failure, ExportFailure::Cancelled);
    EXPECT_EQ(readBytes(x.path()), older);
    // Only out.txt matches out*, so no temporary file is left beside it.
    EXPECT_EQ(QDir(f.store.folder.path()).entryList({u"out*"_s}, QDir::Files), QStringList {u"out.txt"_s});
    EXPECT_EQ(f.marker(many[0]), 0) << "a cancelled export sets no marker";

    // After the export of the second order alone, the file holds one document whose payee is the
    // person.
    const ExportOutcome replaced = f.exportOrders(x.path(), {many[1]});
    EXPECT_EQ(replaced.written, 1);
    const QStringList lines = exchangeLines(readBytes(x.path()));
    EXPECT_EQ(lines.count(u"КонецДокумента"_s), 1);
    EXPECT_EQ(valueOf(lines, u"Получатель1"_s), u"Иванов Иван Иванович"_s);
}

TEST(ClientBankExport, FileThatCannotBeCreatedIsToldAndNothingIsMarked)
{
    Exchange x;
    ExchangeFixture &f = x.fixture;
    const std::vector<std::int64_t> orders = x.add({x.plain(f.enterprise, f.supplier)});
    // The folder does not exist, so creation fails. Marker 3 is asked for but is not set.
    const ExportOutcome outcome = f.exportOrders(f.store.folder.file(u"нет такой папки/out.txt"_s), orders, 3);
    EXPECT_EQ(outcome.failure, ExportFailure::CannotCreate);
    // The message starts with a space.
    EXPECT_EQ(exportFailureMessage(outcome), u" Не удалось создать TXT файл для экспорта !"_s);
    EXPECT_EQ(f.marker(orders[0]), 0);
}

TEST(ClientBankExport, MarkerIsGivenToTheWrittenOrdersThatLackIt)
{
    Exchange x;
    ExchangeFixture &f = x.fixture;
    ExchangeOrder marked = x.plain(f.enterprise, f.supplier);
    marked.marker = 3;
    ExchangeOrder other = x.plain(f.enterprise, f.supplier);
    other.marker = 5;
    const std::vector<std::int64_t> orders = x.add({marked, other, x.plain(f.enterprise, f.supplier)});
    const std::int64_t notExported = orders.back();

    const ExportOutcome outcome = f.exportOrders(x.path(), {orders[0], orders[1]}, 3);
    EXPECT_EQ(outcome.written, 2);
    // orders[0] already has marker 3, so only orders[1] appears in markedOrders, even though both
    // end up with 3.
    EXPECT_EQ(outcome.markedOrders, std::vector<std::int64_t> {orders[1]});
    EXPECT_EQ(f.marker(orders[0]), 3);
    EXPECT_EQ(f.marker(orders[1]), 3);
    EXPECT_EQ(f.marker(notExported), 0);

    // An export without a marker marks nothing and reports no marked orders.
    EXPECT_TRUE(f.exportOrders(x.path(), {notExported}).markedOrders.empty());
    EXPECT_EQ(f.marker(notExported), 0) << "without a marker the orders stay as they are";
}

TEST(ClientBankExport, DoneMessageCountsTheDocuments)
{
    EXPECT_EQ(exportDoneMessage(12), u" Записано документов для загрузки в клиент-банк: 12"_s);
}

TEST(PreparedPurpose, JoinsTheFirstTenLineBreaks)
{
    struct Case {
        QString purpose;
        QString prepared;
    };
    const Case cases[] = {
        {u"Оплата\r\nза товар"_s, u"Оплата за товар"_s},
        {u"\r\n\r\nОплата"_s, u"Оплата"_s},
        {u"Оплата  \r\n"_s, u"Оплата"_s},
        {u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12"_s, u"1 2 3 4 5 6 7 8 9 10 11\r\n12"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(joinPurposeLines(c.purpose), c.prepared) << c.purpose.toStdString();
}

TEST(PreparedPurpose, ExpandsThePlaceholdersForTheAmount)
{
    PurposeTaxes taxes;
    // Only tax slot 0 is filled, and the placeholders in the purpose are numbered 1.
    taxes[0] = {u"НДС"_s, Decimal(2000, 2), true};
    // The placeholders become the tax's name and its amount, printed with a decimal comma, and the
    // line break is joined into a space.
    EXPECT_EQ(preparedPurpose(u"Оплата\r\nв т.ч. $Имя_налога_1_12345$ $Сумма_1_12345$"_s, money(12000), taxes),
              u"Оплата в т.ч. НДС 20,00"_s);
}

} // namespace
} // namespace kovrida
