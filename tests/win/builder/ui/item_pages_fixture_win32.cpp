/*
 * Builds a fresh scratch folder and store for each case, runs a page on a rig over them and reads
 * back what the page saved. Keys the page should find are written after SetUp and before
 * StartPage, because StartPage loads Project1 straight away. The dialog helpers click through the
 * page's window and wait on the rig, so a case runs as a plain sequence of steps.
 */
#include "tests/win/builder/ui/item_pages_fixture.h"

#include <commctrl.h>

#include "tests/support/win32/remove_tree.h"

namespace cg::test {

namespace {

void WriteFileText(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

void ItemPagesTest::SetUp() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  folder_ = std::string(temp) + "cg_item_pages_" + std::to_string(GetCurrentProcessId());
  // Clears what an earlier process with the same id may have left behind.
  RemoveTree(folder_);
  CreateDirectoryA(folder_.c_str(), nullptr);
  store_ = folder_ + "\\CargoMkr.prj";
  source_ = folder_ + "\\Src";
  dist_ = folder_ + "\\Dist";
  program_ = source_ + "\\app.exe";
  CreateDirectoryA(source_.c_str(), nullptr);
  CreateDirectoryA(dist_.c_str(), nullptr);
  // A folder whose name matches *.dll, for the cases that must tell folders from files.
  CreateDirectoryA((dist_ + "\\sub.dll").c_str(), nullptr);
  WriteFileText(program_, "MZ program");
  WriteFileText(source_ + "\\.profile", "profile");
  WriteFileText(source_ + "\\app.ico", "icon");
  for (const char* name : {"a.dll", "b.dll", "readme.txt"})
    WriteFileText(dist_ + "\\" + name, name);
  WritePrivateProfileStringA("Project", "ActiveProject", "Project1", store_.c_str());
  WritePrivateProfileStringA("Project", "Project1", "첫째", store_.c_str());
  WritePrivateProfileStringA("Project", "Project2", "둘째", store_.c_str());
}

void ItemPagesTest::TearDown() {
  // The page goes first, so that nothing of it still works in the folder being removed.
  rig_.reset();
  RemoveTree(folder_);
}

void ItemPagesTest::StartPage(PageRig::PageMaker make) {
  rig_ = std::make_unique<PageRig>(std::move(make));
  ASSERT_TRUE(rig_->Ready());
  rig_->SetSourceFolder(source_);
  page_ = rig_->Page();
  rig_->Load(store_, "Project1");
}

void ItemPagesTest::WriteKey(const std::string& key, const std::string& value,
                             const std::string& section) const {
  WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), store_.c_str());
}

std::string ItemPagesTest::StoreKey(const std::string& key, const std::string& section) const {
  char value[4096] = "";
  GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, store_.c_str());
  return value;
}

// The default \x01 marks a missing key: only then do length 1 and that character come back
// together. An empty value gives length 0 and so counts as present, which StoreKey cannot show.
bool ItemPagesTest::StoreHasKey(const std::string& key) const {
  char value[16] = "";
  return GetPrivateProfileStringA("Project1", key.c_str(), "\x01", value, sizeof value,
                                  store_.c_str()) != 1 ||
         value[0] != '\x01';
}

void ItemPagesTest::SaveProject() const { rig_->Save(store_, "Project1"); }

// Null after a time-out, with the open windows listed in the failure; callers assert on the result
// before using it.
HWND ItemPagesTest::OpenDialog(int button, const std::string& caption) const {
  EXPECT_TRUE(ClickButton(page_, button)) << "button " << button;
  HWND dialog = rig_->WaitForDialog(caption);
  EXPECT_NE(dialog, nullptr) << caption << "\n" << DescribeWindows(GetCurrentProcessId());
  return dialog;
}

void ItemPagesTest::Press(HWND dialog, int button) const {
  EXPECT_TRUE(ClickButton(dialog, button)) << "button " << button;
  rig_->Settle();
}

HWND ItemPagesTest::List() const { return FindWindowExA(page_, nullptr, WC_LISTVIEWA, nullptr); }

}  // namespace cg::test
