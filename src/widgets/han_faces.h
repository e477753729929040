#pragma once

namespace korvel {

/// The descriptions and help texts quote the points' names in Han characters, within
/// Cyrillic text whose face (the interface's, or Arial in the RTF files) has none. Each
/// such face falls back to a face of simplified Chinese that Windows has, SimSun, else
/// Microsoft YaHei, rather than to whatever face the system tries first (on a Western
/// Windows a Japanese Gothic, with other forms of the same characters). Where neither is
/// installed, as on Linux, the system's own fallback stands. The interface's face itself
/// is the system's, or the one io/interface_face.h names in its place. Call once the
/// application exists.
void PreferHanFaces();

}  // namespace korvel
