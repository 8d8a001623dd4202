# The container cases, run natively and under Wine (tests/win/container).
set(CG_CONTAINER_CASES
    ${CMAKE_CURRENT_LIST_DIR}/volume_path_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/volume_writer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/package_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/block_services_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cgpack_test.cpp)
