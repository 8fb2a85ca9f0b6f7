# Helpers every folder's CMakeLists.txt uses. See DEVELOPERS.md.

# ctest runs each test .exe through this wrapper (Wine with our prefix).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/wine-run.sh"
        CACHE FILEPATH "Runs Windows executables for ctest" FORCE)
endif()

set(KESTRUM_DEFAULT_TEST_TIMEOUT 120 CACHE STRING "Seconds a test executable may run")

# Flags shared by all our own targets; third-party code keeps its own.
add_library(kestrum_options INTERFACE)
target_include_directories(kestrum_options INTERFACE "${CMAKE_SOURCE_DIR}")
target_compile_definitions(kestrum_options INTERFACE
    UNICODE _UNICODE _WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX)
# The program's version, from project(), unquoted (windres loses quotes in
# definitions): the code and the resource script make the text of it
# themselves; VERSIONINFO takes the four numbers.
string(REPLACE "." "," KESTRUM_VERSION_NUMBERS "${PROJECT_VERSION}")
target_compile_definitions(kestrum_options INTERFACE
    KESTRUM_VERSION=${PROJECT_VERSION} KESTRUM_VERSION_NUMBERS=${KESTRUM_VERSION_NUMBERS})
# The manifest carries the version too; the resource script finds the
# generated copy through the resource include path.
configure_file("${CMAKE_SOURCE_DIR}/resources/Kestrum.manifest.in" "${CMAKE_BINARY_DIR}/resources/Kestrum.manifest" @ONLY)
target_include_directories(kestrum_options INTERFACE
    $<$<COMPILE_LANGUAGE:RC>:${CMAKE_BINARY_DIR}/resources>)
target_compile_options(kestrum_options INTERFACE
    $<$<COMPILE_LANGUAGE:C,CXX>:-Wall -Wextra -Wimplicit-fallthrough>)

# stb_image_write comes from Debian's libstb-dev, a host include folder that
# holds only stb headers.
set(KESTRUM_STB_INCLUDE_DIR /usr/include/stb CACHE PATH "Folder holding stb_image_write.h")
if(NOT EXISTS "${KESTRUM_STB_INCLUDE_DIR}/stb_image_write.h")
    message(FATAL_ERROR "stb_image_write.h not found in ${KESTRUM_STB_INCLUDE_DIR} (package libstb-dev)")
endif()
add_library(kestrum_stb INTERFACE)
target_include_directories(kestrum_stb SYSTEM INTERFACE "${KESTRUM_STB_INCLUDE_DIR}")

# GoogleTest (with GoogleMock) is built with the tests from the sources of
# Debian's googletest package.
set(KESTRUM_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "Folder holding the GoogleTest sources")
if(KESTRUM_TESTS AND NOT EXISTS "${KESTRUM_GOOGLETEST_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found in ${KESTRUM_GOOGLETEST_DIR} (package googletest)")
endif()

# kestrum_library(<folder> SOURCES ... [LINKS ...])
# Makes the static library kestrum_<folder>.
function(kestrum_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
    set(target kestrum_${folder})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC kestrum_options ${ARG_LINKS})
endfunction()

# kestrum_test(<name> SOURCES ... [LINKS ...] [TIMEOUT seconds] [GUI])
# A GoogleTest executable with the shared test support (its main() included),
# run by ctest under Wine. GUI tests share the one X display: they never run
# at the same time as each other. Nothing is made without KESTRUM_TESTS.
function(kestrum_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "GUI" "TIMEOUT" "SOURCES;LINKS")
    if(NOT KESTRUM_TESTS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} kestrum_testsupport)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${KESTRUM_DEFAULT_TEST_TIMEOUT})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_GUI)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK kestrum_display LABELS gui)
    endif()
endfunction()

# kestrum_program_resources(<target>...)
# Compiles the program's resource script into each target: the manifest,
# the icon, the version and every RCDATA (SVG icons, tables, the banner's
# pictures). The script is compiled again when any file it takes in
# changes. Call it where the targets are made: source file properties
# belong to that folder.
function(kestrum_program_resources)
    set(script "${CMAKE_SOURCE_DIR}/resources/Kestrum.rc")
    file(GLOB inputs CONFIGURE_DEPENDS
        "${CMAKE_SOURCE_DIR}/resources/svg/*.svg"
        "${CMAKE_SOURCE_DIR}/resources/tables/*"
        "${CMAKE_SOURCE_DIR}/resources/banner/*.bmp")
    list(APPEND inputs
        "${CMAKE_SOURCE_DIR}/resources/BannerPictures.rc"
        "${CMAKE_SOURCE_DIR}/resources/Kestrum.ico"
        "${CMAKE_BINARY_DIR}/resources/Kestrum.manifest")
    set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${inputs}")
    foreach(target IN LISTS ARGN)
        target_sources(${target} PRIVATE "${script}")
    endforeach()
endfunction()

# A static libcurl needs CURL_STATICLIB in every user and the Windows
# libraries Schannel and Winsock live in; make sure its target carries them.
function(kestrum_fix_curl_target)
    if(NOT TARGET CURL::libcurl)
        message(FATAL_ERROR "CURL::libcurl missing: is the cross-built libcurl on CMAKE_PREFIX_PATH?")
    endif()
    get_target_property(defs CURL::libcurl INTERFACE_COMPILE_DEFINITIONS)
    if(NOT defs OR NOT "CURL_STATICLIB" IN_LIST defs)
        set_property(TARGET CURL::libcurl APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS CURL_STATICLIB)
    endif()
    get_target_property(libs CURL::libcurl INTERFACE_LINK_LIBRARIES)
    if(NOT libs)
        set(libs "")
    endif()
    foreach(lib IN ITEMS ws2_32 crypt32 bcrypt secur32 advapi32)
        string(FIND "${libs}" "${lib}" found)
        if(found EQUAL -1)
            set_property(TARGET CURL::libcurl APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${lib})
        endif()
    endforeach()
endfunction()
