#pragma once

#include "catalogue/point_resources.h"
#include "catalogue/window_reads.h"

namespace korvel {

struct ConfluentPoint;

/// What the tortoise window shows of an open confluent point (its trigram aside), in its
/// own words and pictures from Klg.dll, which also holds the trigrams.
PointResources TortoisePointResources(const ConfluentPoint& point);

/// Everything the tortoise window can read: the signs' pictures, and each confluent
/// point's description, pictures and trigram.
WindowReads TortoiseWindowReads();

}  // namespace korvel
