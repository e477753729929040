#pragma once

#include "catalogue/point_resources.h"
#include "catalogue/window_reads.h"

namespace korvel {

struct ZiwuCell;

/// What the Ziwu window shows of a cell's open point: the catalogue's own description
/// and pictures of it. Only for a cell with a point.
PointResources ZiwuPointResources(const ZiwuCell& cell);

/// Everything the Ziwu window can read: the signs' pictures and the point of every cell
/// that opens one in any mode of filling.
WindowReads ZiwuWindowReads();

}  // namespace korvel
