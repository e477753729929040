#pragma once
// Where WriteRegularFile writes, the same on every system.

#include <QString>

namespace korvel {

/// The file a write of `path` replaces: `path` itself, or the file a link there leads to,
/// even one that does not exist yet, so that the link stays a link.
QString WriteTarget(const QString& path);

/// A new name beside `target` for the file written before it takes the target's place.
QString TemporaryName(const QString& target);

}  // namespace korvel
