find_package(PkgConfig REQUIRED)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Everything that the game is made of. Modules are object libraries, so that the linker keeps the
# classes that only content names.
add_library(kessa_modules INTERFACE)
target_link_libraries(kessa_modules INTERFACE fmt)

# Makes a target whose precompiled header, `header`, other targets reuse.
function(kessa_precompile target header)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    cmake_path(GET header FILENAME name)
    cmake_path(GET header PARENT_PATH folder)
    target_include_directories(${target} PRIVATE ${folder})
    target_precompile_headers(${target} PRIVATE <${name}>)
    # A precompiled header holds absolute paths: it is never cached, and its users are cached by its text.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(SHA256 ${header} checksum)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
        CONTENT ${checksum})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()

kessa_precompile(kessa_pch ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# Adds each folder that matches one of the patterns and has a CMakeLists.txt.
function(kessa_add_folders)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Gives `target` the headers of pkg-config packages, and appends their libraries to the list `libraries`.
function(kessa_use_packages target libraries)
    foreach(package ${ARGN})
        pkg_check_modules(PACKAGE_${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${PACKAGE_${package}_INCLUDE_DIRS})
        list(APPEND ${libraries} ${PACKAGE_${package}_LINK_LIBRARIES})
    endforeach()
    set(${libraries} ${${libraries}} PARENT_SCOPE)
endfunction()

# kessa_module(NAME [PACKAGES pkg-config names...] [LIBRARIES names...])
# Makes a module of every source file in and below the current folder.
function(kessa_module name)
    cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "PACKAGES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_precompile_headers(${name} REUSE_FROM kessa_pch)
    kessa_use_packages(${name} MODULE_LIBRARIES ${MODULE_PACKAGES})
    target_link_libraries(kessa_modules INTERFACE $<TARGET_OBJECTS:${name}> ${MODULE_LIBRARIES})
endfunction()

# kessa_program(NAME [PACKAGES pkg-config names...] [LIBRARIES names...])
# Makes a program of every source file in and below the current folder, with all the modules.
function(kessa_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "PACKAGES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_precompile_headers(${name} REUSE_FROM kessa_pch)
    kessa_use_packages(${name} PROGRAM_LIBRARIES ${PROGRAM_PACKAGES})
    target_link_libraries(${name} PRIVATE kessa_modules ${PROGRAM_LIBRARIES})
endfunction()
