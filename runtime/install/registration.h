// Registering installed files with the system: a server's own
// self-registration entries, and a type library with its help folder. Each
// shows the wait cursor while it runs and keeps the system's critical-error
// and file-not-found boxes away. None shows a message: the caller knows
// whether one is due.
#pragma once

namespace cg {

// Loads the library and calls its "DllRegisterServer" / "DllUnregisterServer".
// 1 when the entry was found and called, whatever it returned (servers are
// known to report failure on success); 0 when the library cannot be loaded
// or lacks the entry.
int RegisterServer(const char* path);
int UnregisterServer(const char* path);

// Registers the type library in the file, with the folder of the help file
// it names as help folder (none when it names none). 1 on success.
int RegisterTypeLibrary(const char* path);
// Removes the registration of the type library in the file. 1 on success.
int UnregisterTypeLibrary(const char* path);

}  // namespace cg
