#include "examtools/formula_commands.h"

#include <array>

#include "examtools/edit_refusal.h"
#include "examtools/matrix_form.h"
#include "examtools/screen_updating.h"
#include "examtools/tooltip_form.h"
#include "platform/desktop/desktop.h"
#include "platform/word/base/automation_error.h"

namespace examtools {
namespace {

// The arrow of the vector command: a private-use glyph of the symbol font, its 16 bits passed
// as the negative number the word processor expects for them.
constexpr int kVectorArrow = 0xF08A - 0x10000;
constexpr int wdWidthHalfWidth = 6;
constexpr double kScriptPairSize = 6.5;

const std::array<FormulaTemplate, 18>& templates() {
  using enum CaretMove;
  static const std::array<FormulaTemplate, 18> rows{{
      {QStringLiteral(R"(EQ \r())"), OneLeft, QStringLiteral("根式转化提示"), 0},
      {QStringLiteral(R"(EQ \f(,))"), SelectFractionComma, QStringLiteral("分式转化提示"), 1},
      {QStringLiteral(R"(EQ \b\lc\{(\a\al()))"), TwoLeft, QStringLiteral("方程组转化提示"), 2},
      {QStringLiteral(R"(EQ \b\rc\}(\a\al()))"), TwoLeft, QStringLiteral("方程组转化提示"), 3},
      {QStringLiteral(R"(EQ \b())"), OneLeft, QStringLiteral("圆括号括起选定内容提示"), 4},
      {QStringLiteral(R"(EQ \b\bc\[(\a\al()))"), TwoLeft, QStringLiteral("方括号括起选定内容提示"),
       5},
      {QStringLiteral(R"(EQ \b\bc\{(\a\al()))"), TwoLeft, QStringLiteral("花括号括起选定内容提示"),
       6},
      {QStringLiteral(R"(EQ \b\bc\|(\a\al()))"), TwoLeft,
       QStringLiteral("选定内容表示为绝对值提示"), 7},
      {QStringLiteral(R"(EQ \o\ac(,\s\up7(─)))"), ElevenLeft,
       QStringLiteral("选定内容加上划线提示"), 8},
      {QStringLiteral(R"(EQ \o\ac(,\s\up6(⌒)))"), ElevenLeft,
       QStringLiteral("选定内容表示为弧度提示"), 9},
      {QStringLiteral(R"(EQ \o\ac(,\s\up6()))"), VectorArrow,
       QStringLiteral("选定内容表示为向量提示"), 10},
      {QStringLiteral(R"(EQ \i\su(,,))"), SelectLimitCommas,
       QStringLiteral("选定内容表示为求和提示"), 11},
      {QStringLiteral(R"(EQ \i\su(,,))"), SelectLimitCommas,
       QStringLiteral("上下标为复杂表达式的求和提示"), 12},
      {QStringLiteral(R"(EQ \i\pr(,,))"), SelectLimitCommas,
       QStringLiteral("选定内容表示为求积提示"), 13},
      {QStringLiteral(R"(EQ \i(,,))"), SelectLimitCommas, QStringLiteral("选定内容表示为积分提示"),
       14},
      {QStringLiteral(R"(EQ \i\in(,,))"), SelectLimitCommas,
       QStringLiteral("选定内容表示为积分提示"), 15},
      {},  // 17 is the matrix dialog
      {QStringLiteral(R"(EQ \s())"), OneLeft, {}, -1},
  }};
  return rows;
}

void moveIntoSlot(const word::Selection& sel, CaretMove move) {
  switch (move) {
    case CaretMove::OneLeft:
      sel.moveLeft(word::wdCharacter, 1);
      break;
    case CaretMove::TwoLeft:
      sel.moveLeft(word::wdCharacter, 2);
      break;
    case CaretMove::SelectFractionComma:
      sel.moveLeft(word::wdCharacter, 2);
      sel.moveRight(word::wdCharacter, 1, word::wdExtend);
      break;
    case CaretMove::ElevenLeft:
      sel.moveLeft(word::wdCharacter, 11);
      break;
    case CaretMove::VectorArrow:
      sel.moveLeft(word::wdCharacter, 2);
      sel.font().setSize(14);
      sel.insertSymbol(kVectorArrow, QStringLiteral("Wingdings 3"), true);
      sel.moveLeft(word::wdCharacter, 9);
      break;
    case CaretMove::SelectLimitCommas:
      sel.moveLeft(word::wdCharacter, 1);
      sel.moveLeft(word::wdCharacter, 2, word::wdExtend);
      break;
  }
}

// Leaves a paragraph mark that ends the selection out of it; true when there was one.
bool leaveOutParagraphMark(const word::Selection& sel) {
  if (!sel.text().endsWith(QLatin1Char('\r'))) return false;
  sel.moveLeft(word::wdCharacter, 1, word::wdExtend);
  return true;
}

// Puts the cut text back where it was, over whatever part of the field was inserted, so that
// a failure loses nothing of the user's.
void restoreCutText(const word::Application& app, int at, int endAfterCut) noexcept {
  try {
    const word::Document doc = app.activeDocument();
    const int inserted = doc.content().end() - endAfterCut;
    if (inserted > 0) doc.range(at, at + inserted).remove();
    const word::Selection sel = app.selection();
    sel.setStart(at);
    sel.setEnd(at);
    sel.paste();
    clearSystemClipboard();
  } catch (const word::AutomationError&) {
    // The cut text stays on the clipboard, where the user can paste it.
  }
}

void toggleScript(const word::Selection& sel, bool superscript) {
  const auto toggle = [&] {
    if (superscript)
      sel.font().setSuperscript(word::wdToggle);
    else
      sel.font().setSubscript(word::wdToggle);
  };
  if (leaveOutParagraphMark(sel)) sel.range().font().setSize(kScriptPairSize);
  if (!sel.text().isEmpty()) {
    toggle();
    sel.moveRight(word::wdCharacter, 1);
  }
  toggle();
}

// Whether the selection stands in a header or footer no page of the paper shows (a first page's
// of a section whose first page has none of its own, an even page's where even and odd pages
// are alike): a formula written there would be seen nowhere.
bool inHeaderNoPageShows(const word::Selection& sel) {
  if (!sel.information(word::wdInHeaderFooter).toBool()) return false;
  return !word::HeaderFooter(sel.object(QStringLiteral("HeaderFooter"))).exists();
}

}  // namespace

const FormulaTemplate* formulaTemplate(int command) {
  if (command < 1 || command > 18 || command == 17) return nullptr;
  return &templates()[command - 1];
}

void WrapSelectionInEqField(const word::Application& app, const QString& code, CaretMove move) {
  const word::Selection sel = app.selection();
  leaveOutParagraphMark(sel);
  sel.cut();
  const int at = sel.start();
  const int endAfterCut = app.activeDocument().content().end();
  try {
    sel.fields().add(sel.range());
    sel.remove(word::wdCharacter, 1);
    sel.typeText(code);
    moveIntoSlot(sel, move);
    sel.paste();
    sel.fields().toggleShowCodes();
    sel.moveRight(word::wdCharacter, 1);
  } catch (const word::AutomationError&) {
    restoreCutText(app, at, endAfterCut);
    throw;
  }
  clearSystemClipboard();
}

void runFormulaCommand(const word::Application& app, int number, FormulaHost host) {
  if (number == 21) {
    desktop::MsgBox(QStringLiteral("未完成,。。。。。。。。。。。。。。"), desktop::vbOKOnly,
                    formulaTitle());
    return;
  }
  if (number == 22) return;
  try {
    if (inHeaderNoPageShows(app.selection())) {
      desktop::MsgBox(
          QStringLiteral("光标所在的页眉或页脚不在试卷的任何一页上显示，公式写在这里将看不到。"
                         "请把光标移到正文或显示出来的页眉、页脚中再试。"),
          desktop::vbOKOnly | desktop::vbExclamation, formulaTitle());
      return;
    }
  } catch (const word::AutomationError&) {
    // Without a selection to ask about, the command goes on and meets the failure itself.
  }
  if (number == 17) {
    try {
      if (!app.selection().range().text().isEmpty()) {
        showMatrixForm(app);
        return;
      }
    } catch (const word::AutomationError&) {
    }
    ShowFormulaHint(matrixHintTitle(), kMatrixHintPicture);
    return;
  }
  try {
    const word::Selection sel = app.selection();
    if (number == 19 || number == 20) {
      toggleScript(sel, number == 19);
      return;
    }
    const FormulaTemplate* row = formulaTemplate(number);
    if (!row) return;
    if (host == FormulaHost::Program && (number == 1 || number == 2))
      sel.range().setCharacterWidth(wdWidthHalfWidth);
    if (number == 18 && leaveOutParagraphMark(sel)) sel.range().font().setSize(kScriptPairSize);
    WrapSelectionInEqField(app, row->code, row->move);
  } catch (const word::AutomationError& e) {
    if (isRefusal(e)) {
      sayEditRefused();
    } else if (number <= 16) {
      const FormulaTemplate* row = formulaTemplate(number);
      ShowFormulaHint(row->hintTitle, row->hintPicture);
    } else if (host == FormulaHost::Program) {
      desktop::MsgBox(e.description() + QString::number(e.number()), desktop::vbOKOnly,
                      e.description());
    }
  }
}

}  // namespace examtools
