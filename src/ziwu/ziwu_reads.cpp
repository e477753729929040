#include "ziwu/ziwu_reads.h"

#include "catalogue/point_catalogue.h"
#include "ziwu/ziwu_fill.h"
#include "ziwu/ziwu_table.h"

namespace korvel {

PointResources ZiwuPointResources(const ZiwuCell& cell) { return CataloguedResources(*FindPoint(cell.point)); }

WindowReads ZiwuWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const ZiwuFillRow& fill : kZiwuFills)
    for (const ZiwuCell& cell : ZiwuTable(fill.fill))
      if (cell.hasPoint()) reads.addPoint(ZiwuPointResources(cell));
  return reads;
}

}  // namespace korvel
