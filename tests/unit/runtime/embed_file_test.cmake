# cmake -DCASE=name -DTOOLS=dir -DWORK=dir -DCXX=compiler -DSOURCE_DIR=repo
#       -P embed_file_test.cmake
# Embeds a made-up file, compiles the source with a small reader, and checks
# that the program sees the same bytes and size.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(_in ${WORK}/in.bin)
if(CASE STREQUAL "bytes")
  # Every printable byte value, more than one line of output, and a tail.
  set(_content "")
  foreach(code RANGE 32 126)
    string(ASCII ${code} _c)
    string(APPEND _content "${_c}")
  endforeach()
  string(APPEND _content "${_content}tail")
elseif(CASE STREQUAL "empty")
  set(_content "")
endif()
file(WRITE ${_in} "${_content}")
string(LENGTH "${_content}" _length)
execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${_in} -DOUTPUT=${WORK}/embedded.cpp
                        -DHEADER=runtime/image/runtime_image.h -DSYMBOL=kRuntimeImage
                        -P ${TOOLS}/embed_file.cmake RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "embedding failed")
endif()
file(WRITE ${WORK}/check.cpp "#include <cstdio>\n#include \"runtime/image/runtime_image.h\"\n"
     "int main() { std::fwrite(cg::kRuntimeImage, 1, cg::kRuntimeImageSize, stdout);"
     " std::printf(\"|%u\", (unsigned)cg::kRuntimeImageSize); return 0; }\n")
execute_process(COMMAND ${CXX} -std=c++17 -I${SOURCE_DIR} ${WORK}/embedded.cpp ${WORK}/check.cpp
                        -o ${WORK}/check RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the embedded source does not compile: ${_err}")
endif()
execute_process(COMMAND ${WORK}/check OUTPUT_VARIABLE _seen RESULT_VARIABLE _rc)
if(NOT _seen STREQUAL "${_content}|${_length}")
  message(FATAL_ERROR "embedded bytes differ: [${_seen}] expected [${_content}|${_length}]")
endif()
