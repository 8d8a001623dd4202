#include "tests/unit/builder/engine/build_fixture.h"

namespace cg {
namespace test {

const char kAbsent[] = "<absent>";

namespace {

void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
  for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
    text->replace(at, from.size(), to);
}

}  // namespace

BuildFixture::BuildFixture() {
  scratch.WriteFile("src\\app.exe", "MZ application");
  scratch.WriteFile("src\\readme.txt", "read me\r\n");
  scratch.WriteFile("src\\bin\\tool.exe", "MZ tool");
  scratch.MakeFolder("src\\empty");
  scratch.WriteFile("extra\\shared.dll", "MZ shared");
  scratch.WriteFile("art\\wizard.bmp", std::string("BM") + std::string(60, '\x01'));
  scratch.WriteFile("art\\notbitmap.bmp", std::string("XX") + std::string(60, '\x01'));
  scratch.WriteFile("art\\short.bmp", "BM12");
  scratch.WriteFile("text\\license.txt", "license text\r\n");
  scratch.WriteFile("out\\old.exe", "old setup");
  scratch.MakeFolder("builder");
  project.keys = {
      {"Title", "Demo"},
      {"SourceFolder", Expand("$SRC")},
      {"DefInstallFolder", "{ProgramFiles}\\Demo"},
      {"OutputFolder", Expand("$OUT")},
      {"OutputFilename", "setup.exe"},
  };
  for (bool& flag : host.flags) flag = false;
}

std::string BuildFixture::Expand(const std::string& text) const {
  std::string expanded = text;
  ReplaceAll(&expanded, "$SRC", scratch.Path("src"));
  ReplaceAll(&expanded, "$OUT", scratch.Path("out"));
  ReplaceAll(&expanded, "$BUILDER", scratch.Path("builder"));
  ReplaceAll(&expanded, "$ROOT", scratch.Path());
  return expanded;
}

void BuildFixture::SetKeys(const std::vector<std::pair<std::string, std::string>>& keys) {
  for (const auto& key : keys) {
    if (key.second == kAbsent)
      project.keys.erase(key.first);
    else
      project.keys[key.first] = Expand(key.second);
  }
}

bool BuildFixture::Validate() {
  return ValidateAndPrepare(host, project, scratch.Path("builder"), &state);
}

std::vector<std::string> BuildFixture::Conversation() const {
  std::vector<std::string> events = host.events;
  if (!events.empty() && events.back() == "save") events.pop_back();
  return events;
}

}  // namespace test
}  // namespace cg
