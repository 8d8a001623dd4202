// Where things live in a project store file: sections, keys and the project
// ids Project1 to Project30.
#pragma once

namespace cg {

constexpr char kStoreFileName[] = "CargoMkr.prj";
constexpr char kWindowPosSection[] = "WindowPos";
constexpr char kXPosKey[] = "XPos";
constexpr char kYPosKey[] = "YPos";
constexpr char kProjectSection[] = "Project";
constexpr char kActiveProjectKey[] = "ActiveProject";
// The stem of every project id; the key names that begin with it are the
// projects of the store (case counts, so ActiveProject is none).
constexpr char kProjectIdStem[] = "Project";

constexpr int kMaxProjects = 30;
// "Project30" and the terminator.
constexpr unsigned kProjectIdSize = 10;
// Read when the window position was never saved.
constexpr long kUnsetWindowPosition = -9999;
// The display name of the project made for a folder named on the command line.
constexpr char kTemporaryProjectName[] = "임시 프로젝트";

// Writes "Project%d" for a number 1 to 30 into id; zero for other numbers.
int FormatProjectId(int number, char id[kProjectIdSize]);
// The lowest number 1 to 30 whose key in the Project section of file is
// present and whose value equals name without regard to case; 0 when none.
int FindProjectByName(const char* name, const char* file);
// The lowest number 1 to 30 whose id key is absent from the Project section; 0
// when all thirty are taken.
int FindFreeProjectNumber(const char* file);

}  // namespace cg
