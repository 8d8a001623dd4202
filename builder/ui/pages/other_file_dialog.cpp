/*
 * Turns a field of file entries, separated by semicolons and possibly holding wildcards, into list
 * rows. Accept splits the field, looks up the files behind each entry and checks them, then the
 * folder; rows are written after the last check has passed, so a refusal leaves the list
 * untouched. RowFor combines a file and the folder with the codes and flags the controls show. The
 * add form makes a row for each match, the modify form replaces its row with the first match of
 * the first entry.
 */
#include "builder/ui/pages/other_file_dialog.h"

#include <commdlg.h>

#include "builder/ui/frame/choose_file.h"
#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/other_files_page.h"
#include "builder/ui/pages/warn_once.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "settings/record_limits.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

const ItemDialogTexts kTexts = {"기타 화일 추가", "기타 화일 수정", "기타 화일 수정 (%d/%d)",
                                "기타 화일 추가/수정"};
constexpr int kFilesLimit = 65535;
constexpr size_t kChosenFilesLimit = 65536;
constexpr size_t kChooserResultSize = 4096;
// ShowRow pairs these boxes with its columns array by position, so both must keep the same order.
const int kFlagBoxes[] = {IDC_OTHER_FILE_SHARED, IDC_OTHER_FILE_SERVER,
                          IDC_OTHER_FILE_TYPE_LIBRARY};

constexpr char kTextNotAbsolute[] = "설치할 기타 화일은 절대경로로 지정하셔야 합니다.";
constexpr char kTextNotFoundFormat[] = "'%s' 화일을 찾을 수 없습니다.";
constexpr char kTextCommaInNameFormat[] =
    "'%s' 화일은 이름에 쉼표(,)가 있어 기타 화일로 지정할 수 없습니다.";
constexpr char kTextRelativeFolder[] =
    "기타 화일의 설치 폴더를 상대경로로 지정하셨습니다. 이 경우, 설치시 어플리케이션이나 "
    "프로그램의 설치 폴더가 지정하신 상대폴더의 기준폴더로 사용됩니다.";
constexpr char kTextAbsoluteFolder[] =
    "기타 화일의 설치 폴더를 절대경로로 지정하셨습니다. 기타 화일의 설치 폴더를 지정하실 때 "
    "가능하면 폴더 예약어를 사용하시는 것이 좋습니다.\n\n기타 화일의 설치 폴더를 이 "
    "절대경로로 지정하시겠습니까?";

// The files an entry matches, in the order the system lists them; folders
// are left out.
std::vector<std::string> MatchingFiles(const std::string& entry) {
  // The names come back without their folder, and Accept joins it on again. An entry without a
  // wildcard gives one name at most; an empty result means that no file matched, even if a folder
  // did.
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(entry.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first match, so it is handled before the next is
  // requested.
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// A code doubles as its position in the list, which holds because SetUpFields adds the texts in
// code order from 0.
void SelectCode(HWND list, int code) { SendMessageA(list, CB_SETCURSEL, code, 0); }

// A message of one of the formats above; the name is put in whole, since an
// entry may be longer than a path.
std::string Named(const char* format, const std::string& name) {
  // The format has to contain "%s", as replace throws when find does not locate it. The name is
  // not interpreted, so a percent sign in it does no harm.
  std::string text = format;
  text.replace(text.find("%s"), 2, name);
  return text;
}

}  // namespace

OtherFileDialog::OtherFileDialog(bool add, PageHost& host, HWND list)
    : ItemDialog(IDD_OTHER_FILE_ADD, IDD_OTHER_FILE_MODIFY, add, host, list, kTexts) {}

int OtherFileDialog::FirstField() const { return IDC_OTHER_FILE_FILES; }

void OtherFileDialog::SetUpFields() {
  SendMessageA(Item(IDC_OTHER_FILE_FILES), EM_LIMITTEXT, kFilesLimit, 0);
  SendMessageA(Item(IDC_OTHER_FILE_FOLDER), CB_LIMITTEXT, kTextSize - 1, 0);
  FillWordList(Item(IDC_OTHER_FILE_FOLDER), WordPicker::kOtherFileFolder);
  wingui::ComboBox codes;
  codes.Attach(Item(IDC_OTHER_FILE_OVERWRITE));
  // The order fixes the stored codes: position 0 is code 0, up to 3 here and 2 in the list below.
  for (int code = 0; code <= 3; ++code) codes.AddString(OverwriteText(code));
  codes.Attach(Item(IDC_OTHER_FILE_UNINSTALL));
  for (int code = 0; code <= 2; ++code) codes.AddString(UninstallText(code));
}

// Runs both when the add form opens and from PrepareNext, which clears the two text fields itself.
void OtherFileDialog::ShowEmpty() {
  SelectCode(Item(IDC_OTHER_FILE_OVERWRITE), 0);
  SelectCode(Item(IDC_OTHER_FILE_UNINSTALL), 0);
  for (int id : kFlagBoxes) CheckDlgButton(Handle(), id, BST_UNCHECKED);
}

void OtherFileDialog::ShowRow(const ItemRow& row) {
  const std::vector<std::string>& c = row.columns;
  SetDlgItemTextA(Handle(), IDC_OTHER_FILE_FILES, c[kOtherFileColumn].c_str());
  SetDlgItemTextA(Handle(), IDC_OTHER_FILE_FOLDER, c[kOtherFileFolderColumn].c_str());
  SelectCode(Item(IDC_OTHER_FILE_OVERWRITE), OverwriteCodeOfText(c[kOtherFileOverwriteColumn]));
  SelectCode(Item(IDC_OTHER_FILE_UNINSTALL), UninstallCodeOfText(c[kOtherFileUninstallColumn]));
  // Same order as kFlagBoxes.
  const int columns[] = {kOtherFileSharedColumn, kOtherFileServerColumn,
                         kOtherFileTypeLibraryColumn};
  for (int i = 0; i < 3; ++i)
    CheckDlgButton(Handle(), kFlagBoxes[i],
                   MarkIsOn(c[size_t(columns[i])]) ? BST_CHECKED : BST_UNCHECKED);
}

bool OtherFileDialog::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_OTHER_FILE_BROWSE:
      if (code == BN_CLICKED) ChooseFiles();
      return true;
    case IDC_OTHER_FILE_FOLDER:
      // At this notification the edit part does not hold the chosen text yet, so the caret is
      // placed by a later message, which ends in AfterListChoice.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), id);
      return true;
    default:
      return ItemDialog::OnCommand(id, code, control);
  }
}

