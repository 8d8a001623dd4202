// A program that only keeps running, so that its file is in use while a
// test installs over it. The test ends it.
#include <stdio.h>
#include <windows.h>

int main() {
  Sleep(60000);
  return 0;
}
