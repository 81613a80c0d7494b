# krt_board_sources(OUT file ...): the given sources for the board being built:
# an older-board build takes "x_older.cpp" in place of "x.cpp" where it exists,
# a new-board build never takes an "_older.cpp" file. On the older board a
# resource with QML or JavaScript files is compiled ahead (Qt Quick Compiler):
# the binary holds the compiled units in place of the sources.
function(krt_board_sources out)
  set(keep "")
  foreach(f ${ARGN})
    if(NOT IS_ABSOLUTE ${f})
      set(f ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endif()
    get_filename_component(base ${f} NAME)
    if(base MATCHES "_older\\.cpp$")
      if(KRT_BOARD STREQUAL "older")
        list(APPEND keep ${f})
      endif()
      continue()
    endif()
    if(KRT_BOARD STREQUAL "older" AND base MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" "_older.cpp" variant ${f})
      if(EXISTS ${variant})
        if(NOT variant IN_LIST ARGN)
          list(APPEND keep ${variant})
        endif()
        continue()
      endif()
    endif()
    if(KRT_BOARD STREQUAL "older" AND base MATCHES "\\.qrc$")
      file(READ ${f} qrc)
      if(qrc MATCHES "\\.(qml|js|mjs)</file>")
        qtquick_compiler_add_resources(compiled ${f})
        # Qt 5.15's filter keeps the sources in the resource. Each one becomes
        # an empty file of its name: the folder still lists its types, and a
        # screen without a unit fails to load instead of being compiled.
        get_filename_component(name ${f} NAME_WE)
        set(cached ${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache.qrc)
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache.empty)
        if(NOT EXISTS ${empty})
          file(WRITE ${empty} "")
        endif()
        file(READ ${cached} text)
        string(REGEX REPLACE "<file>([^<]*\\.(qml|js|mjs))</file>" "<file alias=\"\\1\">\\1</file>" text "${text}")
        string(REGEX REPLACE "(<file alias=\"[^\"]*\">)[^<]*\\.(qml|js|mjs)</file>" "\\1${empty}</file>" text
               "${text}")
        file(WRITE ${cached} "${text}")
        set_source_files_properties(${compiled} PROPERTIES SKIP_AUTOGEN ON)
        list(APPEND keep ${compiled})
        continue()
      endif()
    endif()
    list(APPEND keep ${f})
  endforeach()
  list(REMOVE_DUPLICATES keep)
  set(${out} ${keep} PARENT_SCOPE)
endfunction()

# krt_folder_library(NAME [DEPS target ...]): the library of one subsystem
# folder, from every .cpp/.h/.qrc in it (older-board builds take "x_older.cpp"
# in place of "x.cpp"). It joins krtlfb_core, which the program and tests link.
function(krt_folder_library name)
  cmake_parse_arguments(L "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(srcs2 "")
  foreach(f ${srcs})
    get_filename_component(base ${f} NAME)
    if(NOT base IN_LIST L_EXCLUDE)
      list(APPEND srcs2 ${f})
    endif()
  endforeach()
  krt_board_sources(keep ${srcs2})
  add_library(${name} STATIC ${keep})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC krt_platform ${L_DEPS})
  target_link_libraries(krtlfb_core INTERFACE ${name})
endfunction()

# Precompiled Qt headers, made once per build tree and reused by every target:
# each source parsing the Qt headers again was about a third of the build.
# Two sets: the tests' (QtTest and the modules every test links) and the
# libraries' and programs'. The compiler checks each use and falls back to the
# plain headers when a target's flags differ, so a mismatch only costs time.
option(KRT_PCH "Precompile the Qt headers once for all targets" ON)
set(_krt_pch_lib_headers <QtCore/QtCore> <QtNetwork/QHostAddress> <QtNetwork/QTcpSocket> <QtNetwork/QUdpSocket>
    <QtDBus/QDBusConnection> <QtDBus/QDBusMessage> <QtSerialPort/QSerialPort> <QtGui/QGuiApplication>
    <QtGui/QImage> <QtQml/QQmlEngine> <QtQml/QQmlContext> <QtQml/QQmlComponent> <QtQml/QQmlApplicationEngine>
    <QtQuick/QQuickItem> <QtQuick/QQuickWindow>)
set(_krt_pch_test_headers ${_krt_pch_lib_headers} <QtTest/QtTest> <QtWidgets/QApplication>)
# The modules every test links (through krt_testsupport): one set of Qt
# defines for all of them, so the one precompiled set fits every test.
set(KRT_TEST_QT_MODULES Core Gui Widgets Network DBus SerialPort Qml Quick Test)

function(krt_make_pch)
  if(NOT KRT_PCH)
    return()
  endif()
  set(dummy ${CMAKE_BINARY_DIR}/krt_pch.cpp)
  if(NOT EXISTS ${dummy})
    file(WRITE ${dummy} "")
  endif()
  # The libraries' set: the defines of krt_platform, which every library and
  # program links; Qml and Quick only as include paths (their headers test
  # none of the Qt module defines).
  add_library(krt_pch_lib STATIC ${dummy})
  target_link_libraries(krt_pch_lib PRIVATE ${KRT_QT}::Core ${KRT_QT}::Network ${KRT_QT}::SerialPort
                        ${KRT_QT_STATEMACHINE} ${KRT_QT}::DBus ZLIB::ZLIB)
  foreach(m Gui Qml Quick)
    target_include_directories(krt_pch_lib PRIVATE $<TARGET_PROPERTY:${KRT_QT}::${m},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(krt_pch_lib PRIVATE ${_krt_pch_lib_headers})
  add_library(krt_pch_test STATIC ${dummy})
  foreach(m ${KRT_TEST_QT_MODULES})
    target_link_libraries(krt_pch_test PRIVATE ${KRT_QT}::${m})
  endforeach()
  target_link_libraries(krt_pch_test PRIVATE ${KRT_QT_STATEMACHINE})
  # QtTest's headers test the per-directory test paths; nothing here uses
  # QFINDTESTDATA, so they are dropped and every test shares the set.
  # The tests' sanitizer options too (krt_testsupport gives them to every
  # test), so the set fits them.
  target_compile_options(krt_pch_test PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR
                         ${KRT_TEST_SANITIZE_OPTIONS})
  target_precompile_headers(krt_pch_test PRIVATE ${_krt_pch_test_headers})
endfunction()

function(_krt_targets_in dir out)
  get_property(t DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s ${subs})
    _krt_targets_in(${s} st)
    list(APPEND t ${st})
  endforeach()
  set(${out} ${t} PARENT_SCOPE)
endfunction()

# Every C++ library and program of the tree reuses one of the two sets; a test
# is what links krt_testsupport. The QML module "KrtUi" (Qt's generated code)
# keeps its own flags.
function(krt_use_pch)
  if(NOT KRT_PCH)
    return()
  endif()
  _krt_targets_in(${CMAKE_SOURCE_DIR} all)
  foreach(t ${all})
    if(t MATCHES "^krt_pch_|^krt_krtui")
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(srcs ${t} SOURCES)
    if(NOT srcs MATCHES "\\.cpp")
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(NOT libs)
      continue() # a tool without Qt
    endif()
    if(t STREQUAL "krt_testsupport" OR "krt_testsupport" IN_LIST libs)
      set(pch krt_pch_test)
      target_compile_options(${t} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    elseif(t STREQUAL "krt_platform" OR libs MATCHES "(^|;)(krt_|qz7_|krtlfb_core)")
      set(pch krt_pch_lib)
    else()
      continue() # a helper with fewer Qt modules than the set
    endif()
    # A test's moc file is empty unless a header of its own has a QObject:
    # loading the set would cost more than compiling it.
    if(pch STREQUAL "krt_pch_test" AND NOT srcs MATCHES "\\.h(;|$)")
      get_target_property(bin ${t} BINARY_DIR)
      set_source_files_properties(${bin}/${t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${t}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    # The headers' paths too, for a source the set does not fit.
    target_include_directories(${t} PRIVATE $<TARGET_PROPERTY:${pch},INCLUDE_DIRECTORIES>)
    target_precompile_headers(${t} REUSE_FROM ${pch})
  endforeach()
endfunction()

# The tests given a longer bound than ctest's default start first: on a small
# machine the suite then does not end waiting on one long test. Called at the
# end of the test's folder, after its own TIMEOUT and dependencies are set.
function(krt_cost_from_timeout test)
  get_test_property(${test} TIMEOUT timeout)
  if(timeout GREATER 300)
    set_tests_properties(${test} PROPERTIES COST ${timeout})
  endif()
  # A test that runs the real programs (sanitized krtlfb or the updater
  # beside its own process) takes two of ctest's -j slots: on a small
  # machine a few of them at once starve their programs past the link's
  # acknowledgement times.
  if(TARGET ${test})
    get_target_property(deps ${test} MANUALLY_ADDED_DEPENDENCIES)
    if(deps AND ("krtlfb" IN_LIST deps OR "qz7_updater" IN_LIST deps))
      set_tests_properties(${test} PROPERTIES PROCESSORS 2)
    endif()
  endif()
endfunction()
