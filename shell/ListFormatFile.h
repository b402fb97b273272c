#pragma once

#include <QString>

#include <optional>

namespace kovrida {

class MessageBox;

// The folders the list-format file falls back to when no usable "FPATH" folder is given.
struct ListFormatFallbacks {
    QString applicationData;  // the user's local application-data folder, created when missing
    QString temporary;        // used when even that folder cannot be made

    // The system's folders: the local application data of this program and the temporary folder.
    static ListFormatFallbacks system();
};

// The full name of the file that keeps the layouts of the lists ("ListFormat.kvb"). Its folder is
// the "FPATH" folder when one is given and it is a folder the program may write in; otherwise the
// user is told once through `box` and the fallbacks are used.
QString listFormatFile(const std::optional<QString> &fpathFolder, MessageBox &box,
                       const ListFormatFallbacks &fallbacks = ListFormatFallbacks::system());

} // namespace kovrida
