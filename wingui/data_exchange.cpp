/*
 * Each transfer looks up its control by id when called, and the saving flag fixed at construction
 * picks the direction, so one DoDataExchange override can serve both loading and saving.
 */
#include "wingui/data_exchange.h"

#include "wingui/controls.h"
#include "wingui/dialog.h"

namespace cg {
namespace wingui {

void DataExchange::Bind(int id, Control* control) const {
  if (!saving_) control->Attach(dialog_->Item(id));
}

void DataExchange::Text(int id, std::string* value) const {
  HWND control = dialog_->Item(id);
  // An id the dialog lacks leaves the member as it was.
  if (!control) return;
  if (saving_)
    *value = WindowText(control);
  else
    SetWindowTextA(control, value->c_str());
}

void DataExchange::Check(int id, bool* on) const {
  HWND control = dialog_->Item(id);
  if (!control) return;
  if (saving_)
    *on = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  else
    SendMessageA(control, BM_SETCHECK, *on ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace wingui
}  // namespace cg
