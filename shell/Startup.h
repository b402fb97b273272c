#pragma once

#include "store/StorePaths.h"

#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

namespace kovrida {

class MessageBox;
class PasswordKeyring;
class RecordMessages;
class Session;

// Fills the empty database of the first start with its starter records.
using NewDatabaseMaker = std::function<void(Session &session)>;

// What the program has settled before its frame opens.
struct StartupContext {
    StorePaths paths;        // the data folder, the list-format file and the server, when one is named
    QString temporaryFolder; // the "RAM" folder or the system's
};

// The start-up before the frame: the Russian locale, the working date, the RArchive folder in the
// data folder and the list-format file (the "FPATH" rule, told through `box` when it falls back).
// `arguments` are the program's; `--data DIR` names the data folder, otherwise the current folder is;
// `--server URL` puts the data on a PostgreSQL server, otherwise the server kept in `preferences`
// ("Источник данных") does when one is. The server's password comes from `keyring` (may be nullptr)
// when the URL names none.
StartupContext prepareStartup(const QStringList &arguments, QSettings &preferences, PasswordKeyring *keyring, MessageBox &box);

// Qt's own texts (the file dialog, the page setup, the standard buttons) in Russian, from the
// translations Qt keeps in its translations folder (Debian's qt6-translations-l10n); false, and the
// texts stay in English, when they are not installed. Needs the application object.
bool installQtTranslation();

// Opening the frame's data: a missing plat.dat (any server database) gets a new database through `createNewBase`; the
// default list period ("DateStart", "DateEnd") is written to the preferences; returns the frame's
// caption (see frameCaption).
QString openFrameData(const StartupContext &context, RecordMessages &messages, QSettings &preferences,
                      const NewDatabaseMaker &createNewBase);

} // namespace kovrida
