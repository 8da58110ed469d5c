/*
 * Compares the whole text, so an empty one is not centred.
 */
#include "engine/centre_flag.h"

namespace engine {

bool CentreFlagOn(const QString& flag) {
  return flag == u"1" || flag == u"-1" || flag.compare(u"true", Qt::CaseInsensitive) == 0;
}

}  // namespace engine
