/*
 * Turns a kept position tab element into its alignment, reference edges and leader, falling back
 * to defaults for values it does not know.
 */
#include "platform/word/text/position_tab.h"

namespace word::model {

std::optional<PositionTab> positionTabOf(const KeptXml& element) {
  if (element.kind != KeptKind::PositionTab) return std::nullopt;
  PositionTab tab;
  const QString alignment = element.attribute(QStringLiteral("alignment"));
  if (alignment == u"center") tab.alignment = PositionTab::Centre;
  if (alignment == u"right") tab.alignment = PositionTab::Right;
  tab.fromIndents = element.attribute(QStringLiteral("relativeTo")) == u"indent";
  const QString leader = element.attribute(QStringLiteral("leader"));
  // The numbers are not consecutive: "middleDot" is 5 and nothing here yields 4. An absent or
  // unknown leader gives 0.
  tab.leader = leader == u"dot"          ? 1
               : leader == u"hyphen"     ? 2
               : leader == u"underscore" ? 3
               : leader == u"middleDot"  ? 5
                                         : 0;
  return tab;
}

}  // namespace word::model
