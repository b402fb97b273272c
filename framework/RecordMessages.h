#pragma once

#include "framework/MessageBox.h"
#include "framework/MessageCatalogue.h"
#include "store/StoreHandlers.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kovrida {

// The exit code of the process after a fatal record-handling message.
inline constexpr int kFatalExitCode = 3;

// What a fatal message does after its box is closed, for the whole program: its main sets it once,
// before any thread starts (the program ends there). Without it a fatal message returns as any other.
void setProgramHalt(std::function<void()> halt);

// The error state of the last file operation.
struct ErrorState {
    int code = 0;          // runtime error code (e.g. 35 record not found, 40 duplicate key, 90 driver error)
    QString text;          // runtime error text (e.g. "Запись не найдена")
    int driverCode = 0;    // the storage engine's own code
    QString driverText;    // the storage engine's own text
};

// What the caller knows when it reports trouble: the labels of the file, key and field, a free text,
// the name of the procedure and the error state. They fill "%File", "%Key", "%Field", "%Message",
// "%Procedure" and the error placeholders.
struct MessageContext {
    QString file, key, field, message, procedure;
    ErrorState error;
};

// Fills the placeholders of a message text in one pass, in this order of precedence: "%FileErrorCode",
// "%FileError", "%File", "%Key", "%ErrorCode", "%ErrorText", "%Error", "%Message", "%Field",
// "%Procedure", "%Category" (always empty), "%Previous" (the previous message). "%ErrorText" is the
// error text, a blank and the code in parentheses, or the driver's text for codes 90, 100 and 47.
// Placeholders inside the values themselves are left as they are.
QString fillPlaceholders(const QString &pattern, const MessageContext &context, const QString &previous);

// Reports trouble with records and files through the message catalogue. Not thread-safe: each
// procedure thread keeps its own, over a message box that may be shared.
class RecordMessages {
public:
    explicit RecordMessages(MessageBox &box);

    // What a fatal message does after its box is closed here instead of the program's halt (see
    // setProgramHalt). An empty handler restores the program's.
    void setHaltHandler(std::function<void()> halt);

    // Looks the entry up, fills its placeholders, shows it and acts on its level. Returns true when a
    // question was answered "&1. Да"; false when it was answered "&2. Нет"; true for other levels
    // (a fatal message returns only when the halt handler does). An id missing from the catalogue
    // is shown as a program error that names it.
    bool Throw(std::uint16_t id, const MessageContext &context);

    // The filled text as shown: placeholders replaced, and for a fatal message the closing line.
    QString text(std::uint16_t id, const MessageContext &context) const;

    // Shows the message that fits a failed table operation (nothing for a plain "record not found"
    // while reading, which callers handle themselves).
    void report(const StoreError &error);

    // Handlers through which a store session shows what it meets: the messages of opening a file and
    // the question whether to go on numbering a new record. They refer to this object.
    StoreHandlers storeHandlers();

private:
    struct Filled {
        MessageLevel level;
        QString title;
        QString text;
    };
    Filled fill(std::uint16_t id, const MessageContext &context) const;

    MessageBox &mBox;
    std::function<void()> mHalt;
    QString mPrevious;
};

} // namespace kovrida
