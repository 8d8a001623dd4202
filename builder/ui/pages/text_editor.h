// The Info page's text editor: a modeless dialog in which the author writes
// or changes one of the page's text files. It works on its own copy of the
// path; only a successful save puts the path back into the page's field.
#pragma once

#include <functional>
#include <string>

#include "builder/ui/frame/page.h"
#include "builder/ui/pages/info_kinds.h"

namespace cg {
namespace ui {

class TextEditor : public wingui::Dialog {
 public:
  // page: the Info page, whose field of kind the editor reads and fills;
  // closed runs when the editor's window goes.
  TextEditor(InfoKind kind, HWND page, PageHost& host, std::function<void()> closed);

  // Creates the editor hidden, reads its file and shows it. False (no
  // window left) when the file could not be read; the author was told why.
  bool Open();
  // From the window's creation until its destruction begins.
  bool IsOpen() const { return open_; }
  // The page is going: its window closes the editor without telling it.
  void ForgetPage() { closed_ = nullptr; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  // Enter and Escape belong to the text.
  void OnOK() override {}
  void OnCancel() override {}
  void OnClose() override;
  void OnDestroy() override;

 private:
  bool LoadFile();
  void Save();
  // Asks for a path in the save dialog: in the source folder with the name
  // "이름 없음" for an unnamed text, else beside the file under its name.
  bool ChooseSavePath(std::string* path) const;
  // Writes the text to path; on success the editor is named after it, the
  // page's field holds it and nothing is modified.
  bool WriteTo(const std::string& path);
  void ShowCaption();
  void SetModified(bool on);
  void FocusText();
  int Box(const char* text, const char* caption, UINT type) const;

  InfoKind kind_;
  HWND page_;
  PageHost& host_;
  std::function<void()> closed_;
  std::string path_;
  bool open_ = false;
  bool named_ = false;
  bool modified_ = false;
  // Filling the field at opening is no change of the author's.
  bool filling_ = false;
};

}  // namespace ui
}  // namespace cg
