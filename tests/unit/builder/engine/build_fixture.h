// A source folder, an output folder and a builder folder in a scratch
// folder, a project that builds from them, and the scripted host.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "builder/engine/build_state.h"
#include "builder/engine/validation.h"
#include "tests/support/build_scratch.h"
#include "tests/support/scripted_host.h"

namespace cg {
namespace test {

// Marks a key that the case removes from the project.
extern const char kAbsent[];

class BuildFixture : public ::testing::Test {
 protected:
  BuildFixture();

  // $SRC, $OUT, $BUILDER and $ROOT in text become the scratch paths.
  std::string Expand(const std::string& text) const;
  void SetKeys(const std::vector<std::pair<std::string, std::string>>& keys);
  bool Validate();
  // The events without the final save.
  std::vector<std::string> Conversation() const;

  BuildScratch scratch;
  MemoryProject project;
  ScriptedHost host{project};
  BuildState state;
};

}  // namespace test
}  // namespace cg
