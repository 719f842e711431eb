# Localized resources, image strips, cursors and the help viewer.
kvx_add_test(res_strings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_res_strings.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_res_tables.cpp
  LIBS kvxres)

kvx_add_test(res_images
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_res_pack.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_res_images.cpp
  LIBS kvxres)
# The shipped strips must be what the generator draws today.
add_dependencies(res_images kvx_make_strips)
target_compile_definitions(res_images PRIVATE
  KVX_MAKE_STRIPS="$<TARGET_FILE:kvx_make_strips>"
  KVX_RESOURCES_DIR="${KVX_SOURCE_ROOT}/resources")

kvx_add_test(res_help
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_res_help.cpp
  LIBS kvxres)

kvx_add_test(res_viewer WIDGETS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_res_viewer.cpp
          ${CMAKE_CURRENT_LIST_DIR}/res_chm_writer.h
          ${CMAKE_CURRENT_LIST_DIR}/res_chm_writer.cpp
  LIBS kvxhelp)
