/*
 * Ties three groups of controls to their settings and decides what each edit button opens. Shared
 * code walks kKinds, taking control ids from TextsOf and setting keys from kGroupKeys; the
 * post-install document branches off where it may be a web address or a file for another program.
 * A missing file leads to a question and, on Yes, to the built-in editor. The page holds one
 * editor at a time, and whether it is open feeds into the state of all the groups' buttons, so
 * UpdateGroups must run whenever that changes.
 */
#include "builder/ui/pages/info_page.h"

#include <shellapi.h>

#include "builder/ui/frame/choose_file.h"
#include "builder/ui/pages/page_paths.h"
#include "builder/ui/resource_ids.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/record_limits.h"
#include "settings/schema.h"
#include "wingui/controls.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

constexpr int kFieldLimit = int(kTextSize) - 1;
constexpr InfoKind kKinds[] = {InfoKind::kLicense, InfoKind::kPreInstall, InfoKind::kPostInstall};

// Each group's keys: the switch and the path.
struct GroupKeys {
  const char* switchKey;
  const char* pathKey;
};
// Indexed by the value of InfoKind, so the rows must keep the enum's order.
constexpr GroupKeys kGroupKeys[kInfoKindCount] = {{kKeyLicenseInfo, kKeyLicenseInfoPath},
                                                  {kKeyPreInfo, kKeyPreInfoPath},
                                                  {kKeyPostInfo, kKeyPostInfoPath}};

const char kNoFileYet[] = "아직 화일을 지정하지 않았습니다.\n\n지금 새 화일을 작성하시겠습니까?";
const char kNoFileFound[] = "화일을 찾을 수 없습니다.\n\n지금 새 화일을 작성하시겠습니까?";
// The document's questions also say that the new file will be a text file, since this field may
// name other types.
const char kNoDocumentYet[] =
    "아직 화일을 지정하지 않았습니다.\n\n지금 새 화일을 텍스트 화일로 작성하시겠습니까?";
const char kNoDocumentFound[] =
    "화일을 찾을 수 없습니다.\n\n지금 새 화일을 텍스트 화일로 작성하시겠습니까?";
const char kBrowserFailed[] = "기본 브라우저를 실행하려는 중 오류가 발생했습니다.";
const char kNoProgram[] =
    "화일과 연결된 프로그램이 없거나, 실행하려는 중 오류가 발생했습니다.\n\n"
    "내장 편집기로 편집하시겠습니까?";

// ShellExecute's HINSTANCE is really a number: above 32 means success, so 2, file not found,
// counts as a failure.
bool Opened(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit among them, so a path that does
  // not exist must be ruled out first.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

InfoPage::InfoPage(PageHost& host) : SettingsPage(IDD_INFO_PAGE, host) {}

InfoPage::~InfoPage() {
  // The editor's callback captures this page, so the editor is told before the page goes. The
  // destructor's body runs before editor_ is destroyed, so the call still has its object.
  if (editor_) editor_->ForgetPage();
}

bool InfoPage::OnInitDialog() {
  for (InfoKind kind : kKinds)
    SendDlgItemMessageA(Handle(), TextsOf(kind).fieldId, EM_LIMITTEXT, kFieldLimit, 0);
  UpdateGroups();
  return true;
}

void InfoPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  if (section.projectId[0]) settings.LoadPage(kInfoPage, section.projectId, section.storePath);
  for (InfoKind kind : kKinds) {
    const GroupKeys& keys = kGroupKeys[static_cast<int>(kind)];
    CheckDlgButton(Handle(), TextsOf(kind).switchId,
                   settings.Number(keys.switchKey) ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(Handle(), TextsOf(kind).fieldId, settings.Text(keys.pathKey).c_str());
  }
  CheckDlgButton(Handle(), IDC_INFO_ALLOW_CANCEL_POST_INFO,
                 settings.Number(kKeyAllowCancelPostInfo) ? BST_CHECKED : BST_UNCHECKED);
  // CheckDlgButton sends no BN_CLICKED, so the groups have to be matched to the loaded switches
  // here.
  UpdateGroups();
}

void InfoPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  for (InfoKind kind : kKinds) {
    const GroupKeys& keys = kGroupKeys[static_cast<int>(kind)];
    settings.SetNumber(keys.switchKey,
                       IsDlgButtonChecked(Handle(), TextsOf(kind).switchId) == BST_CHECKED);
    // The path is stored as typed, even when its switch is off, so turning the switch on later
    // finds it again.
    settings.SetText(keys.pathKey, wingui::WindowText(Item(TextsOf(kind).fieldId)));
  }
  settings.SetNumber(kKeyAllowCancelPostInfo,
                     IsDlgButtonChecked(Handle(), IDC_INFO_ALLOW_CANCEL_POST_INFO) == BST_CHECKED);
  settings.SavePage(kInfoPage, section.projectId, section.storePath);
}

bool InfoPage::OnCommand(int id, int code, HWND control) {
  for (InfoKind kind : kKinds) {
    const InfoKindTexts& texts = TextsOf(kind);
    if (id == texts.switchId) {
      if (code == BN_CLICKED) UpdateGroup(kind);
      return true;
    }
    // While an editor is open the buttons are disabled; a click that comes
    // all the same does nothing.
    if (id == texts.browseId) {
      if (code == BN_CLICKED && !EditorOpen()) Browse(kind);
      return true;
    }
    if (id == texts.editId) {
      if (code == BN_CLICKED && !EditorOpen()) Edit(kind);
      return true;
    }
  }
  return SettingsPage::OnCommand(id, code, control);
}

