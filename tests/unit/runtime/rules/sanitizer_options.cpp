// The rules allocate nothing, so leak checking adds nothing; it also needs
// to trace the process, which some containers forbid, and would then fail
// every run of the suite, test discovery included.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
