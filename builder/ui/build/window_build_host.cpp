/*
 * Routes the engine's calls to the main window, or to the progress dialog while one is attached.
 * progress_ is the switch: when null, messages and field stops go straight to the window and
 * status and progress calls do nothing; otherwise they are forwarded to the sink. Field access,
 * change flags, list entries and saving go to the window in either state.
 */
#include "builder/ui/build/window_build_host.h"

#include "builder/engine/page_controls.h"
#include "settings/profile.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

// The General page's field whose own modified mark is the change flag.
int FlagField(ChangeFlag flag) {
  // Any flag but kOutputFolderModified ends up at the file name field, so callers must deal with
  // kInstallFolderEdited first, as both do.
  return flag == ChangeFlag::kOutputFolderModified ? CG_FIELD_OUTPUT_FOLDER : CG_FIELD_FILE_NAME;
}

}  // namespace

// MB_DEFBUTTON2 makes No the answer to a bare Enter for kQuestion and kWarningQuestion;
// kPlainQuestion leaves Yes as the default.
UINT BuildBoxStyle(MessageKind kind) {
  switch (kind) {
    case MessageKind::kWarning:
      return MB_OK | MB_ICONWARNING;
    case MessageKind::kError:
      return MB_OK | MB_ICONERROR;
    case MessageKind::kQuestion:
      return MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    case MessageKind::kWarningQuestion:
      return MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
    case MessageKind::kPlainQuestion:
      return MB_YESNO | MB_ICONQUESTION;
  }
  return MB_OK;
}

bool WindowBuildHost::Message(MessageKind kind, const std::string& text,
                              const std::string& caption) {
  if (progress_) return progress_->Ask(kind, text, caption);
  // Only Yes gives true. A box with just an OK button returns IDOK, so warnings and errors give
  // false here.
  return wingui::MessageBoxText(window_.Pages().OwnerWindow(), text, caption,
                                BuildBoxStyle(kind)) == IDYES;
}

void WindowBuildHost::ShowPageField(int page, int control) {
  if (progress_)
    progress_->StopAt(page, control);
  else
    window_.Pages().ShowPageField(page, control);
}

void WindowBuildHost::ShowListEntry(int page, int list, int entry) {
  window_.ShowListEntry(page, list, entry);
}

std::string WindowBuildHost::ReadPageField(int page, int control) {
  return window_.Pages().ReadPageField(page, control);
}

void WindowBuildHost::WritePageField(int page, int control, const std::string& text) {
  window_.Pages().WritePageField(page, control, text);
}

bool WindowBuildHost::ChangeFlagSet(ChangeFlag flag) {
  // The install folder has a flag of its own in the page host; the other flags are the modified
  // marks of General page fields.
  if (flag == ChangeFlag::kInstallFolderEdited) return window_.Pages().InstallFolderEdited();
  return window_.FieldModified(CG_PAGE_GENERAL, FlagField(flag));
}

void WindowBuildHost::SetChangeFlag(ChangeFlag flag, bool on) {
  if (flag == ChangeFlag::kInstallFolderEdited)
    window_.Pages().SetInstallFolderEdited(on);
  else
    window_.SetFieldModified(CG_PAGE_GENERAL, FlagField(flag), on);
}

void WindowBuildHost::SaveProject() {
  window_.Store().SaveActiveProject();
  // The flush has to follow the save, or it would not cover the values just written.
  FlushStore(window_.Store().StorePath().c_str());
}

void WindowBuildHost::ShowStatus(const std::string& text) {
  if (progress_) progress_->Status(text);
}

void WindowBuildHost::ShowCurrentItem(const std::string& text) {
  if (progress_) progress_->Item(text);
}

void WindowBuildHost::WorkTotal(uint32_t total) {
  if (progress_) progress_->Total(total);
}

void WindowBuildHost::WorkDone(uint32_t bytes) {
  if (progress_) progress_->Done(bytes);
}

// With no sink the answer is false, so nothing can be cancelled during validation.
bool WindowBuildHost::CancelRequested() { return progress_ && progress_->Cancelled(); }

}  // namespace ui
}  // namespace cg
