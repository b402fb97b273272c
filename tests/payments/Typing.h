#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace kovrida::test {

// Types text into the widget a key at a time, Cyrillic too (QTest::keyClicks knows only ASCII).
inline void type(QWidget *target, const QString &text)
{
    target->setFocus();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace kovrida::test
