#pragma once

namespace korvel {

/// Which copy of the program this is among those its user runs: 0 for the first, 1 for a
/// second started while the first runs, and so on. The copy holds a lock file of its
/// number until it ends; a copy that ended without freeing it frees it for the next.
int RunningCopyNumber();

}  // namespace korvel
