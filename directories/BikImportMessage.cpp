/*
 * Builds a request with the fixed caption, the given text and the icon, and hands it to the
 * message box.
 */
#include "directories/BikImportMessage.h"

namespace kovrida {

void showImportMessage(MessageBox &box, const QString &text, MessageIcon icon)
{
    MessageBoxRequest request;
    request.title = QStringLiteral(u"Сообщение");
    request.text = text;
    request.icon = icon;
    box.show(request);
}

} // namespace kovrida
