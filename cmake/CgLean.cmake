# The lean dialect: code the runtime image carries. In the Windows tree it is
# compiled with the image's size options; in the native tree with the same
# language limits and, where the compiler offers them, the address and
# undefined-behaviour checkers, so that the tests of the image's logic fail
# on an out-of-bounds access instead of passing unnoticed.

# Size options, each measured on this toolchain. Never -fdata-sections: gcc
# then gives zero-initialised buffers sections that take file space. -g0 and
# -DNDEBUG make an object the same whatever the build type adds before them.
set(CG_IMAGE_SIZE_OPTIONS
    -Oz -g0 -flto -ffunction-sections -fno-asynchronous-unwind-tables -fomit-frame-pointer
    ${CG_RUNTIME_EXTRA_OPTIONS})
set(CG_LEAN_CXX_OPTIONS -fno-exceptions -fno-rtti -fno-threadsafe-statics)

if(NOT WIN32)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=address,undefined)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=address,undefined)
  check_cxx_source_compiles("int main() { return 0; }" CG_LEAN_HAVE_SANITIZERS)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

# Applies the lean dialect's options to TARGET (a library of lean sources).
function(cg_lean_options target)
  if(WIN32)
    target_compile_options(${target} PRIVATE ${CG_IMAGE_SIZE_OPTIONS} -DNDEBUG
                           $<$<COMPILE_LANGUAGE:CXX>:${CG_LEAN_CXX_OPTIONS}>)
  else()
    target_compile_options(${target} PRIVATE -Wextra
                           $<$<COMPILE_LANGUAGE:CXX>:${CG_LEAN_CXX_OPTIONS}>)
    if(CG_LEAN_HAVE_SANITIZERS)
      target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                               -fno-sanitize-recover=undefined)
      target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    endif()
  endif()
endfunction()

# cg_add_lean(NAME SOURCES...): NAME holds the lean sources in the lean
# dialect. In the Windows tree it is an object library that the image links
# (LTO objects: no archive index needed); natively a static library of the
# portable sources only (files under win32/ or named *_win32.cpp are left
# out), for the tests.
function(cg_add_lean name)
  set(_srcs "")
  foreach(f ${ARGN})
    if(WIN32 OR NOT f MATCHES "(^|/)win32/|_win32\\.cpp$")
      list(APPEND _srcs ${f})
    endif()
  endforeach()
  if(NOT _srcs)
    add_library(${name} INTERFACE)
    return()
  endif()
  if(WIN32)
    add_library(${name} OBJECT ${_srcs})
  else()
    # Built only where a test links it.
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${_srcs})
  endif()
  cg_lean_options(${name})
endfunction()