// start and length are byte positions in text, which must be the field's full content for the
// selection to land on the entry.
bool OtherFileDialog::RefuseEntry(const std::string& text, size_t start, size_t length) {
  HWND field = Item(IDC_OTHER_FILE_FILES);
  // Focus comes first, because WM_NEXTDLGCTL selects the whole text and would undo the selection
  // made below.
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  // The entries are cut from the code page's bytes; the field counts its
  // characters, of which a Korean one is two bytes.
  int first = MultiByteToWideChar(CP_ACP, 0, text.data(), int(start), nullptr, 0);
  // With a null buffer the call just returns the number of characters. If three Korean characters
  // and a semicolon precede the entry, start is 7 and first is 4; an entry of 6 bytes with one
  // Korean character has 5 characters, so last is 9.
  int last = first + MultiByteToWideChar(CP_ACP, 0, text.data() + start, int(length), nullptr, 0);
  SendMessageA(field, EM_SETSEL, WPARAM(first), LPARAM(last));
  return false;
}

// Writes the trimmed folder even when it then refuses it, so the caller uses it after a true
// result only. An empty folder is refused without a message, and kinds not named in the switch are
// accepted silently.
bool OtherFileDialog::CheckFolder(std::string* folder) {
  *folder = TrimFolderField(FieldText(IDC_OTHER_FILE_FOLDER));
  if (CommaSaid(*folder)) return Refuse(IDC_OTHER_FILE_FOLDER);
  switch (OtherFileFolderKind(*folder)) {
    case PlaceKind::kEmpty:
      return Refuse(IDC_OTHER_FILE_FOLDER);
    case PlaceKind::kRelative:
      if (TakeOnceWarning(OnceWarning::kRelativeOtherFileFolder)) Say(kTextRelativeFolder);
      return true;
    case PlaceKind::kAbsolute:
      // The question is put only when TakeOnceWarning returns true; otherwise the absolute folder
      // is accepted without asking. Any answer but Yes leads back to the field.
      if (TakeOnceWarning(OnceWarning::kAbsoluteOtherFileFolder) &&
          Say(kTextAbsoluteFolder, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return Refuse(IDC_OTHER_FILE_FOLDER);
      return true;
    default:
      return true;
  }
}

// Codes and flags are read from the controls at each call, so the files accepted together share
// them.
ItemRow OtherFileDialog::RowFor(const std::string& file, const std::string& folder) {
  OtherFileRecord record;
  record.file = file;
  record.installFolder = folder;
  record.overwriteCode =
      int(SendDlgItemMessageA(Handle(), IDC_OTHER_FILE_OVERWRITE, CB_GETCURSEL, 0, 0));
  record.uninstallCode =
      int(SendDlgItemMessageA(Handle(), IDC_OTHER_FILE_UNINSTALL, CB_GETCURSEL, 0, 0));
  // CB_GETCURSEL returns -1 when no entry is selected; the first code stands in for it.
  if (record.overwriteCode < 0) record.overwriteCode = 0;
  if (record.uninstallCode < 0) record.uninstallCode = 0;
  record.shared = IsDlgButtonChecked(Handle(), IDC_OTHER_FILE_SHARED) == BST_CHECKED;
  record.registerServer = IsDlgButtonChecked(Handle(), IDC_OTHER_FILE_SERVER) == BST_CHECKED;
  record.registerTypeLibrary =
      IsDlgButtonChecked(Handle(), IDC_OTHER_FILE_TYPE_LIBRARY) == BST_CHECKED;
  return OtherFileRow(record);
}

bool OtherFileDialog::Accept() {
  std::string field = FieldText(IDC_OTHER_FILE_FILES);
  std::vector<FileEntry> entries = SplitFileEntries(field);
  // Nothing usable was typed: the form stays open, without a message, with the field's content
  // selected.
  if (entries.empty()) return RefuseEntry(field, 0, field.size());
  // The modify form stands for one row, so entries after the first are ignored. The check above
  // guarantees that there is a first.
  if (!Adding()) entries.resize(1);
  // First every entry is checked, so that a fault shows before any item is
  // made.
  std::vector<std::vector<std::string>> matches;
  for (const FileEntry& entry : entries) {
    if (!IsAbsolutePath(entry.text.c_str())) {
      Say(kTextNotAbsolute);
      return RefuseEntry(field, entry.start, entry.length);
    }
    if (CommaSaid(entry.text)) return RefuseEntry(field, entry.start, entry.length);
    // One result is added per entry, in the same order, so matches[i] belongs to entries[i] in the
    // loops below.
    matches.push_back(MatchingFiles(entry.text));
    const std::vector<std::string>& found = matches.back();
    if (found.empty()) {
      Say(Named(kTextNotFoundFormat, entry.text));
      return RefuseEntry(field, entry.start, entry.length);
    }
    // A wildcard may match a name with a comma, which would cut the record
    // where it is stored; the modify form takes the first match only.
    for (size_t i = 0; i < (Adding() ? found.size() : 1); ++i) {
      if (HoldsComma(found[i])) {
        Say(Named(kTextCommaInNameFormat, JoinPath(FolderPart(entry.text), found[i])));
        return RefuseEntry(field, entry.start, entry.length);
      }
    }
  }
  std::string folder;
  // Checked after the files but still before any row is written.
  if (!CheckFolder(&folder)) return false;
  if (!Adding()) {
    // matches[0][0] exists because an entry without matches was refused above.
    ReplaceRow(RowFor(JoinPath(FolderPart(entries[0].text), matches[0][0]), folder));
    return true;
  }
  // If "C:\Data\*.txt" matches a.txt and b.txt and a second entry names one file, three rows are
  // added: C:\Data\a.txt, C:\Data\b.txt and that file.
  for (size_t i = 0; i < entries.size(); ++i)
    for (const std::string& name : matches[i])
      AddRow(RowFor(JoinPath(FolderPart(entries[i].text), name), folder));
  return true;
}

// Nothing carries over to the next item: the folder, codes and flags are reset along with the
// files.
void OtherFileDialog::PrepareNext() {
  SetDlgItemTextA(Handle(), IDC_OTHER_FILE_FILES, "");
  SetDlgItemTextA(Handle(), IDC_OTHER_FILE_FOLDER, "");
  ShowEmpty();
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_OTHER_FILE_FILES)), TRUE);
}

