/*
 * Runs the editor window for one text file, from opening to closing. Open creates the window, has
 * LoadFile fill it and only then shows it. Edits reach OnCommand, which marks the text modified
 * and so enables the save button. Save and OnClose both write through WriteTo, the one place that
 * clears the mark after a save and hands the path to the page. The pair path_ and named_ decides
 * the caption and whether Save must ask for a path first.
 */
#include "builder/ui/pages/text_editor.h"

#include <memory>
#include <new>

#include "builder/ui/frame/choose_file.h"
#include "builder/ui/pages/page_paths.h"
#include "builder/ui/pages/text_file.h"
#include "builder/ui/resource_ids.h"
#include "platform/path_rules_std.h"
#include "settings/schema.h"
#include "wingui/controls.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

const char kUnnamed[] = "이름 없음";
const char kSaveFilter[] = "텍스트 화일(*.txt)|*.txt|모든 화일(*.*)|*.*|";

const char* ReadErrorText(TextFileResult result) {
  switch (result) {
    case TextFileResult::kCannotOpen:
      return "화일을 열 수 없습니다.";
    case TextFileResult::kTooLarge:
      return "화일이 너무 큽니다.";
    case TextFileResult::kNoMemory:
      return "메모리가 모자랍니다.";
    default:
      return "화일을 읽는 중 오류가 발생했습니다.";
  }
}

// A file that cannot be opened or is too large gets a warning; the remaining failures count as
// errors.
UINT ReadErrorIcon(TextFileResult result) {
  return result == TextFileResult::kCannotOpen || result == TextFileResult::kTooLarge
             ? MB_ICONWARNING
             : MB_ICONERROR;
}

const char* WriteErrorText(TextFileResult result) {
  switch (result) {
    case TextFileResult::kCannotOpen:
      return "화일을 쓰기 전용으로 열 수 없습니다.";
    case TextFileResult::kNoMemory:
      return "메모리가 모자랍니다.";
    default:
      return "화일을 저장하는 중 오류가 발생했습니다.";
  }
}

}  // namespace

TextEditor::TextEditor(InfoKind kind, HWND page, PageHost& host, std::function<void()> closed)
    : Dialog(IDD_TEXT_EDITOR, nullptr),
      kind_(kind),
      page_(page),
      host_(host),
      closed_(std::move(closed)) {}

bool TextEditor::Open() {
  if (!Create(page_)) return false;
  if (!LoadFile()) {
    EndDialog(IDCANCEL);
    return false;
  }
  ShowCaption();
  SetModified(false);
  host_.CentreOnMainWindow(Handle());
  ShowWindow(Handle(), SW_SHOW);
  FocusText();
  // Puts the caret at the start with nothing selected.
  SendDlgItemMessageA(Handle(), IDC_EDITOR_TEXT, EM_SETSEL, 0, 0);
  return true;
}

bool TextEditor::OnInitDialog() {
  open_ = true;
  // The same limit ReadTextFile applies, so typing cannot make a text too long to be opened again.
  SendDlgItemMessageA(Handle(), IDC_EDITOR_TEXT, EM_LIMITTEXT, kEditorTextLimit, 0);
  // False tells Windows that the focus is not to be set for us; Open does that once the window is
  // visible.
  return false;
}

bool TextEditor::LoadFile() {
  std::string field = wingui::WindowText(GetDlgItem(page_, TextsOf(kind_).fieldId));
  path_ = ResolveFieldPath(field, host_.ReadPageField(kGeneralPage, IDC_SOURCE_FOLDER));
  // A field that names no existing file gives an empty, unnamed text rather than an error. path_
  // may then still hold the field's path, so named_ has to be asked before path_ is used.
  named_ = IsExistingFile(path_);
  if (!named_) return true;
  std::string text;
  TextFileResult result = ReadTextFile(path_, &text);
  if (result != TextFileResult::kDone) {
    Box(ReadErrorText(result), TextsOf(kind_).editorCaption, ReadErrorIcon(result));
    return false;
  }
  // Any EN_CHANGE caused by this call arrives before it returns, so raising the flag just around
  // it is enough.
  filling_ = true;
  SetDlgItemTextA(Handle(), IDC_EDITOR_TEXT, text.c_str());
  filling_ = false;
  return true;
}

bool TextEditor::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_EDITOR_TEXT:
      if (code == EN_CHANGE && !filling_) SetModified(true);
      return true;
    case IDC_EDITOR_SAVE:
      if (code == BN_CLICKED) Save();
      return true;
    case IDC_EDITOR_CLOSE:
      if (code == BN_CLICKED) OnClose();
      return true;
    default:
      return Dialog::OnCommand(id, code, control);
  }
}

