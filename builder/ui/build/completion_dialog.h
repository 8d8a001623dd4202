// The completion dialog (1179): "설치화일 만들기를 완료했습니다." with "확인"
// and "테스트". It ends with the number of the button chosen.
#pragma once

#include "builder/ui/frame/page.h"
#include "wingui/dialog.h"

namespace cg {
namespace ui {

class CompletionDialog : public wingui::Dialog {
 public:
  CompletionDialog(HWND owner, PageHost& host);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  // The close box and Escape end it as "확인" does.
  void OnCancel() override;

 private:
  PageHost& host_;
};

}  // namespace ui
}  // namespace cg
