# Precompiled headers: the headers of the standard library, Qt and the store that nearly every file of
# a layer includes, parsed once for the whole build instead of once a file (they were most of a file's
# compile time). Each kind of target shares one set, made once by a target of its own (its maker) and
# reused by every target of the kind (REUSE_FROM). The kinds keep the layers: the core never sees Qt
# Widgets through it, the program never sees the tests' frameworks.
#
#   kind      made in          used by
#   CORE      the top folder   the core libraries and the programs over them
#   UI        the top folder   the libraries of windows and the programs over them
#   TESTS     tests/           the core tests' programs and their fixtures
#   UI_TESTS  tests/           the windows' tests and their fixtures
#
# A maker is compiled with the options of its users (those of the folder that makes it) and with the
# least they share besides (the compiler refuses a precompiled header made with a macro its user
# lacks), so it links only Qt and GoogleTest: a target's own definitions stay its own, and Qt Test
# (which defines paths of the target's folder) stays out. A header the compiler refuses is skipped
# with a warning (-Winvalid-pch), and the build is kept clean of warnings.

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

set(KOVRIDA_PRECOMPILED_SOURCE ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)

# kovrida_make_precompiled_headers(kinds...): the makers of the kinds, with the compile options of the
# folder that calls it, which are those of the targets of the kinds.
function(kovrida_make_precompiled_headers)
  foreach(kind IN LISTS ARGN)
    string(TOLOWER "kovrida_${kind}_precompiled" maker)
    add_library(${maker} OBJECT ${KOVRIDA_PRECOMPILED_SOURCE})
    set_target_properties(${maker} PROPERTIES AUTOMOC OFF)
    target_include_directories(${maker} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${maker} PRIVATE ${KOVRIDA_${kind}_PRECOMPILED_LINKS})
    target_precompile_headers(${maker} PRIVATE ${KOVRIDA_${kind}_PRECOMPILED})
    add_dependencies(${maker} kovrida_fields) # store/Fields.h is written by the build
  endforeach()
endfunction()

# kovrida_use_precompiled_headers(target CORE | UI | TESTS | UI_TESTS)
function(kovrida_use_precompiled_headers target kind)
  string(TOLOWER "kovrida_${kind}_precompiled" maker)
  target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()
