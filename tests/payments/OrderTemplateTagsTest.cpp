// The values the payment order template receives for its tags, the word processor's quotation marks,
// and the shipped template that carries every tag.
#include "payments/office/OrderTemplateTags.h"
#include "store/Fields.h"
#include "store/Dictionary.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <QDate>

#include <map>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

// The .fodt is read as text to search for tags; the .doc is the binary template the word processor
// opens.
const QString kTemplateSource = QStringLiteral(KOVRIDA_RESOURCES_DIR "/plat01.fodt");
const QString kTemplate = QStringLiteral(KOVRIDA_RESOURCES_DIR "/plat01.doc");

// Every card shares the address, the bank, the BIK and both accounts. Only the full name in PAY_1,
// the INN and the KPP differ, and the short name is always Краткое.
Record card(const QString &name, const QString &inn, const QString &kpp)
{
    Record record(tableDef("Clients"));
    record.setText(CLI::PAY_1, name);
    record.setText(CLI::NAME, u"Краткое"_s);
    record.setText(CLI::INN, inn);
    record.setText(CLI::KPP, kpp);
    record.setText(CLI::ADRESS, u"г. Москва, ул. Тверская, 1"_s);
    record.setText(CLI::BANK1, u"ПАО Сбербанк"_s);
    record.setText(CLI::BIK1, u"044525225"_s);
    record.setText(CLI::COUNT1, u"40702810938000000001"_s);
    record.setText(CLI::COUNT2, u"30101810400000000225"_s);
    return record;
}

// Order № 15 of 10.03.2024 for 1,234.56 from ООО "Ромашка" to АО "Поставщик", made at 09:05:07.
OrderTemplateOrder order()
{
    OrderTemplateOrder order;
    OrderPrintData &print = order.print;
    print.number = 15;
    print.date = dayNumberFromDate(QDate(2024, 3, 10));
    print.dueDate = dayNumberFromDate(QDate(2024, 3, 5));
    print.kind = u"электронно"_s;
    print.status = 1;
    print.amount = Decimal(123456, 2);
    // The straight quotes and the CRLF let the test check « » and the paragraph separator U+2029
    // in [НАЗН].
    print.remark.purpose = u"Оплата по счету \"7\"\r\nНДС не облагается"_s;
    print.remark.indicators[0] = u"18210102010011000110"_s;
    print.paymentCode = u"0"_s;
    print.priority = 5;
    // noStamp is what makes [ПЕЧАТЬ] read Без печати.
    print.payer.noStamp = true;
    order.recordNumber = 301;
    order.note = u"Звонить бухгалтеру"_s;
    order.payer = card(u"ООО \"Ромашка\""_s, u"7707083893"_s, u"773601001"_s);
    // The payee has no KPP, so [КОНТ17] comes out empty.
    order.payee = card(u"АО \"Поставщик\""_s, u"7712345671"_s, {});
    return order;
}

OrderTemplateSettings settings()
{
    OrderTemplateSettings settings;
    // With this setting, number 15 is expected to come out as 015 in [НОМЕР].
    settings.print.numberFormat = 2;
    return settings;
}

// 10.03.2024 at 09:05:07.
OrderTemplateMoment moment()
{
    // The day, the time and a Russian locale used for the tags of the day, the time and the amount
    // in words.
    return {dayNumberFromDate(QDate(2024, 3, 10)), QTime(9, 5, 7), QLocale(QLocale::Russian)};
}

// Collects the tags into a map keyed by the tag text. emplace fails on a repeated key, so a tag
// produced twice fails the test instead of being silently hidden.
std::map<QString, QString> tagMap(const std::vector<TextReplacement> &tags)
{
    std::map<QString, QString> map;
    for (const TextReplacement &tag : tags) {
        EXPECT_TRUE(map.emplace(tag.text, tag.replacement).second) << "twice: " << tag.text.toStdString();
    }
    return map;
}

