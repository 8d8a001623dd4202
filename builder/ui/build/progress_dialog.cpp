#include "builder/ui/build/progress_dialog.h"

#include "builder/engine/build_texts.h"
#include "builder/engine/validation.h"
#include "builder/ui/build/completion_dialog.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/shorten_path.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

constexpr char kProgressBarClass[] = "CGPB";
// The worker could not be started, or the dialog could not open.
std::string WorkerFailed() { return std::string(kTextBuildFailed) + kTextBuildStops; }

// A message or question of the worker, answered on the window's thread.
struct BuildQuestion {
  MessageKind kind;
  const std::string* text;
  const std::string* caption;
  bool answer;
};

}  // namespace

ProgressDialog::ProgressDialog(BuildWindow& window, WindowBuildHost& host, ProjectSource& project,
                               BuildState& state, const BuildImages& images)
    : Dialog(IDD_PROGRESS, window.Pages().OwnerWindow()),
      window_(window),
      host_(host),
      project_(project),
      state_(state),
      images_(images),
      running_(CreateEventA(nullptr, TRUE, TRUE, nullptr)) {}

ProgressDialog::~ProgressDialog() {
  if (running_) CloseHandle(running_);
}

bool ProgressDialog::Run() {
  INT_PTR result = DoModal();
  // A dialog that could not open never started the worker.
  if (result < 0) {
    DeleteTemporaryFiles(&state_);
    wingui::MessageBoxText(window_.Pages().OwnerWindow(), WorkerFailed(), kBuildCaption,
                           MB_OK | MB_ICONERROR);
  }
  if (stopPage_ >= 0) window_.Pages().ShowPageField(stopPage_, stopControl_);
  return result == 1;
}

bool ProgressDialog::OnInitDialog() {
  HWND place = GetDlgItem(Handle(), IDC_PROGRESS_BAR_PLACE);
  RECT rect;
  GetWindowRect(place, &rect);
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
  // Without its bar the dialog still works; progress then shows nowhere.
  bar_ = CreateProgressBar(Handle(), rect);
  window_.Pages().CentreOnMainWindow(Handle());

  host_.AttachProgress(this);
  thread_ = CreateThread(nullptr, 0, Worker, this, 0, nullptr);
  if (!thread_) {
    host_.AttachProgress(nullptr);
    DeleteTemporaryFiles(&state_);
    wingui::MessageBoxText(Handle(), WorkerFailed(), kBuildCaption, MB_OK | MB_ICONERROR);
    finished_ = true;
    EndDialog(0);
  }
  return true;
}

DWORD WINAPI ProgressDialog::Worker(void* context) {
  ProgressDialog* dialog = static_cast<ProgressDialog*>(context);
  BuildOutcome outcome =
      WritePackage(dialog->host_, dialog->project_, &dialog->state_, dialog->images_);
  // The last word of the worker: the dialog takes over from here.
  PostMessageA(dialog->Handle(), WM_USER, kBuildFinishedCode, LPARAM(outcome));
  return 0;
}

void ProgressDialog::Hold() { WaitForSingleObject(running_, INFINITE); }

void ProgressDialog::Notify(unsigned code, LPARAM lParam) {
  Hold();
  SendMessageA(Handle(), WM_USER, code, lParam);
}

bool ProgressDialog::Ask(MessageKind kind, const std::string& text, const std::string& caption) {
  BuildQuestion question = {kind, &text, &caption, false};
  Notify(kBuildMessageCode, reinterpret_cast<LPARAM>(&question));
  return question.answer;
}

void ProgressDialog::Status(const std::string& text) {
  Notify(kStatusCode, reinterpret_cast<LPARAM>(text.c_str()));
}

void ProgressDialog::Item(const std::string& text) {
  Notify(kCurrentItemCode, reinterpret_cast<LPARAM>(text.c_str()));
}

void ProgressDialog::Total(uint32_t total) { Notify(kScanFinishedCode, LPARAM(total)); }

void ProgressDialog::Done(uint32_t bytes) { Notify(kProgressCode, LPARAM(bytes)); }

bool ProgressDialog::Cancelled() {
  Hold();
  return cancel_;
}

void ProgressDialog::StopAt(int page, int control) {
  Notify(kStopAtFieldCode, MAKELPARAM(page, control));
}

bool ProgressDialog::OnCommand(int id, int code, HWND control) {
  if ((id == IDC_PROGRESS_CANCEL && code == BN_CLICKED) || id == IDCANCEL) {
    AskToStop();
    return true;
  }
  return Dialog::OnCommand(id, code, control);
}

void ProgressDialog::AskToStop() {
  if (finished_ || cancel_) return;
  // The worker waits at its next step until the author has answered.
  ResetEvent(running_);
  bool stop = wingui::MessageBoxText(Handle(), kTextAskStop, kBuildCaption,
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  if (stop) cancel_ = true;
  SetEvent(running_);
}

bool ProgressDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  if (message != WM_USER) return false;
  switch (wParam) {
    case kStatusCode:
      SetDlgItemTextA(Handle(), IDC_PROGRESS_STATUS, reinterpret_cast<const char*>(lParam));
      break;
    case kCurrentItemCode:
      ShortenPath(GetDlgItem(Handle(), IDC_PROGRESS_ITEM), reinterpret_cast<const char*>(lParam));
      break;
    case kScanFinishedCode:
      total_ = uint32_t(lParam);
      done_ = 0;
      if (bar_) SetProgress(bar_, done_, total_);
      break;
    case kProgressCode:
      done_ += uint32_t(lParam);
      if (bar_) SetProgress(bar_, done_, total_);
      break;
    case kBuildMessageCode: {
      BuildQuestion* question = reinterpret_cast<BuildQuestion*>(lParam);
      question->answer = wingui::MessageBoxText(Handle(), *question->text, *question->caption,
                                                BuildBoxStyle(question->kind)) == IDYES;
      break;
    }
    case kStopAtFieldCode:
      stopPage_ = LOWORD(lParam);
      stopControl_ = HIWORD(lParam);
      break;
    case kBuildFinishedCode:
      Finish(BuildOutcome(lParam));
      break;
    default:
      return false;
  }
  *result = 0;
  return true;
}

void ProgressDialog::Finish(BuildOutcome outcome) {
  finished_ = true;
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
  host_.AttachProgress(nullptr);
  // A package whose report could not be written is in place all the same
  // (the warning has been shown) and can be tested.
  bool built = outcome == BuildOutcome::kBuilt || outcome == BuildOutcome::kReportFailed;
  // The author may have said to stop while the worker was finishing: what
  // it finished goes, as it would have a moment earlier.
  if (built && cancel_) {
    DeletePackageFiles(state_.outputPath);
    DeleteFileA((state_.outputPath + ".txt").c_str());
    built = false;
  }
  if (!built) {
    EndDialog(0);
    return;
  }
  CompletionDialog completion(Handle(), window_.Pages());
  EndDialog(completion.DoModal() == IDC_COMPLETION_TEST ? 1 : 0);
}

void ProgressDialog::OnDestroy() {
  if (bar_) DestroyWindow(bar_);
  bar_ = nullptr;
  UnregisterClassA(kProgressBarClass, GetModuleHandleA(nullptr));
}

}  // namespace ui
}  // namespace cg
