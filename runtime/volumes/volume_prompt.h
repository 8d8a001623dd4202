// Asking for the next volume of a split package before the reader opens it.
#pragma once

namespace cg {

// The reader's volume prompt (container/package_reader.h): 0 once the file
// volumePath exists, after asking the user to insert the disk or to put the
// file into its folder as often as the user retries. Cancel sets the abort
// flag and returns -1. The boxes are owned by the current page and captioned
// with the title buffer.
int VolumePrompt(const char* volumePath, unsigned volume);

}  // namespace cg
