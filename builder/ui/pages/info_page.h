// The Info page (tab 2): the license text, the text shown before
// installation and the document shown after it, each with its switch, path,
// browse and edit buttons; the built-in text editor; opening a document or a
// web address with the program the system associates with it.
#pragma once

#include <memory>

#include "builder/ui/frame/page.h"
#include "builder/ui/pages/info_kinds.h"
#include "builder/ui/pages/text_editor.h"

namespace cg {
namespace ui {

class InfoPage : public SettingsPage {
 public:
  explicit InfoPage(PageHost& host);
  ~InfoPage() override;

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;

 private:
  bool EditorOpen() const;
  // A group follows its switch; browse and edit wait while an editor is open.
  void UpdateGroup(InfoKind kind);
  void UpdateGroups();
  void Browse(InfoKind kind);
  void Edit(InfoKind kind);
  void EditDocument();
  // Asks whether to make a new text and opens the editor on Yes.
  void OfferNewText(const char* question, InfoKind kind);
  void OpenEditor(InfoKind kind);
  std::string SourceFolderField() const;
  int Box(const char* text, const char* caption, UINT type) const;

  std::unique_ptr<TextEditor> editor_;
};

}  // namespace ui
}  // namespace cg
