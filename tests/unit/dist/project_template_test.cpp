// The Cargomaker project kept in dist/ is a store as the builder's window
// saves it: loaded into the nine pages and saved again, its project section
// comes back line for line, so that cgbuild builds it exactly as it builds
// a project made in the window, and the window shows it unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/terminal_text.h"
#include "settings/profile.h"
#include "settings/project_settings.h"
#include "tests/support/build_scratch.h"

namespace cg {
namespace test {
namespace {

std::vector<std::string> SectionLines(const std::string& text, const std::string& section) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inside = line == "[" + section + "]";
    } else if (inside && !line.empty()) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(ProjectTemplateTest, IsWhatTheWindowSavesForIt) {
  std::ifstream in(std::string(CG_SOURCE_DIR) + "/dist/cargomaker.prj.in", std::ios::binary);
  std::stringstream utf8;
  utf8 << in.rdbuf();
  std::string kept;
  ASSERT_TRUE(TerminalToSystem(utf8.str(), &kept)) << "the project has no code page 949 form";
  BuildScratch scratch;
  scratch.WriteFile("kept.prj", kept);

  ProjectSettings settings;
  settings.Load("Project1", scratch.Path("kept.prj").c_str());
  settings.Save("Project1", scratch.Path("saved.prj").c_str());
  FlushStore(scratch.Path("saved.prj").c_str());

  std::vector<std::string> expected = SectionLines(kept, "Project1");
  EXPECT_GE(expected.size(), 50u) << "the project's section was not read";
  EXPECT_EQ(SectionLines(scratch.ReadFile("saved.prj"), "Project1"), expected);
}

}  // namespace
}  // namespace test
}  // namespace cg
