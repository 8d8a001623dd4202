/*
 * Drives a modal form through a cycle of check, write and move on. OnInitDialog lets the derived
 * dialog prepare its fields and shows the first item; the add and OK commands then lead to Commit,
 * which calls Accept, and Accept writes through AddRow or ReplaceRow. Accepted rows go straight
 * into the list, so a later cancel does not take them back, and count_ reports them to the caller.
 * A keyboard hook that lives from OnInitDialog to OnDestroy turns Ctrl+Enter into the add command.
 */
#include "builder/ui/pages/item_dialog.h"

#include <stdio.h>

#include "builder/ui/frame/word_lists.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "builder/ui/window_messages.h"
#include "platform/path_rules_std.h"
#include "settings/schema.h"
#include "wingui/controls.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

constexpr char kTextNoComma[] = "이 칸에는 쉼표(,)를 쓸 수 없습니다.";

// The item dialog now open: only one can be, since each is modal.
ItemDialog* gOpenDialog = nullptr;
// The hook procedure is static and gets no object, so it finds the dialog through this handle.
HWND gOpenWindow = nullptr;

}  // namespace

ItemDialog::ItemDialog(int addTemplate, int modifyTemplate, bool add, PageHost& host, HWND list,
                       const ItemDialogTexts& texts)
    : Dialog(add ? addTemplate : modifyTemplate, host.OwnerWindow()),
      add_(add),
      host_(host),
      list_(list),
      texts_(texts) {
  // The selected indexes are taken once, before the form opens. They stay valid while it runs
  // because the modify form overwrites rows in place and neither inserts nor deletes any.
  if (!add_) {
    wingui::ListView view;
    view.Attach(list_);
    selected_ = view.SelectedItems();
  }
}

ItemDialog::~ItemDialog() {
  // OnDestroy clears hook_ after unhooking, so the hook is not released twice.
  if (hook_) UnhookWindowsHookEx(hook_);
}

int ItemDialog::Run() {
  // With nothing selected, OnInitDialog would index an empty selected_.
  if (!add_ && selected_.empty()) return 0;
  DoModal();
  return count_;
}

bool ItemDialog::OnInitDialog() {
  // Comes before ShowRow, which may select entries in the lists filled here.
  SetUpFields();
  host_.CentreOnMainWindow(Handle());
  if (add_)
    ShowEmpty();
  else
    ShowRow(ReadRow(list_, selected_[current_]));
  SetCaption();
  // Ctrl+Enter belongs to this dialog while it is in front; the hook sees
  // only the builder's own thread, whose input is the only one that matters.
  gOpenDialog = this;
  gOpenWindow = Handle();
  hook_ = SetWindowsHookExA(WH_KEYBOARD, KeyboardHook, nullptr, GetCurrentThreadId());
  SetFocus(Item(FirstField()));
  // False tells the dialog manager that the focus has already been set.
  return false;
}

void ItemDialog::OnDestroy() {
  if (hook_) UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  if (gOpenDialog == this) {
    gOpenDialog = nullptr;
    gOpenWindow = nullptr;
  }
}

LRESULT CALLBACK ItemDialog::KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  // Bit 31 of lParam is clear while the key goes down and set when it is released.
  bool pressed = (lParam & 0x80000000) == 0;
  // HC_ACTION leaves out HC_NOREMOVE calls, which report a key that was merely peeked at. The
  // foreground test leaves Ctrl+Enter alone while a message box is in front of the dialog.
  if (code == HC_ACTION && wParam == VK_RETURN && pressed && gOpenWindow &&
      GetKeyState(VK_CONTROL) < 0 && GetForegroundWindow() == gOpenWindow) {
    // Posted, not sent, so that Commit and its message boxes run after the hook has returned. The
    // result 1 swallows the key, which would otherwise also press the default button.
    PostMessageA(gOpenWindow, WM_COMMAND, MAKEWPARAM(IDC_ITEM_ADD, BN_CLICKED), 0);
    return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool ItemDialog::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_ITEM_ADD:
      // In the modify form the add command moves on like "확인".
      if (code == BN_CLICKED) Commit(add_);
      return true;
    case IDC_ITEM_OK:
      if (code == BN_CLICKED) OnOK();
      return true;
    case IDC_ITEM_CANCEL:
      if (code == BN_CLICKED) OnCancel();
      return true;
    default:
      return Dialog::OnCommand(id, code, control);
  }
}

bool ItemDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  if (message == WM_USER && wParam == kAfterListChoiceCode) {
    AfterListChoice(int(lParam));
    *result = 0;
    return true;
  }
  return Dialog::OnMessage(message, wParam, lParam, result);
}

void ItemDialog::AfterListChoice(int list) { PutCaretAtEnd(Item(list)); }

void ItemDialog::OnOK() { Commit(false); }

void ItemDialog::OnCancel() { EndDialog(count_); }

// When Accept fails the form stays open on the same item. With rows 2, 5 and 7 selected, current_
// goes from 0 to 1 to 2; the third commit finds 2 + 1 < 3 false and ends the dialog.
void ItemDialog::Commit(bool addAnother) {
  if (!Accept()) return;
  if (add_) {
    if (!addAnother) {
      EndDialog(count_);
      return;
    }
    PrepareNext();
    return;
  }
  if (current_ + 1 < selected_.size()) {
    ++current_;
    ShowRow(ReadRow(list_, selected_[current_]));
    SetCaption();
    // WM_NEXTDLGCTL is used instead of SetFocus because it also updates the default button and
    // selects an edit field's text.
    SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(FirstField())), TRUE);
    return;
  }
  EndDialog(count_);
}

void ItemDialog::SetCaption() {
  if (add_) {
    SetWindowTextA(Handle(), texts_.addCaption);
  } else if (selected_.size() < 2) {
    SetWindowTextA(Handle(), texts_.modifyCaption);
  } else {
    char caption[256];
    // current_ counts from 0, so the second of three rows shows as 2 and 3.
    snprintf(caption, sizeof caption, texts_.modifyCountedCaption, int(current_ + 1),
             int(selected_.size()));
    SetWindowTextA(Handle(), caption);
  }
}

void ItemDialog::AddRow(const ItemRow& row) {
  // A row the list did not take is not counted.
  if (AppendRow(list_, row) >= 0) ++count_;
}

void ItemDialog::ReplaceRow(const ItemRow& row) {
  // The qualifier is needed: the member function of the same name hides the free one.
  ui::ReplaceRow(list_, selected_[current_], row);
  ++count_;
}

int ItemDialog::Say(const std::string& text, UINT type) const {
  return wingui::MessageBoxText(Handle(), text, texts_.messageCaption, type);
}

// The result is false throughout, so that a check can end with "return Refuse(field)".
bool ItemDialog::Refuse(int field) {
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(field)), TRUE);
  return false;
}

bool ItemDialog::CommaSaid(const std::string& text) const {
  if (!HoldsComma(text)) return false;
  Say(kTextNoComma);
  return true;
}

std::string ItemDialog::FieldText(int id) const { return wingui::WindowText(Item(id)); }

std::string ItemDialog::SourceFolder() const {
  return NormaliseFolder(host_.ReadPageField(kGeneralPage, IDC_SOURCE_FOLDER));
}

}  // namespace ui
}  // namespace cg
