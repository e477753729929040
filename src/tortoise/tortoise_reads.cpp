#include "tortoise/tortoise_reads.h"

#include <string>

#include "catalogue/confluent_vessels.h"
#include "catalogue/modules.h"
#include "catalogue/trigrams.h"
#include "tortoise/tortoise_method.h"

namespace korvel {

PointResources TortoisePointResources(const ConfluentPoint& point) { return ConfluentCardResources(point.key); }

WindowReads TortoiseWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const ConfluentPoint& point : kConfluentPoints) {
    reads.addPoint(TortoisePointResources(point));
    reads.addPicture(ModuleFileName(kTrigramModule), std::string(point.trigram));
  }
  return reads;
}

}  // namespace korvel
