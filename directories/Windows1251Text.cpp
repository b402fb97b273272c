#include "directories/Windows1251Text.h"

#include <QStringEncoder>

namespace kovrida {

namespace {

constexpr char kCodePage[] = "windows-1251";
constexpr QChar kUnwritable = u'?';

// A fresh encoder each time: one that met an error keeps reporting it.
bool isWritable(const QString &text)
{
    QStringEncoder encoder(kCodePage);
    const QByteArray encoded = encoder.encode(text); // the conversion runs only when its result is taken
    return !encoder.hasError();
}

// The character without its combining marks, when that is writable; "?" otherwise.
QString fitCharacter(const QString &character)
{
    QString base;
    for (const QChar part : character.normalized(QString::NormalizationForm_KD)) {
        if (part.category() != QChar::Mark_NonSpacing)
            base += part;
    }
    return !base.isEmpty() && isWritable(base) ? base : QString(kUnwritable);
}

} // namespace

QString fitToWindows1251(const QString &text)
{
    if (isWritable(text))
        return text;
    QString fitted;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        fitted += isWritable(character) ? character : fitCharacter(character);
        at += length;
    }
    return fitted;
}

} // namespace kovrida
