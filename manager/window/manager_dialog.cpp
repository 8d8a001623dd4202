/*
 * Runs the two-pane window: user actions arrive in OnCommand, which finds the pane by control
 * number and passes its index to the method that does the work. Both panes share that code, with 1
 * - index naming the opposite one. A pane's list box mirrors the projects of its storePath, so a
 * command that alters a store updates the list as well and finishes with UpdateButtons. A store is
 * flushed before its pane switches to another and before the window ends.
 */
#include "manager/window/manager_dialog.h"

#include <algorithm>
#include <cstdio>

#include "manager/caption/shortened_path.h"
#include "manager/transfer/project_transfer.h"
#include "manager/window/project_info_dialog.h"
#include "manager/window/resource_ids.h"

namespace cg {

namespace {

// The controls and texts of each pane; index 0 is pane 1.
struct PaneResources {
  // The rows of kPanes are filled by position, so a field added or moved here must change in both
  // rows too.
  int caption, counts, list, copy, erase, create, open;
  const char* newTitle;
  const char* openTitle;
  const char* openElsewhere;  // follows the quoted path
  const char* deleteQuestion;
};

// A copy button belongs to the pane it copies from: the row of pane 1 holds IDC_COPY_TO_PANE2.
const PaneResources kPanes[2] = {
    {IDC_CAPTION_PANE1, IDC_COUNTS_PANE1, IDC_LIST_PANE1, IDC_COPY_TO_PANE2, IDC_DELETE_PANE1,
     IDC_NEW_PANE1, IDC_OPEN_PANE1, "새 프로젝트 화일 만들기 (창 1)", "프로젝트 화일 열기 (창 1)",
     "' 는 이미 창 2에 열려 있습니다.",
     "창 1의 선택된 프로젝트를 삭제합니다.\n\n계속하시겠습니까?"},
    {IDC_CAPTION_PANE2, IDC_COUNTS_PANE2, IDC_LIST_PANE2, IDC_COPY_TO_PANE1, IDC_DELETE_PANE2,
     IDC_NEW_PANE2, IDC_OPEN_PANE2, "새 프로젝트 화일 만들기 (창 2)", "프로젝트 화일 열기 (창 2)",
     "' 는 이미 창 1에 열려 있습니다.",
     "창 2의 선택된 프로젝트를 삭제합니다.\n\n계속하시겠습니까?"},
};

const char kStoreFilter[] = "Cargomaker 프로젝트 화일 (*.prj)|*.prj|모든 화일 (*.*)|*.*|";
const char kStoreExtension[] = "prj";

}  // namespace

// LoadIconA gives a shared icon, which must not be destroyed, so the destructor has nothing to
// release.
CManagerDlg::CManagerDlg()
    : Dialog(IDD_MANAGER, nullptr),
      icon_(LoadIconA(wingui::Application::Instance(), MAKEINTRESOURCEA(IDI_MANAGER))) {}

CManagerDlg::~CManagerDlg() = default;

// The New and Open buttons are not bound: they are never disabled, and OnCommand knows them by
// number alone.
void CManagerDlg::DoDataExchange(const wingui::DataExchange& exchange) {
  for (int i = 0; i < 2; ++i) {
    exchange.Bind(kPanes[i].caption, &panes_[i].caption);
    exchange.Bind(kPanes[i].counts, &panes_[i].counts);
    exchange.Bind(kPanes[i].list, &panes_[i].list);
    exchange.Bind(kPanes[i].copy, &panes_[i].copy);
    exchange.Bind(kPanes[i].erase, &panes_[i].erase);
  }
}

bool CManagerDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  wingui::Application::SetMainWindow(Handle());
  SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  // Both store paths are still empty here, so delete and copy start disabled in both panes.
  UpdateButtons();
  return true;
}

