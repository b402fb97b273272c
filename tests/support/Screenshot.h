#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QWidget>

namespace kovrida::test {

// Keeps the picture of a window as build/screenshots/`file`, to be looked at.
inline void saveScreenshot(QWidget &window, const QString &file)
{
    const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + QLatin1Char('/') + file));
}

} // namespace kovrida::test
