#include "examtools/answer_scan.h"

#include <utility>
#include <vector>

#include "engine/shared_state.h"
#include "examtools/live_text.h"
#include "platform/settings/vb_convert.h"

namespace examtools {
namespace {

const QChar kParagraphMark(13);

bool isQuestionNumberCode(const QString& code) {
  return code.trimmed().startsWith(QStringLiteral("AUTONUM"), Qt::CaseInsensitive);
}

// The stretches of [start, end) that are answer text: outside the question-number fields in it
// and outside what a reviewer deleted or moved away, where the paper may hold such (`revised`).
std::vector<std::pair<int, int>> answerPieces(const word::Selection& sel, int start, int end,
                                              bool revised) {
  const word::Range range = sel.range();
  std::vector<std::pair<int, int>> skipped;
  if (revised) skipped = goneSpans(range, start, end);
  const word::Fields fields = range.fields();
  const int count = fields.count();
  for (int i = 1; i <= count; ++i) {
    const word::Field field = fields.item(i);
    const word::Range code = field.code();
    if (!isQuestionNumberCode(code.text())) continue;
    // The field's begin mark stands before its code, its end mark after its result.
    const word::Range result(field.object(QStringLiteral("Result")));
    skipped.emplace_back(code.start() - 1, result.end() + 1);
  }
  return without(std::move(skipped), start, end);
}

}  // namespace

bool IsAnswerColour(double colour) {
  const engine::SharedState& s = engine::shared();
  return colour == s.AnswerColor || colour == s.AnswerColorH1 || colour == s.AnswerColorH2 ||
         colour == kAnswerGreen || colour == kAnswerBlue;
}

int ScanAnswerRuns(const word::Document& doc, const word::Selection& sel,
                   const std::function<void(const word::Selection&)>& onAnswer,
                   const ScanOptions& options) {
  int answers = 0;
  caretToMainText(doc);
  const bool revised = mayHoldGoneText(doc);
  int reached = -1;
  for (;;) {
    if (options.betweenSteps) options.betweenSteps();
    sel.selectCurrentColor();
    QString text = sel.text();
    if (text.isEmpty()) break;  // the end of the story
    const int start = sel.start();
    if (text.at(0) == kParagraphMark) {
      // A run that opens with a paragraph mark: step over the mark alone, so that an answer
      // right after it is still reached.
      sel.collapse(word::wdCollapseStart);
      sel.moveRight(word::wdCharacter, 1, word::wdMove);
    } else {
      if (options.trimParagraphMark && text.endsWith(kParagraphMark)) {
        sel.moveLeft(word::wdCharacter, 1, word::wdExtend);
      }
      if (IsAnswerColour(sel.font().color())) {
        const int end = sel.end();
        const auto pieces = answerPieces(sel, start, end, revised);
        if (pieces.empty()) {
          // Nothing of it is left once the changes are accepted.
        } else if (pieces.size() == 1 && pieces.front() == std::make_pair(start, end)) {
          onAnswer(sel);
          ++answers;
        } else {
          for (const auto& [from, to] : pieces) {
            doc.range(from, to).select();
            // What is left may be marks alone (the end of a move's range): no text to answer.
            if (sel.text().isEmpty()) continue;
            onAnswer(sel);
            ++answers;
          }
          doc.range(start, end).select();
        }
      }
      sel.collapse(word::wdCollapseEnd);
    }
    const int now = sel.end();
    if (now <= reached || now <= start) break;  // no progress: nothing more to reach
    reached = now;
  }
  sel.homeKey(word::wdStory, word::wdMove);
  return answers;
}

PlainNumberFlags MatchPlainQuestionNumber(const QString& text) {
  PlainNumberFlags flags;
  if (vb::Val(text.left(2)) <= 0) return flags;
  const QChar c2 = text.size() > 1 ? text.at(1) : QChar();
  const QChar c3 = text.size() > 2 ? text.at(2) : QChar();
  const auto isMark = [](QChar c) { return c == u'.' || c == u'、'; };
  flags.a = isMark(c2);
  flags.b = isMark(c3);
  flags.c = c3 == u'．' || c2 == u'．';
  return flags;
}

}  // namespace examtools
