// The picture path of Wallsetter's command line: everything after the
// program's own name and the blanks that follow it, unchanged. It is not
// split into arguments and keeps its quotes, so a path with spaces is given
// without quotes.
#pragma once

namespace cg {

// Points into commandLine; the empty text when nothing follows the name.
const char* PicturePathFromCommandLine(const char* commandLine);

}  // namespace cg