TEST(OrderTemplateTags, WordProcessorReceivesTheValuesOfTheOrderItsPartiesAndTheDay)
{
    const auto tags = tagMap(orderTemplateTags(order(), settings(), moment(), OfficeSuite::WordProcessor));
    // Only a sample is checked by value. For example, 1,234.56 gives 1234-56 in [ПСУМ5],
    // [ГОД2]/[ГОД3] are 2023/2025 around 2024, and [ДАГ1]–[ДАГ4] are the first and last day of
    // 2024 in two formats.
    const std::map<QString, QString> expected{
        {u"[НОМЕР]"_s, u"015"_s},
        {u"[ДАТА]"_s, u"10.03.2024"_s},
        {u"[СРОК]"_s, u"05.03.2024"_s},
        {u"[ВИД]"_s, u"электронно"_s},
        {u"[С]"_s, u"01"_s},
        {u"[Ц]"_s, u"01"_s},
        {u"[КОД]"_s, u"0"_s},
        {u"[ОЧ]"_s, u"5"_s},
        {u"[Н1]"_s, u"18210102010011000110"_s},
        {u"[Н2]"_s, u""_s},
        {u"[НАЗН]"_s, u"Оплата по счету «7»\u2029НДС не облагается"_s},
        {u"[УНОМ]"_s, u"301"_s},
        {u"[ПРИМ]"_s, u"Звонить бухгалтеру"_s},
        {u"[ПСУМ1]"_s, u"1234.56"_s},
        {u"[ПСУМ2]"_s, u"1,234.56"_s},
        {u"[ПСУМ3]"_s, u"1234.56 руб."_s},
        {u"[ПСУМ4]"_s, u"Одна тысяча двести тридцать четыре рубля 56 копеек."_s},
        {u"[ПСУМ5]"_s, u"1234-56"_s},
        {u"[ВРЕМ1]"_s, u"09:05:07"_s},
        {u"[ВРЕМ2]"_s, u"09:05"_s},
        {u"[ГОД1]"_s, u"2024"_s},
        {u"[ГОД2]"_s, u"2023"_s},
        {u"[ГОД3]"_s, u"2025"_s},
        {u"[ДАГ1]"_s, u"01.01.2024 г."_s},
        {u"[ДАГ2]"_s, u"31.12.2024 г."_s},
        {u"[ДАГ3]"_s, u"\"01\" января 2024 г."_s},
        {u"[ДАГ4]"_s, u"\"31\" декабря 2024 г."_s},
        {u"[ДАГ5]"_s, u"10.03.2024 г."_s},
        {u"[ДАГ6]"_s, u"\"10\" марта 2024 г."_s},
        {u"[ПРЕД1]"_s, u"ООО «Ромашка»"_s},
        {u"[ПРЕД2]"_s, u"ИНН 7707083893 ООО «Ромашка»"_s},
        {u"[ПРЕД3]"_s, u"ИНН 7707083893  КПП 773601001"_s},
        {u"[ПРЕД4]"_s, u"г. Москва, ул. Тверская, 1"_s},
        {u"[ПРЕД5]"_s, u"ПАО Сбербанк, БИК: 044525225, р/c: 40702810938000000001, к/c: 30101810400000000225"_s},
        {u"[ПРЕД6]"_s, u"Краткое"_s},
        {u"[ПРЕД14]"_s, u"40702810938000000001"_s},
        {u"[ПРЕД16]"_s, u"7707083893"_s},
        {u"[ПРЕД17]"_s, u"773601001"_s},
        {u"[ПЕЧАТЬ]"_s, u"Без печати"_s},
        {u"[ПОДПИСЬ]"_s, u""_s},
        {u"[КОНТ1]"_s, u"АО «Поставщик»"_s},
        {u"[КОНТ3]"_s, u"ИНН 7712345671"_s},
        {u"[КОНТ17]"_s, u""_s},
    };
    for (const auto &[tag, value] : expected) {
        ASSERT_TRUE(tags.contains(tag)) << tag.toStdString();
        EXPECT_EQ(tags.at(tag).toStdString(), value.toStdString()) << tag.toStdString();
    }
    EXPECT_EQ(tags.size(), 72u) << "36 of the order and the day, 17 of each party, the stamp and the signature";
    // [ВРЕМ3] and [ВРЕМ4] depend on the locale's formatting, so they are only required to be
    // present and non-empty.
    EXPECT_FALSE(tags.at(u"[ВРЕМ3]"_s).isEmpty());
    EXPECT_FALSE(tags.at(u"[ВРЕМ4]"_s).isEmpty());
}

