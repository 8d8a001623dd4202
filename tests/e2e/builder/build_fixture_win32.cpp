/*
 * Prepares a build's input on disk, types it into the builder's window and finds the windows and
 * processes that come of it. OpenProject makes the project before it fills in the page. The steps
 * are joined with &&, so the first that fails skips the rest and the test sees false.
 */
#include "tests/e2e/builder/build_fixture.h"

#include "builder/ui/resource_ids.h"

namespace cg::test {

std::string MakeSourceFolder(const std::string& root) {
  std::string source = root + "\\src";
  CreateDirectoryA(source.c_str(), nullptr);
  CreateDirectoryA((source + "\\bin").c_str(), nullptr);
  CreateDirectoryA((source + "\\empty").c_str(), nullptr);
  WriteFileBytes(source + "\\읽어보기.txt", "Cargomaker test package\r\n");
  std::string data;
  // The formula gives the same bytes on every run. The i / 13 term shifts the pattern as it
  // repeats: i = 1 gives 7, 'h', and i = 13 gives (91 + 1) % 26 = 14, 'o'.
  for (int i = 0; i < 50000; ++i) data += char('a' + (i * 7 + i / 13) % 26);
  WriteFileBytes(source + "\\bin\\data.bin", data);
  return source;
}

GeneralFields BuildableFields(const std::string& root) {
  std::string output = root + "\\out";
  // The output folder has to exist before the build, which would otherwise ask whether to make it.
  CreateDirectoryA(output.c_str(), nullptr);
  return GeneralFields{
      "데모 제품", MakeSourceFolder(root), "{ProgramFiles}\\데모", output, "demo.exe", "단일 볼륨"};
}

bool FillGeneralPage(const Builder& builder, const GeneralFields& fields) {
  HWND page = builder.Page(0);
  return TypeText(page, IDC_TITLE, fields.title) &&
         TypeText(page, IDC_SOURCE_FOLDER, fields.sourceFolder) &&
         TypeText(page, IDC_INSTALL_FOLDER, fields.installFolder) &&
         TypeText(page, IDC_OUTPUT_FOLDER, fields.outputFolder) &&
         TypeText(page, IDC_FILE_NAME, fields.fileName) &&
         (fields.volumeSize.empty() || TypeText(page, IDC_VOLUME_SIZE, fields.volumeSize));
}

bool CreateProject(const Builder& builder, const std::string& name) {
  if (!ClickButton(builder.Window(), IDC_NEW_PROJECT)) return false;
  HWND dialog = builder.WaitForDialog("새 프로젝트 만들기");
  return dialog && TypeText(dialog, IDC_PROJECT_NAME, name) &&
         ClickButton(dialog, IDC_PROJECT_NAME_OK) && WaitForBoxClosed(dialog);
}

bool OpenProject(const Builder& builder, const std::string& name, const GeneralFields& fields) {
  return CreateProject(builder, name) && FillGeneralPage(builder, fields);
}

HWND BuildToCompletion(const Builder& builder) {
  if (!ClickButton(builder.Window(), IDC_BUILD)) return nullptr;
  return builder.WaitForDialogWith(IDC_COMPLETION_TEST);
}

std::unique_ptr<StartedProcess> WaitForSetupCopy(const std::string& setup) {
  const std::string wanted = "-I" + setup;
  DWORD start = GetTickCount();
  while (GetTickCount() - start < kPageWaitMs) {
    for (DWORD id : FindProcesses("CGinst27.exe")) {
      std::string line = ProcessCommandLine(id);
      // The command line must end with the wanted argument. The length is compared first because
      // the unsigned subtraction would wrap around for a shorter line.
      if (line.size() >= wanted.size() &&
          line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0)
        return std::make_unique<StartedProcess>(id);
    }
    Sleep(50);
  }
  return nullptr;
}

}  // namespace cg::test
