# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# tapvale_gtest_program(NAME LABEL label SOURCES file... LIBRARIES lib... [ENVIRONMENT var=value...])
# A test folder's GoogleTest program, each of its cases a test of its own with the label, run
# in a session of its own (TAPVALE_PRIVATE_SESSION, tests/CMakeLists.txt). A cross build only
# builds it: the Linux build runs it under Wine (tests/win).
function(tapvale_gtest_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES;ENVIRONMENT")
    if(NOT TARGET GTest::gtest)
        find_package(GTest REQUIRED)
    endif()
    add_executable(${name} ${arg_SOURCES})
    # A test includes what it tests, from the source root.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${TAPVALE_PRIVATE_SESSION}")
    set(properties LABELS ${arg_LABEL})
    if(arg_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${name} PROPERTIES ${properties})
endfunction()
