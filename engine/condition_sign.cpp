#include "engine/condition_sign.h"

#include "engine/condition_composer.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace condition_sign {

// The window's signs stand further out than the input line's, 7.5 points on
// either side of the wider text, and a lone upper text sits closer to them.
constexpr double kUpperTopWithLower = -6.75;
constexpr double kUpperTopAlone = -4;
constexpr double kSignOverhang = 15;

QString trimmedOfBlanks(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.mid(from, to - from);
}

QString entryFor(ConditionSignKind kind, bool withLower) {
  switch (kind) {
    case ConditionSignKind::Equals:
      return withLower ? u"myjcD"_s : u"myjcSD"_s;
    case ConditionSignKind::Reversible:
      return withLower ? u"myjcN"_s : u"myjcSN"_s;
    case ConditionSignKind::Arrow:
      break;
  }
  return withLower ? u"myjcY"_s : u"myjcSY"_s;
}

}  // namespace condition_sign

void WriteConditionSign(const QString& upper, const QString& lower, ConditionSignKind kind) {
  namespace cs = condition_sign;
  // Only blanks count as nothing: "高温" between blanks is written with its blanks.
  if (cs::trimmedOfBlanks(upper).isEmpty()) return;
  const bool withLower = !cs::trimmedOfBlanks(lower).isEmpty();
  try {
    // What the composition sets goes ahead; a failure stops it at the next
    // call that waits, as if it had stopped where the failed call was made.
    const word::ahead::Scope ahead(&word::ahead::stopAtFailure());
    const SavedCaret caret = SaveCaret();
    ComposeConditionSign(
        {cs::entryFor(kind, withLower), withLower ? cs::kUpperTopWithLower : cs::kUpperTopAlone,
         upper, withLower, withLower ? lower : QString(), cs::kSignOverhang},
        caret);
    word::ahead::settle();
  } catch (const word::AutomationError& error) {
    step(ignoreError, [] { shared().WordApp.setScreenUpdating(true); });
    HandleWordError(error);
  }
}

}  // namespace engine
