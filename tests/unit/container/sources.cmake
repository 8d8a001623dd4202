# Cases shared by the native tree and the Windows tree (run under Wine).
set(CG_CONTAINER_TEST_SOURCES
    ${CMAKE_SOURCE_DIR}/tests/unit/container/scratch.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/container/package_fixture.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/container/volume_path_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/container/volume_writer_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/container/package_reader_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/container/block_services_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/container/cgpack_test.cpp)
# runtime/block_services.cpp comes with cg_cgpack, which the cgpack cases use.
set(CG_CONTAINER_TEST_LIBS cg_cgpack cg_container cg_platform)
