#include "examtools/answer_commands.h"

#include <cmath>

#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "examtools/answer_scan.h"
#include "examtools/edit_refusal.h"
#include "examtools/exam_host.h"
#include "examtools/information.h"
#include "examtools/live_text.h"
#include "examtools/screen_updating.h"
#include "platform/desktop/desktop.h"
#include "platform/word/api/revision_api.h"

namespace examtools {
namespace {

const QString kAllDone = QStringLiteral("所有试题处理完毕！") + QChar(13);

}  // namespace

void markAnswer(const word::Application& app) {
  const RefusalNote note;
  engine::step(note.policy(), [&] {
    app.selection().font().setColor(int(std::lround(engine::shared().AnswerColor)));
  });
  note.sayIfRefused();
}

void hideAnswers(const word::Application& app) {
  if (paperRefusesEdits(app)) return;
  const ScreenUpdatingOff screen(app);
  const QPointer<information> status = showStatusWindow();
  int count = 0;
  try {
    // One failure ends the command, so the calls whose answers nobody reads go ahead.
    const word::ahead::Scope ahead(&word::ahead::stopAtFailure());
    const word::Document doc = app.activeDocument();
    const word::Selection sel = app.selection();
    ScanAnswerRuns(doc, sel, [&](const word::Selection& answer) {
      answer.font().setHidden(word::wdToggle);
      ++count;
      if (status) status->report(QStringLiteral("当前已隐藏第%1题的答案。").arg(count));
    });
    doc.activeWindow().view().setShowHiddenText(engine::shared().ShowHiddenAnswers);
    word::ahead::settle();
  } catch (const word::AutomationError&) {
    return;
  }
  if (status) {
    status->report(kAllDone + QStringLiteral("本试卷共有%1个答案被隐藏。").arg(count));
  }
}

void showAnswers(const word::Application& app) {
  using engine::ignoreError;
  using engine::step;
  if (paperRefusesEdits(app)) return;
  step(ignoreError, [&] { app.activeDocument().content().font().setHidden(false); });
  word::Find find;
  // The white text is looked for in the main text, wherever the caret stood.
  step(ignoreError, [&] { caretToMainText(app.activeDocument()); });
  step(ignoreError, [&] { find = app.selection().find(); });
  step(ignoreError, [&] { find.clearFormatting(); });
  step(ignoreError, [&] { find.replacement().clearFormatting(); });
  step(ignoreError, [&] { find.setText(QString()); });
  step(ignoreError, [&] { find.font().setColor(0xFFFFFF); });
  step(ignoreError, [&] { find.replacement().font().setColor(kAnswerBlue); });
  step(ignoreError, [&] { find.setForward(true); });
  step(ignoreError, [&] { find.setWrap(1); });
  step(ignoreError, [&] { find.setFormat(true); });
  step(ignoreError, [&] { find.execute(2); });
  step(ignoreError, [&] { find.clearFormatting(); });
  step(ignoreError, [&] { find.replacement().clearFormatting(); });
  step(ignoreError, [&] { app.setScreenUpdating(true); });
}

void collectAnswers(const word::Application& app) {
  QString sourceName;
  QString answersName;
  try {
    sourceName = app.activeDocument().name();
    answersName = app.documents().add().name();
    app.windows(sourceName).activate();
  } catch (const word::AutomationError&) {
    return;  // no document to collect from
  }
  const ScreenUpdatingOff screen(app);
  const QPointer<information> status = showStatusWindow();
  int count = 0;
  try {
    const word::Document source = app.documents().item(sourceName);
    const word::Selection sel = app.windows(sourceName).selection();
    const word::Selection out = app.windows(answersName).selection();
    ScanOptions options;
    // The message loop may close either document meanwhile: asking for both by name fails
    // then, which ends the collection before anything is written in the wrong place.
    options.betweenSteps = [&] {
      letMessagesRun();
      app.documents().item(sourceName);
      app.documents().item(answersName);
    };
    options.trimParagraphMark = true;
    ScanAnswerRuns(
        source, sel,
        [&](const word::Selection& answer) {
          ++count;
          const word::ParagraphFormat format = out.paragraphFormat();
          format.setAlignment(0);
          format.setFirstLineIndent(-7.5);
          format.setCharacterUnitFirstLineIndent(-1.5);
          answer.copy();
          // Each number starts plain, not in the colour (or hidden) as the answer before it.
          const word::Font pending = out.font();
          pending.setColor(word::wdColorAutomatic);
          pending.setHidden(false);
          out.fields().add(out.range(), QStringLiteral("AUTONUM"));
          out.endKey(word::wdStory, word::wdMove);
          out.typeText(QStringLiteral("．"));
          out.paste();
          out.typeParagraph();
          if (status) status->report(QStringLiteral("当前已导出第%1题的答案。").arg(count));
          clearSystemClipboard();
        },
        options);
    // The answers read as they read in the paper once its changes are accepted: what a
    // reviewer inserted comes without the marks of an insertion.
    app.documents().item(answersName).revisions().acceptAll();
    if (status) {
      status->report(kAllDone + QStringLiteral("本试卷共导出%1道题的答案").arg(count));
    }
    app.setScreenUpdating(true);
    app.windows(answersName).activate();
  } catch (const word::AutomationError&) {
    clearSystemClipboard();
    const QString done =
        count > 0 ? QStringLiteral("，已导出的%1道题的答案留在新文档中").arg(count) : QString();
    showExamMessage(QStringLiteral("答案汇总未完成：试卷或答案文档已关闭") + done +
                    QStringLiteral("。"));
  }
}

void scatterAnswers() { showExamMessage(QStringLiteral("未完成，") + QString(17, QChar(u'。'))); }

}  // namespace examtools
