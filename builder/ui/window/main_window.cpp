/*
 * Drives the builder's main dialog, from start to close. OnInitDialog builds the tabs and pages,
 * opens the project store and places the window; later commands change the store first and then
 * refresh the project list from it. The store reaches the pages through LoadProject and
 * SaveProject, which send each page a message. Pages are addressed by their index in pages_, which
 * must match the tab's index, and missing pages or fields are tolerated. rectangle_ and the screen
 * size are shared by all placement code, and building_ blocks a second build and closing.
 */
#include "builder/ui/window/main_window.h"

#include <commctrl.h>
#include <stdio.h>

#include "builder/engine/folder_project.h"
#include "builder/ui/frame/page_table.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/window/about_box.h"
#include "builder/ui/window/project_name_dialog.h"
#include "builder/ui/window_messages.h"
#include "platform/drive_type.h"
#include "platform/path_rules.h"
#include "settings/record_limits.h"
#include "settings/schema.h"
#include "settings/store_messages.h"
#include "wingui/application.h"
#include "wingui/controls.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

constexpr char kTitle[] = "Cargomaker";
constexpr char kAboutCommand[] = "Cargomaker...";

// The list pages' edit buttons, by the list the build names.
struct ListEditButton {
  int list;
  int button;
};
// ShowListEntry looks a list up here to press its edit button; a list without a row only gets its
// entry selected.
const ListEditButton kListEditButtons[] = {
    {CG_FIELD_SHORTCUT_LIST, CG_FIELD_SHORTCUT_EDIT},
    {CG_FIELD_OTHER_FILE_LIST, CG_FIELD_OTHER_FILE_EDIT},
    {CG_FIELD_INI_LIST, CG_FIELD_INI_EDIT},
};

// Has the shape FieldsForFolder takes as its drive test, so that function needs no drive query of
// its own.
bool IsFixedDrive(const std::string& root) { return DriveType(root.c_str()) == kDriveFixed; }

