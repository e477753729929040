#pragma once

#include "catalogue/window_reads.h"

namespace korvel {

/// The ten templates the ten-day report may load, one for each day stem; in the English
/// edition also those of its own that are there.
WindowReads ReportWindowReads();

}  // namespace korvel
