// The command that fills the payment order template: what it refuses before LibreOffice is run.
#include "cli/ExitCode.h"
#include "cli/TemplateCommands.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;

const QString kResources = QStringLiteral(KOVRIDA_RESOURCES_DIR);

TEST(OrderTemplateCommand, RefusesBadUsageAMissingOrderAndAMissingTemplate)
{
    ExchangeFixture fixture;
    // Order 15 is the only order this test adds; the no_such_order case asks for 16, which the
    // command is expected to report as not found for 2024.
    fixture.addOrder(test::simpleOrder(ExchangeFixture::kWorkingDay, 15, fixture.enterprise, fixture.supplier));
    const QString out = fixture.store.folder.file(u"order.pdf"_s);
    // Each case gives a trace name, the arguments after fill-template, the folder passed as the
    // program folder and a fragment the error stream must contain. no_template passes the store's
    // folder, which holds no plat01.doc.
    struct Case {
        const char *name;
        QStringList args;
        QString programFolder;
        QString message;
    } const cases[] = {
        {"no_file", {u"--order"_s, u"15"_s}, kResources, u"Использование"_s},
        {"bad_year", {u"--order"_s, u"15"_s, u"--year"_s, u"два"_s, u"--out"_s, out}, kResources, u"Использование"_s},
        {"no_such_order", {u"--order"_s, u"16"_s, u"--out"_s, out}, kResources,
         u"Платежное поручение № 16 за 2024 год не найдено"_s},
        {"no_template", {u"--order"_s, u"15"_s, u"--out"_s, out}, fixture.store.folder.path(),
         u"В папке программы отсутствует файл plat01.doc с шаблоном платежки в формате MS Word !"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = test::runCommand([&](QTextStream &o, QTextStream &e) {
            return runTemplateCommand(QStringList{u"fill-template"_s} + c.args, *fixture.store.session, ExchangeFixture::kWorkingDay,
                                      c.programFolder, o, e);
        });
        // All four cases, the unreadable year included, end with the bad-usage code and leave no
        // file at `out`, so each is refused before the PDF is written.
        EXPECT_EQ(run.exitCode, kExitBadUsage);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
} // namespace kovrida
