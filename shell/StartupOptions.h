#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kovrida {

// The named parameters of the command line, each a folder: "FPATH=DIR" or "/FPATH=DIR", the name in
// any letter case. An empty value counts as not given; of several values the first counts.
struct StartupOptions {
    std::optional<QString> listFormatFolder;  // "FPATH": where the list-format file is kept
    std::optional<QString> temporaryFolder;   // "RAM": where temporary files go
    std::optional<QString> dataFolder;        // "--data DIR": the data folder, else the current folder
    std::optional<QString> server;            // "--server URL": the PostgreSQL database the data live in

    // Reads the parameters from the program's arguments; other arguments are left for others.
    static StartupOptions parse(const QStringList &arguments);
};

} // namespace kovrida
