add_library(kvxshell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxStartup.cpp
)
target_link_libraries(kvxshell PUBLIC Qt6::Widgets kvxdesign kvxres kvxhelp kvxprint kvxeditor)

add_executable(kvxdesigner ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(kvxdesigner PRIVATE kvxshell)

# The example templates travel with the program for new users.
add_custom_command(TARGET kvxdesigner POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KVX_SOURCE_ROOT}/resources/examples
          $<TARGET_FILE_DIR:kvxdesigner>/examples
  VERBATIM)
