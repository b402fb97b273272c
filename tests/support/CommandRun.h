#pragma once

#include <QString>
#include <QTextStream>

namespace kovrida::test {

// What a command of the command line did: its exit code and what it wrote on each stream.
struct CommandRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs `command(out, err)` over two text streams and keeps what it wrote.
template <typename Command>
CommandRun runCommand(Command &&command)
{
    CommandRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = command(out, err);
    out.flush();
    err.flush();
    return result;
}

} // namespace kovrida::test
