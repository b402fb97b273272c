#include "output/TemporaryFolder.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(TemporaryFolder, UsesAnExistingRamFolderWithATrailingSeparator)
{
    const test::TempFolder ram;
    EXPECT_EQ(temporaryFolder(ram.path()), ram.path() + u'/');
    EXPECT_EQ(temporaryFolder(ram.path() + u'/'), ram.path() + u'/');
}

TEST(TemporaryFolder, FallsBackToTheSystemFolder)
{
    const test::TempFolder scratch;
    QFile file(scratch.file(u"not-a-folder"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString system = QDir::tempPath() + u'/';
    EXPECT_EQ(temporaryFolder(std::nullopt), system);
    EXPECT_EQ(temporaryFolder(scratch.file(u"missing"_s)), system);
    EXPECT_EQ(temporaryFolder(file.fileName()), system);
}

} // namespace
} // namespace kovrida
