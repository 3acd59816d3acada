#pragma once
// Scratch folders for the throwaway progress files of the many games a search plays (it
// saves at every death and finish): one folder per process and thread, run-PID-THREAD.
#include <string>

namespace tools {

// In memory where the system offers it, else the temporary folder.
std::string scratchRoot(const std::string& tag);
// Removes from such a folder the game folders of processes that have ended (a search
// killed before it could tidy up) and, with `own`, this process's as well.
void tidyScratch(const std::string& root, bool own);

}  // namespace tools
