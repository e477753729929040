#pragma once

#include "catalogue/point_resources.h"
#include "catalogue/window_reads.h"

namespace korvel {

struct NaziPoint;

/// What the window shows of a point of the double-hour: the catalogue's own description
/// and pictures of it.
PointResources NaziPointResources(const NaziPoint& point);

/// Everything the window can read: the signs' pictures, and every point of every
/// double-hour.
WindowReads NaziWindowReads();

}  // namespace korvel
