// What the build command needs from the main window beyond what every page
// gets: the store, the save point, the General page's modification marks and
// the list-entry stop.
#pragma once

#include "builder/ui/frame/page.h"
#include "settings/project_store.h"

namespace cg {
namespace ui {

class BuildWindow {
 public:
  virtual PageHost& Pages() = 0;
  virtual ProjectStore& Store() = 0;
  // The window position, every page into the active project, flush.
  virtual void SavePoint() = 0;
  // An edit field's own modified mark (the output folder, the file name).
  virtual bool FieldModified(int page, int control) const = 0;
  virtual void SetFieldModified(int page, int control, bool on) = 0;
  // Shows a list page with entry (1-based) as the only selected item of its
  // list and sends the page its edit button.
  virtual void ShowListEntry(int page, int list, int entry) = 0;

 protected:
  ~BuildWindow() = default;
};

// Runs the build button's command: save point, validation, the progress
// dialog, and the test run when it is chosen.
class BuildCommand {
 public:
  virtual ~BuildCommand() = default;
  virtual void Run(BuildWindow& window) = 0;
};

}  // namespace ui
}  // namespace cg
