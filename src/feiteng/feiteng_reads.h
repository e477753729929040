#pragma once

#include <string_view>

#include "catalogue/point_resources.h"
#include "catalogue/window_reads.h"

namespace korvel {

struct FeitengOpening;

/// What the window shows of the open point: its card as a confluent point, from Klg.dll,
/// as the tortoise shows it.
PointResources FeitengPointResources(const FeitengOpening& opening);

/// Everything the window can read: the signs' pictures, every open point's and every
/// trigram's picture.
WindowReads FeitengWindowReads();

}  // namespace korvel
