/*
 * Tests the language, window title and abort flag that the run keeps as shared state behind free
 * functions. Tests reset it first, and the language must be set before the product title, which is
 * worded by it.
 */
#include "runtime/session/run_state.h"

#include <gtest/gtest.h>

#include <string>

namespace cg {
namespace {

TEST(RunState, StartsInEnglishWithTheSystemName) {
  // Each value is moved off its default first, so the checks prove the reset.
  SetLanguage(0);
  SetWindowTitle("left over");
  SetAbortRequested(1);
  ResetRunState();
  EXPECT_EQ(Language(), 1);
  EXPECT_STREQ(WindowTitle(), "Cargomaker");
  EXPECT_EQ(AbortRequested(), 0);
}

struct TitleCase {
  int language;
  const char* product;
  const char* title;
};

TEST(RunState, ProductTitleInThePackagesLanguage) {
  const TitleCase cases[] = {
      {0, "한글 워드", "한글 워드 설치"},
      {1, "Word Pro", "Installation of Word Pro"},
      {7, "Word Pro", "Installation of Word Pro"},
      {0, "", " 설치"},
  };
  for (const TitleCase& c : cases) {
    ResetRunState();
    SetLanguage(c.language);
    SetProductTitle(c.product);
    EXPECT_STREQ(WindowTitle(), c.title) << c.product;
  }
}

TEST(RunState, TitleKeepsAtMost259Characters) {
  ResetRunState();
  std::string product(300, 'p');
  SetLanguage(1);
  SetProductTitle(product.c_str());
  // The prefix takes 16 characters, leaving 243 of the product's 300.
  EXPECT_EQ(std::string(WindowTitle()), ("Installation of " + product).substr(0, 259));
  SetLanguage(0);
  SetProductTitle(product.c_str());
  EXPECT_EQ(std::string(WindowTitle()), product.substr(0, 259));
}

}  // namespace
}  // namespace cg
