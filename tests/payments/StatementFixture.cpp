/*
 * Builds the statement files the tests feed to the import and reads results back.
 * StatementFile::bytes writes a header, a list of accounts, one account section per account, each
 * document followed by a blank line, and an end marker, in the chosen encoding and line ending.
 * exportedDocument takes a document from a real export of one order and adds a debit date, as a
 * bank would send it back. bankDate reads the stored bank-passage date of that order.
 */
#include "tests/payments/StatementFixture.h"

#include "store/Cp1251.h"
#include "store/Fields.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

namespace kovrida::test {

using namespace Qt::StringLiterals;

QByteArray StatementFile::bytes() const
{
    // Built once because each account section repeats the same period lines.
    const QString start = u"ДатаНачала="_s + formatDate(period.start);
    const QString end = u"ДатаКонца="_s + formatDate(period.end);
    QStringList lines {u"1CClientBankExchange"_s, u"ВерсияФормата=1.03"_s, u"Кодировка=Windows"_s,
                       u"Отправитель=Банк"_s, start, end};
    for (const QString &account : accounts)
        lines << u"РасчСчет="_s + account;
    lines << QString(); // the blank lines banks leave between the parts
    // The balances are fixed and ignore the documents: every account gets opening 10000.00, debits
    // 150.00 and closing 9850.00.
    for (const QString &account : accounts) {
        lines << u"СекцияРасчСчет"_s << start << end
              << u"РасчСчет="_s + account << u"НачальныйОстаток=10000.00"_s << u"ВсегоПоступило=0.00"_s
              << u"ВсегоСписано=150.00"_s << u"КонечныйОстаток=9850.00"_s << u"КонецРасчСчет"_s;
    }
    for (const QStringList &document : documents)
        lines << document << QString();
    lines << u"КонецФайла"_s;
    // The line ending also follows the last line, so the file ends with one.
    const QString text = lines.join(lineEnd) + lineEnd;
    return encoding == StatementEncoding::Utf8 ? text.toUtf8() : toCp1251(text).value();
}

QStringList exportedDocument(ExchangeFixture &fixture, std::int64_t order, DayNumber debited)
{
    const QString path = fixture.store.folder.file(u"export.txt"_s);
    EXPECT_EQ(fixture.exportOrders(path, {order}).written, 1);
    QStringList document;
    for (const QString &line : exchangeLines(readBytes(path))) {
        // Once the first document line is found, every line after it is kept, including the
        // end-of-document and end-of-file markers.
        if (line.startsWith(u"СекцияДокумент="_s) || !document.isEmpty())
            document << line;
    }
    // The file ends the document, then itself.
    document.removeAll(u"КонецФайла"_s);
    // With the end-of-file marker removed, the last line is the end-of-document marker, so the
    // debit date goes just before it. For a document of n lines it goes at index n-1.
    document.insert(document.size() - 1, u"ДатаСписано="_s + formatDate(debited));
    return document;
}

DayNumber bankDate(ExchangeFixture &fixture, std::int64_t order)
{
    // Clearing first leaves only the order number set before the lookup by KEY_1.
    fixture.plat->clear();
    fixture.plat->record().setInteger(PLA::NUMBER, order);
    EXPECT_TRUE(fixture.plat->get(fixture.plat->key("KEY_1")));
    return static_cast<DayNumber>(fixture.plat->record().integer(PLA::D_BANK));
}

} // namespace kovrida::test
