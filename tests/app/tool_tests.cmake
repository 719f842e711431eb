# Example templates, hostile files and the command-line companion.
kvx_add_test(test_templates
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_templates.cpp
  LIBS kvxeditor kvxmodel kvxres)
add_dependencies(test_templates kvxtool)
target_compile_definitions(test_templates PRIVATE KVX_TOOL="$<TARGET_FILE:kvxtool>")
