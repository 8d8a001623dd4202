// A page whose controls are not built yet: it keeps the page's keys of the
// schema table exactly as the project holds them, so that saving a project
// never loses or changes a key that no control edits. A key the project
// lacks is saved with its default, as every page saves all its keys. The
// build's reads and defaults for the page's fields go to the keys the fields
// stand for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/ui/frame/page.h"
#include "settings/schema.h"

namespace cg {
namespace ui {

class StoredKeysPage : public SettingsPage {
 public:
  StoredKeysPage(int templateId, SettingPage page, PageHost& host)
      : SettingsPage(templateId, host), page_(page) {}

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;
  std::string ReadField(int control) const override;
  void WriteField(int control, const std::string& text) override;

 private:
  SettingPage page_;
  // Scalar keys as read; a key missing here is saved with its default.
  std::map<std::string, std::string> values_;
  // The record lists by stem, in number order.
  std::map<std::string, std::vector<std::string>> lists_;
};

}  // namespace ui
}  // namespace cg
