#include "examtools/answer_scan.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/shared_state.h"
#include "platform/settings/vb_convert.h"

namespace examtools {
namespace {

const QChar kParagraphMark(13);

bool isQuestionNumberCode(const QString& code) {
  return code.trimmed().startsWith(QStringLiteral("AUTONUM"), Qt::CaseInsensitive);
}

// The stretches of [start, end) outside the question-number fields that lie in it.
std::vector<std::pair<int, int>> answerPieces(const word::Selection& sel, int start, int end) {
  std::vector<std::pair<int, int>> numbers;
  const word::Fields fields = sel.range().fields();
  const int count = fields.count();
  for (int i = 1; i <= count; ++i) {
    const word::Field field = fields.item(i);
    const word::Range code = field.code();
    if (!isQuestionNumberCode(code.text())) continue;
    // The field's begin mark stands before its code, its end mark after its result.
    const word::Range result(field.object(QStringLiteral("Result")));
    numbers.emplace_back(code.start() - 1, result.end() + 1);
  }
  std::vector<std::pair<int, int>> pieces;
  if (numbers.empty()) {
    pieces.emplace_back(start, end);
    return pieces;
  }
  std::sort(numbers.begin(), numbers.end());
  int from = start;
  for (const auto& [fieldStart, fieldEnd] : numbers) {
    if (fieldStart > from) pieces.emplace_back(from, std::min(fieldStart, end));
    from = std::max(from, fieldEnd);
  }
  if (from < end) pieces.emplace_back(from, end);
  return pieces;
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
  sel.homeKey(word::wdStory, word::wdMove);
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
        const auto pieces = answerPieces(sel, start, end);
        if (pieces.size() == 1 && pieces.front() == std::make_pair(start, end)) {
          onAnswer(sel);
          ++answers;
        } else {
          for (const auto& [from, to] : pieces) {
            doc.range(from, to).select();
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
