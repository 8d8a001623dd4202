// What a build needs from the front end that runs it. The engine never shows
// anything itself: the window answers with message boxes, page fields and its
// progress dialog, cgbuild with the terminal and the store.
#pragma once

#include <stdint.h>

#include <string>

namespace cg {

// Message box kinds of a build.
enum class MessageKind {
  kWarning,          // warning icon, OK
  kError,            // error icon, OK
  kQuestion,         // question icon, Yes/No, No preselected
  kWarningQuestion,  // warning icon, Yes/No, No preselected
  kPlainQuestion,    // question icon, Yes/No, Yes preselected
};

// The page fields the build reads from or fills in, by page and control number.
struct PageField {
  int page;
  int control;
};

// The three change flags of the General page that decide whether some
// questions are asked.
enum class ChangeFlag {
  kInstallFolderEdited,
  kOutputFolderModified,
  kFileNameModified,
};

class BuildHost {
 public:
  virtual ~BuildHost() = default;

  // Shows a message; for the question kinds the result is true for Yes.
  // Texts are code page 949.
  virtual bool Message(MessageKind kind, const std::string& text, const std::string& caption) = 0;
  // Points the author at the field that holds a fault.
  virtual void ShowPageField(int page, int control) = 0;
  // Points the author at entry (1-based) of a list page and opens its editor.
  virtual void ShowListEntry(int page, int list, int entry) = 0;

  // The current text of a page field.
  virtual std::string ReadPageField(int page, int control) = 0;
  // Puts an accepted default into a page field, so the project is saved with it.
  virtual void WritePageField(int page, int control, const std::string& text) = 0;
  virtual bool ChangeFlagSet(ChangeFlag flag) = 0;
  virtual void SetChangeFlag(ChangeFlag flag, bool on) = 0;
  // Writes every page into the active project and flushes the store.
  virtual void SaveProject() = 0;

  // Progress: the status line, the item being compressed, bytes read so far.
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void ShowCurrentItem(const std::string& text) = 0;
  virtual void WorkTotal(uint32_t total) = 0;
  virtual void WorkDone(uint32_t bytes) = 0;
  // Polled between pieces of work; true once the author asked to stop.
  virtual bool CancelRequested() = 0;
};

}  // namespace cg
