#include "feiteng/feiteng_reads.h"

#include <string>

#include "catalogue/point_catalogue.h"
#include "feiteng/feiteng_method.h"

namespace korvel {

std::string_view TrigramModule() { return ModuleFileName(PointModule::Klg); }

PointResources FeitengPointResources(const FeitengOpening& opening) {
  return CataloguedResources(*FindPoint(opening.key));
}

WindowReads FeitengWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const StemRow& stem : kStems) {
    const FeitengOpening opening = FeitengOpeningAt(stem.stem);
    reads.addPoint(FeitengPointResources(opening));
    reads.addPicture(TrigramModule(), std::string(opening.trigram));
  }
  return reads;
}

}  // namespace korvel
