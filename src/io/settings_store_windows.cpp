#include "io/settings_store.h"

namespace korvel {

SettingsStore SystemSettingsStore() { return SettingsStore::Registry; }

}  // namespace korvel