std::string ProgramPath() {
  // If the call fails, the buffer keeps its initial zero byte and the result is an empty string.
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

// Selects the whole text of an edit field or an editable list's field.
void SelectWholeText(HWND field) {
  // Edit fields and combo boxes need different selection messages, so the window class decides; a
  // control of another class, such as a list view, is left as it is.
  char name[16] = "";
  GetClassNameA(field, name, sizeof name);
  if (lstrcmpiA(name, "Edit") == 0)
    SendMessageA(field, EM_SETSEL, 0, -1);
  else if (lstrcmpiA(name, "ComboBox") == 0)
    SendMessageA(field, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

}  // namespace

// The store receives this window while pages_ is not yet constructed, because members are built in
// declaration order. Nothing may call LoadProject or SaveProject until construction is over.
MainWindow::MainWindow(const std::string& commandLine, const ImageLists& images,
                       BuildCommand& build)
    : Dialog(IDD_MAIN_WINDOW, nullptr),
      commandLine_(commandLine),
      images_(images),
      build_(build),
      store_(this),
      icon_(LoadIconA(wingui::Application::Instance(), MAKEINTRESOURCEA(IDI_CARGOMAKER))) {}

MainWindow::~MainWindow() = default;

bool MainWindow::OnInitDialog() {
  wingui::Application::SetMainWindow(Handle());
  SetWindowTextA(Handle(), kTitle);
  SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  // The about entry and its separator go above the standard system menu entries; choosing it
  // arrives as WM_SYSCOMMAND in OnMessage, not in OnCommand.
  HMENU systemMenu = GetSystemMenu(Handle(), FALSE);
  InsertMenuA(systemMenu, 0, MF_BYPOSITION | MF_STRING, IDM_ABOUT, kAboutCommand);
  InsertMenuA(systemMenu, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);

  wingui::TabControl tabs;
  tabs.Attach(Item(IDC_PAGE_TABS));
  tabs.SetImageList(images_.tabs);
  for (const PageEntry& entry : kPageTable) tabs.InsertItem(entry.tabText, entry.page);
  // The pages must exist before the store is opened: LoadProject reaches only pages that are
  // already in pages_.
  CreatePages();
  ShowWindow(PageHandle(0), SW_SHOW);

  store_.OpenProjectStore(ProjectStore::PathBesideProgram(ProgramPath()));
  FillProjectList();
  PlaceOnScreen();
  SetFocus(Item(IDC_PROJECT_LIST));
  currentTab_ = 0;
  MarkChanges();
  // Posted rather than sent, so the folder project is made after this function has returned. The
  // pointer stays good because commandLine_ is a member and lives as long as the window.
  if (!IsBlank(commandLine_.c_str()))
    PostMessageA(Handle(), WM_USER, kCommandLineCode, reinterpret_cast<LPARAM>(&commandLine_));
  // False tells the dialog manager to leave the focus on the project list, where it was just set.
  return false;
}

void MainWindow::CreatePages() {
  HWND tabs = Item(IDC_PAGE_TABS);
  RECT first;
  // The rectangle is in the tab control's own coordinates, so the first tab's lower left corner is
  // mapped to the dialog's before pages are placed there.
  SendMessageA(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  POINT corner = {first.left, first.bottom};
  MapWindowPoints(tabs, Handle(), &corner, 1);
  HWND after = tabs;
  for (const PageEntry& entry : kPageTable) {
    std::unique_ptr<SettingsPage> page = entry.make(entry, *this);
    if (!page->Create(Handle())) {
      // A page whose window could not be created still takes its slot; otherwise every later page
      // would answer to the wrong tab number.
      pages_.push_back(std::move(page));
      continue;
    }
    // Each page follows the tab control (and the page before it) in the
    // keyboard order, before the build button.
    SetWindowPos(page->Handle(), after, corner.x + 1, corner.y + 3, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    after = page->Handle();
    pages_.push_back(std::move(page));
  }
}

// Gives null for a number outside pages_, so callers can pass any number and test the result.
HWND MainWindow::PageHandle(int page) const {
  return page >= 0 && page < int(pages_.size()) ? pages_[size_t(page)]->Handle() : nullptr;
}

HWND MainWindow::FieldHandle(int page, int control) const {
  HWND window = PageHandle(page);
  return window ? GetDlgItem(window, control) : nullptr;
}

void MainWindow::ShowTab(int page) {
  // Without a window for the new page, the current one stays visible and currentTab_ keeps its
  // number.
  if (page == currentTab_ || !PageHandle(page)) return;
  ShowWindow(PageHandle(page), SW_SHOW);
  // currentTab_ must still hold the old number here, so it is updated last.
  ShowWindow(PageHandle(currentTab_), SW_HIDE);
  currentTab_ = page;
}

void MainWindow::SelectFirstTab() {
  // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the page has to be
  // switched by the explicit ShowTab call.
  SendDlgItemMessageA(Handle(), IDC_PAGE_TABS, TCM_SETCURSEL, 0, 0);
  ShowTab(0);
}

void MainWindow::LoadProject(const char* storePath, const char* projectId) {
  // The section lives on this stack frame. That works because SendMessageA returns only after the
  // page has handled the message; a posted message would find a dead pointer.
  ProjectSection section = {storePath, projectId};
  for (auto& page : pages_)
    if (page->Handle())
      SendMessageA(page->Handle(), WM_USER, kLoadPageCode, reinterpret_cast<LPARAM>(&section));
}

void MainWindow::SaveProject(const char* storePath, const char* projectId) {
  ProjectSection section = {storePath, projectId};
  // Pages without a window are skipped, so nothing of theirs is saved.
  for (auto& page : pages_)
    if (page->Handle())
      SendMessageA(page->Handle(), WM_USER, kSavePageCode, reinterpret_cast<LPARAM>(&section));
}

void MainWindow::FillProjectList() {
  wingui::ComboBox list;
  list.Attach(Item(IDC_PROJECT_LIST));
  list.ResetContent();
  for (const std::string& name : store_.List().Names()) list.AddString(name);
  // Selection() is used as a position among the names just added, so the combo box must keep them
  // in the store's order.
  list.SetCurSel(store_.List().Selection());
}

// Callers run this after filling the fields, since giving an edit control new text clears its
// modify flag.
void MainWindow::MarkChanges() {
  installFolderEdited_ = true;
  SetFieldModified(CG_PAGE_GENERAL, CG_FIELD_OUTPUT_FOLDER, true);
  SetFieldModified(CG_PAGE_GENERAL, CG_FIELD_FILE_NAME, true);
}

std::string MainWindow::ReadPageField(int page, int control) const {
  if (page < 0 || page >= int(pages_.size())) return std::string();
  return pages_[size_t(page)]->ReadField(control);
}

void MainWindow::WritePageField(int page, int control, const std::string& text) {
  if (page >= 0 && page < int(pages_.size())) pages_[size_t(page)]->WriteField(control, text);
}

bool MainWindow::FieldModified(int page, int control) const {
  HWND field = FieldHandle(page, control);
  // A field that does not exist counts as unmodified.
  return field && SendMessageA(field, EM_GETMODIFY, 0, 0) != 0;
}

void MainWindow::SetFieldModified(int page, int control, bool on) {
  if (HWND field = FieldHandle(page, control))
    SendMessageA(field, EM_SETMODIFY, on ? TRUE : FALSE, 0);
}

void MainWindow::ShowPageField(int page, int control) {
  if (!PageHandle(page)) return;
  // The tab selection and the visible page are set separately, as in SelectFirstTab; setting just
  // one would leave them out of step.
  SendDlgItemMessageA(Handle(), IDC_PAGE_TABS, TCM_SETCURSEL, page, 0);
  ShowTab(page);
  HWND field = FieldHandle(page, control);
  if (!field) return;
  // WM_NEXTDLGCTL also keeps the dialog's default button right, which a bare SetFocus does not;
  // TRUE says that wParam is a window handle.
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  SelectWholeText(field);
}

void MainWindow::ShowListEntry(int page, int list, int entry) {
  ShowPageField(page, list);
  HWND view = FieldHandle(page, list);
  if (!view) return;
  wingui::ListView items;
  items.Attach(view);
  // Index -1 addresses every item, so the old selection is cleared before the new one is set.
  items.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // entry counts from 1 and the list view from 0: entry 3 selects item 2.
  items.SetItemState(entry - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  items.EnsureVisible(entry - 1);
  // Acts as if the edit button had been clicked. The click is posted, so the page handles it only
  // after this function has returned to its caller.
  for (const ListEditButton& edit : kListEditButtons) {
    HWND button = FieldHandle(page, edit.button);
    if (edit.list == list && button)
      PostMessageA(PageHandle(page), WM_COMMAND, MAKEWPARAM(edit.button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
  }
}

void MainWindow::CentreOnMainWindow(HWND dialog) const {
  RECT rect;
  GetWindowRect(dialog, &rect);
  // Uses the remembered rectangle instead of asking the window, so a dialog is still centred on
  // the normal position while the main window is minimised.
  ScreenPoint at = CentredOn(rectangle_, rect.right - rect.left, rect.bottom - rect.top,
                             screenWidth_, screenHeight_);
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::PlaceOnScreen() {
  // The screen size must be known before any placement; CentreOnMainWindow and KeepOnScreen reuse
  // these values later.
  screenWidth_ = GetSystemMetrics(SM_CXSCREEN);
  screenHeight_ = GetSystemMetrics(SM_CYSCREEN);
  long x = 0, y = 0;
  store_.ReadWindowPosition(&x, &y);
  RECT rect;
  GetWindowRect(Handle(), &rect);
  ScreenPoint at = MainWindowPlace(x, y, rect.right - rect.left, rect.bottom - rect.top,
                                   screenWidth_, screenHeight_);
  SetWindowPos(Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Needed even though WM_MOVE also does it: if the window already stands at the chosen place, no
  // WM_MOVE arrives and rectangle_ would stay unset.
  RememberRectangle();
}

void MainWindow::RememberRectangle() {
  RECT rect;
  GetWindowRect(Handle(), &rect);
  rectangle_ = ScreenRect{rect.left, rect.top, rect.right, rect.bottom};
}

void MainWindow::KeepOnScreen() {
  // The ui:: prefix is required, because inside the class the plain name means this member
  // function. The move itself updates rectangle_ through WM_MOVE.
  ScreenPoint at =
      ui::KeepOnScreen(ScreenPoint{rectangle_.left, rectangle_.top}, rectangle_.Width(),
                       rectangle_.Height(), screenWidth_, screenHeight_);
  SetWindowPos(Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::SavePoint() { store_.SavePoint(rectangle_.left, rectangle_.top); }

bool MainWindow::OnCommand(int id, int code, HWND control) {
  // Renaming, deleting and building need an active project; making a new one does not.
  bool active = !store_.ActiveId().empty();
  switch (id) {
    case IDC_PROJECT_LIST:
      if (code == CBN_SELENDOK) OnProjectChosen();
      return true;
    case IDC_NEW_PROJECT:
      if (code == BN_CLICKED) NewProject();
      return true;
    case IDC_RENAME_PROJECT:
      if (code == BN_CLICKED && active) RenameProject();
      return true;
    case IDC_DELETE_PROJECT:
      if (code == BN_CLICKED && active) DeleteProject();
      return true;
    case IDC_BUILD:
      if (code == BN_CLICKED && active && !building_) {
        // Messages handled while Run is still working see this flag: another build click is
        // ignored and OnClose refuses.
        building_ = true;
        build_.Run(*this);
        building_ = false;
      }
      return true;
    default:
      return Dialog::OnCommand(id, code, control);
  }
}

bool MainWindow::OnNotify(int id, NMHDR* header, LRESULT* result) {
  if (id != IDC_PAGE_TABS || header->code != TCN_SELCHANGE) return false;
  // The control has already changed its selection when this notification comes, so the current
  // selection is the new page.
  ShowTab(int(SendDlgItemMessageA(Handle(), IDC_PAGE_TABS, TCM_GETCURSEL, 0, 0)));
  *result = 0;
  return true;
}

void MainWindow::OnProjectChosen() {
  wingui::ComboBox list;
  list.Attach(Item(IDC_PROJECT_LIST));
  int index = list.GetCurSel();
  std::string chosen = index >= 0 ? list.GetLBText(index) : std::string();
  // Choosing nothing, or the active project again, must not switch: the list is just reset to the
  // store's selection. Case does not count, so "Demo" and "DEMO" are the same project.
  if (index < 0 || CompareNoCase(chosen.c_str(), store_.ActiveName().c_str()) == 0) {
    FillProjectList();
    return;
  }
  // The store switches first, because the list and its selection are then read back from it.
  store_.SwitchProject(chosen);
  FillProjectList();
  SelectFirstTab();
  MarkChanges();
}

void MainWindow::NewProject() {
  NewProjectDialog dialog(*this, store_);
  if (dialog.DoModal() != IDOK) return;
  FillProjectList();
  ShowPageField(CG_PAGE_GENERAL, IDC_TITLE);
  MarkChanges();
}

void MainWindow::RenameProject() {
  RenameProjectDialog dialog(*this, store_);
  // A rename changes only the list; the page fields and their change flags stay.
  if (dialog.DoModal() == IDOK) FillProjectList();
}

void MainWindow::DeleteProject() {
  char question[1024];
  // A very long name is cut to fit the buffer, which always ends in a zero byte.
  snprintf(question, sizeof question, kDeleteProjectQuestionFormat, store_.ActiveName().c_str());
  // The second button is the default, so pressing Enter at once answers No.
  if (wingui::MessageBoxText(Handle(), question, kDeleteProjectCaption,
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  store_.DeleteActiveProject();
  FillProjectList();
  SelectFirstTab();
  MarkChanges();
}

void MainWindow::MakeFolderProject(const std::string& text) {
  // Cuts the text to what a buffer of kTextSize holds with its zero byte, the size also used for a
  // second start's text.
  std::string path = text.substr(0, kTextSize - 1);
  if (!store_.CreateTemporaryProject()) {
    // The list is refilled on failure too, so it shows what the store holds now, before the
    // warning is up.
    FillProjectList();
    wingui::MessageBoxText(Handle(), kTemporaryProjectFailedText, kTemporaryProjectCaption,
                           MB_OK | MB_ICONWARNING);
    return;
  }
  FillProjectList();
  // Every field is derived from the folder path in one step, then written; MarkChanges comes last
  // so that the writes cannot clear its flags.
  FolderProjectFields fields = FieldsForFolder(path, IsFixedDrive);
  WritePageField(CG_PAGE_GENERAL, CG_FIELD_TITLE, fields.title);
  WritePageField(CG_PAGE_GENERAL, CG_FIELD_SOURCE_FOLDER, fields.sourceFolder);
  WritePageField(CG_PAGE_GENERAL, CG_FIELD_INSTALL_FOLDER, fields.installFolder);
  WritePageField(CG_PAGE_GENERAL, CG_FIELD_OUTPUT_FOLDER, fields.outputFolder);
  WritePageField(CG_PAGE_GENERAL, CG_FIELD_FILE_NAME, fields.fileName);
  ShowPageField(CG_PAGE_GENERAL, CG_FIELD_TITLE);
  MarkChanges();
}

void MainWindow::OnClose() {
  // The build reads its fields from these pages, so they must outlive it.
  if (building_) return;
  SavePoint();
  // The pages are destroyed before EndDialog, while their parent window still exists.
  for (auto& page : pages_) page.reset();
  pages_.clear();
  EndDialog(0);
}

bool MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  switch (message) {
    case WM_MOVE:
      // A minimised window is parked far off the screen, near -32000; remembering that would spoil
      // both the save point and the centring of dialogs.
      if (!IsIconic(Handle())) RememberRectangle();
      return false;
    case WM_DISPLAYCHANGE:
      // lParam packs the new size, width in the low word: 1024 by 768 gives 1024 here and 768
      // below. Both must be stored before KeepOnScreen uses them.
      screenWidth_ = LOWORD(lParam);
      screenHeight_ = HIWORD(lParam);
      KeepOnScreen();
      return false;
    case WM_SYSCOMMAND:
      // Other system commands, such as moving or closing, go on to their default handling.
      if (wParam != IDM_ABOUT) return false;
      ShowAboutBox(*this);
      *result = 0;
      return true;
    case WM_USER:
      if (wParam == kCommandLineCode) {
        MakeFolderProject(*reinterpret_cast<const std::string*>(lParam));
      } else if (wParam == kSecondStartCode) {
        char text[kTextSize] = "";
        ATOM atom = ATOM(lParam);
        // The name is copied out before the atom is released. This side releases it, so the sender
        // must leave the atom alive after its message is on the way.
        GlobalGetAtomNameA(atom, text, sizeof text);
        GlobalDeleteAtom(atom);
        MakeFolderProject(text);
      } else {
        return false;
      }
      *result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace ui
}  // namespace cg
