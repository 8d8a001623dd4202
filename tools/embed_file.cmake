# cmake -DINPUT=file -DOUTPUT=file.cpp -DHEADER=path/of/header.h -DSYMBOL=kName
#       -P embed_file.cmake
# Turns a file into a C++ source defining SYMBOL (its bytes) and SYMBOL##Size,
# declared in HEADER. Written under a temporary name first, so that a failed
# run leaves no half source behind, and put in place only when it differs, so
# that an unchanged file compiles nothing again.
foreach(var INPUT OUTPUT HEADER SYMBOL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_file.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS ${INPUT})
  message(FATAL_ERROR "${INPUT} does not exist: build it first")
endif()
file(SIZE ${INPUT} _size)
file(READ ${INPUT} _hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" _bytes "${_bytes}")
if(_size EQUAL 0)
  set(_bytes "0")
endif()
file(WRITE ${OUTPUT}.partial
     "// Generated from ${INPUT} by tools/embed_file.cmake.\n"
     "#include \"${HEADER}\"\n\n"
     "namespace cg {\n\n"
     "extern const unsigned char ${SYMBOL}[] = {\n${_bytes}\n};\n"
     "extern const uint32_t ${SYMBOL}Size = ${_size};\n\n"
     "}  // namespace cg\n")
if(EXISTS ${OUTPUT})
  file(SHA256 ${OUTPUT} _old)
  file(SHA256 ${OUTPUT}.partial _new)
  if(_old STREQUAL _new)
    file(REMOVE ${OUTPUT}.partial)
    return()
  endif()
endif()
file(RENAME ${OUTPUT}.partial ${OUTPUT})
