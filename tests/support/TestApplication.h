#pragma once

#include <QCoreApplication>

#include <memory>

namespace kovrida::test {

// The Qt application object of a test program. Each program links the one file that defines it
// (see kovrida_test_program in tests/CMakeLists.txt): GuiApplication.cpp for the core tests, which
// runs them as the command line runs the core (with the fonts reports measure), and
// WidgetApplication.cpp for the widget tests.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv);

} // namespace kovrida::test
