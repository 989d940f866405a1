# The window, driven through real Qt widgets on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

# The offscreen platform's one screen, from a file of this folder. A screen
# is given in pixels of the window's scale; "dpr" is the device pixels to
# one of them.
function(offscreen_screen variable file)
  set(${variable} "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/${file}" PARENT_SCOPE)
endfunction()

# A screen larger than the window, so it opens at its own size as on an
# ordinary desktop.
offscreen_screen(large_screen window_large_screen.json)
set(window_tests
  window_test window_menu_test window_error_test window_locale_test window_hostile_input_test
  window_accessibility_test window_worst_input_test
  window_theme_test window_answer_test window_print_test window_help_test window_out_of_date_test
  window_translation_test window_working_test window_practice_test spoken_forms_test window_exercise_test
)
foreach(name IN LISTS window_tests)
  numlark_test(${name} SOURCES ${name}.cpp LIBS numlark_qt Qt6::Test ENVIRONMENT ${large_screen})
  # The error box's caption comes from the program file's name.
  target_compile_definitions(${name} PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
endforeach()

# On a high-density screen the window scales as a whole: its layout holds at twice the size.
offscreen_screen(high_density_screen window_high_density_screen.json)
gtest_discover_tests(window_test TEST_PREFIX scale2. TEST_FILTER "StartUp.*" DISCOVERY_TIMEOUT 120
                     PROPERTIES ENVIRONMENT ${high_density_screen})
# The translations are checked against the files translators edit.
target_compile_definitions(window_translation_test PRIVATE NUMLARK_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")
gtest_discover_tests(window_translation_test TEST_PREFIX scale2. TEST_FILTER "Translated.EveryCaptionFits*"
                     DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT ${high_density_screen})

# At twice the scale a screen of 1280 x 1024 device pixels is too small for the window.
offscreen_screen(small_screen window_small_screen.json)
numlark_test(window_small_screen_test SOURCES window_small_screen_test.cpp LIBS numlark_qt Qt6::Test
             ENVIRONMENT ${small_screen})
target_compile_definitions(window_small_screen_test PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")

find_program(XVFB_RUN xvfb-run REQUIRED)

# The offscreen platform has no X11 selection, so the middle-button paste is
# skipped there and runs here on a virtual X server; a skip here is a failure.
set(middle_button_paste Pasting.TheMiddleButtonPastesTheSelectionWhereItIsPressed)
add_test(NAME x11.${middle_button_paste}
         COMMAND ${XVFB_RUN} -a $<TARGET_FILE:window_test> --gtest_filter=${middle_button_paste})
# ctest runs tests side by side: the two that start an X server take turns,
# as xvfb-run -a can hand the same free display to both.
set_tests_properties(x11.${middle_button_paste} PROPERTIES
                     ENVIRONMENT QT_QPA_PLATFORM=xcb FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]" RESOURCE_LOCK xvfb)

# Assistive technology hears of a new answer only through the desktop's
# accessibility bus: this test runs on a virtual X server in a D-Bus session
# of its own, with that bus started in it.
find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
find_program(AT_SPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core REQUIRED)
add_executable(window_announce_test window_announce_test.cpp)
target_link_libraries(window_announce_test PRIVATE GTest::gtest_main numlark_qt Qt6::Test)
target_compile_definitions(window_announce_test PRIVATE NUMLARK_PROGRAM_FILE="$<TARGET_FILE:numlark>")
add_test(NAME Announcing.ANewAnswerIsAnnouncedByItsNameWhichIsItsText
         COMMAND ${DBUS_RUN_SESSION} -- sh -c "\"$1\" --launch-immediately & launcher=$!; \"$2\" -a \"$3\"; status=$?; kill $launcher; exit $status"
                 announce ${AT_SPI_BUS_LAUNCHER} ${XVFB_RUN} $<TARGET_FILE:window_announce_test>)
set_tests_properties(Announcing.ANewAnswerIsAnnouncedByItsNameWhichIsItsText PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1" TIMEOUT 120 RESOURCE_LOCK xvfb)

# The guard every entry from the event loop runs through.
numlark_test(window_boundary_test SOURCES window_boundary_test.cpp LIBS numlark_qt)
