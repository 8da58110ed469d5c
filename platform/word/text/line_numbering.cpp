/*
 * Reads a section's line number settings from their kept element, putting a default in place of
 * each attribute that is missing or can't be read; without an element numbering is off.
 */
#include "platform/word/text/line_numbering.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"

namespace word::model {

LineNumbering lineNumbering(KeptId lnNumType) {
  LineNumbering n;
  const KeptXml* e = keptElement(lnNumType);
  if (!e) return n;
  bool ok = false;
  const int countBy = e->attribute(QStringLiteral("countBy")).toInt(&ok);
  n.countBy = ok ? std::clamp(countBy, 0, 100) : 0;
  // The number of lines skipped before the first number, as Word reads it.
  const int skipped = e->attribute(QStringLiteral("start")).toInt(&ok);
  // A `start` of 4 gives first number 5, and -3 is clamped to 0 and gives 1.
  n.first = ok ? std::clamp(skipped, 0, 32767) + 1 : 1;
  const double twips = e->attribute(QStringLiteral("distance")).toDouble(&ok);
  // Twips are twentieths of a point: 360 of them make 18.
  if (ok) n.distance = fileLength(twips / 20, kExtentRange).value_or(n.distance);
  const QString restart = e->attribute(QStringLiteral("restart"));
  n.restart = restart == u"continuous"   ? LineNumbering::Restart::Continuous
              : restart == u"newSection" ? LineNumbering::Restart::NewSection
                                         : LineNumbering::Restart::NewPage;
  return n;
}

}  // namespace word::model
