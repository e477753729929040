#pragma once

namespace korvel {

/// Names the application to screen readers by its display name, «Ломеран». Qt's own
/// interface for the application reads its applicationName, which stays "Korvel" for
/// the windows' class that the menu entry matches. Call once the application exists,
/// before anything asks for it.
void NameApplicationToScreenReaders();

}  // namespace korvel
