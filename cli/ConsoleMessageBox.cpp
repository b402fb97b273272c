#include "cli/ConsoleMessageBox.h"

namespace kovrida {

int ConsoleMessageBox::show(const MessageBoxRequest &request)
{
    QString text = request.text;
    text.replace(u'|', u'\n');
    mErr << request.title << ": " << text.trimmed() << Qt::endl;
    return static_cast<int>(request.shownButtons().size()) - 1;
}

QString plainText(const QString &message)
{
    QStringList lines;
    for (const QString &line : message.split(u'|')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(u'\n');
}

} // namespace kovrida
