# The printer layer on Qt's print support (kvxprint).
kvx_add_test(test_printers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_printers.cpp
  LIBS kvxprint Qt6::PrintSupport)
