#include "directories/BikImportVersionFile.h"

#include <QHash>
#include <QList>

namespace kovrida {

namespace {

const QString kSection = QStringLiteral("BIK");

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2).trimmed();
    return value;
}

// The keys (upper-cased) and values of the section.
QHash<QString, QString> sectionValues(const QByteArray &text)
{
    QHash<QString, QString> values;
    bool inSection = false;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            inSection = line.endsWith(u']') && line.mid(1, line.size() - 2).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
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

qint64 number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

BikVersionFile parseBikVersionFile(const QByteArray &text, int server)
{
    const auto values = sectionValues(text);
    BikVersionFile file;
    file.url = values.value(QStringLiteral("FILE%1").arg(server));
    file.date = parseDate(values.value(QStringLiteral("DATE"))).value_or(kNoDate);
    file.sizeKb = number(values.value(QStringLiteral("SIZE2")));
    file.records = number(values.value(QStringLiteral("RECORD1")));
    return file;
}

} // namespace kovrida
