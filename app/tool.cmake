# kvxtool: checks, re-saves and renders templates from the command line.
add_executable(kvxtool ${CMAKE_CURRENT_LIST_DIR}/kvxtool.cpp)
target_link_libraries(kvxtool PRIVATE kvxeditor kvxdrawing kvxmodel kvxres Qt6::Gui)
