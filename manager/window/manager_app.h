#pragma once

#include "wingui/application.h"

namespace cg {

class CManagerApp {
 public:
  // Runs the main window; false, since nothing follows it.
  bool InitInstance();
};

}  // namespace cg
