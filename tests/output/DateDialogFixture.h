#pragma once

#include "output/DateDialogContext.h"
#include "tests/output/Days.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace kovrida::test {

// Dialog tests: the user's preferences in a folder of the test's own, and a working date of
// Wednesday 15 May 2024 with the default list period starting on 1 January.
class DateDialogTest : public ::testing::Test {
protected:
    DateDialogTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.path());
    }

    TempFolder mFolder;
    DateDialogContext mContext{day(2024, 5, 15), day(2024, 1, 1), DatePickerKind::MonthCalendar};
};

} // namespace kovrida::test
