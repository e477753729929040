#include "io/settings_store.h"

namespace korvel {

SettingsStore SystemSettingsStore() { return SettingsStore::IniFile; }

}  // namespace korvel
