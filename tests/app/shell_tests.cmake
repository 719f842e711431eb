kvx_add_test(test_main_window WIDGETS
  SOURCES test_main_window.cpp test_main_menu.cpp test_main_usage.cpp test_main_support.cpp
  LIBS kvxshell)

# Its own process: it checks the resource table before and after the
# registrations run.
kvx_add_test(test_main_startup WIDGETS
  SOURCES test_main_startup.cpp
  LIBS kvxshell)
