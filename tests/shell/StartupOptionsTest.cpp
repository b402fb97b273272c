/*
 * Checks how StartupOptions::parse reads an argument list. FPATH and RAM may come as NAME=value or
 * /name=value in any letter case, and --data and --server each take the argument that follows
 * them. Table cases run one by one under SCOPED_TRACE, so a failure names its case.
 */
#include "shell/StartupOptions.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(StartupOptions, ReadsFpathAndRamInEitherFormAndAnyCase)
{
    // The cases show the rules: everything after the first '=' is kept, an empty value or a
    // missing '=' gives no option, the first of repeated names wins, and names with extra or other
    // prefix characters are ignored.
    struct Case { const char *name; QStringList arguments; std::optional<QString> fpath; std::optional<QString> ram; };
    const Case cases[] = {
        {"plain", {u"kovrida"_s, u"FPATH=/home/u/lists"_s, u"RAM=/mnt/ram"_s}, u"/home/u/lists"_s, u"/mnt/ram"_s},
        {"slash and case", {u"/fpath=D:\\Lists"_s, u"/Ram=R:\\"_s}, u"D:\\Lists"_s, u"R:\\"_s},
        {"value with '='", {u"FPATH=/a=b"_s}, u"/a=b"_s, std::nullopt},
        {"empty value", {u"FPATH="_s, u"RAM"_s}, std::nullopt, std::nullopt},
        {"first counts", {u"RAM=/one"_s, u"RAM=/two"_s}, std::nullopt, u"/one"_s},
        {"other names", {u"XFPATH=/a"_s, u"FPATHS=/b"_s, u"-RAM=/c"_s, u"--data"_s, u"/srv"_s}, std::nullopt,
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StartupOptions options = StartupOptions::parse(c.arguments);
        EXPECT_EQ(options.listFormatFolder, c.fpath);
        EXPECT_EQ(options.temporaryFolder, c.ram);
    }
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST(StartupOptions, ReadsTheDataFolderAfterDataOnly)
{
    // --data takes the next argument as the data folder. A trailing --data with nothing after it
    // gives none, and FPATH never sets the data folder.
    EXPECT_EQ(StartupOptions::parse({QStringLiteral("kovrida"), QStringLiteral("--data"), QStringLiteral("/srv/plat")}).dataFolder,
              std::optional<QString>(QStringLiteral("/srv/plat")));
    EXPECT_FALSE(StartupOptions::parse({QStringLiteral("kovrida"), QStringLiteral("--data")}).dataFolder);
    EXPECT_FALSE(StartupOptions::parse({QStringLiteral("kovrida"), QStringLiteral("FPATH=/tmp")}).dataFolder);
}

TEST(StartupOptions, ReadsTheServerAfterServerBesideTheDataFolder)
{
    // --server and --data are read from the same list independently. With no --server the option
    // stays empty.
    const StartupOptions options = StartupOptions::parse(
        {QStringLiteral("kovrida"), QStringLiteral("--server"), QStringLiteral("postgresql://office@db/kovrida"), QStringLiteral("--data"), QStringLiteral("/srv/plat")});
    EXPECT_EQ(options.server, std::optional<QString>(QStringLiteral("postgresql://office@db/kovrida")));
    EXPECT_EQ(options.dataFolder, std::optional<QString>(QStringLiteral("/srv/plat")));
    EXPECT_FALSE(StartupOptions::parse({QStringLiteral("kovrida"), QStringLiteral("--data"), QStringLiteral("/srv/plat")}).server);
}

} // namespace
} // namespace kovrida
