#pragma once

#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"
#include "tests/support/TempFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kovrida::test {

// Where the fixture's tables live: the data folder, or a new database of the tests' own server.
enum class Backend { DataFolder, Server };

// Every backend, for the store's suites that run on each (INSTANTIATE_TEST_SUITE_P(..., kEveryBackend,
// backendName)).
inline const auto kEveryBackend = ::testing::Values(Backend::DataFolder, Backend::Server);
std::string backendName(const ::testing::TestParamInfo<Backend> &info);

// A data folder of its own, a scripted message box that records what the user would see, and a
// session over the folder. Fatal messages do not end the test: they are counted in `halts`.
struct StoreFixture {
    explicit StoreFixture(Backend backend = Backend::DataFolder);
    explicit StoreFixture(const QString &dataFolder);
    // Another fixture over the same data (folder and server) as `other`.
    explicit StoreFixture(const StorePaths &other);

    // Another session on the same folder, as another thread or workstation would have.
    std::unique_ptr<Session> newSession();

    // The titles and texts of the messages shown so far, one "title: text" a line.
    QStringList shownMessages() const;
    bool wasShown(const QString &fragment) const;

    TempFolder folder;
    StorePaths paths;
    ScriptedMessageBox box;
    RecordMessages messages{box};
    int halts = 0;
    std::unique_ptr<Session> session;
};

// Opens a table of the fixture's session; fails the test when it cannot.
std::unique_ptr<Table> openTable(Session &session, const char *label);

// A payment order of the given date (day number) and amount in kopecks, numbered and added.
std::int64_t addOrder(Table &plat, std::int64_t day, std::int64_t kopecks, std::int64_t year = 2026);

} // namespace kovrida::test
