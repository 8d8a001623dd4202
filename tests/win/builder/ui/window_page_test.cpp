// The Window page on the rig, driven through its controls by number: its
// keys with the fonts and colours kept between projects, the swatches and
// the colour dialog, the font dialog, the wizard picture chooser with its
// preview, and the background preview, whose pixels are compared with the
// runtime's own background window given the same look.
#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "builder/ui/pages/background_preview.h"
#include "builder/ui/pages/window_page.h"
#include "builder/ui/resource_ids.h"
#include "runtime/background/background_look.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/start/main_window.h"
#include "settings/font_record.h"
#include "tests/support/win32/wizard_driver.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/test_bitmap.h"
#include "tests/support/win32/text_files.h"
#include "tests/win/builder/ui/page_checks.h"
#include "tests/win/builder/ui/page_rig.h"

namespace cg::test {
namespace {

const char kProject[] = "Project1";

std::string Value(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines)
    if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
  return "(absent)";
}

POINT CentreOf(HWND page, int control) {
  RECT rect;
  GetWindowRect(GetDlgItem(page, control), &rect);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rect), 2);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ClickPage(HWND page, POINT at) {
  PostMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageA(page, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// How many pixels of a window's area are wrong once it has painted what it
// should show: a paint asked for from this thread comes when the window's
// own thread gets to it, so the area is painted and read again until
// wrongOf counts none, for three seconds at most; the last count.
int SettledWrongPixels(HWND window, const RECT& area,
                       const std::function<int(const std::vector<uint32_t>&)>& wrongOf) {
  int wrong = -1;
  WaitFor(
      [&] {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        wrong = wrongOf(WindowPixels(window, area));
        return wrong == 0;
      },
      3000);
  return wrong;
}

class WindowPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_ = std::make_unique<PageRig>(
        [](ui::PageHost& host) { return std::make_unique<ui::WindowPage>(host); });
    ASSERT_TRUE(rig_->Ready());
    page_ = rig_->Page();
  }
  void TearDown() override { rig_.reset(); }

  std::string Store() const { return folder_.Child("CargoMkr.prj"); }
  void LoadProject(const std::string& lines) {
    ASSERT_TRUE(WriteTextFile(Store(), "[Project1]\r\n" + lines));
    rig_->Load(Store(), kProject);
  }
  // Saved into a section of its own, so the keys stand in the order written.
  std::vector<std::string> Saved() {
    WritePrivateProfileStringA("Project2", nullptr, nullptr, Store().c_str());
    rig_->Save(Store(), "Project2");
    return SectionLines(Store(), "Project2");
  }
  // The swatch shows colour (given a moment to paint it).
  ::testing::AssertionResult SwatchShows(int control, uint32_t colour) {
    POINT at = CentreOf(page_, control);
    RECT one = {at.x, at.y, at.x + 1, at.y + 1};
    uint32_t shown = 0;
    SettledWrongPixels(page_, one, [&](const std::vector<uint32_t>& pixels) {
      shown = pixels[0];
      return shown != colour ? 1 : 0;
    });
    if (shown == colour) return ::testing::AssertionSuccess();
    char text[64];
    snprintf(text, sizeof text, "swatch %d shows %06x, not %06x", control, shown, colour);
    return ::testing::AssertionFailure() << text;
  }
  ScratchFolder folder_{"창 페이지"};
  std::unique_ptr<PageRig> rig_;
  HWND page_ = nullptr;
};

