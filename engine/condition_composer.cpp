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
    // A failure of the composition so far stops it here, not in the text.
    word::ahead::settle();
    const word::ahead::Scope waits(nullptr);
    WriteChemText(text);
  }
  return name;
}

// Cuts the selected drawing and pastes it where the caret stood, as one
// picture when the user wants pictures.
void moveInLine(const ConditionCaret& caret) {
  const word::Selection sel = selection();
  if (shared().ConditionAsPicture) {
    sel.shapeRange().setVisible(true);
    sel.cut();
    RestoreCaret(caret);
    sel.pasteSpecial(word::wdPasteMetafilePicture, word::wdInLine);
    sel.paragraphs().setBaseLineAlignment(word::wdBaselineAlignCenter);
  } else {
    sel.shapeRange().setWrapType(word::wdWrapInline);
    sel.cut();
    RestoreCaret(caret);
    sel.paragraphs().setBaseLineAlignment(word::wdBaselineAlignCenter);
    sel.paste();
  }
}

}  // namespace condition_composer

// The objects fetched only to be read from go ahead of the first read (a
// failed fetch is raised there).
ConditionCaret SaveCaret() {
  const word::ahead::Scope fetchAhead(&word::ahead::stopAtFailure());
  const word::Selection sel = condition_composer::selection();
  ConditionCaret c;
  c.column = sel.information(word::wdFirstCharacterColumnNumber).toInt();
  c.line = sel.information(word::wdFirstCharacterLineNumber).toInt();
  c.page = sel.information(word::wdActiveEndPageNumber).toInt();
  return c;
}

void RestoreCaret(const ConditionCaret& c) {
  const word::Selection sel = condition_composer::selection();
  sel.goTo(word::wdGoToPage, word::wdGoToAbsolute, c.page);
  sel.goTo(word::wdGoToLine, word::wdGoToNext, c.line - 1);
  sel.moveRight(word::wdCharacter, c.column - 1);
}

// The move only borrows the clipboard: what the user had on it is put back
// afterwards, also when the move fails.
void PlaceConditionSignInLine(const ConditionCaret& caret) {
  const word::SavedClipboard users = shared().WordApp.saveClipboard();
  try {
    condition_composer::moveInLine(caret);
  } catch (const word::AutomationError&) {
    const word::ahead::Scope waits(nullptr);
    users.restore();
    throw;
  }
  users.restore();
}

void ComposeConditionSign(const ConditionSignParts& parts, const ConditionCaret& caret) {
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

  // Nothing after the boxes' heights changes their widths: each is read once.
  std::vector<double> widths;
  for (const QString& name : boxes) {
    const word::Shape box = shapes.item(name);
    box.setHeight(condition_composer::kTextBoxHeight);
    box.setVisible(true);
    widths.push_back(box.width());
  }
  const word::Shape sign = shapes.item(signName);
  sign.setWidth(*std::max_element(widths.begin(), widths.end()) + parts.overhang);
  const QStringList all = boxes + QStringList{signName};
  shapes.range(all).setVisible(true);

  const std::vector<word::Variant> signBox = sign.getAll({u"Width"_s, u"Left"_s});
  const double signWidth = signBox[0].toDouble();
  const double signLeft = signBox[1].toDouble();
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    shapes.item(boxes[i]).setLeft(float(signLeft + (signWidth - widths[size_t(i)]) / 2));
  }
  shapes.range(all).group().select();
  PlaceConditionSignInLine(caret);
}

}  // namespace engine
