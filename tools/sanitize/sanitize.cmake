# AddressSanitizer and UndefinedBehaviorSanitizer for every target, with the sanitizers' settings
# and leak suppressions linked into every program.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

set(lsanSuppressionsFile ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lsanSuppressionsFile})
file(READ ${lsanSuppressionsFile} SEGMENTOR_LSAN_SUPPRESSIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp.in
    ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp @ONLY)

add_library(sanitizer_defaults STATIC ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp)
# The sanitizer runtime only looks these functions up, so nothing would pull them out of the
# archive; naming them undefined makes the linker take them into every program.
target_link_options(sanitizer_defaults INTERFACE
    LINKER:--undefined=__asan_default_options
    LINKER:--undefined=__ubsan_default_options
    LINKER:--undefined=__lsan_default_options
    LINKER:--undefined=__lsan_default_suppressions)
link_libraries(sanitizer_defaults)
