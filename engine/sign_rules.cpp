/*
 * Turns typed sign shortcuts into template entries, or for the electron into styled text. Each
 * rule compares the walk's next characters with its shortcuts and returns false, having written
 * nothing, when none fits. On a match the text collected so far goes out before the sign, and the
 * walk skips the shortcut less one character, which its own step then passes.
 */
#include "engine/sign_rules.h"

#include "engine/rule_output.h"
#include "engine/script_writes.h"
#include "engine/shared_state.h"

namespace engine {
namespace {

// Inserts a sign of the shared template in place of the `length` characters
// of its shortcut.
void replaceBySharedSign(ChemWalk& walk, int length, const QString& name,
                         Baseline baseline = Baseline::Centre) {
  // Pending text was typed before the sign; flushed later, it would land behind it.
  walk.FlushPendingRun();
  InsertSign(walk, shared().TemplatePath, name, baseline);
  walk.skip(length - 1);
}

struct ConditionSign {
  const char16_t* parenthesized;
  const char16_t* bracketed;
  const char16_t* entry;
};

// Both bracket forms of a shortcut lead to the same entry, and `entry` has to match the template's
// entry name exactly.
constexpr ConditionSign kConditionSigns[] = {
    {u"(JR)", u"[JR]", u"加热D"},        {u"(CJ)", u"[CJ]", u"催化剂加热"},
    {u"(KN)", u"[KN]", u"可逆号"},       {u"(NJ)", u"[NJ]", u"催化剂加热N"},
    {u"(YJ)", u"[YJ]", u"有机反应箭号"},
};

}  // namespace

bool EqualsSignRule(ChemWalk& walk) {
  if (walk.window(2) != u"＝＝") return false;
  walk.FlushPendingRun();
  if (walk.mode() == WriteMode::Line) {
    InsertSign(walk, shared().UserTemplatePath, QStringLiteral("等号"));
  } else {
    InsertSign(walk, shared().TemplatePath, QStringLiteral("==="));
  }
  walk.skip(1);
  return true;
}

bool ArrowRule(ChemWalk& walk) {
  if (WindowIsOneOf(walk, 2, {u"─→", u"=>", u"＝＞"})) {
    replaceBySharedSign(walk, 2, QStringLiteral("0-→"));
    return true;
  }
  if (WindowIsOneOf(walk, 2, {u"<>", u"＜＞"})) {
    replaceBySharedSign(walk, 2, QStringLiteral("可逆号"));
    return true;
  }
  return false;
}

bool ElectronRule(ChemWalk& walk) {
  // In "Fe-" the character before "e" is "F", so the "e" belongs to iron and the rule stands back.
  if (!WindowIsOneOf(walk, 2, {u"e-", u"e－"}) || walk.previous() == u'F') return false;
  // The collected text and the "e" go in one piece.
  TypeText(walk, walk.PendingRun + u'e');
  // This text has just been typed; left here, the next flush would write it a second time.
  walk.PendingRun.clear();
  const word::Selection& sel = walk.selection();
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  InsertChargeGlyph(walk, ChargeSign::Minus);
  // Ends the superscript, so that what follows the minus is back on the line.
  walk.stepAhead([&] { sel.font().setSuperscript(false); });
  walk.skip(1);
  return true;
}

bool ConditionSignRule(ChemWalk& walk) {
  for (const auto& s : kConditionSigns) {
    if (!WindowIsOneOf(walk, 4, {s.parenthesized, s.bracketed})) continue;
    const QString entry = QString::fromUtf16(s.entry);
    // The heating sign is drawn to stand on the base line as it is.
    replaceBySharedSign(walk, 4, entry, entry == u"加热D" ? Baseline::Keep : Baseline::Centre);
    return true;
  }
  return false;
}

// Compares four whole characters: "2H2O2[CJ]" fits, while "[Co(NH3)5SCN]" does not, though it too
// ends in a letter pair and "]".
bool EndsInBracketedConditionSign(QStringView text) {
  for (const auto& s : kConditionSigns) {
    if (text.endsWith(QStringView(s.bracketed))) return true;
  }
  return false;
}

}  // namespace engine
