#include "io/interface_face.h"

namespace korvel {

// The desktop's own face and size, which a person may have chosen, stand.
QStringList InterfaceFaces() { return {}; }

}  // namespace korvel
