# The Win32 window's tests. Its layout rule is the form library's, tested with it; the probe looks
# at the running window from another process, as the shell and screen readers do; the scripts
# start the real segmentor.exe under Wine in X servers of their own.

add_executable(window_probe window_probe.cpp)
target_link_libraries(window_probe PRIVATE oleacc ole32 oleaut32 uuid)
target_link_options(window_probe PRIVATE -municode)

# The real program driven as a person drives it: presses checked by the segments' pixels, the
# Settings group, Invert, the help box, Alt+F4, the task-bar button's Close and the end of the
# session, and the settings file beside the program.
add_test(NAME win32_e2e_session
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window_e2e.sh $<TARGET_FILE:segmentor>
        $<TARGET_FILE:window_probe> ${PROJECT_BINARY_DIR}/wine-run ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(win32_e2e_session PROPERTIES TIMEOUT 300 LABELS e2e)

# Starting maximised and minimised, the minimise and task-bar buttons, scroll bars, the tooltip,
# and the layout at 144 pixels per inch.
add_test(NAME win32_e2e_window_details
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window_details_e2e.sh $<TARGET_FILE:segmentor>
        $<TARGET_FILE:window_probe> ${PROJECT_BINARY_DIR}/wine-run ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(win32_e2e_window_details PROPERTIES TIMEOUT 300 LABELS e2e)

# What the system does to the window: Restart Manager's close for an installer, a shut-down, and a
# move to a screen of another resolution.
add_test(NAME win32_e2e_system
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window_system_e2e.sh $<TARGET_FILE:segmentor>
        $<TARGET_FILE:window_probe> ${PROJECT_BINARY_DIR}/wine-run ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(win32_e2e_system PROPERTIES TIMEOUT 300 LABELS e2e)

# The window as a screen reader reads it from another process over MSAA, and the readout's
# changes as it hears them.
add_test(NAME win32_e2e_screen_reader
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_e2e.sh $<TARGET_FILE:segmentor>
        $<TARGET_FILE:window_probe> ${PROJECT_BINARY_DIR}/wine-run ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(win32_e2e_screen_reader PROPERTIES TIMEOUT 300 LABELS e2e)

# The program with --serial COM7 on the Linux build's simulated Uno, and on COM ports that fail.
if(SEGMENTOR_LINUX_BUILD)
    add_test(NAME win32_e2e_board
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window_board_e2e.sh $<TARGET_FILE:segmentor>
            $<TARGET_FILE:window_probe> ${PROJECT_BINARY_DIR}/wine-run ${CMAKE_CURRENT_BINARY_DIR}
            ${SEGMENTOR_LINUX_BUILD}/tests/board/simulated_board
            ${SEGMENTOR_LINUX_BUILD}/board-firmware/uno_pins_2_to_9.elf)
    set_tests_properties(win32_e2e_board PROPERTIES TIMEOUT 600 LABELS e2e)
endif()

# The window in the test's own process, which opens windows and so runs in an X server: what it
# makes of the mouse's and the keyboard's messages, and errors that escape its handlers.
add_executable(win32_window_tests form1_test.cpp)
target_link_libraries(win32_window_tests PRIVATE segwin GTest::gtest_main)
add_test(NAME win32_window_tests
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/display_test.sh $<TARGET_FILE:win32_window_tests>
        ${PROJECT_BINARY_DIR}/wine-run)
set_tests_properties(win32_window_tests PROPERTIES TIMEOUT 180)

# The icon, the version and the manifest of both programs, and the window's picture, as Windows
# reads them.
add_executable(win32_resources_tests resources_test.cpp)
target_compile_definitions(win32_resources_tests PRIVATE SEGMENTOR_VERSION="${PROJECT_VERSION}")
target_link_libraries(win32_resources_tests PRIVATE GTest::gtest_main version)
add_dependencies(win32_resources_tests segmentor segcode)
gtest_discover_tests(win32_resources_tests DISCOVERY_TIMEOUT ${testDiscoveryTimeout}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
