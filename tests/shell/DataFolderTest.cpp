#include "shell/DataFolder.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

// Restores the current folder of the process when the test ends.
class CurrentFolderGuard {
public:
    CurrentFolderGuard() : mSaved(QDir::currentPath()) {}
    ~CurrentFolderGuard() { QDir::setCurrent(mSaved); }

private:
    QString mSaved;
};

TEST(DataFolder, IsResolvedOnceAgainstTheCurrentFolderAtLaunch)
{
    const CurrentFolderGuard guard;
    const test::TempFolder launch;
    const test::TempFolder elsewhere;
    ASSERT_TRUE(QDir(launch.path()).mkdir(u"data"_s));
    ASSERT_TRUE(QDir::setCurrent(launch.path()));
    const QString launchPath = QDir::currentPath();

    const DataFolder current;
    const DataFolder given(u"./data/../data/"_s);
    const DataFolder absolute(elsewhere.path());
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    EXPECT_EQ(current.path(), launchPath);
    EXPECT_EQ(given.path(), launchPath + u"/data"_s);
    EXPECT_EQ(given.file(u"plat.dat"_s), launchPath + u"/data/plat.dat"_s);
    EXPECT_EQ(absolute.path(), QDir::cleanPath(elsewhere.path()));
}

} // namespace
} // namespace kovrida
