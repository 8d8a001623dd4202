# cg_add_runtime_image(IMAGE DEPENDS_TARGET): the library cg_runtime_image,
# which carries the runtime image IMAGE as kRuntimeImage/kRuntimeImageSize
# (runtime/image/runtime_image.h). The image is read on every build, not when
# the tree is configured: the native tree configures before the Windows tree
# has made it, and must follow each new image. The source is rewritten only
# when the image changed.
function(cg_add_runtime_image image depends_target)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/runtime_image.cpp)
  add_custom_target(cg_runtime_image_source
    COMMAND ${CMAKE_COMMAND} -DINPUT=${image} -DOUTPUT=${_out}
            -DHEADER=runtime/image/runtime_image.h -DSYMBOL=kRuntimeImage
            -P ${CMAKE_SOURCE_DIR}/tools/embed_file.cmake
    BYPRODUCTS ${_out}
    COMMENT "Embedding the runtime image ${image}"
    VERBATIM)
  if(depends_target)
    add_dependencies(cg_runtime_image_source ${depends_target})
  endif()
  add_library(cg_runtime_image STATIC ${_out})
  add_dependencies(cg_runtime_image cg_runtime_image_source)
endfunction()
