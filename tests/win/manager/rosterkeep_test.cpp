// Rosterkeep.exe run under Wine and driven through its controls, with real
// store files in the prefix.
#include <gtest/gtest.h>

#include "manager/window/resource_ids.h"
#include "rosterkeep_driver.h"
#include "store_fixture.h"

namespace cg {
namespace {

using testing::OpenStoreInPane;
using testing::RosterkeepDriver;
using Names = std::vector<std::string>;

// Each test runs its own Rosterkeep process, started in SetUp and closed in TearDown.
class RosterkeepTest : public testing::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    ASSERT_TRUE(driver.Start()) << "Rosterkeep did not show its window";
  }
  void TearDown() override {
    // Close gives the exit code, or -2 when the program has not ended in time, so both a failing
    // exit and a hang show here. It runs before the base class's TearDown, so the program is asked
    // to quit first.
    EXPECT_EQ(driver.Close(), 0);
    StoreFixture::TearDown();
  }
  // A store holding projects with the given names as Project1, Project2, ...
  std::string Store(const std::string& file, const Names& names) {
    // For the names A and B the lines are [Project], ActiveProject=, Project1=A, Project2=B, then
    // [Project1] with its Title and [Project2] with its Title.
    std::vector<std::string> lines = {"[Project]", "ActiveProject="};
    for (size_t i = 0; i < names.size(); ++i)
      lines.push_back("Project" + std::to_string(i + 1) + "=" + names[i]);
    // A second loop, because all ProjectN keys must stand under [Project] before the next section
    // header begins.
    for (size_t i = 0; i < names.size(); ++i) {
      lines.push_back("[Project" + std::to_string(i + 1) + "]");
      lines.push_back("Title=" + names[i] + " 타이틀");
    }
    return WriteStore(file, lines);
  }
  static Names Numbered(const std::string& stem, int count) {
    // Numbered("P", 3) gives P1, P2, P3; a count of 0 gives an empty list.
    Names names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
    return names;
  }
  RosterkeepDriver driver;
};

TEST_F(RosterkeepTest, StartsWithEmptyPanesAndOnlyNewAndOpenEnabled) {
  EXPECT_EQ(RosterkeepDriver::WindowText(driver.Window()), "Cargomaker 프로젝트 매니저");
  for (int id : {IDC_NEW_PANE1, IDC_OPEN_PANE1, IDC_NEW_PANE2, IDC_OPEN_PANE2})
    EXPECT_TRUE(driver.Enabled(id)) << id;
  // With no store open and both lists empty there is nothing to copy or delete.
  for (int id : {IDC_COPY_TO_PANE2, IDC_COPY_TO_PANE1, IDC_DELETE_PANE1, IDC_DELETE_PANE2})
    EXPECT_FALSE(driver.Enabled(id)) << id;
  for (int id : {IDC_CAPTION_PANE1, IDC_CAPTION_PANE2, IDC_COUNTS_PANE1, IDC_COUNTS_PANE2})
    EXPECT_EQ(driver.Text(id), "") << id;
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE1).empty());
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE2).empty());
  // The texts of the template arrive in code page 949.
  const struct {
    int id;
    const char* text;
  } labels[] = {{IDC_NEW_PANE1, "만들기"}, {IDC_OPEN_PANE1, "열기"}, {IDC_DELETE_PANE1, "삭제"},
                {IDC_NEW_PANE2, "만들기"}, {IDC_OPEN_PANE2, "열기"}, {IDC_DELETE_PANE2, "삭제"},
                {IDC_COPY_TO_PANE2, "->"}, {IDC_COPY_TO_PANE1, "<-"}};
  for (const auto& label : labels) EXPECT_EQ(driver.Text(label.id), label.text) << label.id;
}

}  // namespace
}  // namespace cg
