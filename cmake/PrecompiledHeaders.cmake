# Precompiled headers: the headers of the standard library, Qt and the store that nearly every file of
# a layer includes, parsed once for the whole build instead of once a file (they were most of a file's
# compile time). Each kind of target shares one set, made once by a target of its own and reused by
# every target of the kind (REUSE_FROM). The kinds keep the layers: the core never sees Qt Widgets
# through it, the program never sees the tests' frameworks.
#
#   CORE      the core libraries and the programs over them
#   UI        the libraries of windows and the programs over them
#   TESTS     the core tests' programs and their fixtures
#   UI_TESTS  the windows' tests and their fixtures
#
# A maker is compiled with the least its users share (the compiler refuses a precompiled header made
# with a macro its user lacks), so it links only Qt and GoogleTest: a target's own definitions stay
# its own, and Qt Test (which defines paths of the target's folder) stays out. A header the compiler
# refuses is skipped with a warning (-Winvalid-pch), and the build is kept clean of warnings.

set(KOVRIDA_CORE_PRECOMPILED
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <utility>
  <vector>
  <QByteArray> <QDate> <QDir> <QFile> <QFileInfo> <QObject> <QRegularExpression> <QSettings> <QString>
  <QStringList> <QStringView> <QTextStream>
  [["store/Dates.h"]] [["store/Dictionary.h"]] [["store/Fields.h"]] [["store/Record.h"]] [["store/Table.h"]])
set(KOVRIDA_UI_PRECOMPILED ${KOVRIDA_CORE_PRECOMPILED}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGroupBox> <QHBoxLayout>
  <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPlainTextEdit> <QPushButton>
  <QSpinBox> <QTableView> <QTabWidget> <QToolButton> <QVBoxLayout> <QWidget>)
set(KOVRIDA_TESTS_PRECOMPILED ${KOVRIDA_CORE_PRECOMPILED} <gtest/gtest.h>)
set(KOVRIDA_UI_TESTS_PRECOMPILED ${KOVRIDA_UI_PRECOMPILED} <gtest/gtest.h>)

set(KOVRIDA_CORE_PRECOMPILED_LINKS Qt6::Core)
set(KOVRIDA_UI_PRECOMPILED_LINKS Qt6::Widgets)
set(KOVRIDA_TESTS_PRECOMPILED_LINKS Qt6::Gui GTest::gtest)
set(KOVRIDA_UI_TESTS_PRECOMPILED_LINKS Qt6::Widgets GTest::gtest)

add_compile_options(-Winvalid-pch)

foreach(kind IN ITEMS CORE UI TESTS UI_TESTS)
  string(TOLOWER "kovrida_${kind}_precompiled" maker)
  add_library(${maker} OBJECT ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)
  target_include_directories(${maker} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${maker} PRIVATE ${KOVRIDA_${kind}_PRECOMPILED_LINKS})
  target_precompile_headers(${maker} PRIVATE ${KOVRIDA_${kind}_PRECOMPILED})
  add_dependencies(${maker} kovrida_fields) # store/Fields.h is written by the build
  set(KOVRIDA_${kind}_PRECOMPILED_MAKER ${maker})
endforeach()

# kovrida_use_precompiled_headers(target CORE | UI | TESTS | UI_TESTS)
function(kovrida_use_precompiled_headers target kind)
  target_precompile_headers(${target} REUSE_FROM ${KOVRIDA_${kind}_PRECOMPILED_MAKER})
endfunction()