bool CManagerDlg::OnCommand(int id, int code, HWND control) {
  for (int i = 0; i < 2; ++i) {
    const PaneResources& pane = kPanes[i];
    if (id == pane.list && code == LBN_SELCHANGE) {
      UpdateButtons();
      return true;
    }
    if (id == pane.list && code == LBN_DBLCLK) {
      ShowProjectInfo(i);
      return true;
    }
    // Past this point only clicks count; other notifications fall through to the base class.
    if (code != BN_CLICKED) continue;
    if (id == pane.create) {
      NewStore(i);
      return true;
    }
    if (id == pane.open) {
      OpenStore(i);
      return true;
    }
    if (id == pane.erase) {
      DeleteSelected(i);
      return true;
    }
    if (id == pane.copy) {
      CopySelected(i);
      return true;
    }
  }
  return Dialog::OnCommand(id, code, control);
}

// Enter and Esc end the window too; a store's pending writes must reach it
// whichever way the window ends.
void CManagerDlg::OnOK() {
  FlushStores();
  Dialog::OnOK();
}

void CManagerDlg::OnCancel() {
  FlushStores();
  Dialog::OnCancel();
}

void CManagerDlg::OnClose() {
  FlushStores();
  EndDialog(IDCANCEL);
}

bool CManagerDlg::OnMessage(UINT message, WPARAM, LPARAM, INT_PTR* result) {
  if (message == WM_PAINT && IsIconic(Handle())) {
    PaintMinimised();
    *result = 0;
    return true;
  }
  if (message == WM_QUERYDRAGICON) {
    *result = reinterpret_cast<INT_PTR>(icon_);
    return true;
  }
  return false;
}

// BeginPaint must run even for the icon: it validates the window, and without it WM_PAINT would
// keep coming.
void CManagerDlg::PaintMinimised() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  SendMessageA(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(Handle(), &client);
  // The + 1 rounds an odd gap up: a client width of 35 and a 32-pixel icon give (35 - 32 + 1) / 2
  // = 2.
  int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
  int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc, x, y, icon_);
  EndPaint(Handle(), &paint);
}

void CManagerDlg::FlushStores() {
  for (Pane& pane : panes_)
    if (!pane.storePath.empty()) transfer::FlushStore(pane.storePath);
}

// Both panes are refreshed after any change, since each copy button also depends on the store and
// list of the opposite pane.
void CManagerDlg::UpdateButtons() {
  UpdatePaneButtons(0);
  UpdatePaneButtons(1);
}

// Without a store the method returns before UpdateCounts, leaving the counts text as it is.
void CManagerDlg::UpdatePaneButtons(int index) {
  Pane& pane = panes_[index];
  Pane& other = panes_[1 - index];
  if (pane.storePath.empty()) {
    pane.erase.Enable(false);
    pane.copy.Enable(false);
    return;
  }
  int selected = pane.list.GetSelCount();
  if (selected <= 0) {
    pane.erase.Enable(false);
    pane.copy.Enable(false);
    UpdateCounts(index);
    return;
  }
  pane.erase.Enable(true);
  // The selection must fit as a whole: a target two short of kMaxProjects accepts two projects but
  // not three.
  bool copyable = !other.storePath.empty() &&
                  other.list.GetCount() + std::min(selected, kMaxProjects) <= kMaxProjects;
  for (int item : pane.list.GetSelItems(kMaxProjects)) {
    if (!copyable) break;
    // One name already in the target blocks the whole copy. The list box search ignores case, so
    // "Demo" there also blocks "DEMO".
    if (other.list.FindStringExact(pane.list.GetText(item)) >= 0) copyable = false;
  }
  pane.copy.Enable(copyable);
  UpdateCounts(index);
}

void CManagerDlg::UpdateCounts(int index) {
  Pane& pane = panes_[index];
  char text[64];
  // A negative selection count, the list box's error value, is shown as 0.
  std::snprintf(text, sizeof text, "%d Total / %d Selected", pane.list.GetCount(),
                std::max(pane.list.GetSelCount(), 0));
  pane.counts.SetText(text);
}

void CManagerDlg::FillPane(int index) {
  Pane& pane = panes_[index];
  pane.list.ResetContent();
  for (const std::string& name : transfer::ListProjects(pane.storePath)) pane.list.AddString(name);
  const wingui::Static& caption = pane.caption;
  // The path is shortened to the caption's current width, measured with the caption's own text
  // width.
  pane.caption.SetText(ShortenedCaptionPath(
      pane.storePath, caption.ClientWidth(),
      [&caption](const std::string& text) { return caption.TextWidth(text); }));
}

