// The General page driven from another process: the install folder's word
// list and the registry folder editor, the language and volume size as
// saved and loaded, and the change flag that decides whether an absolute
// install folder is questioned.
#include <gtest/gtest.h>

#include "builder/engine/build_texts.h"
#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"

namespace cg::test {
namespace {

constexpr char kEditorCaption[] = "Reg 폴더 예약어 편집";
constexpr char kForm[] = "{Reg:HKLM,Software\\Maker\\App,InstallDir}\\Bin; {ProgramFiles}\\App";

// Waits until a condition holds; false on time-out.
template <typename Condition>
bool Eventually(Condition condition) {
  DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > 5000) return false;
    Sleep(20);
  }
  return true;
}

HWND OpenEditor(const Builder& builder) {
  if (!ClickButton(builder.Page(0), IDC_REGISTRY_FOLDER_EDIT)) return nullptr;
  return builder.WaitForDialog(kEditorCaption);
}

struct EditorFields {
  std::string root, subkey, valueName, subFolder, fallback;
};

EditorFields ReadEditor(HWND editor) {
  return {ControlText(editor, IDC_REGISTRY_ROOT), ControlText(editor, IDC_REGISTRY_SUBKEY),
          ControlText(editor, IDC_REGISTRY_VALUE_NAME),
          ControlText(editor, IDC_REGISTRY_SUB_FOLDER), ControlText(editor, IDC_REGISTRY_FALLBACK)};
}

TEST(BuilderGeneralPage, TheInstallFolderListAndTheRegistryFolderEditor) {
  BuilderFolder folder("general_folder");
  ASSERT_TRUE(folder.Ready());
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(CreateProject(builder, "Folders"));
  HWND page = builder.Page(0);
  HWND list = GetDlgItem(page, IDC_INSTALL_FOLDER);

  // "{Reg}" starts the form with the caret inside its braces.
  ChooseListEntry(page, IDC_INSTALL_FOLDER, 5);
  ASSERT_TRUE(WaitForControlText(page, IDC_INSTALL_FOLDER, "{Reg:}"));
  EXPECT_EQ(EditSelection(list), std::make_pair(5, 5));
  TypeKeys(list, "HKLM");
  EXPECT_EQ(ControlText(page, IDC_INSTALL_FOLDER), "{Reg:HKLM}");
  // Another word leaves the caret behind it, nothing selected.
  ChooseListEntry(page, IDC_INSTALL_FOLDER, 3);
  ASSERT_TRUE(Eventually([&] { return EditSelection(list) == std::make_pair(14, 14); }));
  EXPECT_EQ(ControlText(page, IDC_INSTALL_FOLDER), "{ProgramFiles}");

  // The editor splits a form into its parts and writes it back unchanged.
  ASSERT_TRUE(TypeText(page, IDC_INSTALL_FOLDER, kForm));
  HWND editor = OpenEditor(builder);
  ASSERT_NE(editor, nullptr);
  EditorFields fields = ReadEditor(editor);
  EXPECT_EQ(fields.root, "HKEY_LOCAL_MACHINE");
  EXPECT_EQ(fields.subkey, "Software\\Maker\\App");
  EXPECT_EQ(fields.valueName, "InstallDir");
  EXPECT_EQ(fields.subFolder, "Bin");
  EXPECT_EQ(fields.fallback, "{ProgramFiles}\\App");
  EXPECT_TRUE(builder.WaitForFocus(IDC_REGISTRY_ROOT));
  ASSERT_TRUE(ClickButton(editor, IDC_REGISTRY_OK));
  ASSERT_TRUE(WaitForBoxClosed(editor));
  EXPECT_EQ(ControlText(page, IDC_INSTALL_FOLDER), kForm);

  // A plain folder becomes the fallback; the form is built from the fields.
  ASSERT_TRUE(TypeText(page, IDC_INSTALL_FOLDER, "{ProgramFiles}\\App\\"));
  editor = OpenEditor(builder);
  ASSERT_NE(editor, nullptr);
  fields = ReadEditor(editor);
  EXPECT_EQ(fields.root, "HKEY_CLASSES_ROOT");
  EXPECT_EQ(fields.subkey + fields.valueName + fields.subFolder, "");
  EXPECT_EQ(fields.fallback, "{ProgramFiles}\\App");
  // Without a subkey the editor keeps its place and waits for one.
  ASSERT_TRUE(ClickButton(editor, IDC_REGISTRY_OK));
  EXPECT_TRUE(builder.WaitForFocus(IDC_REGISTRY_SUBKEY));
  EXPECT_TRUE(IsWindowVisible(editor));
  ASSERT_TRUE(TypeText(editor, IDC_REGISTRY_SUBKEY, " \\Software\\Maker\\ "));
  ASSERT_TRUE(TypeText(editor, IDC_REGISTRY_VALUE_NAME, " Path "));
  ASSERT_TRUE(TypeText(editor, IDC_REGISTRY_FALLBACK, ""));
  ASSERT_TRUE(ClickButton(editor, IDC_REGISTRY_OK));
  EXPECT_TRUE(builder.WaitForFocus(IDC_REGISTRY_FALLBACK));
  ChooseListEntry(editor, IDC_REGISTRY_FALLBACK, 1);
  ASSERT_TRUE(WaitForControlText(editor, IDC_REGISTRY_FALLBACK, "{WinDir}"));
  ChooseListEntry(editor, IDC_REGISTRY_ROOT, 1);
  ASSERT_TRUE(ClickButton(editor, IDC_REGISTRY_OK));
  ASSERT_TRUE(WaitForBoxClosed(editor));
  EXPECT_EQ(ControlText(page, IDC_INSTALL_FOLDER), "{Reg:HKCU,Software\\Maker,Path}; {WinDir}");

  // Cancel leaves the field as it was.
  editor = OpenEditor(builder);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(TypeText(editor, IDC_REGISTRY_SUBKEY, "Other"));
  ASSERT_TRUE(ClickButton(editor, IDC_REGISTRY_CANCEL));
  ASSERT_TRUE(WaitForBoxClosed(editor));
  EXPECT_EQ(ControlText(page, IDC_INSTALL_FOLDER), "{Reg:HKCU,Software\\Maker,Path}; {WinDir}");
  EXPECT_EQ(builder.Close(), 0);
}

