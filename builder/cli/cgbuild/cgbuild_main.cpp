// cgbuild: builds a project of a project store, or a folder as the
// temporary project, with the same engine as the builder's window.
//
//   cgbuild [options] STORE [PROJECT]
//   cgbuild [options] --from-folder DIR [--store STORE]
//
// Exit status: 0 built; 1 refused by a check or an answer; 2 a failure
// while writing; 130 cancelled by Ctrl+C.
#include <string>
#include <vector>

#include "builder/engine/build_paths.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/folder_project.h"
#include "builder/engine/package_build.h"
#include "builder/engine/build_files.h"
#include "builder/cli/cgbuild/store_pages.h"
#include "builder/cli/cgbuild/terminal_host.h"
#include "builder/cli/cgbuild/terminal_io.h"
#include "platform/drive_type.h"
#include "platform/terminal_text.h"
#include "runtime/image/runtime_image.h"
#include "settings/project_keys.h"
#include "settings/store_messages.h"

namespace {

constexpr int kExitBuilt = 0;
constexpr int kExitRefused = 1;
constexpr int kExitFailed = 2;
constexpr int kExitCancelled = 130;

void Say(const std::string& systemText) {
  cg::WriteTerminal(true, cg::SystemToTerminal(systemText) + "\n");
}

int Usage(const std::string& problem) {
  if (!problem.empty()) Say("cgbuild: " + problem);
  cg::WriteTerminal(true,
                    "usage: cgbuild [--yes|--no] [--quiet|--progress] [--builder-dir DIR] STORE "
                    "[PROJECT]\n"
                    "       cgbuild [--yes|--no] [--quiet|--progress] [--builder-dir DIR] "
                    "--from-folder DIR [--store STORE]\n");
  return kExitRefused;
}

struct Options {
  cg::AnswerMode answers = cg::AnswerMode::kAsk;
  bool quiet = false;
  bool progress = false;
  std::string builderFolder;
  std::string fromFolder;
  std::string store;
  std::string project;
};

// Reads the arguments; an empty result means they were all understood.
std::string ParseOptions(const std::vector<cg::Argument>& args, Options* options) {
  std::vector<const cg::Argument*> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& text = args[i].text;
    auto pathAfter = [&](std::string* out) -> bool {
      if (i + 1 >= args.size() || args[i + 1].path.empty()) return false;
      *out = args[++i].path;
      return true;
    };
    if (!args[i].converted) return "an argument has no code page 949 form";
    if (text == "--yes") {
      options->answers = cg::AnswerMode::kYes;
    } else if (text == "--no") {
      options->answers = cg::AnswerMode::kNo;
    } else if (text == "--quiet") {
      options->quiet = true;
    } else if (text == "--progress") {
      options->progress = true;
    } else if (text == "--builder-dir") {
      if (!pathAfter(&options->builderFolder)) return "--builder-dir needs a folder";
    } else if (text == "--from-folder") {
      if (!pathAfter(&options->fromFolder)) return "--from-folder needs a folder";
    } else if (text == "--store") {
      if (!pathAfter(&options->store)) return "--store needs a store file";
    } else if (text.size() > 1 && text[0] == '-' && text[1] == '-') {
      return "unknown option " + text;
    } else {
      positional.push_back(&args[i]);
    }
  }
  if (!options->fromFolder.empty()) {
    if (!positional.empty()) return "--from-folder takes no store or project argument";
    return std::string();
  }
  if (positional.empty() || positional.size() > 2) return "a store file is needed";
  if (!options->store.empty()) return "--store goes with --from-folder";
  options->store = positional[0]->path;
  if (options->store.empty()) return "the store path cannot be used";
  if (positional.size() == 2)
    options->project = cg::build::TrimBlanksAndBackslashes(positional[1]->text);
  return std::string();
}

bool IsFixedDrive(const std::string& root) {
  return cg::DriveType(root.c_str()) == cg::kDriveFixed;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem = ParseOptions(cg::ProgramArguments(argc, argv), &options);
  if (!problem.empty()) return Usage(problem);
  if (options.builderFolder.empty()) options.builderFolder = cg::build::ProgramFolder();

  cg::StorePages pages;
  cg::ProjectStore store(&pages);
  if (!options.fromFolder.empty()) {
    if (options.store.empty())
      options.store = cg::build::JoinPath(options.builderFolder, "CargoMkr.prj");
    store.OpenProjectStore(options.store);
    if (!store.CreateTemporaryProject()) {
      Say(std::string(cg::kTemporaryProjectCaption) + ": " + cg::kTemporaryProjectFailedText);
      return kExitRefused;
    }
    cg::FolderProjectFields fields = cg::FieldsForFolder(options.fromFolder, IsFixedDrive);
    pages.fields.SetText(cg::kKeyTitle, fields.title);
    pages.fields.SetText(cg::kKeySourceFolder, fields.sourceFolder);
    pages.fields.SetText(cg::kKeyDefInstallFolder, fields.installFolder);
    pages.fields.SetText(cg::kKeyOutputFolder, fields.outputFolder);
    pages.fields.SetText(cg::kKeyOutputFilename, fields.fileName);
  } else {
    if (!cg::build::FileExists(options.store)) {
      Say("cgbuild: '" + options.store + "' 프로젝트 화일을 찾을 수 없습니다.");
      return kExitRefused;
    }
    store.OpenProjectStore(options.store);
    if (!options.project.empty() && !store.SwitchProject(options.project)) {
      Say("cgbuild: '" + options.project + "' 프로젝트가 없습니다.");
      return kExitRefused;
    }
    if (store.ActiveId().empty()) {
      Say("cgbuild: 만들 프로젝트가 없습니다.");
      return kExitRefused;
    }
  }

  bool progress = options.progress || (!options.quiet && cg::StandardErrorIsTerminal());
  cg::TerminalHost host(store, pages, options.answers, progress);
  cg::StoreProjectSource project(store, pages);
  cg::InstallCancelHandler();

  cg::BuildImages images;
  images.runtime = cg::kRuntimeImage;
  images.runtimeSize = cg::kRuntimeImageSize;
  images.wizardBitmap = cg::DefaultWizardBitmap();

  // The save point of the build command, then the build.
  store.SavePoint();
  cg::BuildState state;
  cg::BuildOutcome outcome = cg::BuildProject(host, project, options.builderFolder, images, &state);
  host.EndProgress();
  // Accepted defaults stay in the project, as the window saves its pages
  // when it closes.
  store.SavePoint();

  switch (outcome) {
    case cg::BuildOutcome::kBuilt:
      Say(std::string("설치화일 만들기: 설치화일 만들기를 완료했습니다."));
      Say("  " + state.outputPath);
      Say("  " + state.outputPath + ".txt");
      return kExitBuilt;
    case cg::BuildOutcome::kRefused:
      return kExitRefused;
    case cg::BuildOutcome::kCancelled:
      Say("설치화일 만들기: 중단했습니다.");
      return kExitCancelled;
    case cg::BuildOutcome::kFailed:
      // A folder that cannot be listed ends the window's build silently; a
      // terminal still says that nothing was built.
      if (!host.SaidAnything())
        Say("설치화일 만들기: 설치할 화일을 찾거나 읽을 수 없습니다.\n\n설치화일 만들기를 "
            "중단합니다.");
      break;
  }
  return kExitFailed;
}