TEST_F(WindowPageTest, DefaultsAndAFontWithoutFaceName) {
  rig_->Load(Store(), "");
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR1, 0xff8000u));
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR2, 0));
  EXPECT_FALSE(IsChecked(page_, IDC_WINDOW_BACKGROUND));
  EXPECT_TRUE(IsChecked(page_, IDC_WINDOW_SHADOW));
  for (int id : {IDC_WINDOW_HEADER_LABEL, IDC_WINDOW_HEADER, IDC_WINDOW_HEADER_FONT,
                 IDC_WINDOW_SHADOW, IDC_WINDOW_FOOTER_LABEL, IDC_WINDOW_FOOTER,
                 IDC_WINDOW_FOOTER_FONT, IDC_WINDOW_COLOUR_LABEL, IDC_WINDOW_PREVIEW})
    EXPECT_FALSE(ControlEnabled(page_, id)) << id;
  EXPECT_TRUE(ControlEnabled(page_, IDC_WINDOW_BITMAP_BROWSE));

  // Thirteen commas: no face name, and the fields it has replace the page's.
  LoadProject(
      "WizardStamp=(주)카고\r\nBackground=1\r\nHeader=머리글\r\n"
      "HeaderFont=ff00,ffffffe0,0,0,0,190,0,1,0,81,3,2,1,12\r\nShadow=0\r\n");
  EXPECT_TRUE(ControlEnabled(page_, IDC_WINDOW_PREVIEW));
  EXPECT_FALSE(IsChecked(page_, IDC_WINDOW_SHADOW));
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR1, 0xff8000u)) << "a project without colour keys";
  std::vector<std::string> saved = Saved();
  EXPECT_EQ(saved,
            (std::vector<std::string>{
                "WizardBitmapPath=", "WizardStamp=(주)카고", "Background=1", "Header=머리글",
                "HeaderFont=00ff00,ffffffe0,0,0,0,190,0,1,0,81,3,2,1,12,", "Shadow=0",
                "Footer=", "FooterFont=ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif",
                "BackgroundColor1=ff8000", "BackgroundColor2=000000"}));
}

TEST_F(WindowPageTest, SwatchesAnswerClicksOnlyWhileTheBackgroundIsOn) {
  LoadProject("Background=0\r\nBackgroundColor1=102030\r\nBackgroundColor2=0000ff\r\n");
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR1, 0x102030u));
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR2, 0x0000ffu)) << "the swatches show while switched off";
  ClickPage(page_, CentreOf(page_, IDC_WINDOW_COLOUR2));
  Sleep(400);
  EXPECT_EQ(FindPage(GetCurrentProcessId()), nullptr) << "no colour dialog";

  ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_BACKGROUND));
  ASSERT_TRUE(WaitFor([&] { return ControlEnabled(page_, IDC_WINDOW_PREVIEW); }));
  // Cancelled: the colour stays.
  ClickPage(page_, CentreOf(page_, IDC_WINDOW_COLOUR2));
  HWND dialog = WaitForOwnDialog();
  ASSERT_NE(dialog, nullptr);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR2, 0x0000ffu));

  // A colour typed into the dialog's red, green and blue fields.
  ClickPage(page_, CentreOf(page_, IDC_WINDOW_COLOUR2));
  dialog = WaitForOwnDialog();
  ASSERT_NE(dialog, nullptr);
  const int kRed = 706, kGreen = 707, kBlue = 708;
  ASSERT_TRUE(TypeText(dialog, kRed, "10"));
  ASSERT_TRUE(TypeText(dialog, kGreen, "20"));
  ASSERT_TRUE(TypeText(dialog, kBlue, "30"));
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR2, 0x1e140au));
  EXPECT_TRUE(SwatchShows(IDC_WINDOW_COLOUR1, 0x102030u));
  std::vector<std::string> saved = Saved();
  EXPECT_EQ(Value(saved, "BackgroundColor1"), "102030");
  EXPECT_EQ(Value(saved, "BackgroundColor2"), "1e140a");
}

int CALLBACK TakeFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM param) {
  auto* face = reinterpret_cast<std::string*>(param);
  if (font->lfFaceName[0] == '@') return 1;
  *face = font->lfFaceName;
  return 0;
}

// A face of a screen font the prefix has (the prefix has none of the
// default records' faces).
std::string InstalledFace() {
  std::string face;
  LOGFONTA all = {};
  all.lfCharSet = DEFAULT_CHARSET;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &all, TakeFace, reinterpret_cast<LPARAM>(&face), 0);
  ReleaseDC(nullptr, screen);
  return face;
}

