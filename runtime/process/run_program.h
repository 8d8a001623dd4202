// Starting programs: the runtime's own copy, the author's programs, the
// documents' viewers.
#pragma once

namespace cg {

// Starts program with the command line: the quoted program path, one blank and
// arguments. A program file that does not exist is given by its file-name part
// alone, so that the system's search applies. The working folder is the
// program's folder when that folder exists. With wait set, returns only when
// the program has ended, and exitCode (when not null) gets its exit code.
// Returns 1 when started, 0 otherwise.
int RunProgram(const char* programPath, const char* arguments, int wait,
               unsigned long* exitCode = 0);

}  // namespace cg
