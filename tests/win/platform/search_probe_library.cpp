// A library for the DLL-search cases, built twice: once plain (the
// dependency) and once importing that first one (the importer), so that a
// case sees whether a library's own imports were found beside it.
#include <stdio.h>
#include <windows.h>

#ifdef CG_PROBE_IMPORTER
extern "C" __declspec(dllimport) int ProbeDependency();
extern "C" __declspec(dllexport) int ProbeImporter() { return ProbeDependency() + 1; }
#else
extern "C" __declspec(dllexport) int ProbeDependency() { return 41; }
#endif
