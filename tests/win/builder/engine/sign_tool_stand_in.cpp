// Stands in for osslsigncode, which has no Windows build here: prints each
// argument it was given on a line of standard output, one line on standard
// error, and exits with the status in CG_STAND_IN_STATUS.
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) printf("[%s]\n", argv[i]);
  fflush(stdout);
  fprintf(stderr, "stand-in done\n");
  const char* status = getenv("CG_STAND_IN_STATUS");
  return status ? atoi(status) : 0;
}
