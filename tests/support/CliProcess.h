#pragma once

// kovrida-cli run as the user runs it, its list-format file kept in a folder of the test's own.
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace kovrida::test {

inline CommandRun runCli(const QString &program, const QStringList &args, const QString &home)
{
    constexpr int kWaitMs = 60000;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home); // the list-format file goes here
    process.setProcessEnvironment(environment);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(kWaitMs));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace kovrida::test
