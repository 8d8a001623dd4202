#include "runtime/session/install_session.h"

namespace cg {

namespace {

// Zero-filled at load: no constructor runs in the image.
InstallSession session;

}  // namespace

InstallSession& Session() { return session; }

}  // namespace cg
