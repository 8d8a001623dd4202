// Writes the builder's default wizard picture to a file at build time, so the
// window carries as its resource exactly the bytes cgbuild writes into
// packages. Compiled with the host's compiler.
#include <stdio.h>

#include <vector>

#include "builder/engine/default_wizard_bitmap.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: write_wizard_bitmap OUTPUT\n");
    return 2;
  }
  std::vector<uint8_t> bytes = cg::DefaultWizardBitmap();
  FILE* file = fopen(argv[1], "wb");
  if (!file) return 1;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written ? 0 : 1;
}
