// Names of the volume files of a package: volume 0 is the setup file itself,
// volume k has the setup file's extension replaced by ".%03d" of k.
#pragma once

namespace cg {

// Writes the path of volume `volume` of the package at basePath into out
// (size bytes, always terminated). The extension is the text from the last
// "." after the last ":" and "\". A base path without one gets ".%03d"
// appended, so that a volume never lands on the setup file itself.
// Returns 1, or 0 when the result does not fit or volume is above 999.
int VolumePath(const char* basePath, unsigned volume, char* out, unsigned size);

}  // namespace cg