// The object stays in editor_ after its window has closed, so the pointer alone does not tell
// whether an editor is open.
bool InfoPage::EditorOpen() const { return editor_ && editor_->IsOpen(); }

void InfoPage::UpdateGroup(InfoKind kind) {
  const InfoKindTexts& texts = TextsOf(kind);
  bool on = IsDlgButtonChecked(Handle(), texts.switchId) == BST_CHECKED;
  // With the switch on and an editor open, label and path stay enabled while both buttons are off.
  // With the switch off, everything in the group is disabled.
  BOOL buttons = on && !EditorOpen() ? TRUE : FALSE;
  EnableWindow(Item(texts.labelId), on);
  EnableWindow(Item(texts.fieldId), on);
  EnableWindow(Item(texts.browseId), buttons);
  EnableWindow(Item(texts.editId), buttons);
  if (kind == InfoKind::kPostInstall) EnableWindow(Item(IDC_INFO_ALLOW_CANCEL_POST_INFO), on);
}

void InfoPage::UpdateGroups() {
  for (InfoKind kind : kKinds) UpdateGroup(kind);
}

std::string InfoPage::SourceFolderField() const {
  return Host().ReadPageField(kGeneralPage, IDC_SOURCE_FOLDER);
}

void InfoPage::Browse(InfoKind kind) {
  const InfoKindTexts& texts = TextsOf(kind);
  std::string path = ResolveFieldPath(wingui::WindowText(Item(texts.fieldId)), SourceFolderField());
  // A web address has no folder to start from, so the chooser opens as for an empty field.
  if (kind == InfoKind::kPostInstall && IsWebAddress(path)) path.clear();
  FileChoice choice;
  choice.title = texts.browseTitle;
  if (path.empty()) {
    choice.startFolder = SourceStartFolder(SourceFolderField());
  } else {
    choice.startFolder = FolderPart(path);
    choice.fileName = FileNamePart(path);
  }
  choice.filter = texts.browseFilter;
  choice.defaultExtension = "txt";
  choice.options = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (ChooseFile(Host().OwnerWindow(), &choice))
    SetDlgItemTextA(Handle(), texts.fieldId, choice.fileName.c_str());
}

void InfoPage::Edit(InfoKind kind) {
  if (kind == InfoKind::kPostInstall) {
    EditDocument();
    return;
  }
  std::string text = TrimBlanks(wingui::WindowText(Item(TextsOf(kind).fieldId)));
  if (text.empty()) {
    OfferNewText(kNoFileYet, kind);
    return;
  }
  // The path is resolved only for this test: a relative name is looked up against the source
  // folder as it now stands on the General page. The editor is given the kind, not the resolved
  // path.
  if (IsExistingFile(ResolveFieldPath(text, SourceFolderField())))
    OpenEditor(kind);
  else
    OfferNewText(kNoFileFound, kind);
}

void InfoPage::EditDocument() {
  const InfoKind kind = InfoKind::kPostInstall;
  const char* caption = TextsOf(kind).editorCaption;
  std::string text = TrimBlanks(wingui::WindowText(Item(TextsOf(kind).fieldId)));
  if (text.empty()) {
    OfferNewText(kNoDocumentYet, kind);
    return;
  }
  // Tested before the text is treated as a path, since an address would not be found as a file and
  // would bring up the offer of a new text.
  if (IsWebAddress(text)) {
    if (!Opened(ShellExecuteA(Host().OwnerWindow(), nullptr, text.c_str(), nullptr, nullptr,
                              SW_SHOWNORMAL)))
      Box(kBrowserFailed, caption, MB_ICONWARNING);
    return;
  }
  std::string path = ResolveFieldPath(text, SourceFolderField());
  if (!IsExistingFile(path)) {
    OfferNewText(kNoDocumentFound, kind);
    return;
  }
  // Letter case does not count, so README.TXT goes to the built-in editor as well, while a .doc
  // file goes on to the program associated with it.
  if (CompareNoCase(ExtensionPart(path.c_str()), ".txt") == 0) {
    OpenEditor(kind);
    return;
  }
  std::string folder = TrimBlanks(SourceFolderField());
  // Only a folder that exists is passed on; null lets the program start in the current directory.
  // The pointer leads into folder's own buffer, so folder must live until the call is over.
  const char* workingFolder = IsFolder(folder) ? folder.c_str() : nullptr;
  // The question comes only after a failed start, as && stops at a success; the built-in editor
  // opens on Yes alone.
  if (!Opened(ShellExecuteA(Host().OwnerWindow(), nullptr, path.c_str(), nullptr, workingFolder,
                            SW_SHOWNORMAL)) &&
      Box(kNoProgram, caption, MB_ICONQUESTION | MB_YESNO) == IDYES)
    OpenEditor(kind);
}

void InfoPage::OfferNewText(const char* question, InfoKind kind) {
  if (Box(question, TextsOf(kind).editorCaption, MB_ICONQUESTION | MB_YESNO) == IDYES)
    OpenEditor(kind);
}

void InfoPage::OpenEditor(InfoKind kind) {
  if (EditorOpen()) return;
  // Replacing editor_ destroys the former editor object; the check above ensures that its window
  // is no longer open.
  editor_ = std::make_unique<TextEditor>(kind, Handle(), Host(), [this] { UpdateGroups(); });
  editor_->Open();
  // Has to follow Open: the groups ask EditorOpen, and before that call the buttons would stay
  // enabled.
  UpdateGroups();
}

int InfoPage::Box(const char* text, const char* caption, UINT type) const {
  return wingui::MessageBoxText(Host().OwnerWindow(), text, caption, type);
}

}  // namespace ui
}  // namespace cg