TEST_F(WindowPageTest, FontDialogStartsFromTheFontAndKeepsItWhenCancelled) {
  const std::string face = InstalledFace();
  ASSERT_FALSE(face.empty());
  const std::string font = "ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22," + face;
  LoadProject("Background=1\r\nFooterFont=" + font + "\r\n");
  ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_FOOTER_FONT));
  HWND dialog = WaitForOwnDialog();
  ASSERT_NE(dialog, nullptr);
  const int kFaceList = 0x470;  // cmb1
  ASSERT_TRUE(WaitFor([&] { return !ControlText(dialog, kFaceList).empty(); }));
  EXPECT_EQ(ControlText(dialog, kFaceList), face);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  EXPECT_EQ(Value(Saved(), "FooterFont"), font);

  ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_FOOTER_FONT));
  dialog = WaitForOwnDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitFor([&] { return !ControlText(dialog, kFaceList).empty(); }));
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  FontRecord saved = {};
  ParseFontRecord(Value(Saved(), "FooterFont").c_str(), &saved);
  EXPECT_EQ(saved.faceName, face);
  EXPECT_EQ(saved.colour, 0xffffffu);
  EXPECT_EQ(saved.weight, 400);
}

// The chooser's own controls: the template's dialog inside the open dialog.
HWND TemplateDialog(HWND chooser) {
  HWND child = nullptr;
  while ((child = FindWindowExA(chooser, child, "#32770", nullptr)) != nullptr)
    if (GetDlgItem(child, IDC_BITMAP_PICTURE)) return child;
  return nullptr;
}

RECT PictureArea(HWND hookDialog) {
  RECT area;
  GetWindowRect(GetDlgItem(hookDialog, IDC_BITMAP_PICTURE), &area);
  MapWindowPoints(nullptr, hookDialog, reinterpret_cast<POINT*>(&area), 2);
  InflateRect(&area, -1, -1);
  return area;
}

struct FoundList {
  HWND list = nullptr;
};

BOOL CALLBACK FindList(HWND window, LPARAM param) {
  char name[32] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "SysListView32") != 0) return TRUE;
  reinterpret_cast<FoundList*>(param)->list = window;
  return FALSE;
}

// Selects the file list's entry whose name begins with name, as a click does.
bool SelectFile(HWND chooser, const std::string& name) {
  FoundList found;
  EnumChildWindows(chooser, FindList, reinterpret_cast<LPARAM>(&found));
  if (!found.list) return false;
  LVFINDINFOA find = {};
  find.flags = LVFI_PARTIAL | LVFI_STRING;
  find.psz = name.c_str();
  int item = int(SendMessageA(found.list, LVM_FINDITEMA, WPARAM(-1), LPARAM(&find)));
  if (item < 0) return false;
  // The list holds one selection: choosing an entry drops the other.
  LVITEMA state = {};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(found.list, LVM_SETITEMSTATE, item, LPARAM(&state));
  return true;
}

