# The window, driven through real Qt widgets on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(name window_test window_menu_test window_error_test window_locale_test)
  numlark_test(${name} SOURCES ${name}.cpp LIBS numlark_view Qt6::Test ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  # The error box's caption comes from the program file's name.
  target_compile_definitions(${name} PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
endforeach()
