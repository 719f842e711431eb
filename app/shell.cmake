add_library(kvxshell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxStartup.cpp
)
target_link_libraries(kvxshell PUBLIC Qt6::Widgets kvxdesign kvxres kvxhelp)

add_executable(kvxdesigner ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(kvxdesigner PRIVATE kvxshell)
