#include "engine/condition_arrow.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "engine/autotext_insertion.h"
#include "engine/centre_flag.h"
#include "engine/chem_writer.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "engine/word_error.h"
#include "engine/word_step.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// Layout of a composed sign, in points.
constexpr double kUpperTopWithLower = -6.75;
constexpr double kUpperTopAlone = -4;
constexpr double kLowerTop = 6.75;
constexpr double kTextBoxHeight = 12.8;
constexpr double kConditionFontSize = 9;
constexpr double kSignOverhang = 5;

struct Sign {
  QString separator;
  QString twoTexts;   // entry with an upper and a lower text box
  QString upperOnly;  // entry with an upper text box
  QString bare;       // entry of the sign alone
};

const Sign kSigns[] = {
    {u"＝＝"_s, u"myjcD"_s, u"myjcSD"_s, u"==="_s},
    {u"＜＞"_s, u"myjcN"_s, u"myjcSN"_s, u"可逆号"_s},
    {u"＝＞"_s, u"myjcY"_s, u"myjcSY"_s, u"-→"_s},
};

struct Condition {
  const Sign* sign = nullptr;
  QString upper;
  QString lower;

  // The condition as a resource's alias spells it.
  QString key() const { return u'[' + upper + sign->separator + lower + u']'; }
};

// The first separator splits; a later one belongs to the lower text. The
// first character is the group's "[".
Condition split(const QString& text) {
  Condition c;
  for (qsizetype i = 0; i + 1 < text.size() && !c.sign; ++i) {
    for (const Sign& sign : kSigns) {
      if (text.mid(i, 2) != sign.separator) continue;
      c.sign = &sign;
      c.upper = text.mid(1, std::max<qsizetype>(i - 1, 0));
      const QString rest = text.mid(i + 2);
      c.lower = rest.left(rest.indexOf(u']'));
      break;
    }
  }
  return c;
}

word::Selection selection() { return shared().WordApp.selection(); }
word::Shapes documentShapes() { return shared().WordApp.activeDocument().shapes(); }

// A resource whose alias is the condition: its entry from the user template,
// and its paragraphs aligned as the resource asks.
bool insertResource(const Condition& c) {
  const ConditionResources* lists = wiring().conditionLists;
  if (!lists) return false;
  const QString key = c.key();
  for (int row = 0; row < lists->listCount(); ++row) {
    if (lists->List4(row) != key) continue;
    InsertAutoText(selection(), shared().UserTemplatePath, lists->List1(row));
    selection().paragraphs().setBaseLineAlignment(CentreFlagOn(lists->List3(row))
                                                      ? word::wdBaselineAlignCenter
                                                      : word::wdBaselineAlignFarEast50);
    return true;
  }
  return false;
}

// Where the caret stood before the sign was inserted.
struct Caret {
  int column = 0;
  int line = 0;
  int page = 0;
};

// The objects fetched only to be read from go ahead of the first read (a
// failed fetch is raised there): here and in InsertedShapes.
Caret SaveCaret() {
  const word::ahead::Scope fetchAhead(&word::ahead::stopAtFailure());
  const word::Selection sel = selection();
  Caret c;
  c.column = sel.information(word::wdFirstCharacterColumnNumber).toInt();
  c.line = sel.information(word::wdFirstCharacterLineNumber).toInt();
  c.page = sel.information(word::wdActiveEndPageNumber).toInt();
  return c;
}

void RestoreCaret(const Caret& c) {
  const word::Selection sel = selection();
  sel.goTo(word::wdGoToPage, word::wdGoToAbsolute, c.page);
  sel.goTo(word::wdGoToLine, word::wdGoToNext, c.line - 1);
  sel.moveRight(word::wdCharacter, c.column - 1);
}

// The shapes one call inserted: they come after every shape the document
// had, also once they are renamed or grouped, so a failed call can take
// them out again.
class InsertedShapes {
 public:
  InsertedShapes() {
    const word::ahead::Scope fetchAhead(&word::ahead::stopAtFailure());
    before_ = documentShapes().count();
  }

