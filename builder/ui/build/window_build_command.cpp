/*
 * Takes one build from the save point through validation and package writing to the optional test
 * run. Validation receives the BuildState first, the progress dialog then works on the same
 * object, and its outputPath finally names the file to start.
 */
#include "builder/ui/build/window_build_command.h"

#include "builder/engine/package_build.h"
#include "builder/engine/validation.h"
#include "builder/ui/build/active_project_source.h"
#include "builder/ui/build/progress_dialog.h"
#include "builder/ui/build/test_run.h"
#include "builder/ui/build/window_build_host.h"
#include "builder/engine/build_files.h"

namespace cg {
namespace ui {

WindowBuildCommand::WindowBuildCommand(const uint8_t* runtime, uint32_t runtimeSize,
                                       std::vector<uint8_t> wizardBitmap)
    : runtime_(runtime), runtimeSize_(runtimeSize), wizardBitmap_(std::move(wizardBitmap)) {}

void WindowBuildCommand::Run(BuildWindow& window) {
  window.SavePoint();
  // The dialog keeps references to host, project, state and images, so these locals must outlive
  // its Run.
  WindowBuildHost host(window);
  ActiveProjectSource project(window.Store());
  BuildState state;
  // No progress sink is attached to host yet, so messages from validation appear as boxes on the
  // main window.
  if (!ValidateAndPrepare(host, project, build::ProgramFolder(), &state)) return;

  BuildImages images;
  images.runtime = runtime_;
  images.runtimeSize = runtimeSize_;
  images.wizardBitmap = wizardBitmap_;
  ProgressDialog progress(window, host, project, state, images);
  if (progress.Run()) StartTestRun(window.Pages().OwnerWindow(), state.outputPath);
}

}  // namespace ui
}  // namespace cg
