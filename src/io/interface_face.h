#pragma once
// The face the windows are drawn in, where the system's own choice cannot be trusted.
// Linux and Windows name it differently (interface_face_posix.cpp,
// interface_face_windows.cpp); nothing else asks which.

#include <QStringList>

namespace korvel {

/// The faces the interface asks for, the first one installed first, in place of the
/// system's; empty where the system's own face stands.
QStringList InterfaceFaces();

}  // namespace korvel