void CManagerDlg::NewStore(int index) {
  Pane& pane = panes_[index];
  wingui::FileDialog dialog(false, kStoreExtension, pane.storePath,
                            OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kStoreFilter, Handle());
  dialog.SetTitle(kPanes[index].newTitle);
  if (dialog.DoModal() == IDOK) {
    // The old store is flushed while its path is still known; FlushStores sees only the current
    // paths.
    if (!pane.storePath.empty()) transfer::FlushStore(pane.storePath);
    pane.storePath = dialog.GetPathName();
    transfer::ResetStore(pane.storePath);
    FillPane(index);
  }
  UpdateButtons();
}

void CManagerDlg::OpenStore(int index) {
  Pane& pane = panes_[index];
  const Pane& other = panes_[1 - index];
  // A refused choice brings the file dialog back; cancelling leaves the pane's present store in
  // place.
  for (;;) {
    wingui::FileDialog dialog(true, kStoreExtension, pane.storePath,
                              OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kStoreFilter, Handle());
    dialog.SetTitle(kPanes[index].openTitle);
    if (dialog.DoModal() != IDOK) break;
    std::string chosen = dialog.GetPathName();
    // Keeps one file from being opened in both panes. The paths are compared as text without
    // regard to case.
    if (!other.storePath.empty() && lstrcmpiA(chosen.c_str(), other.storePath.c_str()) == 0) {
      wingui::MessageBoxText("'" + chosen + kPanes[index].openElsewhere, MB_OK | MB_ICONWARNING);
      continue;
    }
    if (!pane.storePath.empty()) transfer::FlushStore(pane.storePath);
    pane.storePath = chosen;
    FillPane(index);
    break;
  }
  UpdateButtons();
}

void CManagerDlg::DeleteSelected(int index) {
  Pane& pane = panes_[index];
  if (pane.storePath.empty()) return;
  if (wingui::MessageBoxText(kPanes[index].deleteQuestion,
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  std::vector<int> items = pane.list.GetSelItems(kMaxProjects);
  // Goes from the last item to the first because each removal shifts the items after it: with 1
  // and 3 selected, removing 1 first would turn 3 into 2.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    transfer::DeleteProject(pane.list.GetText(*item), pane.storePath);
    pane.list.DeleteString(*item);
  }
  transfer::RepairActiveProject(pane.storePath);
  UpdateButtons();
}

void CManagerDlg::CopySelected(int from) {
  Pane& source = panes_[from];
  Pane& target = panes_[1 - from];
  if (source.storePath.empty() || target.storePath.empty()) return;
  // Index -1 addresses all items, so afterwards just the newly copied projects are selected in the
  // target.
  target.list.SetSel(-1, false);
  for (int item = 0; item < source.list.GetCount(); ++item) {
    if (!source.list.GetSel(item)) continue;
    std::string name = source.list.GetText(item);
    // A project that fails to copy is skipped and gets no list entry; the rest still go across.
    if (!transfer::CopyProject(name, source.storePath, target.storePath)) continue;
    // AddString returns where the name landed, which in a sorted list need not be the end.
    target.list.SetSel(target.list.AddString(name), true);
  }
  transfer::RepairActiveProject(target.storePath);
  UpdateButtons();
}

void CManagerDlg::ShowProjectInfo(int index) {
  Pane& pane = panes_[index];
  if (pane.storePath.empty()) return;
  std::vector<int> items = pane.list.GetSelItems(kMaxProjects);
  // With several projects selected, the first one is shown.
  if (items.empty() || items.front() >= kMaxProjects) return;
  CProjectInfoDlg info(Handle());
  info.projectName = pane.list.GetText(items.front());
  transfer::ProjectSummary summary = transfer::ReadProjectSummary(info.projectName, pane.storePath);
  info.title = summary.title;
  info.sourceFolder = summary.sourceFolder;
  info.setupFileName = summary.outputFilename;
  info.DoModal();
}

}  // namespace cg
