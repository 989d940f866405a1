# The window, driven through real Qt widgets on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(name window_test window_menu_test window_error_test window_locale_test window_out_of_date_test)
  numlark_test(${name} SOURCES ${name}.cpp LIBS numlark_qt Qt6::Test ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  # The error box's caption comes from the program file's name.
  target_compile_definitions(${name} PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
endforeach()
numlark_test(window_hostile_input_test SOURCES window_hostile_input_test.cpp LIBS numlark_qt Qt6::Test ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(window_hostile_input_test PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
numlark_test(window_accessibility_test SOURCES window_accessibility_test.cpp LIBS numlark_qt Qt6::Test ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(window_accessibility_test PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
# On a high-density screen the window scales as a whole: its layout holds at twice the size.
gtest_discover_tests(window_test TEST_PREFIX scale2. TEST_FILTER "StartUp.*" DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
numlark_test(window_worst_input_test SOURCES window_worst_input_test.cpp LIBS numlark_qt Qt6::Test ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(window_worst_input_test PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
numlark_test(window_boundary_test SOURCES window_boundary_test.cpp LIBS numlark_qt)
