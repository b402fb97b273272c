/*
 * Turns record and file trouble into catalogue messages. A failed store operation or a store
 * notice is mapped to a message id and its details go into a MessageContext. Throw then looks the
 * id up, fills the placeholders, shows the box and acts on the level. Each object keeps the last
 * text it showed for "%Previous" and may override the one program-wide halt.
 */
#include "framework/RecordMessages.h"

#include "framework/ButtonCaptions.h"
#include "framework/RecordMessageIds.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <utility>

namespace kovrida {

namespace {

// The runtime errors whose meaning lies in the driver's own text; 90 is the driver error itself.
constexpr std::array kCodesShownByDriverText = {90, 100, 47};

// Appended after substitution, so its text is never scanned for placeholders.
const QString kFatalClosingLine = QStringLiteral("  Press OK to end this application");

// A function-local static, so setProgramHalt and every RecordMessages share one halt whatever the
// initialization order.
std::function<void()> &programHalt()
{
    static std::function<void()> halt;
    return halt;
}

// The table fills "%File" and the key description fills "%Message"; key, field and procedure stay
// empty.
MessageContext contextOf(const StoreError &error)
{
    MessageContext context;
    context.file = error.table;
    context.message = error.keyDescription;
    context.error = {static_cast<int>(error.code), error.text(), error.driverCode, error.driverText};
    return context;
}

// The message of a failed table operation; 0 for none.
std::uint16_t messageFor(const StoreError &error)
{
    // The order of checks decides the message: a duplicate key gives DuplicateKey before the
    // switch could say AddFailed, and FileNotOpen or AccessDenied while opening falls through to
    // CannotOpen. RecordNotFound on Read yields 0, for which report shows nothing.
    const StoreOperation operation = error.operation;
    if (error.code == ErrorCode::FileNotOpen && operation != StoreOperation::Open)
        return RecordMessage::NotOpen;
    if (error.code == ErrorCode::AccessDenied && operation != StoreOperation::Open && operation != StoreOperation::Read)
        return RecordMessage::WriteToReadOnly;
    if (error.code == ErrorCode::DuplicateKey)
        return RecordMessage::DuplicateKey;
    switch (operation) {
    case StoreOperation::Open: return RecordMessage::CannotOpen;
    case StoreOperation::Read: return error.code == ErrorCode::RecordNotFound ? 0 : RecordMessage::AccessError;
    case StoreOperation::Add: return RecordMessage::AddFailed;
    case StoreOperation::Update:
        return error.code == ErrorCode::RecordChanged ? RecordMessage::ChangedElsewhere
               : error.code == ErrorCode::RecordNotFound ? RecordMessage::ChangedOrDeleted : RecordMessage::UpdateFailed;
    case StoreOperation::Delete:
        return error.code == ErrorCode::RecordNotFound ? RecordMessage::ChangedOrDeleted : RecordMessage::DeleteFailed;
    }
    return 0;
}

std::uint16_t messageFor(StoreNotice::Kind kind)
{
    switch (kind) {
    case StoreNotice::Kind::OpenedReadOnly: return RecordMessage::OpenedReadOnly;
    case StoreNotice::Kind::KeysDamaged: return RecordMessage::KeysDamaged;
    case StoreNotice::Kind::KeysNotRebuilt: return RecordMessage::KeysNotRebuilt;
    case StoreNotice::Kind::CannotCreate: return RecordMessage::CannotCreate;
    case StoreNotice::Kind::CannotOpen: return RecordMessage::CannotOpen;
    }
    return RecordMessage::CannotOpen;
}

QString errorText(const ErrorState &error)
{
    // For a listed code the driver's text replaces the number: code 35 with text T gives "T (35)",
    // while code 90 gives T, a blank and the driver text in parentheses.
    const bool byDriver = std::find(kCodesShownByDriverText.begin(), kCodesShownByDriverText.end(), error.code)
        != kCodesShownByDriverText.end();
    return error.text + QStringLiteral(" (") + (byDriver ? error.driverText : QString::number(error.code)) + u')';
}

// Replaces the placeholders in one pass, trying the names in the order given at every "%", so a
// longer name listed first ("%FileError") wins over its prefix ("%File"), and text that comes from
// a value (a file label, the caller's message) is never read for placeholders again.
QString substitute(QStringView pattern, const std::vector<std::pair<QStringView, QString>> &values)
{
    QString result;
    // Names are tried at every character but used only where that character is "%"; a "%" that
    // starts no listed name is copied. In "%FileError %Filex", "%FileError" matches at 0 and skips
    // 10 characters, then "%File" matches and "x" is copied.
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = pattern.sliced(i);
        const auto match = std::find_if(values.begin(), values.end(),
                                        [rest](const auto &value) { return rest.startsWith(value.first); });
        if (rest.front() == u'%' && match != values.end()) {
            result += match->second;
            i += match->first.size();
        } else {
            result += rest.front();
            ++i;
        }
    }
    return result;
}

MessageBoxRequest requestFor(MessageLevel level, const QString &title, const QString &text)
{
    // Starts as an error box with OK; Question puts Yes before No, so index 0 means yes. A program
    // error and a fatal message look alike here.
    MessageBoxRequest request{title, text, MessageIcon::Error, buttonCaptions({StandardButton::Ok}), 0};
    switch (level) {
    case MessageLevel::Question:
        request.icon = MessageIcon::Question;
        request.buttons = buttonCaptions({StandardButton::Yes, StandardButton::No});
        break;
    case MessageLevel::Notice:
        request.icon = MessageIcon::Warning;
        break;
    case MessageLevel::ProgramError:
    case MessageLevel::Fatal:
        break;
    }
    return request;
}

} // namespace

