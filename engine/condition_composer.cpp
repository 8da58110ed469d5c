#include "engine/condition_composer.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "engine/autotext_insertion.h"
#include "engine/chem_writer.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace condition_composer {

constexpr double kLowerTop = 6.75;
constexpr double kTextBoxHeight = 12.8;
constexpr double kConditionFontSize = 9;

word::Selection selection() { return shared().WordApp.selection(); }

// Takes the text box named `boxName` of the inserted entry under a name of
// its own and writes `text` into it at the condition size.
QString takeTextBox(const word::Shapes& shapes, const QString& boxName, double top,
                    const QString& text) {
  const word::Shape box = shapes.item(boxName);
  box.setTop(top);
  const QString name = UniqueShapeName();
  box.setName(name);
  shapes.item(name).select();
  selection().font().setSize(kConditionFontSize);
  if (!text.isEmpty()) {
    const word::ahead::Scope waits(nullptr);
    // Fetched waiting for it: a failure of the composition so far stops it here, not in the text.
    WriteChemText(text, selection());
  }
  return name;
}

}  // namespace condition_composer

void ComposeConditionSign(const ConditionSignParts& parts, const SavedCaret& caret) {
  InsertAutoText(condition_composer::selection(), shared().TemplatePath, parts.entry);
  // The sign is composed in the document it went into.
  const word::Shapes shapes = shared().WordApp.activeDocument().shapes();
  QStringList boxes{
      condition_composer::takeTextBox(shapes, u"kt001"_s, parts.upperTop, parts.upper)};
  if (parts.withLower)
    boxes << condition_composer::takeTextBox(shapes, u"kt002"_s, condition_composer::kLowerTop,
                                             parts.lower);
  const QString signName = UniqueShapeName();
  shapes.item(u"kt003"_s).setName(signName);

  // Nothing after the boxes' heights changes their widths, nor does the sign's width move its
  // left edge: the widths and the sign's left are read once, together, and the sign's width is
  // the one it is given.
  const word::Shape sign = shapes.item(signName);
  std::vector<word::Read> reads;
  for (const QString& name : boxes) {
    const word::Shape box = shapes.item(name);
    box.setHeight(condition_composer::kTextBoxHeight);
    box.setVisible(true);
    reads.push_back({box.dispatch(), u"Width"_s});
  }
  reads.push_back({sign.dispatch(), u"Left"_s});
  const std::vector<word::Variant> values = word::readTogether(reads);
  std::vector<double> widths;
  for (qsizetype i = 0; i < boxes.size(); ++i) widths.push_back(values[size_t(i)].toDouble());
  const double signLeft = values.back().toDouble();
  const double signWidth = *std::max_element(widths.begin(), widths.end()) + parts.overhang;
  sign.setWidth(signWidth);
  const QStringList all = boxes + QStringList{signName};
  shapes.range(all).setVisible(true);
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    shapes.item(boxes[i]).setLeft(float(signLeft + (signWidth - widths[size_t(i)]) / 2));
  }
  shapes.range(all).group().select();
  PasteAsInlinePicture(caret);
}

}  // namespace engine
