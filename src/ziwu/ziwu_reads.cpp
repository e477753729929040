#include "ziwu/ziwu_reads.h"

#include "catalogue/point_catalogue.h"
#include "ziwu/ziwu_table.h"

namespace korvel {

PointResources ZiwuPointResources(const ZiwuCell& cell) { return CataloguedResources(*FindPoint(cell.point)); }

WindowReads ZiwuWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const ZiwuCell& cell : ZiwuTable())
    if (cell.hasPoint()) reads.addPoint(ZiwuPointResources(cell));
  return reads;
}

}  // namespace korvel
