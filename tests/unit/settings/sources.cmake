# Test sources shared by the native suite and the Windows suite under Wine.
set(_here ${CMAKE_CURRENT_LIST_DIR})
set(CG_SETTINGS_LOGIC_TESTS
  ${_here}/text_compare_test.cpp
  ${_here}/schema_test.cpp
  ${_here}/volume_size_test.cpp
  ${_here}/folder_words_test.cpp
  ${_here}/registry_folder_test.cpp
  ${_here}/colour_font_test.cpp
  ${_here}/records_test.cpp
  ${_here}/builder_words_test.cpp)