TEST_F(WindowPageTest, PictureChooserPreviewsTheBitmapAsTheWizardDrawsIt) {
  std::string deep = folder_.Path() + "\\위자드 그림 모음\\설치 화면용 비트맵";
  CreateDirectoryA((folder_.Path() + "\\위자드 그림 모음").c_str(), nullptr);
  CreateDirectoryA(deep.c_str(), nullptr);
  std::string large = deep + "\\wizard_large.bmp";
  ASSERT_TRUE(WriteTextFile(large, MakeTestBitmap(200, 400)));
  ASSERT_TRUE(WriteTextFile(deep + "\\wizard_small.bmp", MakeTestBitmap(16, 16)));
  ASSERT_TRUE(WriteTextFile(deep + "\\notes.txt", "not a picture"));
  LoadProject("WizardBitmapPath= " + large + "\r\n");

  ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_BITMAP_BROWSE));
  HWND chooser = rig_->WaitForDialog("위자드 창 비트맵 찾아보기");
  ASSERT_NE(chooser, nullptr) << DescribeWindows(GetCurrentProcessId());
  HWND hook = TemplateDialog(chooser);
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(ControlText(hook, IDC_BITMAP_ADVICE),
            "※ 가능하면 128X256, 8BPP(256색) 비트맵을 사용하세요.");
  // The field's picture at once; its long path cut from the left.
  std::string info = ControlText(hook, IDC_BITMAP_INFO);
  EXPECT_EQ(info.substr(0, 4), "...\\") << info;
  const std::string size = "wizard_large.bmp (200X400, 8BPP)";
  ASSERT_GE(info.size(), size.size());
  EXPECT_EQ(info.substr(info.size() - size.size()), size) << info;

  // Larger than the area: its middle part, cut equally on both sides.
  RECT area = PictureArea(hook);
  int width = area.right - area.left, height = area.bottom - area.top;
  ASSERT_LT(width, 200);
  ASSERT_LT(height, 400);
  int skipX = (200 - width) / 2, skipY = (400 - height) / 2;
  int wrong = SettledWrongPixels(hook, area, [&](const std::vector<uint32_t>& shown) {
    int count = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        count += shown[size_t(y) * width + x] != TestBitmapColour(skipX + x, skipY + y);
    return count;
  });
  EXPECT_EQ(wrong, 0) << "of " << width * height << " pixels";

  // A small picture: centred at its own size, nothing beside it.
  ASSERT_TRUE(SelectFile(chooser, "wizard_small"));
  ASSERT_TRUE(WaitFor([&] {
    return ControlText(hook, IDC_BITMAP_INFO).find("(16X16, 8BPP)") != std::string::npos;
  }));
  int left = (width - 16) / 2, top = (height - 16) / 2;
  uint32_t around = 0;
  wrong = SettledWrongPixels(hook, area, [&](const std::vector<uint32_t>& shown) {
    int count = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        count += shown[size_t(top + y) * width + left + x] != TestBitmapColour(x, y);
    around = shown[0];
    count += shown[size_t(top) * width + left - 1] != around;
    count += shown[size_t(top - 1) * width + left] != around;
    count += shown[size_t(top + 16) * width + left + 15] != around;
    return count;
  });
  EXPECT_EQ(wrong, 0);

  // All files, as a pattern typed for the name, then a text file: an empty
  // area and an empty line.
  SendMessageA(chooser, CDM_SETCONTROLTEXT, 0x47c, LPARAM("*.*"));  // cmb13
  SendMessageA(chooser, CDM_SETCONTROLTEXT, 0x480, LPARAM("*.*"));  // edt1
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitFor([&] { return SelectFile(chooser, "notes"); }));
  ASSERT_TRUE(WaitFor([&] { return ControlText(hook, IDC_BITMAP_INFO).empty(); }));
  wrong = SettledWrongPixels(hook, area, [&](const std::vector<uint32_t>& shown) {
    int count = 0;
    for (uint32_t pixel : shown) count += pixel != around;
    return count;
  });
  EXPECT_EQ(wrong, 0) << "the area is empty";

  // Choosing the small picture puts its path into the field.
  ASSERT_TRUE(SelectFile(chooser, "wizard_small"));
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(rig_->WaitForClosed(chooser));
  EXPECT_TRUE(WaitFor(
      [&] { return ControlText(page_, IDC_WINDOW_BITMAP) == deep + "\\wizard_small.bmp"; }));
}

