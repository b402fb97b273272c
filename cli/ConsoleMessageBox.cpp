#include "cli/ConsoleMessageBox.h"

namespace kovrida {

int ConsoleMessageBox::show(const MessageBoxRequest &request)
{
    QString text = request.text;
    text.replace(u'|', u'\n');
    mErr << request.title << ": " << text.trimmed() << Qt::endl;
    return static_cast<int>(request.shownButtons().size()) - 1;
}

} // namespace kovrida
