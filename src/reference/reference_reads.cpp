#include "reference/reference_reads.h"

#include <string>

#include "catalogue/point_catalogue.h"
#include "catalogue/point_resources.h"
#include "reference/help_topics.h"

namespace korvel {

WindowReads PointCardReads() {
  WindowReads reads;
  for (const CataloguePoint& point : kPointCatalogue) reads.addPoint(CataloguedResources(point));
  return reads;
}

WindowReads HelpWindowReads() {
  WindowReads reads;
  for (const HelpTopic* topic : kHelpTopics) reads.addDataFile(HelpFileIn(*topic));
  return reads;
}

}  // namespace korvel
