// What the install tests' server (tests/win/runtime_install/test_server.cpp)
// records when its registration entry runs: the DLL's path under
// HKCU\Software\CargomakerTest\Server. Other suites use the same server at
// the same time, so a test looks for its own path only and removes only
// what it left.
#pragma once

#include <string>

namespace cg {
namespace test {

// The path of the last server registered.
std::string RegisteredServer();
// Removes the record when it names path, and the keys when they are empty.
void ForgetServer(const std::string& path);

}  // namespace test
}  // namespace cg
