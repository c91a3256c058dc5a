# The few kinds of target that this project builds.

# The folders of src/, lowest first. Each may use only those before it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/folders.txt VMS_FOLDERS REGEX "^[a-z]+$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/folders.txt)

find_program(VMS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Relative paths and a checksum in place of the precompiled header let every checkout share one cache.
find_program(VMS_CCACHE ccache)
if(VMS_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VMS_CCACHE})
endif()

# Tables name only the fields that differ from their defaults. The library's own stable_sort calls a deprecated function.
set(VMS_WARNINGS -Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers
    -Wno-deprecated-declarations)
if(WIN32)
  set(VMS_DEFINES -DUNICODE -D_UNICODE -DNOMINMAX -D_WIN32_WINNT=0x0601 -DSTRSAFE_NO_DEPRECATE)
  set(VMS_SYSTEM_LIBRARIES winspool comctl32 comdlg32 gdi32 user32 advapi32 shell32 shlwapi ole32 oleaut32 uuid
      version netapi32 crypt32 msimg32)
  enable_language(RC)
endif()

# Precompiles cmake/NAME.h, which holds system headers only. CMake's own support would write the checkout's path
# into every object's cache key.
function(vms_precompiled_header name)
  set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
  set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  add_custom_command(
    OUTPUT ${pch} ${pch}.sum
    COMMAND ${CMAKE_CXX_COMPILER} --target=${CMAKE_CXX_COMPILER_TARGET} -std=c++20 ${flags} ${VMS_DEFINES} ${ARGN}
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header ${header} -o ${pch} -MD -MF ${pch}.d
    COMMAND ${CMAKE_CXX_COMPILER} --target=${CMAKE_CXX_COMPILER_TARGET} -std=c++20 ${flags} ${VMS_DEFINES} ${ARGN}
            -E -P -dD -x c++-header ${header} | sha256sum > ${pch}.sum
    DEPENDS ${header}
    DEPFILE ${pch}.d
    COMMENT "Precompiling ${name}.h")
  add_custom_target(${name} DEPENDS ${pch})
endfunction()

function(vms_use_precompiled_header target name)
  if(NOT WIN32)
    return()
  endif()
  set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include-pch ${pch}>")
  add_dependencies(${target} ${name})
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${pch})
endfunction()

if(WIN32)
  vms_precompiled_header(system_headers)
endif()

# Our warnings, defines and include paths.
function(vms_settings target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${VMS_WARNINGS};${VMS_DEFINES}>")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${VMS_SYSTEM_LIBRARIES})
endfunction()

# All .cpp files below a folder.
function(vms_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A DLL of the product with exactly the given file name: vms_dll(target NAME.DLL sources...). A .def file may be
# among the sources.
function(vms_dll target file)
  add_library(${target} MODULE ${ARGN})
  cmake_path(GET file STEM stem)
  cmake_path(GET file EXTENSION extension)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${extension})
  vms_settings(${target})
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s> -Wl,--gc-sections)
  add_dependencies(product ${target})
endfunction()

# A Windows console program that starts at wmain: vms_program(target sources...).
function(vms_program target)
  add_executable(${target} ${ARGN})
  vms_settings(${target})
  vms_use_precompiled_header(${target} system_headers)
  target_link_options(${target} PRIVATE -municode)
endfunction()