void OtherFileDialog::ChooseFiles() {
  FileChoice choice;
  choice.title = "기타 화일 찾아보기";
  choice.resultSize = kChooserResultSize;
  choice.options = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // The modify form takes a single file, so multiple selection is offered for adding only.
  if (Adding()) choice.options |= OFN_ALLOWMULTISELECT;
  std::string field = FieldText(IDC_OTHER_FILE_FILES);
  // Without a semicolon find returns npos and substr takes the whole field. From "C:\a\x.dll;
  // C:\a\y.dll" the first entry, C:\a\x.dll, gives the chooser its starting folder and name.
  std::string first = TrimBlanks(field.substr(0, field.find(';')));
  if (!first.empty()) {
    choice.startFolder = FolderPart(first);
    choice.fileName = FileNamePart(first);
  }
  // The field keeps its text when no choice was made.
  if (!ChooseFile(Handle(), &choice)) return;
  std::string text = choice.fileName;
  // names is filled when several files were chosen; with it empty, fileName alone is the result.
  if (!choice.names.empty())
    JoinChosenFiles(choice.fileName, choice.names, kChosenFilesLimit, &text);
  // The choice replaces the field's content, including entries typed before.
  SetDlgItemTextA(Handle(), IDC_OTHER_FILE_FILES, text.c_str());
}

}  // namespace ui
}  // namespace cg
