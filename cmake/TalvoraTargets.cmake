# Helpers that turn one source folder into one library, and one test folder into one test program.
#
# Each folder lists its own sources by glob, so adding a screen or a report is adding its file.
#
# scripts/test builds in one piece the files of each folder (CMAKE_UNITY_BUILD): the headers they
# share are read and their inline code generated once per folder rather than once per file. Two
# files of a folder that both define a file-local name (a constant, a helper in an anonymous
# namespace) cannot share a piece; talvora_compiled_apart() puts the second of them in another
# piece of the folder. A clash shows as a redefinition in scripts/test's build only. A test file
# whose own constants and helpers would clash keeps them in a namespace named after the file
# (talvora::NAME_test), and what several test files need lives once in their folder's header.

# talvora_library(NAME DEPENDS dep...) builds every .cpp of the current folder into NAME.
function(talvora_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main_[^/]*\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    talvora_unity_pieces(${name} ${sources})
    # The probe of tools/odr_probe links every library of the suite whole into one program.
    set_property(GLOBAL APPEND PROPERTY TALVORA_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# talvora_unity_pieces(NAME sources...) compiles the target's files in its folder's pieces: the
# main one, and those that talvora_compiled_apart() names.
function(talvora_unity_pieces name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source ${ARGN})
    get_source_file_property(piece ${source} UNITY_GROUP)
    if(NOT piece)
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP main)
    endif()
  endforeach()
endfunction()

# talvora_compiled_alone(file...) compiles these files of the current folder on their own: a file
# whose classes hold members of its own file-local types, which the compiler takes for a fault in
# any file but the one it compiles.
function(talvora_compiled_alone)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# talvora_compiled_apart(file...) compiles these files of the current folder together in a piece
# of their own, apart from the folder's main piece; each call makes another piece.
function(talvora_compiled_apart)
  get_property(pieces DIRECTORY PROPERTY TALVORA_UNITY_PIECES)
  if(NOT pieces)
    set(pieces 0)
  endif()
  math(EXPR pieces "${pieces} + 1")
  set_property(DIRECTORY PROPERTY TALVORA_UNITY_PIECES ${pieces})
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES UNITY_GROUP apart_${pieces})
endfunction()

# talvora_program(NAME SOURCE file DEPENDS lib...) builds one program of the suite.
function(talvora_program name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  talvora_quick_start(${name})
  install(TARGETS ${name} RUNTIME DESTINATION lib/talvora)
endfunction()

# Every hand-over starts a program afresh: the C++ runtime linked into the program spares each
# start the binding of libstdc++'s thousands of symbols. Not in the sanitizer and fuzz builds,
# whose runtimes replace the library's allocation functions.
function(talvora_quick_start name)
  if(NOT TALVORA_SANITIZE AND NOT TALVORA_FUZZ)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# talvora_test_framework() makes what every test program shares: talvora_test_settings (the test
# framework, tests/ for the helpers that more than one test folder uses, where the shipped files and
# the programs are) and the test framework's header compiled once, which is the bulk of a test
# file's compile otherwise. A precompiled header serves only files compiled with the settings it
# was made with, so every test program also takes the terminal library's definitions, which most
# of them have from the platform layer anyway.
function(talvora_test_framework)
  add_library(talvora_test_settings INTERFACE)
  target_link_libraries(talvora_test_settings INTERFACE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(talvora_test_settings INTERFACE
    $<TARGET_PROPERTY:PkgConfig::NCURSESW,INTERFACE_COMPILE_OPTIONS>)
  target_include_directories(talvora_test_settings INTERFACE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(talvora_test_settings INTERFACE
    TALVORA_DATA_DIR="${TALVORA_DATA_DIR}"
    TALVORA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/test_framework.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled test framework header's own file.\n")
  add_library(talvora_test_framework OBJECT ${source})
  target_link_libraries(talvora_test_framework PRIVATE talvora_test_settings)
  target_precompile_headers(talvora_test_framework PRIVATE <gtest/gtest.h>)
endfunction()

# talvora_tests(NAME DEPENDS lib...) builds every .cpp of the current test folder into one
# GoogleTest program and registers its cases with CTest.
function(talvora_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  talvora_unity_pieces(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} talvora_test_settings)
  target_precompile_headers(${name} REUSE_FROM talvora_test_framework)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" LABELS cases)
  # The whole program in one run, for scripts/test (ctest -C programs -LE cases): one start of the
  # program in place of one per case, which in a sanitized build costs more than most cases. Only
  # the failures are printed; the counts go to test-results/NAME.json. A ctest without -C runs
  # each case on its own, as before.
  add_test(NAME ${name} CONFIGURATIONS programs
    COMMAND ${name} --gtest_output=json:${CMAKE_BINARY_DIR}/test-results/${name}.json)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;GTEST_BRIEF=1")
endfunction()
