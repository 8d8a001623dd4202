// The Linux loader takes shared libraries from its configured folders only,
// never from the program's folder or the working folder: the native tools
// have no search to limit.
#include "platform/dll_search.h"

namespace cg {

void LimitDllSearch() {}

}  // namespace cg
