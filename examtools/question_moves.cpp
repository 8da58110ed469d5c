#include "examtools/question_moves.h"

#include "engine/word_step.h"
#include "examtools/edit_refusal.h"
#include "examtools/exam_host.h"
#include "examtools/screen_updating.h"
#include "platform/desktop/desktop.h"

namespace examtools {
namespace {

const QString kNumberCode = QStringLiteral("AUTONUM");

// Selects from the number field before the caret to the one after it; with `nextFirst`, the
// field after is looked for first. Without a field in a direction that end stays at the caret.
void selectQuestionAround(const word::Application& app, bool nextFirst) {
  const word::Selection sel = app.selection();
  int s = 0;
  int e = 0;
  if (nextFirst) {
    FindNumberField(sel, word::wdGoToNext);
    e = sel.range().start();
    FindNumberField(sel, word::wdGoToPrevious);
    s = sel.range().start();
  } else {
    FindNumberField(sel, word::wdGoToPrevious);
    s = sel.range().start();
    FindNumberField(sel, word::wdGoToNext);
    e = sel.range().start();
  }
  app.activeDocument().range(s, e).select();
}

void moveQuestion(const word::Application& app, int direction) {
  const ScreenUpdatingOff screen(app);
  const word::Selection sel = app.selection();
  int cutAt = -1;
  try {
    if (sel.range().text().isEmpty()) selectQuestionAround(app, true);
    const int start = sel.start();
    sel.cut();
    cutAt = start;
    // The field search leaves the selection where it was when there is no field that way.
    const int before = sel.start();
    FindNumberField(sel, direction);
    if (sel.start() == before) {
      sel.endKey(word::wdStory, word::wdMove);
      sel.typeParagraph();
    }
    sel.paste();
    cutAt = -1;
    selectQuestionAround(app, false);
    clearSystemClipboard();
  } catch (const word::AutomationError& e) {
    if (cutAt >= 0) {
      // Whatever was cut goes back where it came from, not only onto the clipboard.
      engine::step(engine::ignoreError, [&] {
        app.activeDocument().range(cutAt, cutAt).select();
        sel.paste();
      });
    }
    if (isRefusal(e)) {
      sayEditRefused();
    } else {
      showExamMessage(QStringLiteral("当前位置没有试题或文档为非标准化试题！"));
    }
  }
}

}  // namespace

void FindNumberField(const word::Selection& sel, int direction) {
  sel.goTo(word::wdGoToField, direction, 1, kNumberCode);
}

void MoveQuestionAfterNext(const word::Application& app) { moveQuestion(app, word::wdGoToNext); }

void MoveQuestionBeforePrevious(const word::Application& app) {
  moveQuestion(app, word::wdGoToPrevious);
}

void SelectCurrentQuestion(const word::Application& app) {
  engine::step(engine::ignoreError, [&] { selectQuestionAround(app, true); });
}

void SelectNextQuestion(const word::Application& app) {
  engine::step(engine::ignoreError, [&] {
    const word::Selection sel = app.selection();
    if (sel.text().isEmpty()) {
      selectQuestionAround(app, true);
      return;
    }
    // The selection ends at the next question's number: one character on stands inside that
    // question whatever its lines. A line down from there would pass over a one-line question.
    sel.collapse(word::wdCollapseEnd);
    sel.moveRight(word::wdCharacter, 1);
    const int caret = sel.start();
    selectQuestionAround(app, true);
    // No number follows the last question: it runs to the end of the paper.
    if (sel.end() == caret) sel.endKey(word::wdStory, word::wdExtend);
  });
}

void SelectPreviousQuestion(const word::Application& app) {
  engine::step(engine::ignoreError, [&] {
    const word::Selection sel = app.selection();
    // Up from the selection's start: from its end, which stands at the next question, the
    // line above is still in the selected question.
    if (!sel.text().isEmpty()) {
      sel.collapse(word::wdCollapseStart);
      sel.moveUp();
    }
    selectQuestionAround(app, true);
  });
}

void LineMover::move(const word::Application& app, bool down) {
  const ScreenUpdatingOff screen(app);
  const word::Selection sel = app.selection();
  try {
    if (sel.range().text().isEmpty()) return;
    const QString text = sel.text();
    const int characters = sel.characters().count();
    if (text.size() == characters) {
      MovedLength = characters;
    } else {
      // Fields and objects count apart in the text and in the characters: widen the selection
      // from its end leftwards until it holds the same text again, or cannot grow any more.
      MovedText = sel.range().text();
      sel.collapse(word::wdCollapseEnd);
      MovedLength = 0;
      while (sel.range().text() != MovedText) {
        if (MovedLength >= 32767 || sel.moveLeft(word::wdCharacter, 1, word::wdExtend) == 0) {
          throw word::AutomationError(word::err::kOverflow,
                                      word::errorDescription(word::err::kOverflow));
        }
        ++MovedLength;
      }
    }
    if (MovedLength > 32767) {
      throw word::AutomationError(word::err::kOverflow,
                                  word::errorDescription(word::err::kOverflow));
    }
    const word::Object basic(app.object(QStringLiteral("WordBasic")));
    basic.run(QStringLiteral("MoveText"));
    if (down) {
      sel.moveDown(word::wdLine, 1);
    } else {
      sel.moveUp(word::wdLine, 1);
    }
    sel.homeKey(word::wdLine);
    basic.run(QStringLiteral("OK"));
    sel.moveLeft(word::wdCharacter, MovedLength, word::wdExtend);
  } catch (const word::AutomationError& e) {
    if (isRefusal(e)) {
      sayEditRefused();
    } else {
      showExamMessage(QStringLiteral("请先选取要移动的内容！"));
    }
  }
}

}  // namespace examtools
