#pragma once

#include "catalogue/window_reads.h"

namespace korvel {

/// The ten templates the ten-day report may load, one for each day stem.
WindowReads ReportWindowReads();

}  // namespace korvel
