#pragma once

#include "framework/MessageBox.h"
#include "store/Dates.h"

#include <QByteArray>
#include <QString>

#include <chrono>

class QSettings;

namespace kovrida {

class Record;

// Where the counterparty check asks: the relay script on the maker's web server that puts the
// question to the tax service, and how long it may take. The relay's answer is a few bytes, so a
// larger body is refused while it arrives.
struct InnRelay {
    static constexpr std::chrono::seconds kDefaultTimeout{20};
    static constexpr qint64 kMaxAnswerBytes = 4 * 1024;

    QString url;                                  // of the script, without the query
    std::chrono::seconds timeout = kDefaultTimeout; // to connect, and for the whole request

    // "InnCheckUrl" and "InnCheckTimeout" (seconds) of the preferences; by default the script
    // "fns2.php" at the root of the maker's second server (MakerServers) and kDefaultTimeout.
    static InnRelay fromPreferences(const QSettings &preferences);
};

// One question about a counterparty.
struct InnCheckRequest {
    QString name; // the full name; messages show its first kNameInMessages characters
    QString inn;
    QString kpp;
    bool naturalPerson = false; // CLI:FIZIK
    DayNumber date = kNoDate;   // on which the counterparty should be active

    static constexpr int kNameInMessages = 80;

    static InnCheckRequest ofCounterparty(const Record &counterparty, DayNumber date);
};

// How a check ended.
enum class InnCheckOutcome {
    FaultyRequisites, // no request was made: the INN is blank or the INN or KPP fails its check
    NoAnswer,         // the relay could not be reached, or its answer is not 28 bytes
    NoStatus,         // 28 bytes without the marker line or without a status digit 0..4
    Status,           // the tax service's status
};

struct InnCheckResult {
    static constexpr int kMaxText = 250;

    InnCheckOutcome outcome = InnCheckOutcome::NoAnswer;
    int status = -1;   // 0..4 with Status
    QString text;      // what the register of faulty requisites prints, at most kMaxText characters
    QString reason;    // with NoAnswer: why, as the download put it (empty for a wrong length)
    QString problem;   // with FaultyRequisites: the check's own message (the text adds a prefix)

    // Registered and active on the date (the result flag 0); everything else is a fault.
    bool active() const { return outcome == InnCheckOutcome::Status && status == 0; }
};

// The address of the request: the relay's with "inn=", "&kpp=" (only when the KPP is not blank)
// and "&dt=" with the date as dd.mm.yyyy.
QString innCheckAddress(const InnRelay &relay, const InnCheckRequest &request);

// Reads the relay's answer: exactly the marker line "//---Veltrano-Request--->" with CR LF, then
// one status digit. The texts of the statuses differ for a natural person and an organisation.
InnCheckResult readInnCheckAnswer(const QByteArray &body, bool naturalPerson);

// Checks the INN and KPP of the request and, when they pass, asks the relay. Blocks the calling
// thread for at most the relay's timeout; any thread may call it. Shows nothing.
InnCheckResult checkInn(const InnCheckRequest &request, const InnRelay &relay);

// The messages of the check started by the user.
// The question asked when the bank requisites are faulty: the check goes on only on "yes" (index 0).
MessageBoxRequest innCheckBankQuestion(const InnCheckRequest &request, const QString &bankProblem);
// The box that shows the result: the reason for refusing the request, the failure, or the answer
// with the buttons "&1. ФНС", "&2. ФССП" and "&3. Закрыть" (kInnAnswerTaxService and kInnAnswerBailiffs).
MessageBoxRequest innCheckResultBox(const InnCheckRequest &request, const InnCheckResult &result);

constexpr int kInnAnswerTaxService = 0;
constexpr int kInnAnswerBailiffs = 1;

// The public search pages the answer box opens.
QString taxServiceSearchPage();
QString bailiffsSearchPage();

} // namespace kovrida
