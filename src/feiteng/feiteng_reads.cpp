#include "feiteng/feiteng_reads.h"

#include <string>

#include "catalogue/confluent_vessels.h"
#include "catalogue/trigrams.h"
#include "feiteng/feiteng_method.h"

namespace korvel {

PointResources FeitengPointResources(const FeitengOpening& opening) { return ConfluentCardResources(opening.key); }

WindowReads FeitengWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const StemRow& stem : kStems) {
    const FeitengOpening opening = FeitengOpeningAt(stem.stem);
    reads.addPoint(FeitengPointResources(opening));
    reads.addPicture(ModuleFileName(kTrigramModule), std::string(opening.trigram));
  }
  return reads;
}

}  // namespace korvel
