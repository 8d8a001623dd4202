# The runtime module size, read from the one constant that the builder, the
# package reader and the bootstrap share.
set(_cg_module_size_header ${CMAKE_CURRENT_LIST_DIR}/../container/format.h)
function(cg_module_size out)
  file(STRINGS ${_cg_module_size_header} _line
       REGEX "kModuleSize = [0-9]+")
  string(REGEX MATCH "kModuleSize = ([0-9]+)" _match "${_line}")
  set(_size ${CMAKE_MATCH_1})
  if(NOT _size)
    message(FATAL_ERROR "kModuleSize not found in container/format.h")
  endif()
  set(${out} ${_size} PARENT_SCOPE)
endfunction()
