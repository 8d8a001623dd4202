# GoogleTest built from source for the tree's own compiler, and the helpers
# that register test executables with ctest.
include(GoogleTest)
enable_testing()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${CG_GTEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# cg_add_test(NAME SOURCES... LIBS ... [LOCK name] [SERIAL] [SCREEN]): one
# executable whose cases each become a ctest test. In the Windows tree ctest
# runs them through scripts/wine-run (the cross-compiling emulator),
# discovering the cases at test time. There all cases share one Wine prefix,
# so the cases of one executable run one at a time (they often touch the
# same files, registry keys or windows); LOCK names a lock shared with other
# executables that touch the same state. Case names carry the executable's
# name, so two executables may hold cases of the same name. SERIAL runs each
# case alone, with no other test at the same time: for cases that compare
# the whole machine before and after. SCREEN marks cases that read the
# display (pixels, a box's icon, keyboard focus, the foreground window):
# scripts/run-tests runs them, one at a time, in a Wine session of their own
# (own Xvfb display, prefix and wineserver), where no other test's window can
# cover theirs or take the focus.
function(cg_add_test name)
  cmake_parse_arguments(T "SERIAL;SCREEN" "LOCK" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE CG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             CG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(_lock "")
  if(T_LOCK)
    set(_lock ${T_LOCK})
  elseif(WIN32)
    set(_lock ${name})
  endif()
  set(_properties TIMEOUT 300)
  if(T_SERIAL)
    list(APPEND _properties RUN_SERIAL TRUE)
  elseif(_lock)
    list(APPEND _properties RESOURCE_LOCK ${_lock})
  endif()
  if(T_SCREEN)
    list(APPEND _properties LABELS screen)
  endif()
  # Cases of a table keep the names gtest gives them (the table entry's
  # name, or its index): a value printed as its bytes would name the case
  # anew with every build.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}:"
                       NO_PRETTY_VALUES
                       PROPERTIES ${_properties})
endfunction()
