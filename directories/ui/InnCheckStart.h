#pragma once

#include "directories/InnCheck.h"

#include <functional>

class QObject;

namespace kovrida {

class CodeDirectory;
class MessageBox;
class Record;

// Opens a web page for the user (the program's opens it in the default browser).
using WebPageOpener = std::function<void(const QString &address)>;
void openInBrowser(const QString &address);

// The check of one counterparty as " Проверить" of the list and "Проверить в ФНС России" of the card
// start it, dated `date`: when the bank requisites are faulty the user is asked whether to go on;
// then the request runs on a thread of its own, so that the window stays usable, and its answer is
// shown in `box` when it arrives, unless `owner` is gone by then. "&1. ФНС" and "&2. ФССП" of the
// answer open the public search pages. `box` must outlive the request.
void startInnCheck(const Record &counterparty, const CodeDirectory &banks, MessageBox &box, const InnRelay &relay,
                   DayNumber date, QObject *owner, WebPageOpener openPage = openInBrowser);

} // namespace kovrida
