#include "tortoise/tortoise_reads.h"

#include <string>

#include "tortoise/tortoise_method.h"

namespace korvel {

std::string_view TortoiseModule() { return ModuleFileName(PointModule::Klg); }

PointResources TortoisePointResources(const ConfluentPoint& point) {
  return {point.label,         FindPoint(point.key)->characters, TortoiseModule(),
          point.descriptionId, std::string(point.characters),    std::string(point.figure)};
}

WindowReads TortoiseWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const ConfluentPoint& point : kConfluentPoints) {
    reads.addPoint(TortoisePointResources(point));
    reads.addPicture(TortoiseModule(), std::string(point.trigram));
  }
  return reads;
}

}  // namespace korvel
