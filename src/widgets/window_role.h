#pragma once

namespace korvel {

/// Tells screen readers what each window of the program is: the main window, which has a
/// close box and ends the program, a frame; every other window a dialog. Qt would give a
/// window of ours, a plain widget, the role of a filler. Call once the application exists.
void AnnounceWindowRoles();

}  // namespace korvel
