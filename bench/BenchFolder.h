#pragma once

// A data folder of its own for a benchmark's store, removed with it, and the messages the store would show.
#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/StorePaths.h"

#include <QTemporaryDir>

namespace kovrida {

struct BenchFolder {
    BenchFolder()
    {
        paths.dataFolder = folder.path();
        paths.listFormatFile = folder.filePath(QStringLiteral("ListFormat.kvb"));
    }

    QTemporaryDir folder;
    StorePaths paths;
    ScriptedMessageBox box;
    RecordMessages messages{box};
};

} // namespace kovrida
