#include "shell/IniSection.h"

#include <QList>

namespace kovrida {

namespace {

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2).trimmed();
    return value;
}

} // namespace

QHash<QString, QString> iniSection(const QByteArray &text, const QString &section)
{
    QHash<QString, QString> values;
    bool inSection = false;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            inSection = line.endsWith(u']') && line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals <= 0 || line.startsWith(u';'))
            continue;
        const QString key = line.left(equals).trimmed().toUpper();
        if (!values.contains(key))
            values.insert(key, unquoted(line.mid(equals + 1)));
    }
    return values;
}

} // namespace kovrida
