// cgbuild: builds a project of a project store, or a folder as the
// temporary project, with the same engine as the builder's window.
//
//   cgbuild [options] STORE [PROJECT]
//   cgbuild [options] --from-folder DIR [--store STORE]
//
// Exit status: 0 built (also when only its report could not be written: the
// warning says so); 1 refused by a check or an answer; 2 a failure while
// writing; 130 cancelled by Ctrl+C, SIGTERM or SIGHUP.
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/path_rules_std.h"
#include "builder/engine/build_texts.h"
#include "builder/engine/build_time.h"
#include "builder/engine/text_format.h"
#include "builder/engine/parallel_deflate.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/folder_project.h"
#include "builder/engine/package_build.h"
#include "builder/engine/build_files.h"
#include "builder/cli/cgbuild/cgbuild_texts.h"
#include "builder/cli/cgbuild/store_pages.h"
#include "builder/cli/cgbuild/terminal_host.h"
#include "builder/cli/cgbuild/terminal_io.h"
#include "platform/dll_search.h"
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

// "cgbuild: " and a text with one path or value in it.
void SayAbout(const char* format, const std::string& value) {
  Say("cgbuild: " + cg::build::Printf(format, value.c_str()));
}

// A line of the build's end, as the window's caption would head it.
void SayBuild(const std::string& text) { Say(std::string(cg::kBuildCaption) + ": " + text); }

const char kUsage[] =
    "usage: cgbuild [--yes|--no] [--quiet|--progress] [--jobs N] [--builder-dir DIR]\n"
    "               [--sign CERT KEY [--sign-pass-file FILE] [--sign-url URL]] STORE [PROJECT]\n"
    "       cgbuild [options] --from-folder DIR [--store STORE]\n"
    "       cgbuild --help\n";

int Usage(const std::string& problem) {
  if (!problem.empty()) Say("cgbuild: " + problem);
  cg::WriteTerminal(true, kUsage);
  return kExitRefused;
}

int Help() {
  cg::WriteTerminal(
      false,
      std::string(kUsage) +
          "\n"
          "Builds the active project of STORE (or PROJECT), or the folder DIR as the\n"
          "temporary project, with the same engine as the builder's window.\n"
          "\n"
          "  --yes, --no      answer every question Yes, or No (default: ask on a terminal)\n"
          "  --quiet          no progress bar\n"
          "  --progress       progress also when standard error is no terminal\n"
          "  --jobs N         compression threads (default: one per core; the package is\n"
          "                   the same byte for byte whatever N is)\n"
          "  --builder-dir D  the builder's folder, from which defaults are made\n"
          "  --store STORE    with --from-folder: the store of the temporary project\n"
          "  --sign CERT KEY  sign the setup file with osslsigncode once it is built: the\n"
          "                   certificate and its private key, PEM or DER files\n"
          "  --sign-pass-file FILE  the key's passphrase is the first line of FILE\n"
          "  --sign-url URL   the author's web address, carried in the signature\n"
          "\n"
          "SOURCE_DATE_EPOCH (seconds since 1970, UTC) fixes the time a package records.\n"
          "Exit status: 0 built, 1 refused, 2 failed while writing, 130 cancelled.\n");
  return kExitBuilt;
}

