#include "nazi/nazi_reads.h"

#include "catalogue/point_catalogue.h"
#include "nazi/nazi_method.h"

namespace korvel {

PointResources NaziPointResources(const NaziPoint& point) { return CataloguedResources(*FindPoint(point.key)); }

WindowReads NaziWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  for (const BranchRow& branch : kBranches) {
    const NaziOpening opening = NaziOpeningAt(branch.branch);
    for (int i = 0; i < opening.pointCount; ++i)
      reads.addPoint(NaziPointResources(opening.points[static_cast<std::size_t>(i)]));
  }
  return reads;
}

}  // namespace korvel
