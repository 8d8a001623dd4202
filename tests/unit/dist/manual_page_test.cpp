// The manual pages of the command-line tools and the launcher: man renders
// each without a warning, with the sections a reader looks for, and names
// every option and command of the program's own usage.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "tests/unit/dist/shell_run.h"

namespace cg {
namespace test {
namespace {

const std::string kSource = CG_SOURCE_DIR;

struct ManualPage {
  const char* page;
  // The program whose usage the page must cover, and how to have it shown.
  const char* program;
  const char* usageArguments;
};

const ManualPage kPages[] = {
    {"cgbuild", CG_CGBUILD, "--help"},
    {"cgpack", CG_CGPACK, ""},
    {"cgstore", CG_CGSTORE, ""},
    {"cargomaker", nullptr, nullptr},
};

void PrintTo(const ManualPage& c, std::ostream* out) { *out << c.page << "(1)"; }

class ManualPageTest : public ::testing::TestWithParam<ManualPage> {};

// word stands in text on its own, not as part of a longer word or option.
bool NamesWord(const std::string& text, const std::string& word) {
  auto partOfWord = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if ((at == 0 || !partOfWord(text[at - 1])) && (end == text.size() || !partOfWord(text[end])))
      return true;
  }
  return false;
}

// The options ("--jobs") and commands ("verify") a usage text names in
// small letters: on its lines "usage: PROGRAM ..." and "       PROGRAM ...",
// after the program's name, and on the lines that continue them; and the
// options heading the lines of an option table ("  --jobs N   threads").
std::set<std::string> UsageWords(const std::string& usage, const std::string& program) {
  std::set<std::string> words;
  auto collect = [&words](const std::string& text) {
    std::string word;
    for (char c : text + " ") {
      if ((c >= 'a' && c <= 'z') || c == '-') {
        word += c;
        continue;
      }
      if (word.rfind("--", 0) == 0 || (!word.empty() && word[0] != '-')) words.insert(word);
      word.clear();
    }
  };
  bool continuing = false;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream tokens(line);
    std::string first;
    tokens >> first;
    if (first == "usage:") tokens >> first;
    size_t indent = line.find_first_not_of(' ');
    bool indented = indent != std::string::npos && indent > 0;
    if (first == program) {
      collect(line.substr(line.find(program) + program.size()));
      continuing = true;
    } else if (continuing && indented && (line[indent] == '[' || line[indent] == '-')) {
      collect(line.substr(indent));
    } else {
      continuing = false;
      // The option and its argument end where the description's column
      // begins.
      if (indented && line.compare(indent, 2, "--") == 0)
        collect(line.substr(indent, line.find("  ", indent) - indent));
    }
  }
  return words;
}

TEST_P(ManualPageTest, RendersWithoutWarningsAndNamesEveryWordOfTheUsage) {
  const ManualPage& c = GetParam();
  std::string page = kSource + "/docs/man/" + c.page + ".1";
  // Wide and without hyphenation, so that no option is broken across lines.
  ShellRun man = RunShell(
      "LANG=C.UTF-8 LC_ALL=C.UTF-8 MANWIDTH=250 MANROFFOPT=-rHY=0 man "
      "--warnings -l " +
      Quoted(page));
  ASSERT_EQ(man.status, 0) << man.err;
  EXPECT_EQ(man.err, "");
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "ENVIRONMENT", "SEE ALSO"})
    EXPECT_NE(man.out.find("\n" + std::string(section) + "\n"), std::string::npos) << section;
  if (c.program == nullptr) return;
  EXPECT_NE(man.out.find("\nEXAMPLES\n"), std::string::npos);
  EXPECT_NE(man.out.find("\nPATHS ON LINUX\n"), std::string::npos);
  EXPECT_NE(man.out.find("Z:"), std::string::npos) << "the drive mapping";
  EXPECT_NE(man.out.find("dosdevices"), std::string::npos) << "the Wine prefix lookup";
  ShellRun usage = RunShell(Quoted(c.program) + " " + c.usageArguments);
  std::set<std::string> words = UsageWords(usage.out + usage.err, c.page);
  EXPECT_GE(words.size(), 3u) << usage.out << usage.err;
  for (const std::string& word : words)
    EXPECT_TRUE(NamesWord(man.out, word)) << c.page << "(1) does not name " << word;
}

INSTANTIATE_TEST_SUITE_P(Pages, ManualPageTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.page); });

}  // namespace
}  // namespace test
}  // namespace cg
