#pragma once

#include <QCoreApplication>

#include <memory>

namespace kovrida::test {

// The Qt application object of a test program. Each program links the one file that defines it
// (see kovrida_test in tests/CMakeLists.txt): CoreApplication.cpp for the core tests,
// GuiApplication.cpp for the core tests that draw reports,
// WidgetApplication.cpp for the widget tests.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv);

} // namespace kovrida::test
