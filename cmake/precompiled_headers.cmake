# Precompiled headers, which the test command turns on for both its builds (TAMBRI_PCH). Most of a
# file's compile time goes to parsing Qt's headers: those that most files include are compiled
# once, in a target of their own, and the tests, the picture generators and the other targets that
# the run command does not build reuse them. The game and its help viewer compile as the run
# command compiles them, except in the sanitizer build (see tambri_speed_up_in_sanitizer_build).
# engine_tests, services_tests and the picture generators' tambri_game_pictures and
# tambri-images-message compile in units of up to eight files in every build, where a header that
# one file includes serves the files after it.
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

# tambri_precompiled_headers(<target>...): the targets, which link Qt Gui, reuse the headers in a
# build with TAMBRI_PCH. Their moc file is left out: in most it is empty, and loading the headers
# would cost more than it saves.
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

# tambri_speed_up_in_sanitizer_build(<target>... [WITHOUT_PRECOMPILED_HEADERS]): the targets of
# the game and its help viewer, which the run command builds. Every build but the sanitizer build
# compiles them as the run command does, file by file, each file from its own includes, so that a
# missing #include stops the test command as it would stop the run command. The sanitizer build,
# which is there for the tests alone, compiles them with TAMBRI_PCH in units of up to eight files
# (CMake's batch), so that the headers they share are read once per unit, and with the precompiled
# headers unless told not to (tambri_platform is).
function(tambri_speed_up_in_sanitizer_build)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WITHOUT_PRECOMPILED_HEADERS" "" "")
  if(NOT (TAMBRI_PCH AND TAMBRI_SANITIZE))
    return()
  endif()
  set_target_properties(${arg_UNPARSED_ARGUMENTS} PROPERTIES UNITY_BUILD ON)
  if(NOT arg_WITHOUT_PRECOMPILED_HEADERS)
    tambri_precompiled_headers(${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()