TEST_F(WindowPageTest, PictureChooserShowsNothingForWhatIsNoWholeBitmap) {
  std::string notBm = folder_.Child("plain text.bmp");
  std::string cut = folder_.Child("cut short.bmp");
  ASSERT_TRUE(WriteTextFile(notBm, "not a bitmap at all, though named like one"));
  std::string whole = MakeTestBitmap(16, 16);
  ASSERT_TRUE(WriteTextFile(cut, whole.substr(0, whole.size() / 2)));
  struct Case {
    std::string path;
    const char* box;  // null: none
  } cases[] = {{notBm, nullptr}, {cut, "화일을 읽는 중 오류가 발생했습니다."}};
  for (const Case& c : cases) {
    LoadProject("WizardBitmapPath=" + c.path + "\r\n");
    ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_BITMAP_BROWSE));
    if (c.box) {
      SeenBox box;
      ASSERT_TRUE(rig_->WaitForBox(&box)) << c.path;
      EXPECT_EQ(box.text, c.box);
      EXPECT_EQ(box.caption, "위자드 창 비트맵 찾아보기");
      ASSERT_TRUE(AnswerBox(box.window, IDOK));
      ASSERT_TRUE(WaitForBoxClosed(box.window));
    }
    // The chooser shares its caption with its boxes.
    HWND chooser = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      chooser = rig_->WaitForDialog("위자드 창 비트맵 찾아보기");
      return chooser && TemplateDialog(chooser);
    })) << c.path
        << DescribeWindows(GetCurrentProcessId());
    HWND hook = TemplateDialog(chooser);
    SeenBox box;
    EXPECT_FALSE(rig_->WaitForBox(&box, 200)) << c.path << ": " << box.text;
    EXPECT_EQ(ControlText(hook, IDC_BITMAP_INFO), "") << c.path;
    RECT area = PictureArea(hook);
    int wrong = SettledWrongPixels(hook, area, [](const std::vector<uint32_t>& shown) {
      int count = 0;
      for (uint32_t pixel : shown) count += pixel != shown[0];
      return count;
    });
    EXPECT_EQ(wrong, 0) << c.path << ": an empty area";
    PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(rig_->WaitForClosed(chooser));
  }
}

// The look both windows are given: a gradient, a shadowed header and a
// footer in their default fonts.
const char* const kLook[][2] = {{"Header", "오피스 도구 2.1"},
                                {"Shadow", "1"},
                                {"Footer", "Copyright (주)카고메이커"},
                                {"BackgroundColor1", "c04020"},
                                {"BackgroundColor2", "102000"}};

// The runtime's background window (class CGBG) of this process, made from
// an install information file with the look, painted and held above the
// rig; its first page never opens.
class RuntimeBackground {
 public:
  explicit RuntimeBackground(const ScratchFolder& folder) {
    std::string info = folder.Child("setup.inf");
    for (const auto& key : kLook)
      WritePrivateProfileStringA("Background", key[0], key[1], info.c_str());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, info.c_str());
    lstrcpyA(Session().files.installInfo, info.c_str());
    SetWindowTitle("오피스 도구 2.1 설치");
    window_ = CreateMainWindow(1);
    if (!window_) return;
    KillTimer(window_, 100);
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  ~RuntimeBackground() {
    if (window_) DestroyWindow(window_);
    // Its end asks the thread's loop to end; this thread has none.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  HWND Window() const { return window_; }

 private:
  HWND window_ = nullptr;
};

RECT ClientOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

// The regions of a grid over two equal pictures whose pixels differ.
std::vector<std::string> DifferingRegions(const std::vector<uint32_t>& a,
                                          const std::vector<uint32_t>& b, int width, int height) {
  const int kGrid = 4;
  std::vector<std::string> differing;
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      int count = 0;
      for (int y = row * height / kGrid; y < (row + 1) * height / kGrid; ++y)
        for (int x = column * width / kGrid; x < (column + 1) * width / kGrid; ++x)
          count += a[size_t(y) * width + x] != b[size_t(y) * width + x];
      if (count)
        differing.push_back("region " + std::to_string(row) + "," + std::to_string(column) + ": " +
                            std::to_string(count) + " pixels");
    }
  }
  return differing;
}

