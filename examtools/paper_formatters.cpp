#include "examtools/paper_formatters.h"

#include <algorithm>

#include "engine/word_step.h"
#include "examtools/answer_scan.h"
#include "examtools/edit_refusal.h"
#include "examtools/exam_host.h"
#include "examtools/information.h"
#include "examtools/live_text.h"
#include "examtools/question_numbering.h"
#include "examtools/screen_updating.h"
#include "platform/desktop/desktop.h"

namespace examtools {
namespace {

constexpr int kQuestionCountLimit = 32767;

void applyQuestionNumber(const word::Application& app, const word::Range& where) {
  where.listFormat().applyListTemplate(questionNumberTemplate(app), true);
}

// Every list number of the document becomes plain text.
void listNumbersToText(const word::Document& doc) {
  const word::Paragraphs paragraphs = doc.paragraphs();
  const int last = paragraphs.count();
  const int start = paragraphs.item(1).range().start();
  const int end = paragraphs.item(last).range().end();
  doc.range(start, end).listFormat().convertNumbersToText();
}

void notAPaper() { showExamMessage(QStringLiteral("该文档不是一份试题！")); }

void report(information* status, const QString& text) {
  if (status) status->report(text);
}

QString progress(int count) { return QStringLiteral("当前已完成第%1题的转换。").arg(count); }

QString finalReport(int count) {
  return QStringLiteral("所有试题处理完毕！") + QChar(13) +
         QStringLiteral("该试卷共有%1道题；共有%1处被修改").arg(count);
}

// A 16-bit question count: the one after the last it holds takes the error path.
void countQuestion(int& count) {
  if (count >= kQuestionCountLimit) {
    throw word::AutomationError(word::err::kOverflow, word::errorDescription(word::err::kOverflow));
  }
  ++count;
}

// The paper was closed while the message loop ran.
struct PaperClosed {};

// While the message loop ran the user may have closed the paper, or only gone to another
// document's window: the walk goes on in the paper, brought to the front again.
void keepOnPaper(const word::Application& app, const word::Document& paper) {
  try {
    const QString name = paper.name();
    if (app.activeDocument().name() == name) return;
    // A closed paper is no longer among the documents: looking it up there fails.
    app.documents().item(name).activate();
    return;
  } catch (const word::AutomationError&) {
  }
  throw PaperClosed();
}

bool inTable(const word::Selection& sel) { return sel.information(word::wdWithInTable).toBool(); }

// Deletes the first word of the paragraph as it reads once its changes are accepted. With
// changes tracked, a word deleted before stays in the text as a deletion: the next word is the
// one after it, not that one again. Where `revised` is false (the paper may hold no deletions),
// the first word is the paragraph's own.
void removeLeadingWord(const word::Document& doc, const word::Paragraph& paragraph, bool revised) {
  const word::Range range = paragraph.range();
  if (!revised) {
    range.words(1).remove();
    return;
  }
  const std::vector<std::pair<int, int>> live = liveSpans(range);
  if (live.empty()) return;
  const int start = range.start();
  const int first = live.front().first;
  if (first == start) {
    range.words(1).remove();
    return;
  }
  const word::Range word = doc.range(first, range.end()).words(1);
  doc.range(std::max(first, word.start()), word.end()).remove();
}

}  // namespace

void insertQuestionNumber(const word::Application& app) {
  SetQuestionNumbering(app, kNumberBlack, 1);
  const RefusalNote note;
  engine::step(note.policy(), [&] {
    const word::Range range = app.selection().range();
    if (range.listFormat().listType() == 0) applyQuestionNumber(app, range);
  });
  note.sayIfRefused();
}

void insertBullet(const word::Application& app) {
  const RefusalNote note;
  engine::step(note.policy(), [&] {
    const word::Range range = app.selection().range();
    if (range.listFormat().listType() == 0) {
      range.listFormat().run(QStringLiteral("ApplyListTemplate"),
                             {word::Variant(bulletTemplate(app).dispatch())});
    }
  });
  note.sayIfRefused();
}

void removeNumbering(const word::Application& app) {
  const RefusalNote note;
  engine::step(note.policy(), [&] { app.selection().range().listFormat().removeNumbers(); });
  note.sayIfRefused();
}

void alignChoicesWithStem(const word::Application& app) {
  const RefusalNote note;
  engine::step(note.policy(), [&] { app.selection().range().listFormat().removeNumbers(); });
  engine::step(note.policy(), [&] { app.selection().paragraphs().setLeftIndent(18); });
  note.sayIfRefused();
}

void formatToNumberFields(const word::Application& app) {
  if (paperRefusesEdits(app)) return;
  const QPointer<information> status = showStatusWindow();
  const ScreenUpdatingOff screen(app);
  int count = 0;
  try {
    const word::Document doc = app.activeDocument();
    const word::Selection sel = app.selection();
    caretToMainText(doc);
    listNumbersToText(doc);
    const bool revised = mayHoldGoneText(doc);
    const word::Paragraphs paragraphs = doc.paragraphs();
    const int total = paragraphs.count();
    for (int i = 1; i <= total; ++i) {
      letMessagesRun();
      keepOnPaper(app, doc);
      const word::Paragraph paragraph = paragraphs.item(i);
      const bool table = inTable(sel);
      const QString live = table ? QString() : liveText(doc, paragraph.range(), revised);
      const PlainNumberFlags flags = table ? PlainNumberFlags{} : MatchPlainQuestionNumber(live);
      if (!table && live.isEmpty()) {
        // A question a reviewer deleted, mark and all: no question, and no text to set out.
      } else if (flags.any()) {
        for (int pass = 0; pass < flags.count(); ++pass) {
          removeLeadingWord(doc, paragraph, revised);
          removeLeadingWord(doc, paragraph, revised);
          sel.range().listFormat().removeNumbers();
          paragraph.setAlignment(3);
          paragraph.setFirstLineIndent(-7.5);
          paragraph.setCharacterUnitFirstLineIndent(count < 9 ? -1.5 : -2);
          sel.fields().add(sel.range(), QStringLiteral("AUTONUM"));
          sel.typeText(QStringLiteral("．"));
          countQuestion(count);
          report(status, progress(count));
        }
      } else if (!table) {
        sel.range().listFormat().removeNumbers();
        sel.paragraphFormat().setCharacterUnitLeftIndent(count < 10 ? 1.75 : 2.57);
      }
      sel.moveDown(word::wdParagraph, 1);
    }
    const int fields = doc.fields().count();
    for (int i = 0; i < fields; ++i) {
      sel.goTo(word::wdGoToField, word::wdGoToPrevious, 1, QStringLiteral("AUTONUM"));
      sel.moveRight(word::wdCharacter, 1, word::wdExtend);
      const word::Font font = sel.font();
      font.setColor(kAnswerBlue);
      font.setSize(12);
      font.setBold(true);
      sel.collapse(word::wdCollapseStart);
    }
    report(status, finalReport(count));
  } catch (const word::AutomationError&) {
    engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
    notAPaper();
  } catch (const PaperClosed&) {
    engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
    showExamMessage(QStringLiteral("试卷文档已关闭，格式化未完成。"));
  }
}

void formatToListNumbers(const word::Application& app) {
  if (paperRefusesEdits(app)) return;
  const ScreenUpdatingOff screen(app);
  // The first steps are not the paper's fault: a failure there ends the command silently.
  word::Document doc;
  try {
    SetQuestionNumbering(app, kNumberBlue, 1);
    doc = app.activeDocument();
    listNumbersToText(doc);
  } catch (const word::AutomationError&) {
    return;
  }
  const QPointer<information> status = showStatusWindow();
  int count = 0;
  try {
    const word::Selection sel = app.selection();
    caretToMainText(doc);
    const bool revised = mayHoldGoneText(doc);
    const word::Paragraphs paragraphs = doc.paragraphs();
    const int total = paragraphs.count();
    for (int i = 1; i <= total; ++i) {
      const word::Paragraph paragraph = paragraphs.item(i);
      const QString live = inTable(sel) ? QString() : liveText(doc, paragraph.range(), revised);
      if (!live.isEmpty()) {  // in a table, or deleted by a reviewer: left alone
        sel.range().listFormat().removeNumbers();
        const PlainNumberFlags flags = MatchPlainQuestionNumber(live);
        if (flags.any()) {
          for (int pass = 0; pass < flags.count(); ++pass) {
            sel.paragraphs().tabStops().clearAll();
            removeLeadingWord(doc, paragraph, revised);
            removeLeadingWord(doc, paragraph, revised);
            applyQuestionNumber(app, paragraph.range());
            countQuestion(count);
            report(status, progress(count));
          }
        } else {
          sel.paragraphFormat().setCharacterUnitLeftIndent(1.75);
        }
      }
      sel.moveDown(word::wdParagraph, 1);
    }
    sel.homeKey(word::wdStory, word::wdMove);
    report(status, finalReport(count));
  } catch (const word::AutomationError&) {
    engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
    notAPaper();
  }
}

void formatToPlainNumbers(const word::Application& app) {
  if (paperRefusesEdits(app)) return;
  const ScreenUpdatingOff screen(app);
  const QPointer<information> status = statusWindow();
  int count = 0;
  try {
    SetQuestionNumbering(app, kNumberOrange, 1);
    const word::Document doc = app.activeDocument();
    const word::Selection sel = app.selection();
    caretToMainText(doc);
    sel.typeParagraph();
    sel.moveUp(word::wdLine, 1);
    // The paragraph typed before a numbered first question joins its list: out of it, it takes
    // no number from the questions, which are converted as the teacher sees them numbered.
    sel.range().listFormat().removeNumbers();
    const int fields = doc.fields().count();
    for (int i = 0; i < fields; ++i) {
      sel.goTo(word::wdGoToField, word::wdGoToNext, 1, QStringLiteral("AUTONUM"));
      sel.moveRight(word::wdCharacter, 2, word::wdExtend);
      const QString text = sel.text();
      if (text.isEmpty() || text.at(0) != QChar(21)) continue;
      if (sel.range().listFormat().listType() == 3) continue;
      sel.remove();
      sel.range().listFormat().removeNumbers();
      sel.paragraphs().tabStops().clearAll();
      applyQuestionNumber(app, sel.range());
      ++count;
      if (status) status->Show();
      report(status, progress(count));
    }
    sel.homeKey(word::wdStory, word::wdMove);
    listNumbersToText(doc);
    sel.paragraphs().item(1).range().remove();
    report(status, QStringLiteral("该试卷共有%1道题；共有%1处被修改").arg(count));
    if (count <= 2) unloadStatusWindow();
  } catch (const word::AutomationError&) {
    engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
    notAPaper();
  }
}

}  // namespace examtools