struct Options {
  cg::AnswerMode answers = cg::AnswerMode::kAsk;
  bool quiet = false;
  bool progress = false;
  bool help = false;
  int jobs = 0;
  std::string builderFolder;
  std::string fromFolder;
  std::string store;
  std::string project;
  cg::SigningRequest signing;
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
    if (text == "--help" || text == "-h") {
      options->help = true;
    } else if (text == "--yes" || text == "--no") {
      cg::AnswerMode mode = text == "--yes" ? cg::AnswerMode::kYes : cg::AnswerMode::kNo;
      if (options->answers != cg::AnswerMode::kAsk && options->answers != mode)
        return "--yes and --no contradict each other";
      options->answers = mode;
    } else if (text == "--quiet") {
      if (options->progress) return "--quiet and --progress contradict each other";
      options->quiet = true;
    } else if (text == "--progress") {
      if (options->quiet) return "--quiet and --progress contradict each other";
      options->progress = true;
    } else if (text == "--jobs") {
      std::string count;
      if (i + 1 < args.size()) count = args[++i].text;
      char* end = nullptr;
      long jobs = count.empty() ? 0 : strtol(count.c_str(), &end, 10);
      if (count.empty() || *end != 0 || jobs < 1 || jobs > cg::kMaxThreads)
        return "--jobs needs a number of threads from 1 to " + std::to_string(cg::kMaxThreads);
      options->jobs = static_cast<int>(jobs);
    } else if (text == "--builder-dir") {
      if (!pathAfter(&options->builderFolder)) return "--builder-dir needs a folder";
    } else if (text == "--from-folder") {
      if (!pathAfter(&options->fromFolder)) return "--from-folder needs a folder";
    } else if (text == "--store") {
      if (!pathAfter(&options->store)) return "--store needs a store file";
    } else if (text == "--sign") {
      if (!pathAfter(&options->signing.certificate) || !pathAfter(&options->signing.key))
        return "--sign needs a certificate file and a key file";
    } else if (text == "--sign-pass-file") {
      if (!pathAfter(&options->signing.passwordFile)) return "--sign-pass-file needs a file";
    } else if (text == "--sign-url") {
      if (i + 1 >= args.size() || args[i + 1].text.empty()) return "--sign-url needs an address";
      options->signing.url = args[++i].text;
    } else if (text.size() > 1 && text[0] == '-') {
      return "unknown option " + text;
    } else {
      positional.push_back(&args[i]);
    }
  }
  // Help needs no store.
  if (options->help) return std::string();
  if (!options->signing.Requested() &&
      (!options->signing.passwordFile.empty() || !options->signing.url.empty()))
    return "--sign-pass-file and --sign-url go with --sign";
  if (!options->fromFolder.empty()) {
    if (!positional.empty()) return "--from-folder takes no store or project argument";
    return std::string();
  }
  if (positional.empty() || positional.size() > 2) return "a store file is needed";
  if (!options->store.empty()) return "--store goes with --from-folder";
  options->store = positional[0]->path;
  if (options->store.empty()) return "the store path cannot be used";
  if (positional.size() == 2) options->project = cg::TrimBlanksAndBackslashes(positional[1]->text);
  return std::string();
}

int RefuseStore(const std::string& path, cg::StoreCheck check) {
  switch (check) {
    case cg::StoreCheck::kMissing:
      SayAbout(cg::kTextStoreMissing, path);
      break;
    case cg::StoreCheck::kUnreadable:
      SayAbout(cg::kTextStoreUnreadable, path);
      break;
    case cg::StoreCheck::kNotOurs:
    case cg::StoreCheck::kOurs:
      SayAbout(cg::kTextStoreNotOurs, path);
      break;
  }
  return kExitRefused;
}

bool IsFixedDrive(const std::string& root) {
  return cg::DriveType(root.c_str()) == cg::kDriveFixed;
}

}  // namespace