TEST(BuilderGeneralPage, LanguageAndVolumeSizeAreSavedAsTheFieldsShowThem) {
  BuilderFolder folder("general_values");
  ASSERT_TRUE(folder.Ready());
  ASSERT_TRUE(WriteFileBytes(folder.Store(),
                             "[Project]\r\nActiveProject=Project1\r\nProject1=Other\r\n"
                             "Project2=Values\r\n[Project2]\r\nLanguage=2\r\nVolumeSize=\r\n"));
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  HWND page = builder.Page(0);
  ASSERT_TRUE(builder.ChooseProject("Values"));
  // A code other than 1 shows Korean; a volume size present but empty stays
  // empty.
  EXPECT_EQ(ControlText(page, IDC_LANGUAGE), "한글");
  EXPECT_EQ(ControlText(page, IDC_VOLUME_SIZE), "");
  ChooseListEntry(page, IDC_LANGUAGE, 1);
  ASSERT_TRUE(TypeText(page, IDC_VOLUME_SIZE, "700K"));
  ASSERT_TRUE(builder.ChooseProject("Other"));
  EXPECT_EQ(StoreValue(folder.Store(), "Project2", "Language"), "1");
  EXPECT_EQ(StoreValue(folder.Store(), "Project2", "VolumeSize"), "700K");
  ASSERT_TRUE(builder.ChooseProject("Values"));
  EXPECT_EQ(ControlText(page, IDC_LANGUAGE), "영어");
  EXPECT_EQ(ControlText(page, IDC_VOLUME_SIZE), "700K");
  ChooseListEntry(page, IDC_LANGUAGE, 0);
  EXPECT_EQ(builder.Close(), 0);
  EXPECT_EQ(StoreValue(folder.Store(), "Project2", "Language"), "0");
}

// Builds; answers the absolute install folder's question with Yes when it
// comes, and tells whether it came.
bool BuildAsking(const Builder& builder) {
  if (!ClickButton(builder.Window(), IDC_BUILD)) return false;
  bool asked = false;
  DWORD start = GetTickCount();
  while (GetTickCount() - start < kPageWaitMs) {
    if (HWND completion = builder.WaitForDialogWith(IDC_COMPLETION_TEST, 0)) {
      ClickButton(completion, IDC_COMPLETION_OK);
      WaitForBoxClosed(completion);
      return asked;
    }
    SeenBox box;
    if (builder.WaitForBox(&box, 0)) {
      EXPECT_EQ(box.text, kTextInstallFolderAbsolute);
      asked = true;
      AnswerBox(box.window, IDYES);
      WaitForBoxClosed(box.window);
    }
    Sleep(20);
  }
  ADD_FAILURE() << "the build did not end";
  return asked;
}

TEST(BuilderGeneralPage, AnAbsoluteInstallFolderIsQuestionedAgainOnlyAfterAnEdit) {
  BuilderFolder folder("general_flag");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  fields.installFolder = "C:\\Program Files\\Demo";
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(OpenProject(builder, "Flag", fields));
  EXPECT_TRUE(BuildAsking(builder));
  EXPECT_FALSE(BuildAsking(builder));
  // Typing in the field asks again; the editor closed with Cancel does not.
  HWND list = GetDlgItem(builder.Page(0), IDC_INSTALL_FOLDER);
  SendMessageA(list, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  TypeKeys(list, "D:\\Demo");
  EXPECT_TRUE(BuildAsking(builder));
  HWND editor = OpenEditor(builder);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(ClickButton(editor, IDC_REGISTRY_CANCEL));
  ASSERT_TRUE(WaitForBoxClosed(editor));
  EXPECT_FALSE(BuildAsking(builder));
  EXPECT_EQ(builder.Close(), 0);
}

}  // namespace
}  // namespace cg::test
