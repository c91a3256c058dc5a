# Cross-compiles for 64-bit Windows with clang and Debian's MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(VMS_TRIPLE x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET ${VMS_TRIPLE})
set(CMAKE_RC_COMPILER ${VMS_TRIPLE}-windres)

# Only the posix flavour of libstdc++ has <mutex> and <thread>, and clang prefers the other when both are installed.
file(GLOB VMS_GCC_DIR "/usr/lib/gcc/${VMS_TRIPLE}/*-posix")
list(GET VMS_GCC_DIR -1 VMS_GCC_DIR)
set(CMAKE_CXX_FLAGS_INIT "-fms-extensions -nostdinc++ -isystem ${VMS_GCC_DIR}/include/c++ \
-isystem ${VMS_GCC_DIR}/include/c++/${VMS_TRIPLE} -isystem ${VMS_GCC_DIR}/include/c++/backward")

foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -static -pthread -L${VMS_GCC_DIR}")
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${VMS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
