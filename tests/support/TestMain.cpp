// The main of every test program: the Qt application object its kind of test needs (see
// TestApplication.h), headless unless told otherwise.
//
// A program holds the tests of several CTest tests; CTest runs it once for each, naming the source
// files that test is made of (--sources=A.cpp,B.cpp), and the program runs the tests defined in those
// files only. Run by hand without --sources, it runs all its tests, or those --gtest_filter picks.
#include "tests/support/TestApplication.h"

#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view sourcesOption = "--sources=";

// Takes --sources= out of the arguments and gives the names of the files it lists (none when absent).
QStringList takeSources(int &argc, char **argv)
{
    QStringList sources;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with(sourcesOption))
            sources = QString::fromUtf8(argument.substr(sourcesOption.size())).split(u',', Qt::SkipEmptyParts);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return sources;
}

struct Selection {
    std::string filter;        // the gtest filter naming each test of the files: "Suite.Name:…"
    QStringList emptySources;  // the files given that define no test of this program
};

Selection selectionOf(const QStringList &sources)
{
    Selection selection;
    QSet<QString> found;
    const ::testing::UnitTest &unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite &suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo &test = *suite.GetTestInfo(j);
            const QString file = QFileInfo(QString::fromUtf8(test.file())).fileName();
            if (!sources.contains(file))
                continue;
            found.insert(file);
            if (!selection.filter.empty())
                selection.filter += ':';
            selection.filter += std::string(suite.name()) + '.' + test.name();
        }
    }
    for (const QString &source : sources) {
        if (!found.contains(source))
            selection.emptySources << source;
    }
    return selection;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList sources = takeSources(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!sources.isEmpty()) {
        if (GTEST_FLAG_GET(filter) != "*") {
            std::fputs("--sources= and --gtest_filter choose the tests each; give one of them.\n", stderr);
            return 2;
        }
        const Selection selection = selectionOf(sources);
        if (!selection.emptySources.isEmpty()) {
            std::fprintf(stderr, "No test of this program is defined in: %s\n",
                         qPrintable(selection.emptySources.join(u", ")));
            return 2;
        }
        GTEST_FLAG_SET(filter, selection.filter);
    }
    const auto app = kovrida::test::makeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
