// Where a source-folder block of the package goes: its name is "Src", a
// backslash and the file's path relative to the source folder (a folder's
// ends in a backslash). The install worker joins that path to the install
// folder, so a name that could climb out of it marks a damaged package.
#pragma once

namespace cg {

// The relative path of blockName (the text after "Src\"), or null when the
// name is no safe relative path: empty, rooted, holding a colon (a drive or
// a stream name) or a forward slash, or with a component that is empty
// (except the one after a folder's final backslash) or made only of dots
// and blanks, which the system reads as "." or "..".
const char* SourceBlockPath(const char* blockName);

}  // namespace cg