  void remove() const {
    int count = 0;
    step(ignoreError, [&] { count = documentShapes().count(); });
    for (int i = count; i > before_; --i) step(ignoreError, [&] { documentShapes().item(i).remove(); });
  }

 private:
  int before_ = 0;
};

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

// Sets the selected drawing in line at the caret, as one picture when the
// user wants pictures, by cutting it and pasting it there.
void moveInLine(const Caret& caret) {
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

// The move only borrows the clipboard: what the user had on it is put
// back afterwards, also when the move fails.
void placeInLine(const Caret& caret) {
  const word::SavedClipboard users = shared().WordApp.saveClipboard();
  try {
    moveInLine(caret);
  } catch (const word::AutomationError&) {
    const word::ahead::Scope waits(nullptr);
    users.restore();
    throw;
  }
  users.restore();
}

// The sign with its text boxes: the boxes are written, the sign is made 5
// points wider than the wider box, the boxes are centred over it, and the
// three are grouped and set in line.
void composeSign(const Condition& c, const Caret& caret) {
  const bool withLower = !c.lower.isEmpty();
  InsertAutoText(selection(), shared().TemplatePath,
                 withLower ? c.sign->twoTexts : c.sign->upperOnly);
  // The sign is composed in the document it went into.
  const word::Shapes shapes = documentShapes();
  QStringList boxes{takeTextBox(shapes, u"kt001"_s,
                                withLower ? kUpperTopWithLower : kUpperTopAlone, c.upper)};
  if (withLower) boxes << takeTextBox(shapes, u"kt002"_s, kLowerTop, c.lower);
  const QString signName = UniqueShapeName();
  shapes.item(u"kt003"_s).setName(signName);

  // Nothing after the boxes' heights changes their widths: each is read once.
  std::vector<double> widths;
  for (const QString& name : boxes) {
    const word::Shape box = shapes.item(name);
    box.setHeight(kTextBoxHeight);
    box.setVisible(true);
    widths.push_back(box.width());
  }
  const word::Shape sign = shapes.item(signName);
  sign.setWidth(*std::max_element(widths.begin(), widths.end()) + kSignOverhang);
  const QStringList all = boxes + QStringList{signName};
  shapes.range(all).setVisible(true);

  const std::vector<word::Variant> signBox = sign.getAll({u"Width"_s, u"Left"_s});
  const double signWidth = signBox[0].toDouble();
  const double signLeft = signBox[1].toDouble();
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    shapes.item(boxes[i]).setLeft(float(signLeft + (signWidth - widths[size_t(i)]) / 2));
  }
  shapes.range(all).group().select();
  placeInLine(caret);
}

// A sign inserted floating is set in line like a composed one; an inline
// sign is in place already.
void placeBareSign(const QString& entry, const Caret& caret) {
  const int before = documentShapes().count();
  InsertAutoText(selection(), shared().TemplatePath, entry);
  const int after = documentShapes().count();
  if (after == before) return;
  documentShapes().item(after).select();
  placeInLine(caret);
}

}  // namespace

void WriteConditionArrow(const QString& condition) {
  const Condition c = split(condition);
  if (!c.sign) return;
  if (insertResource(c)) return;

  const Caret caret = SaveCaret();
  const InsertedShapes inserted;
  // What the composition sets, and the objects it sets them on, go ahead:
  // a failure stops it at its next call that waits, before anything sent
  // after the failed call has run, as if it had stopped where that call was
  // made.
  try {
    const word::ahead::Scope ahead(&word::ahead::stopAtFailure());
    if (c.upper.isEmpty() && c.lower.isEmpty()) {
      placeBareSign(c.sign->bare, caret);
    } else {
      composeSign(c, caret);
    }
    word::ahead::settle();
  } catch (const word::AutomationError& error) {
    inserted.remove();
    if (c.lower.isEmpty()) throw;
    step(ignoreError, [] { shared().WordApp.setScreenUpdating(true); });
    HandleWordError(error);
  }
}

}  // namespace engine
