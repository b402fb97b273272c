#include "framework/RecordMessages.h"

#include "framework/ButtonCaptions.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kovrida {

namespace {

// The runtime errors whose meaning lies in the driver's own text; 90 is the driver error itself.
constexpr std::array kCodesShownByDriverText = {90, 100, 47};

const QString kFatalClosingLine = QStringLiteral("  Press OK to end this application");

void endProcess()
{
    std::fflush(nullptr);
    std::_Exit(kFatalExitCode);
}

QString errorText(const ErrorState &error)
{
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

RecordMessages::RecordMessages(MessageBox &box)
    : mBox(box), mHalt(endProcess)
{
}

void RecordMessages::setHaltHandler(std::function<void()> halt)
{
    mHalt = halt ? std::move(halt) : std::function<void()>(endProcess);
}

RecordMessages::Filled RecordMessages::fill(std::uint16_t id, const MessageContext &context) const
{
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
    mPrevious = message.text;
    const int answer = mBox.show(requestFor(message.level, message.title, message.text));
    switch (message.level) {
    case MessageLevel::Question:
        return answer == 0;
    case MessageLevel::Fatal:
        mHalt();
        return true;
    case MessageLevel::ProgramError:
    case MessageLevel::Notice:
        return true;
    }
    return true;
}

} // namespace kovrida
