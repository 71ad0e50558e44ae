# SPDX-License-Identifier: GPL-3.0-or-later
# Settings every Pourwell target shares: language level, warnings and Qt's safety switches.
add_library(pourwell_common INTERFACE)
target_compile_features(pourwell_common INTERFACE cxx_std_20)
target_compile_options(pourwell_common INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    -Wcast-align -Wshadow=local -Wformat=2 -Wimplicit-fallthrough)
target_compile_definitions(pourwell_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_STRICT_ITERATORS
    QT_NO_FOREACH
    POURWELL_VERSION="${PROJECT_VERSION}")

# The hardening a Debian package gets: stack protector, fortified libc calls where the optimizer can see sizes,
# position-independent executables, and relocations made read-only before main runs. Stack-clash and
# control-flow (x86) or branch (AArch64) protection where the target has them.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
target_compile_options(pourwell_common INTERFACE -fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "POURWELL_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        target_compile_options(pourwell_common INTERFACE ${flag})
    endif()
endforeach()
target_link_options(pourwell_common INTERFACE -Wl,-z,relro -Wl,-z,now)

if(POURWELL_WERROR)
    target_compile_options(pourwell_common INTERFACE -Werror)
endif()

if(POURWELL_SANITIZE)
    target_compile_options(pourwell_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined)
    target_link_options(pourwell_common INTERFACE -fsanitize=address,undefined)
endif()

# Adds a QtTest executable and registers it with CTest on the offscreen platform. Every test carries the label
# "sanitize" (the sanitizer run picks its tests by it) unless it is marked NO_SANITIZE.
function(pourwell_add_test name)
    cmake_parse_arguments(ARG "NO_SANITIZE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE pourwell_common Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(labels unit)
    if(NOT ARG_NO_SANITIZE)
        list(APPEND labels sanitize)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${labels}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;POURWELL_SOURCE_DIR=${PROJECT_SOURCE_DIR};POURWELL_BINARY_DIR=${PROJECT_BINARY_DIR}"
        TIMEOUT 300)
endfunction()
