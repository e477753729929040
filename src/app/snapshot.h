#pragma once

class QString;

namespace korvel {

struct WindowSet;

/// Walks through the windows as a user would, by clicking their buttons, and saves each
/// one as a compressed PNG into the folder, once it is laid out whole. Returns the exit
/// status: 0, or 1 when a file could not be written.
int RunSnapshot(WindowSet& windows, const QString& folder);

}  // namespace korvel
