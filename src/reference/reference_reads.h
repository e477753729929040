#pragma once

#include "catalogue/window_reads.h"

namespace korvel {

/// Every catalogued point's description and pictures, which the point card shows.
WindowReads PointCardReads();

/// The help texts, in the edition of the run.
WindowReads HelpWindowReads();

}  // namespace korvel