TEST_F(WindowPageTest, PreviewShowsThePixelsOfTheRuntimesBackgroundWindow) {
  std::vector<uint32_t> runtime;
  RECT runtimeClient = {};
  {
    RuntimeBackground background(folder_);
    ASSERT_NE(background.Window(), nullptr);
    runtimeClient = ClientOf(background.Window());
    runtime = WindowPixels(background.Window(), runtimeClient);
  }

  std::string lines = "Background=1\r\n";
  for (const auto& key : kLook) lines += std::string(key[0]) + "=" + key[1] + "\r\n";
  LoadProject(lines);
  rig_->SetGeneralField(IDC_TITLE, " \\오피스 도구 2.1\\ ");
  rig_->SetGeneralField(IDC_LANGUAGE, "한글");
  ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_PREVIEW));
  HWND preview = nullptr;
  ASSERT_TRUE(
      WaitFor([&] { return (preview = FindWindowA(ui::kPreviewClass, nullptr)) != nullptr; }));
  EXPECT_EQ(WindowCaption(preview), "오피스 도구 2.1 설치");
  EXPECT_TRUE(GetWindowLongA(preview, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT window;
  GetWindowRect(preview, &window);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(window.bottom, GetSystemMetrics(SM_CYSCREEN));

  RECT client = ClientOf(preview);
  ASSERT_EQ(client.right, runtimeClient.right);
  ASSERT_EQ(client.bottom, runtimeClient.bottom);
  std::vector<uint32_t> shown;
  auto differing = [&](const std::vector<uint32_t>& expected) {
    return [&](const std::vector<uint32_t>& pixels) {
      shown = pixels;
      int count = 0;
      for (size_t i = 0; i < pixels.size(); ++i) count += pixels[i] != expected[i];
      return count;
    };
  };
  EXPECT_EQ(SettledWrongPixels(preview, client, differing(runtime)), 0)
      << ::testing::PrintToString(DifferingRegions(shown, runtime, client.right, client.bottom));
  // The picture has all its parts: the gradient's first colour, the header
  // and its black shadow at the top left.
  EXPECT_EQ(shown[5], 0xc04020u);
  int black = 0;
  for (int y = 16; y < 80; ++y)
    for (int x = 20; x < 300; ++x) black += shown[size_t(y) * client.right + x] == 0;
  EXPECT_GT(black, 20);

  // A header typed but not saved shows at the next paint: the runtime's
  // painting of the look with that header.
  ASSERT_TRUE(TypeText(page_, IDC_WINDOW_HEADER, "새 머리글"));
  BackgroundLook look;
  ReadBackgroundLook(folder_.Child("setup.inf").c_str(), &look);
  lstrcpyA(look.header, "새 머리글");
  std::vector<uint32_t> expected = PaintedPixels(client.right, client.bottom, [&](HDC dc) {
    PaintBackgroundLook(dc, client.right, client.bottom, look);
  });
  EXPECT_EQ(SettledWrongPixels(preview, client, differing(expected)), 0)
      << ::testing::PrintToString(DifferingRegions(shown, expected, client.right, client.bottom));
  EXPECT_FALSE(DifferingRegions(shown, runtime, client.right, client.bottom).empty());

  // Escape closes it; nothing was saved.
  PostMessageA(preview, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(preview); }));
  EXPECT_EQ(SectionLines(Store(), kProject).front(), "Background=1");
  EXPECT_EQ(Value(SectionLines(Store(), kProject), "Header"), "오피스 도구 2.1");
}

TEST_F(WindowPageTest, PreviewCaptionFollowsTheLanguage) {
  LoadProject("Background=1\r\n");
  std::string longTitle;
  for (int i = 0; i < 200; ++i) longTitle += "가";
  struct Case {
    const char* language;
    std::string title, caption;
  } cases[] = {
      {"영어", "Word Pro", "Installation of Word Pro"},
      {"한글", "Word Pro", "Word Pro 설치"},
      // At most 259 bytes, cut between characters: 16 + 242.
      {"영어", longTitle, "Installation of " + longTitle.substr(0, 242)},
  };
  for (const Case& c : cases) {
    rig_->SetGeneralField(IDC_TITLE, c.title);
    rig_->SetGeneralField(IDC_LANGUAGE, c.language);
    ASSERT_TRUE(ClickButton(page_, IDC_WINDOW_PREVIEW));
    HWND preview = nullptr;
    ASSERT_TRUE(
        WaitFor([&] { return (preview = FindWindowA(ui::kPreviewClass, nullptr)) != nullptr; }));
    EXPECT_EQ(WindowCaption(preview), c.caption);
    PostMessageA(preview, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(preview); }));
  }
}

}  // namespace
}  // namespace cg::test
