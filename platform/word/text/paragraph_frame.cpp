/*
 * Turns a kept frame element's attributes into a drop cap kind, a line count and lengths in
 * points; an id with no element gives the default frame.
 */
#include "platform/word/text/paragraph_frame.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"

namespace word::model {

ParagraphFrame paragraphFrame(KeptId framePr) {
  ParagraphFrame f;
  const KeptXml* e = keptElement(framePr);
  if (!e) return f;
  const QString drop = e->attribute(QStringLiteral("dropCap"));
  f.dropCap = drop == u"drop"     ? ParagraphFrame::DropCap::Drop
              : drop == u"margin" ? ParagraphFrame::DropCap::Margin
                                  : ParagraphFrame::DropCap::None;
  bool ok = false;
  const int lines = e->attribute(QStringLiteral("lines")).toInt(&ok);
  // Unreadable text counts as 1 line, and 15 is held to 10.
  f.lines = ok ? std::clamp(lines, 1, 10) : 1;
  const auto twips = [&](const char16_t* name) {
    bool ok = false;
    const double v = e->attribute(QString::fromUtf16(name)).toDouble(&ok);
    // Twentieths of a point become points, 720 giving 36; text that is no number gives 0.
    return ok ? fileLength(v / 20, kExtentRange).value_or(0) : 0.0;
  };
  f.width = twips(u"w");
  f.height = twips(u"h");
  f.hSpace = twips(u"hSpace");
  f.vSpace = twips(u"vSpace");
  return f;
}

}  // namespace word::model
