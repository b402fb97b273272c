/*
 * Builds the two common message requests, a notice and a yes/no question, with their standard
 * captions.
 */
#include "framework/MessageRequests.h"

#include "framework/ButtonCaptions.h"

namespace kovrida {

MessageBoxRequest noticeRequest(const QString &text, MessageIcon icon)
{
    return {QStringLiteral(u"Сообщение"), text, icon, buttonCaptions({StandardButton::Close})};
}

MessageBoxRequest questionRequest(const QString &text, const QString &title)
{
    // The default button stays 0, so Enter answers yes, while Esc presses the last button, no.
    return {title, text, MessageIcon::Question, buttonCaptions({StandardButton::Yes, StandardButton::No})};
}

} // namespace kovrida
