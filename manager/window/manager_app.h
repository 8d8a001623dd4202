#pragma once

#include "manager/dialogs/dialog.h"

namespace cg {

class CManagerApp {
 public:
  // Runs the main window; false, since nothing follows it.
  bool InitInstance();
};

}  // namespace cg
