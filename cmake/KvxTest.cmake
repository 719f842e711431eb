# One CTest test per test executable; every test runs headless with a pinned
# locale and its own runtime folder, so ctest alone reproduces CI.
set(KVX_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${KVX_TEST_RUNTIME_DIR})

# kvx_add_test(<name> [WIDGETS] SOURCES ... LIBS ...)
# WIDGETS runs the tests inside a QApplication, otherwise a QGuiApplication.
function(kvx_add_test name)
  cmake_parse_arguments(T "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_WIDGETS)
    target_link_libraries(${name} PRIVATE kvx_test_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE kvx_test_main_gui)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest Qt6::Test)
  target_compile_definitions(${name} PRIVATE KVX_TEST_DATA_DIR="${KVX_SOURCE_ROOT}/tests/data"
    KVX_EXAMPLES_DIR="${KVX_SOURCE_ROOT}/resources/examples")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;XDG_RUNTIME_DIR=${KVX_TEST_RUNTIME_DIR}"
    TIMEOUT 600)
endfunction()
