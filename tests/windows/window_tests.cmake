# The Win32 window's tests. The plain parts run under Wine through ctest like the code library's
# tests; the probe looks at the running window from another process, as the shell and screen
# readers do; the scripts start the real segmentor.exe under Wine in X servers of their own.

add_executable(win32_tests form_layout_test.cpp)
target_link_libraries(win32_tests PRIVATE segwin GTest::gtest_main)
gtest_discover_tests(win32_tests DISCOVERY_TIMEOUT ${testDiscoveryTimeout})

add_executable(window_probe window_probe.cpp)
target_link_libraries(window_probe PRIVATE oleacc ole32 oleaut32 uuid)
target_link_options(window_probe PRIVATE -municode)
