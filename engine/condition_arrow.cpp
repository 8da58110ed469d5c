#include "engine/condition_arrow.h"

#include <algorithm>

#include "engine/autotext_insertion.h"
#include "engine/centre_flag.h"
#include "engine/condition_composer.h"
#include "engine/inline_placement.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "engine/word_error.h"
#include "engine/word_step.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// The upper box stands higher over a sign with a lower text; the line's
// signs stand 5 points out on either side of the wider text.
constexpr double kUpperTopWithLower = -6.75;
constexpr double kUpperTopAlone = -4;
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

// The row of the resource whose alias is the condition, -1 for none.
int resourceRow(const Condition& c) {
  const ConditionResources* lists = wiring().conditionLists;
  if (!lists) return -1;
  const QString key = c.key();
  for (int row = 0; row < lists->listCount(); ++row) {
    if (lists->List4(row) == key) return row;
  }
  return -1;
}

// A resource whose alias is the condition: its entry from the user template,
// and its paragraphs aligned as the resource asks.
bool insertResource(const Condition& c) {
  const int row = resourceRow(c);
  if (row < 0) return false;
  const ConditionResources* lists = wiring().conditionLists;
  InsertAutoText(selection(), shared().UserTemplatePath, lists->List1(row));
  selection().paragraphs().setBaseLineAlignment(CentreFlagOn(lists->List3(row))
                                                    ? word::wdBaselineAlignCenter
                                                    : word::wdBaselineAlignFarEast50);
  return true;
}

// The shapes one call inserted: they come after every shape the document
// had, also once they are renamed or grouped, so a failed call can take
// them out again.
class InsertedShapes {
 public:
  // `before`: the document's shapes before the call inserted any.
  explicit InsertedShapes(int before) : before_(before) {}

  void remove() const {
    int count = 0;
    step(ignoreError, [&] { count = documentShapes().count(); });
    for (int i = count; i > before_; --i)
      step(ignoreError, [&] { documentShapes().item(i).remove(); });
  }

 private:
  int before_ = 0;
};

// The sign with its text boxes, 5 points wider than the wider box.
void composeSign(const Condition& c, const SavedCaret& caret) {
  const bool withLower = !c.lower.isEmpty();
  ComposeConditionSign(
      {withLower ? c.sign->twoTexts : c.sign->upperOnly,
       withLower ? kUpperTopWithLower : kUpperTopAlone, c.upper, withLower, c.lower, kSignOverhang},
      caret);
}

// A sign inserted floating is set in line like a composed one; an inline
// sign is in place already.
void placeBareSign(const QString& entry, const SavedCaret& caret) {
  const int before = documentShapes().count();
  InsertAutoText(selection(), shared().TemplatePath, entry);
  const int after = documentShapes().count();
  if (after == before) return;
  documentShapes().item(after).select();
  PasteAsInlinePicture(caret);
}

}  // namespace

bool ConditionWritesTexts(const QString& condition) {
  const Condition c = split(condition);
  return c.sign && (!c.upper.isEmpty() || !c.lower.isEmpty()) && resourceRow(c) < 0;
}

void WriteConditionArrow(const QString& condition) {
  const Condition c = split(condition);
  if (!c.sign) return;
  if (insertResource(c)) return;

  // The caret goes ahead of the count of the shapes the document has, which waits for both.
  SavedCaret caret;
  int shapesBefore = 0;
  {
    const word::ahead::Scope fetchAhead(&word::ahead::stopAtFailure());
    caret = SaveCaret();
    shapesBefore = documentShapes().count();
  }
  const InsertedShapes inserted(shapesBefore);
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
