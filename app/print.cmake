# The printer layer on Qt's print support (kvxprint: the model and PrintSupport).
add_library(kvxprint STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kvxQtPrinters.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxQtPrinters.cpp
)
target_link_libraries(kvxprint PUBLIC kvxmodel Qt6::Gui PRIVATE Qt6::PrintSupport)