void TextEditor::Save() {
  if (!named_) {
    std::string path;
    if (!ChooseSavePath(&path)) {
      FocusText();
      return;
    }
    // The chosen path is the text's from now on, also when writing fails.
    path_ = path;
    named_ = true;
  }
  // The result can be dropped: WriteTo reports a failure itself and leaves modified_ alone, so the
  // save button stays as it was.
  WriteTo(path_);
  FocusText();
}

void TextEditor::OnClose() {
  if (modified_) {
    if (Box("화일을 저장하시겠습니까?", TextsOf(kind_).editorCaption, MB_ICONQUESTION | MB_YESNO) ==
        IDYES) {
      // Unlike Save, this asks for a path even when the text has one, offering the current file.
      // Cancelling the dialog or failing to write keeps the editor open with its text; answering
      // No skips this and drops the changes.
      std::string path;
      if (!ChooseSavePath(&path) || !WriteTo(path)) {
        FocusText();
        return;
      }
    }
  }
  EndDialog(IDCANCEL);
}

void TextEditor::OnDestroy() {
  // Cleared before the callback, so that a page asking IsOpen from there gets false.
  open_ = false;
  if (closed_) closed_();
}

bool TextEditor::ChooseSavePath(std::string* path) const {
  FileChoice choice;
  choice.save = true;
  choice.title = TextsOf(kind_).saveTitle;
  if (named_) {
    choice.startFolder = FolderPart(path_);
    choice.fileName = FileNamePart(path_);
  } else {
    choice.startFolder = SourceStartFolder(host_.ReadPageField(kGeneralPage, IDC_SOURCE_FOLDER));
    choice.fileName = kUnnamed;
  }
  choice.filter = kSaveFilter;
  choice.defaultExtension = "txt";
  choice.options = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!ChooseFile(Handle(), &choice)) return false;
  *path = choice.fileName;
  return true;
}

bool TextEditor::WriteTo(const std::string& path) {
  HWND field = Item(IDC_EDITOR_TEXT);
  int length = GetWindowTextLengthA(field);
  std::unique_ptr<char[]> bytes(new (std::nothrow) char[length + 1]);
  TextFileResult result = TextFileResult::kNoMemory;
  if (bytes) {
    // The count actually copied is used, since GetWindowTextLengthA may report more than the text
    // has.
    int got = GetWindowTextA(field, bytes.get(), length + 1);
    result = WriteTextFile(path, std::string(bytes.get(), got));
  }
  if (result != TextFileResult::kDone) {
    Box(WriteErrorText(result), TextsOf(kind_).writeErrorCaption, MB_ICONERROR);
    return false;
  }
  // Reached only after a successful write. Save passes path_ itself as path, so this may be a
  // self-assignment, which std::string allows. ShowCaption reads both members and must come after
  // them.
  path_ = path;
  named_ = true;
  ShowCaption();
  SetModified(false);
  SetDlgItemTextA(page_, TextsOf(kind_).fieldId, path_.c_str());
  return true;
}

void TextEditor::ShowCaption() {
  const InfoKindTexts& texts = TextsOf(kind_);
  if (!named_) {
    SetWindowTextA(Handle(), texts.editorCaptionUnnamed);
    return;
  }
  std::string caption = texts.editorCaptionWithFile;
  // The path is put in as plain text, so percent signs in it do no harm. The caption must contain
  // "%s": otherwise find returns npos and replace throws.
  caption.replace(caption.find("%s"), 2, path_);
  SetWindowTextA(Handle(), caption.c_str());
}

void TextEditor::SetModified(bool on) {
  modified_ = on;
  EnableWindow(Item(IDC_EDITOR_SAVE), on ? TRUE : FALSE);
}

void TextEditor::FocusText() {
  // Straight to the field: the dialog's own focus change would select the
  // whole text, and a key would then replace it.
  if (Handle()) SetFocus(Item(IDC_EDITOR_TEXT));
}

int TextEditor::Box(const char* text, const char* caption, UINT type) const {
  // While Open is still loading, the editor is hidden and cannot sensibly own a box, so the host's
  // window does.
  HWND owner = Handle() && IsWindowVisible(Handle()) ? Handle() : host_.OwnerWindow();
  return wingui::MessageBoxText(owner, text, caption, type);
}

}  // namespace ui
}  // namespace cg
