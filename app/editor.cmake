# What the editor's main window stores with its report (shared with kvxtool).
add_library(kvxeditor STATIC ${CMAKE_CURRENT_LIST_DIR}/kvxEditorReport.cpp)
target_link_libraries(kvxeditor PUBLIC kvxmodel)
