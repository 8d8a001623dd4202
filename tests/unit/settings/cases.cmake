# The settings cases, run natively and under Wine (tests/win/settings).
set(_here ${CMAKE_CURRENT_LIST_DIR})
# Pure logic, no store file involved.
set(CG_SETTINGS_LOGIC_CASES
  ${_here}/schema_test.cpp
  ${_here}/volume_size_test.cpp
  ${_here}/folder_words_test.cpp
  ${_here}/registry_folder_test.cpp
  ${_here}/registry_folder_editor_test.cpp
  ${_here}/colour_font_test.cpp
  ${_here}/records_test.cpp
  ${_here}/builder_words_test.cpp)
# Real store files through the profile operations.
set(CG_SETTINGS_STORE_CASES
  ${_here}/project_settings_test.cpp
  ${_here}/project_store_test.cpp)
# The settings logic that leans on the C library (decimal and hexadecimal
# number reading).
set(CG_SETTINGS_NUMBER_CASES ${_here}/volume_size_test.cpp ${_here}/colour_font_test.cpp)
