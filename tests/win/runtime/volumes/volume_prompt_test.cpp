// The volume prompt as the install worker meets it: called on a worker
// thread while this thread answers the boxes the way a user would.
#include "runtime/volumes/volume_prompt.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "runtime/session/run_state.h"
#include "tests/support/win32/dialog_search.h"
#include "tests/support/win32/process_driver.h"

namespace cg {
namespace {

using test::BoxIcon;
using test::kIconExclamation;
using test::SeenBox;

// Waits for a box of this process other than `previous`.
bool WaitForBox(SeenBox* seen, HWND previous = nullptr, int tries = 400) {
  // 400 tries 50 ms apart give the box about 20 seconds to appear. A box just answered may still
  // be on the screen, so a caller waiting for the next one passes it as previous to have it
  // skipped.
  for (int i = 0; i < tries; ++i) {
    HWND box = test::FirstDialogOf(GetCurrentProcessId());
    if (box != nullptr && box != previous) {
      test::ReadBox(box, seen);
      return true;
    }
    Sleep(50);
  }
  return false;
}

// Posted, not sent, so this thread goes on without waiting for the box to handle the button.
void Press(HWND box, int button) { PostMessageA(box, WM_COMMAND, button, 0); }

class VolumePromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    // The tick count gives a fresh folder name, and the Korean word and the spaces must survive
    // into the text of the box.
    folder_ = std::string(temp) + "cg 볼륨 " + std::to_string(GetTickCount());
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    volume_ = folder_ + "\\setup.002";
  }
  void TearDown() override {
    // The file goes first, because RemoveDirectoryA only takes an empty folder. In tests that
    // never put the volume there, this call simply fails.
    DeleteFileA(volume_.c_str());
    RemoveDirectoryA(folder_.c_str());
    // The cancel test leaves the abort flag set, which must not reach the next test.
    ResetRunState();
  }

  std::future<int> Ask() {
    std::string path = volume_;
    // launch::async forces a thread of its own. A deferred call would not run before get(), and no
    // box would ever appear to be answered. The path is copied, so the thread does not depend on
    // the fixture's string.
    return std::async(std::launch::async, [path] { return VolumePrompt(path.c_str(), 2); });
  }

  void PutVolume() {
    HANDLE file = CreateFileA(volume_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // An empty file is enough, as the prompt accepts it as present.
    CloseHandle(file);
  }

  std::string folder_;
  std::string volume_;
};

TEST_F(VolumePromptTest, PresentVolumeNeedsNoQuestion) {
  PutVolume();
  std::future<int> answer = Ask();
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(answer.get(), 0);
  SeenBox box;
  // 20 tries make about one second, which keeps the proof that no box appears short.
  EXPECT_FALSE(WaitForBox(&box, nullptr, 20));
}

struct LanguageCase {
  const char* name;
  int language;
  // The expected text: folder and volume in the order of the language.
  std::string (*text)(const std::string& folder, const std::string& volume);
};

// gtest picks this up by argument type and prints the name of the case in place of its raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class VolumeInFolderTest : public VolumePromptTest,
                           public ::testing::WithParamInterface<LanguageCase> {};

// A volume missing from a folder on a fixed drive: the box names the folder
// and the volume, asks again after a Retry that finds nothing, and is done
// once the file is there.
TEST_P(VolumeInFolderTest, AsksUntilTheFileIsThere) {
  // Language and title are set before the worker starts, since it builds the box from them.
  SetLanguage(GetParam().language);
  SetProductTitle("Word Pro");
  std::string title = WindowTitle();
  std::future<int> answer = Ask();

  SeenBox first;
  ASSERT_TRUE(WaitForBox(&first));
  EXPECT_EQ(first.caption, title);
  EXPECT_EQ(first.text, GetParam().text(folder_, "setup.002"));
  EXPECT_TRUE(first.retryCancel);
  EXPECT_EQ(test::ReadBoxIcon(first.window), kIconExclamation);
  Press(first.window, IDRETRY);

  SeenBox second;
  ASSERT_TRUE(WaitForBox(&second, first.window)) << "a Retry that found nothing must ask again";
  EXPECT_EQ(second.text, first.text);
  // The file is put there while the second box is still open, so this Retry is the first one that
  // can find it.
  PutVolume();
  Press(second.window, IDRETRY);
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(answer.get(), 0);
  EXPECT_EQ(AbortRequested(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, VolumeInFolderTest,
    ::testing::Values(LanguageCase{"English", 1,
                                   [](const std::string& folder, const std::string& volume) {
                                     // English names the volume first and Korean the folder first,
                                     // so each case builds its own sentence.
                                     return "Can't find volume '" + volume + "' in the folder '" +
                                            folder + "'.";
                                   }},
                      LanguageCase{"Korean", 0,
                                   [](const std::string& folder, const std::string& volume) {
                                     return "'" + folder + "' 폴더에서 '" + volume +
                                            "' 볼륨을 찾을 수 없습니다.";
                                   }}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      // The names become part of the test names, where gtest allows only letters, digits and
      // underscores.
      return std::string(info.param.name);
    });

TEST_F(VolumePromptTest, CancelStopsTheReadAndSetsTheAbortFlag) {
  std::future<int> answer = Ask();
  SeenBox box;
  ASSERT_TRUE(WaitForBox(&box));
  Press(box.window, IDCANCEL);
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  // The caller gets a nonzero answer, and the flag tells the rest of the run to stop as well;
  // after a successful Retry it stays 0.
  EXPECT_NE(answer.get(), 0);
  EXPECT_EQ(AbortRequested(), 1);
}

}  // namespace
}  // namespace cg
