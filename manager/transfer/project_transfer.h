// The project manager's operations on project store files. Each takes the
// store's path; the file is the only state, read and written key by key.
#pragma once

#include <string>
#include <vector>

#include "settings/store_layout.h"

namespace cg {
namespace transfer {

// Display names of the ids 1 to 30 that are present, in id order.
std::vector<std::string> ListProjects(const std::string& store);
// The lowest id number whose name equals name (case ignored), or 0.
int FindProjectByName(const std::string& name, const std::string& store);

enum class CopyResult { kCopied, kNotInSource, kAlreadyInTarget, kTargetFull };
// Copies the named project into the lowest free id of target, upgrading
// older keys and records on the way; the source is never changed and the
// target is not touched unless the copy can be made.
CopyResult CopyProjectChecked(const std::string& name, const std::string& source,
                              const std::string& target);
bool CopyProject(const std::string& name, const std::string& source, const std::string& target);

// Removes the named project's key and section; an unknown name changes nothing.
void DeleteProject(const std::string& name, const std::string& store);
// Points ActiveProject at an existing project: kept when it names one, else
// the lowest present id, else empty.
void RepairActiveProject(const std::string& store);
// Empties a store (window position, active project, every project), leaving
// other sections and keys alone; a missing file is created.
void ResetStore(const std::string& store);
// Pending profile writes reach the file.
void FlushStore(const std::string& store);

// The three values the info box shows; empty when the project is unknown.
struct ProjectSummary {
  std::string title, sourceFolder, outputFilename;
};
ProjectSummary ReadProjectSummary(const std::string& name, const std::string& store);

}  // namespace transfer
}  // namespace cg
