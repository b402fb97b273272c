#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace kovrida::test {

// The child of `parent` with that object name, as a test finds a window's controls; fails the test
// (returning nullptr) when there is none of that type.
template <typename Child>
Child *child(const QObject &parent, const QString &name)
{
    auto *found = parent.findChild<Child *>(name);
    EXPECT_NE(found, nullptr) << "no child named " << name.toStdString();
    return found;
}

} // namespace kovrida::test
