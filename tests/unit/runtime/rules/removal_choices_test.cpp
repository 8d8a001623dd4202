/*
 * Checks the decisions whether a file is deleted, kept or asked about. The rules depend only on
 * their arguments: codes from the records, whether the file may be deleted, and the remembered
 * answer of the dialog. That answer is 0 for none, 1 for delete all and -1 for keep all; the last
 * test shows how the check box and the button produce it.
 */
#include "runtime/rules/removal_choices.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

using R = RemovalChoice;

// Code 0 asks, 1 deletes and 2 leaves the file; other codes must behave like 2, so that a damaged
// record does not delete anything.
struct OtherCase {
  const char* name;
  int code, mayDelete, answer;
  R choice;
};
CG_RULES_CASE_LABEL(OtherCase, c.name)

class OtherFileRemovalTest : public ::testing::TestWithParam<OtherCase> {};

TEST_P(OtherFileRemovalTest, CountAndCodeDecide) {
  const OtherCase& c = GetParam();
  EXPECT_EQ(OtherFileRemoval(c.code, c.mayDelete, c.answer), c.choice);
}

// The remembered answer matters only for code 0: code 1 deletes despite a keep all, and code 2
// keeps despite a delete all. A mayDelete of 0 comes before both the code and the answer.
INSTANTIATE_TEST_SUITE_P(Cases, OtherFileRemovalTest,
                         ::testing::Values(OtherCase{"AskAsks", 0, 1, 0, R::kAsk},
                                           OtherCase{"AskDeleteAll", 0, 1, 1, R::kDelete},
                                           OtherCase{"AskKeepAll", 0, 1, -1, R::kKeep},
                                           OtherCase{"Delete", 1, 1, -1, R::kDelete},
                                           OtherCase{"Leave", 2, 1, 1, R::kKeep},
                                           OtherCase{"UnknownCodeLeaves", 7, 1, 1, R::kKeep},
                                           // Still counted by other programs: never deleted.
                                           OtherCase{"CountedAsk", 0, 0, 0, R::kKeep},
                                           OtherCase{"CountedDeleteAll", 0, 0, 1, R::kKeep},
                                           OtherCase{"CountedDelete", 1, 0, 1, R::kKeep}));

// Unlike the uninstall rule there is no answer here, so a rollback decides without the user.
struct RollbackCase {
  const char* name;
  int exists, code, mayDelete, replaced;
  R choice;
};
CG_RULES_CASE_LABEL(RollbackCase, c.name)

class RollbackRemovalTest : public ::testing::TestWithParam<RollbackCase> {};

TEST_P(RollbackRemovalTest, OnlyFilesWrittenNew) {
  const RollbackCase& c = GetParam();
  EXPECT_EQ(RollbackRemoval(c.exists, c.code, c.mayDelete, c.replaced), c.choice);
}

// Code 0 deletes without asking. Each of the other conditions is enough to keep the file: it is
// missing, its code says leave, it is still counted, or it replaced one that was there before and
// whose loss the rollback could not make good by deleting.
INSTANTIATE_TEST_SUITE_P(Cases, RollbackRemovalTest,
                         ::testing::Values(RollbackCase{"AskCode", 1, 0, 1, 0, R::kDelete},
                                           RollbackCase{"DeleteCode", 1, 1, 1, 0, R::kDelete},
                                           RollbackCase{"LeaveCode", 1, 2, 1, 0, R::kKeep},
                                           RollbackCase{"Missing", 0, 1, 1, 0, R::kKeep},
                                           RollbackCase{"Counted", 1, 1, 0, 0, R::kKeep},
                                           RollbackCase{"ReplacedExisting", 1, 1, 1, 1, R::kKeep}));

// The type has the same meaning as the code above: 0 asks, 1 deletes, 2 and unknown values keep.
struct LeftoverCase {
  const char* name;
  int type, answer;
  R choice;
};
CG_RULES_CASE_LABEL(LeftoverCase, c.name)

class LeftoverFileRemovalTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverFileRemovalTest, UninstallTypeDecides) {
  EXPECT_EQ(LeftoverFileRemoval(GetParam().type, GetParam().answer), GetParam().choice);
}

// There is no count to respect for these files, so type 1 deletes at once. The answer settles only
// type 0.
INSTANTIATE_TEST_SUITE_P(Cases, LeftoverFileRemovalTest,
                         ::testing::Values(LeftoverCase{"AskType", 0, 0, R::kAsk},
                                           LeftoverCase{"AskTypeDeleteAll", 0, 1, R::kDelete},
                                           LeftoverCase{"AskTypeKeepAll", 0, -1, R::kKeep},
                                           LeftoverCase{"DeleteType", 1, 0, R::kDelete},
                                           LeftoverCase{"LeaveType", 2, 1, R::kKeep},
                                           LeftoverCase{"UnknownType", 3, 1, R::kKeep}));

TEST(DeleteDialogAnswer, CheckBoxThenButton) {
  struct Case {
    int toggles, deleteChosen, after;
  };
  // Unchecked: nothing remembered. Checked: yes deletes all, no keeps all.
  // Checked twice is unchecked again.
  const Case cases[] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, -1}, {2, 1, 0}};
  for (const Case& c : cases) {
    // Starts as no answer, the state in which the dialog is shown.
    int answer = 0;
    // The toggles come before the button because RememberDeleteAnswer reads the state they leave
    // in the same variable. One toggle and a no give -1; without a toggle the answer stays 0 and
    // the next file asks again.
    for (int i = 0; i < c.toggles; ++i) ToggleNoMoreQuery(&answer);
    RememberDeleteAnswer(&answer, c.deleteChosen);
    EXPECT_EQ(answer, c.after) << c.toggles << c.deleteChosen;
  }
}

}  // namespace
}  // namespace cg
