# The contract cases of the platform layer, run natively and under Wine
# (tests/win/platform): both backends give the same answers.
set(_here ${CMAKE_CURRENT_LIST_DIR})
set(CG_PLATFORM_CONTRACT_CASES
  ${_here}/file_io_contract_test.cpp
  ${_here}/file_system_contract_test.cpp
  ${_here}/file_time_contract_test.cpp
  ${_here}/folder_list_contract_test.cpp
  ${_here}/temp_files_contract_test.cpp
  ${_here}/terminal_text_contract_test.cpp)
