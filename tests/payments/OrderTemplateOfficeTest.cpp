// The payment order template filled through LibreOffice and read back from PDF.
#include "cli/ExitCode.h"
#include "cli/TemplateCommands.h"
#include "store/Fields.h"
#include "tests/output/PdfTools.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;

const QString kResources = QStringLiteral(KOVRIDA_RESOURCES_DIR);

// The index of the first line holding `text`; -1 when none does.
qsizetype lineWith(const QStringList &lines, const QString &text)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text))
            return i;
    }
    return -1;
}

// One order with no payer to a payee with quotation marks in its name, a purpose of two lines: the
// template's tags replaced, the payer's kept, the purpose's lines as paragraphs, « » for the marks.
TEST(OrderTemplateOffice, FilledTemplateReadsBackFromPdf)
{
    ExchangeFixture fixture;
    test::ExchangeOrder order = test::simpleOrder(ExchangeFixture::kWorkingDay, 15, 0, fixture.unknownBank,
                                                  u"Оплата по счету № 7\r\nНДС не облагается"_s);
    order.paymentKind = fixture.electronic;
    order.kopecks = 123456;
    fixture.addOrder(order);
    const QString pdf = fixture.store.folder.file(u"order.pdf"_s);

    const auto run = test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runTemplateCommand({u"fill-template"_s, u"--order"_s, u"15"_s, u"--out"_s, pdf}, *fixture.store.session,
                                  ExchangeFixture::kWorkingDay, kResources, out, err);
    });
    ASSERT_EQ(run.exitCode, kExitOk) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), pdf);

    const QString text = test::pdfText(pdf);
    const QStringList lines = text.split(u'\n');
    EXPECT_TRUE(text.contains(u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № 0015"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"10.03.2024"_s));
    EXPECT_TRUE(text.contains(u"Одна тысяча двести тридцать четыре рубля 56 копеек"_s));
    EXPECT_TRUE(text.contains(u"ООО «Дальний банк»"_s));
    EXPECT_TRUE(text.contains(u"АО «ТБанк»"_s));
    EXPECT_TRUE(text.contains(u"5001007329"_s));
    for (const QString &kept : {u"[ПРЕД1]"_s, u"[ПРЕД16]"_s, u"[ПЕЧАТЬ]"_s, u"[ПОДПИСЬ]"_s})
        EXPECT_TRUE(text.contains(kept)) << kept.toStdString() << " is the payer's and must stay";
    for (const QString &replaced : {u"[НОМЕР]"_s, u"[КОНТ1]"_s, u"[НАЗН]"_s, u"[ПСУМ4]"_s, u"[ДАГ6]"_s})
        EXPECT_FALSE(text.contains(replaced)) << replaced.toStdString();
    const qsizetype first = lineWith(lines, u"Оплата по счету № 7"_s);
    const qsizetype second = lineWith(lines, u"НДС не облагается"_s);
    ASSERT_GE(first, 0);
    EXPECT_EQ(second, first + 1) << "each line of the purpose a paragraph of its own, none doubled";

    // A look at the page for whoever changes the template.
    QDir().mkpath(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots"));
    test::run(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
                              QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/order-template")});
}

} // namespace
} // namespace kovrida
