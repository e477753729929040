#pragma once

#include "catalogue/point_resources.h"
#include "catalogue/window_reads.h"

namespace korvel {

struct ConfluentPoint;

/// The module that describes the confluent points in the tortoise window's own words and
/// pictures, with their trigrams.
std::string_view TortoiseModule();

/// What the tortoise window shows of an open confluent point (its trigram aside).
PointResources TortoisePointResources(const ConfluentPoint& point);

/// Everything the tortoise window can read: the signs' pictures, and each confluent
/// point's description, pictures and trigram.
WindowReads TortoiseWindowReads();

}  // namespace korvel
