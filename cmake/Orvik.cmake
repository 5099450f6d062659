# Shared build settings and the layering rules of the source tree.

set(ORVIK_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(ORVIK_WERROR)
    list(APPEND ORVIK_WARNINGS -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12's optimiser reports these inside the standard library's own string and tree code
        # at -O3; they stay visible as warnings but do not fail the build.
        list(APPEND ORVIK_WARNINGS -Wno-error=restrict -Wno-error=dangling-pointer -Wno-error=array-bounds
             -Wno-error=stringop-overflow -Wno-error=stringop-overread -Wno-error=maybe-uninitialized
             -Wno-error=format-truncation)
    endif()
endif()

if(ORVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    add_library(orvik_sanitize_support OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitize/KeepLibrariesLoaded.cpp)
endif()

if(ORVIK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with the fuzz preset")
    endif()
    # Every library is instrumented for the fuzzer's coverage; the targets link the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every program links this; it is empty except in sanitizer builds.
function(orvik_program target)
    if(ORVIK_SANITIZE)
        target_link_libraries(${target} PRIVATE orvik_sanitize_support)
    endif()
endfunction()

# Each library sees only the source folders it may use: its own include folder holds links to its
# own modules, and it gets the folders of the libraries it links against. An include of a module
# outside that set fails to compile.
function(orvik_expose target)
    set(dir ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${dir})
    foreach(module IN LISTS ARGN)
        if(NOT EXISTS ${dir}/${module})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${module} ${dir}/${module} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${dir})
endfunction()

# A library built from every source below the given folders of src/. KIND is STATIC, or OBJECT for
# code whose classes register themselves at load: object files are linked whole, so none is dropped.
function(orvik_library target kind)
    set(sources)
    foreach(module IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/src/${module}/*.cpp ${PROJECT_SOURCE_DIR}/src/${module}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(waiting IN LISTS ORVIK_WAITING_SOURCES)
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${waiting})
    endforeach()
    if(NOT sources)
        # A folder that holds no code yet still makes a library that others can link.
        set(stub ${CMAKE_BINARY_DIR}/generated/${target}_empty.cpp)
        file(WRITE ${stub} "// ${target} has no sources yet.\n")
        set(sources ${stub})
    endif()
    add_library(${target} ${kind} ${sources})
    target_compile_options(${target} PRIVATE ${ORVIK_WARNINGS})
    orvik_expose(${target} ${ARGN})
endfunction()

# A test program from every source below tests/<folder>, run by CTest one test at a time.
function(orvik_test target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    foreach(waiting IN LISTS ORVIK_WAITING_SOURCES)
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${waiting})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    orvik_program(${target})
    target_compile_options(${target} PRIVATE ${ORVIK_WARNINGS})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE ORVIK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        ORVIK_RES_DIR="${ORVIK_RES_DIR}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