int main(int argc, char** argv) {
  cg::LimitDllSearch();
  Options options;
  std::string problem = ParseOptions(cg::ProgramArguments(argc, argv), &options);
  if (options.help && problem.empty()) return Help();
  if (!problem.empty()) return Usage(problem);
  // The reproducible-builds convention: a value that is set but cannot be
  // used stops the build rather than giving a package with another time.
  const char* epoch = getenv("SOURCE_DATE_EPOCH");
  int64_t seconds = 0;
  if (epoch != nullptr && *epoch != 0 && !cg::ParseSourceDateEpoch(epoch, &seconds)) {
    SayAbout(cg::kTextBadSourceDateEpoch, epoch);
    return kExitRefused;
  }
  if (options.builderFolder.empty()) options.builderFolder = cg::build::ProgramFolder();

  cg::StorePages pages;
  cg::StoreProject target;
  // The store is input: it is checked (read whole, one of ours) before
  // anything is written to it, and a store that fails is left as it is.
  cg::StoreCheck check = cg::CheckStore(
      options.store.empty() ? cg::JoinPath(options.builderFolder, "CargoMkr.prj") : options.store);
  if (!options.fromFolder.empty()) {
    if (options.store.empty()) options.store = cg::JoinPath(options.builderFolder, "CargoMkr.prj");
    // The folder rule looks at the folder before it makes the temporary
    // project in the store.
    cg::FolderProjectFields fields = cg::FieldsForFolder(options.fromFolder, IsFixedDrive);
    if (!cg::build::FolderExists(fields.sourceFolder)) {
      SayAbout(cg::kTextFolderMissing, fields.sourceFolder);
      return kExitRefused;
    }
    if (check != cg::StoreCheck::kOurs && check != cg::StoreCheck::kMissing)
      return RefuseStore(options.store, check);
    cg::ProjectStore store(&pages);
    store.OpenProjectStore(options.store);
    if (!store.CreateTemporaryProject()) {
      Say(std::string(cg::kTemporaryProjectCaption) + ": " + cg::kTemporaryProjectFailedText);
      return kExitRefused;
    }
    target = {options.store, store.ActiveId(), store.ActiveName()};
    // What the folder rule puts into the fields is the author's choice.
    pages.Accept(cg::kKeyTitle, fields.title);
    pages.Accept(cg::kKeySourceFolder, fields.sourceFolder);
    pages.Accept(cg::kKeyDefInstallFolder, fields.installFolder);
    pages.Accept(cg::kKeyOutputFolder, fields.outputFolder);
    pages.Accept(cg::kKeyOutputFilename, fields.fileName);
  } else {
    if (check != cg::StoreCheck::kOurs) return RefuseStore(options.store, check);
    if (!cg::FindStoreProject(options.store, options.project, &target)) {
      if (!options.project.empty())
        SayAbout(cg::kTextProjectMissing, options.project);
      else
        Say(std::string("cgbuild: ") + cg::kTextNoProject);
      return kExitRefused;
    }
    pages.LoadProject(target.path.c_str(), target.id.c_str());
  }

  bool progress = options.progress || (!options.quiet && cg::StandardErrorIsTerminal());
  cg::TerminalHost host(target, pages, options.answers, progress);
  cg::StoreProjectSource project(target, pages);
  cg::InstallCancelHandler();

  cg::BuildImages images;
  images.runtime = cg::kRuntimeImage;
  images.runtimeSize = cg::kRuntimeImageSize;
  images.wizardBitmap = cg::DefaultWizardBitmap();

  // The save point of the build command (only what was accepted so far,
  // the folder rule's fields), then the build.
  host.SaveProject();
  cg::BuildState state;
  state.threads = options.jobs;
  state.signing = options.signing;
  cg::BuildOutcome outcome = cg::BuildProject(host, project, options.builderFolder, images, &state);
  host.EndProgress();
  // Accepted defaults stay in the project, as the window saves its pages
  // when it closes; nothing else of the store changes.
  host.SaveProject();

  switch (outcome) {
    case cg::BuildOutcome::kBuilt:
      SayBuild(cg::kStatusBuilt);
      Say("  " + state.outputPath);
      Say("  " + state.outputPath + ".txt");
      return kExitBuilt;
    case cg::BuildOutcome::kReportFailed:
      // As in the window: the warning about the report has been shown, and
      // the package is complete and in place, so the build has succeeded.
      SayBuild(cg::kStatusBuilt);
      Say("  " + state.outputPath);
      return kExitBuilt;
    case cg::BuildOutcome::kRefused:
      return kExitRefused;
    case cg::BuildOutcome::kCancelled:
      SayBuild(cg::kTextStopped);
      return kExitCancelled;
    case cg::BuildOutcome::kFailed:
      if (!host.SaidAnything()) SayBuild(std::string(cg::kTextNothingBuilt) + cg::kTextBuildStops);
      break;
  }
  return kExitFailed;
}
