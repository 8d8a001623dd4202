// Binds controls to members when a dialog starts, and moves texts and check
// states between controls and members in either direction.
#pragma once

#include <windows.h>

#include <string>

namespace cg {
namespace wingui {

class Control;
class Dialog;

class DataExchange {
 public:
  DataExchange(Dialog* dialog, bool saving) : dialog_(dialog), saving_(saving) {}
  bool Saving() const { return saving_; }
  // Attaches control to the dialog's control id (when loading).
  void Bind(int id, Control* control) const;
  // The control's text (edit fields, combo fields, labels).
  void Text(int id, std::string* value) const;
  // A check box's state.
  void Check(int id, bool* on) const;

 private:
  Dialog* dialog_;
  bool saving_;
};

}  // namespace wingui
}  // namespace cg
