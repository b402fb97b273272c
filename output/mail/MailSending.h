#pragma once

#include <QString>

#include <atomic>
#include <chrono>

namespace kovrida {

struct MailMessage;
struct SmtpSettings;

// What became of a message, in the codes the program has always used.
enum class MailResult : int {
    Sent = 0,
    ConnectionProblem = 1, // the server was not reached, refused the secure connection or the login
    FormatProblem = 2,     // the server refused the sender, a recipient or the message itself
    UnknownProblem = 99,
};

struct MailOutcome {
    MailResult result = MailResult::UnknownProblem;
    QString detail; // what the mail library said (empty when sent)
};

struct MailSendOptions {
    std::chrono::seconds connectTimeout{30}; // to reach the server
    std::chrono::seconds totalTimeout{300};  // the whole exchange, a large attachment on a slow line included
    // When set, ends the exchange within about a second (a window closed while it sends); the
    // outcome is then UnknownProblem.
    const std::atomic<bool> *cancel = nullptr;
};

// Sends `message` through the user's server: the secure connection the settings name (the server's
// certificate checked against the system's authorities and the settings' CA file), the login, the
// envelope (the sender; recipients, copies and blind copies) and the message as mimeMessage() makes
// it. Blocks the calling thread; any thread may call it. Settings that are not complete give
// ConnectionProblem without a connection.
MailOutcome sendMail(const SmtpSettings &settings, const MailMessage &message, const MailSendOptions &options = {});

// Connects to the server and logs in as sendMail() would, without sending anything.
MailOutcome checkMailLogin(const SmtpSettings &settings, const MailSendOptions &options = {});

} // namespace kovrida
