# The transfer cases, run natively and, against the system's private-profile
# functions, under Wine (tests/win/manager/transfer).
set(CG_MANAGER_TRANSFER_CASES ${CMAKE_CURRENT_LIST_DIR}/transfer_test.cpp)
