# Precompiled headers, which the test command turns on for both its builds (TAMBRI_PCH). Most of a
# file's compile time goes to parsing Qt's headers: those that most files include are compiled
# once, in a target of their own, and the Qt targets of ours reuse them. Builds without them (the
# default, as the run command makes a new build folder) compile every target file by file, so that
# a missing #include shows there, except engine_tests, services_tests and the picture generators'
# tambri_game_pictures and tambri-images-message: those compile in units of up to eight files in
# every build, where a header that one file includes serves the files after it.
option(TAMBRI_PCH "Precompile the Qt and standard headers that most files include" OFF)

# GCC takes a precompiled header only where the macros that it tests are defined alike. The
# headers are therefore compiled with Qt Gui's macros, which every target that reuses them has,
# and hold no QtTest header (it tests QT_TESTCASE_*, which names each test's folder).
if(TAMBRI_PCH)
  file(CONFIGURE OUTPUT tambri_pch.cpp CONTENT "// Compiled for its precompiled headers alone.\n")
  add_library(tambri_pch OBJECT ${CMAKE_CURRENT_BINARY_DIR}/tambri_pch.cpp)
  target_link_libraries(tambri_pch PRIVATE Qt6::Gui)
  target_precompile_headers(tambri_pch PRIVATE
    <QtCore/QtCore> <QColor> <QImage> <QPainter> <QPixmap>
    <algorithm> <functional> <map> <memory> <string> <vector>)
  set_target_properties(tambri_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)
endif()

# tambri_precompiled_headers(<target>...): the targets, which link Qt Gui, reuse the headers. Their
# moc file is left out: in most it is empty, and loading the headers would cost more than it saves.
function(tambri_precompiled_headers)
  if(NOT TAMBRI_PCH)
    return()
  endif()
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM tambri_pch)
    get_target_property(folder ${target} BINARY_DIR)
    set_source_files_properties(${folder}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

# tambri_unity_in_pch_build(<target>...): in the build that precompiles headers, these libraries
# also compile in units of up to eight files (CMake's batch), so that the headers they share are
# read once per unit, not per file, whether or not the target reuses the precompiled ones
# (tambri_platform does not). Other builds compile them file by file.
function(tambri_unity_in_pch_build)
  if(TAMBRI_PCH)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()