QString fillPlaceholders(const QString &pattern, const MessageContext &context, const QString &previous)
{
    const ErrorState &error = context.error;
    // List order is precedence: "%ErrorText" must come before "%Error", or it would become the
    // error text followed by "Text".
    return substitute(pattern, {
        {u"%FileErrorCode", QString::number(error.driverCode)},
        {u"%FileError", error.driverText},
        {u"%File", context.file},
        {u"%Key", context.key},
        {u"%ErrorCode", QString::number(error.code)},
        {u"%ErrorText", errorText(error)},
        {u"%Error", error.text},
        {u"%Message", context.message},
        {u"%Field", context.field},
        {u"%Procedure", context.procedure},
        {u"%Category", QString()},
        {u"%Previous", previous},
    });
}

void setProgramHalt(std::function<void()> halt)
{
    programHalt() = std::move(halt);
}

RecordMessages::RecordMessages(MessageBox &box)
    : mBox(box)
{
}

void RecordMessages::setHaltHandler(std::function<void()> halt)
{
    mHalt = std::move(halt);
}

RecordMessages::Filled RecordMessages::fill(std::uint16_t id, const MessageContext &context) const
{
    // An unknown id becomes a program-error box naming it, which Throw still shows and keeps as
    // the previous text.
    const CatalogueEntry *entry = findCatalogueEntry(id);
    if (!entry) {
        return {MessageLevel::ProgramError, QStringLiteral("Ошибка"),
                QStringLiteral(" Сообщение № %1 отсутствует в каталоге сообщений программы.").arg(id)};
    }
    QString text = fillPlaceholders(QString::fromUtf8(entry->text), context, mPrevious);
    if (entry->level == MessageLevel::Fatal)
        text += kFatalClosingLine;
    return {entry->level, QString::fromUtf8(entry->title), text};
}

QString RecordMessages::text(std::uint16_t id, const MessageContext &context) const
{
    return fill(id, context).text;
}

bool RecordMessages::Throw(std::uint16_t id, const MessageContext &context)
{
    const Filled message = fill(id, context);
    // Replaced only after fill, so this message's own "%Previous" still means the one before it.
    mPrevious = message.text;
    const int answer = mBox.show(requestFor(message.level, message.title, message.text));
    switch (message.level) {
    case MessageLevel::Question:
        return answer == 0;
    case MessageLevel::Fatal:
        // This object's handler wins over the program-wide one; with neither set, a fatal message
        // returns true like a notice.
        if (mHalt)
            mHalt();
        else if (programHalt())
            programHalt()();
        return true;
    case MessageLevel::ProgramError:
    case MessageLevel::Notice:
        return true;
    }
    return true;
}

void RecordMessages::report(const StoreError &error)
{
    if (!error)
        return;
    if (const std::uint16_t id = messageFor(error))
        Throw(id, contextOf(error));
}

StoreHandlers RecordMessages::storeHandlers()
{
    StoreHandlers handlers;
    // Both lambdas capture this, so this object must outlive any session holding them.
    handlers.notice = [this](const StoreNotice &notice) { Throw(messageFor(notice.kind), contextOf(notice.error)); };
    handlers.retryNumbering = [this](const StoreError &failure) {
        MessageContext context = contextOf(failure);
        // Cleared so "%Message" stays empty in the numbering message; Throw's answer is handed
        // back to the store.
        context.message.clear();
        return Throw(RecordMessage::NumberingFailed, context);
    };
    return handlers;
}

} // namespace kovrida