// After the payer is reset, no payer tag is produced at all, so the template keeps its [ПРЕД…],
// [ПЕЧАТЬ] and [ПОДПИСЬ] placeholders, while the payee's tags are still filled.
TEST(OrderTemplateTags, HiddenNumberAndDateZeroStatusAndAMissingPayer)
{
    OrderTemplateOrder hidden = order();
    hidden.print.hideNumber = true;
    hidden.print.hideDate = true;
    hidden.print.status = 0;
    hidden.print.priority = 0;
    hidden.payer.reset();
    const auto tags = tagMap(orderTemplateTags(hidden, settings(), moment(), OfficeSuite::WordProcessor));
    EXPECT_EQ(tags.at(u"[НОМЕР]"_s), QString());
    EXPECT_EQ(tags.at(u"[ДАТА]"_s), QString());
    EXPECT_EQ(tags.at(u"[СРОК]"_s), u"5.03.2024"_s) << "a hidden date writes the due day without its zero";
    EXPECT_EQ(tags.at(u"[С]"_s), QString());
    // Status 0 empties [С], yet [Ц] shows 0 rather than 01.
    EXPECT_EQ(tags.at(u"[Ц]"_s), u"0"_s);
    EXPECT_EQ(tags.at(u"[ОЧ]"_s), QString());
    for (const QString &tag : {u"[ПРЕД1]"_s, u"[ПРЕД17]"_s, u"[ПЕЧАТЬ]"_s, u"[ПОДПИСЬ]"_s})
        EXPECT_FALSE(tags.contains(tag)) << tag.toStdString() << " must stay in the document";
    EXPECT_TRUE(tags.contains(u"[КОНТ1]"_s));
}

// Writer gets the quotes unchanged and the whole 303-character purpose. The word processor cuts
// the text at 255, so the 300 x's lose their tail and "y" never appears.
TEST(OrderTemplateTags, WriterReceivesTheTextsAsTheyAreAndWhole)
{
    OrderTemplateOrder longPurpose = order();
    longPurpose.print.remark.purpose = QString(300, u'x') + u"\"y\""_s;
    const auto writer = tagMap(orderTemplateTags(longPurpose, settings(), moment(), OfficeSuite::Writer));
    EXPECT_EQ(writer.at(u"[КОНТ1]"_s), u"АО \"Поставщик\""_s);
    EXPECT_EQ(writer.at(u"[НАЗН]"_s).size(), 303);
    const auto word = tagMap(orderTemplateTags(longPurpose, settings(), moment(), OfficeSuite::WordProcessor));
    EXPECT_EQ(word.at(u"[НАЗН]"_s), QString(255, u'x'));
}

// keep=false turns each straight quote into « or »; a lone quote before a word opens with «.
// keep=true leaves the quotes as they are, and the 256-character case shows the cut to 255.
TEST(OrderTemplateTags, QuotationMarkRule)
{
    struct Case {
        QString value;
        bool keep;
        QString expected;
    } const cases[] = {
        {u"ООО \"Рога\" и \"Копыта\""_s, false, u"ООО «Рога» и «Копыта»"_s},
        {u"\"Открыта"_s, false, u"«Открыта"_s},
        {u"ООО \"Рога\""_s, true, u"ООО \"Рога\""_s},
        {QString(256, u'a'), false, QString(255, u'a')},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordProcessorText(c.value, c.keep).toStdString(), c.expected.toStdString()) << c.value.toStdString();
}

TEST(OrderTemplateTags, TheShippedTemplateIsAWordDocumentWithEveryTag)
{
    // Every tag produced for the word processor must occur in the .fodt text. The .doc must begin
    // with the compound file signature that binary Word documents carry.
    const QString source = QString::fromUtf8(test::readBytes(kTemplateSource));
    for (const TextReplacement &tag : orderTemplateTags(order(), settings(), moment(), OfficeSuite::WordProcessor))
        EXPECT_TRUE(source.contains(tag.text)) << tag.text.toStdString();
    const QByteArray compoundFileSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");
    EXPECT_TRUE(test::readBytes(kTemplate).startsWith(compoundFileSignature));
}

} // namespace
} // namespace kovrida
