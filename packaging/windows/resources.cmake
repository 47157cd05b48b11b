# The icon, the version resource and the manifest for a Windows program of the project. The
# version is project(VERSION)'s, the one place the project keeps it.
set(segmentorWindowsResources ${CMAKE_CURRENT_LIST_DIR})

function(segmentor_windows_resources target description)
    set(PROGRAM_NAME ${target})
    set(PROGRAM_DESCRIPTION ${description})
    set(PROGRAM_ICON ${segmentorWindowsResources}/segmentor.ico)
    set(PROGRAM_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    # Windows reads four numbers, missing ones being 0.
    set(quad)
    foreach(part MAJOR MINOR PATCH TWEAK)
        if(PROJECT_VERSION_${part} STREQUAL "")
            list(APPEND quad 0)
        else()
            list(APPEND quad ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    list(JOIN quad "." PROGRAM_VERSION_QUAD)
    list(JOIN quad "," PROGRAM_VERSION_COMMAS)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenseText LIMIT 200)
    string(REGEX MATCH "Copyright[^\n]*" PROGRAM_COPYRIGHT "${licenseText}")
    string(REPLACE "\"" "\"\"" PROGRAM_COPYRIGHT "${PROGRAM_COPYRIGHT}")
    configure_file(${segmentorWindowsResources}/program.manifest ${PROGRAM_MANIFEST} @ONLY)
    configure_file(${segmentorWindowsResources}/program.rc.in
        ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
    # A change of the icon or the manifest builds the resources again.
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc APPEND PROPERTY
        OBJECT_DEPENDS ${PROGRAM_ICON} ${PROGRAM_MANIFEST})
endfunction()
