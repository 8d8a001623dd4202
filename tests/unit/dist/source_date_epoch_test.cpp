// dist/source-date-epoch, the time a release records.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/unit/dist/shell_run.h"

namespace cg {
namespace test {
namespace {

const std::string kSource = CG_SOURCE_DIR;

// The release's time: SOURCE_DATE_EPOCH when an outer build sets it, else
// the last commit's time; neither is refused with a message.
struct EpochCase {
  const char* name;
  const char* variable;  // SOURCE_DATE_EPOCH, or null for unset
  bool commit;           // the folder is a git checkout with one commit
  int status;
  const char* printed;
};

void PrintTo(const EpochCase& c, std::ostream* out) { *out << c.name; }

class SourceDateEpochTest : public ScratchTest, public ::testing::WithParamInterface<EpochCase> {};

TEST_P(SourceDateEpochTest, ComesFromTheVariableOrTheLastCommit) {
  const EpochCase& c = GetParam();
  std::string repo = scratch_ + "/repo";
  std::filesystem::create_directory(repo);
  if (c.commit) {
    ShellRun made = RunShell("cd " + Quoted(repo) +
                             " && git init -q && GIT_COMMITTER_DATE=@1700000000 "
                             "GIT_AUTHOR_DATE=@1600000000 git -c user.name=t -c user.email=t@t "
                             "-c commit.gpgsign=false commit -q --allow-empty -m one");
    ASSERT_EQ(made.status, 0) << Lines(made);
  }
  std::string variable =
      c.variable ? "SOURCE_DATE_EPOCH=" + Quoted(c.variable) : "-u SOURCE_DATE_EPOCH";
  ShellRun run = RunShell("env " + variable + " " + Quoted(kSource + "/dist/source-date-epoch") +
                          " " + Quoted(repo));
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.out, c.printed);
  EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceDateEpochTest,
    ::testing::Values(EpochCase{"CommitTime", nullptr, true, 0, "1700000000\n"},
                      EpochCase{"VariableFirst", "1234567890", true, 0, "1234567890\n"},
                      EpochCase{"VariableWithoutGit", "1234567890", false, 0, "1234567890\n"},
                      EpochCase{"NotANumber", "yesterday", true, 1, ""},
                      EpochCase{"NoCheckout", nullptr, false, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace cg
