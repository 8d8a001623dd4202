// ShortenPath on a real static control under Wine, measured in its own font.
#include "runtime/ui/shorten_path.h"

#include <gtest/gtest.h>

#include <string>

namespace cg {
namespace {

class ShortenPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    control_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, 20, window_,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(control_, nullptr);
    SendMessageA(control_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
  }
  void TearDown() override { DestroyWindow(window_); }

  std::string Text() const {
    char text[600] = "";
    GetWindowTextA(control_, text, sizeof text);
    return text;
  }

  int Width(const std::string& text) const {
    HDC dc = GetDC(control_);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control_, dc);
    return size.cx;
  }

  static const int kWidth = 160;
  HWND window_ = nullptr;
  HWND control_ = nullptr;
};

TEST_F(ShortenPathTest, KeepsAPathThatFits) {
  ShortenPath(control_, "C:\\App");
  EXPECT_EQ(Text(), "C:\\App");
}

// What is left after "...\" is the shortest tail on a folder boundary that
// is narrower than the limit: one folder more would not be.
TEST_F(ShortenPathTest, DropsLeadingFoldersUntilTheRestFits) {
  const char* const paths[] = {
      "C:\\Program Files\\Cargomaker Sample Company\\Word Processor Pro\\bin\\wordpro.exe",
      "C:\\프로그램 파일\\한글 회사 이름\\긴 제품 이름의 폴더\\실행 화일.exe",
      "\\\\server\\share\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l\\m\\n\\o\\p\\q\\r\\s\\t\\u\\v\\w",
  };
  const int limit = kWidth - 10;
  for (const char* path : paths) {
    std::string full = path;
    ASSERT_GE(Width(full), limit) << "the case must be too wide: " << full;
    ShortenPath(control_, path);
    std::string shown = Text();
    ASSERT_EQ(shown.rfind("...\\", 0), 0u) << shown;
    std::string rest = shown.substr(4);
    ASSERT_GE(full.size(), rest.size());
    EXPECT_EQ(full.substr(full.size() - rest.size()), rest) << "not a tail of " << full;
    EXPECT_EQ(full[full.size() - rest.size() - 1], '\\') << "not cut at a backslash: " << rest;
    EXPECT_LT(Width(rest), limit) << rest;
    // One folder more would be too wide.
    size_t previous = full.rfind('\\', full.size() - rest.size() - 2);
    std::string longer = previous == std::string::npos ? full : full.substr(previous + 1);
    EXPECT_GE(Width(longer), limit) << longer;
  }
}

// A name too wide by itself cannot give way: the folders go, the name stays.
TEST_F(ShortenPathTest, KeepsANameTooWideByItself) {
  std::string name(80, 'W');
  ShortenPath(control_, ("C:\\Dist\\" + name).c_str());
  EXPECT_EQ(Text(), "...\\" + name);
  ShortenPath(control_, name.c_str());
  EXPECT_EQ(Text(), name);
}

}  // namespace
}  // namespace cg
