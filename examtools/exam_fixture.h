#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "examtools/exam_commands.h"
#include "examtools/information.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/test_fixture.h"

namespace examtools {

// An in-process word processor with one document, the desktop's fakes, the exam windows and
// the default answer colours, for the exam commands' tests.
class ExamTest : public ::testing::Test {
 protected:
  ExamTest() {
    defineExamWindows(windows.registry());
    engine::SharedState& s = engine::shared();
    saved = s;
    s.AnswerColor = 0x8000;
    s.AnswerColorH1 = 0x8000;
    s.AnswerColorH2 = 0xFF0000;
    s.AnswerColorH3 = 255;
    s.ShowHiddenAnswers = false;
  }
  ~ExamTest() override { engine::shared() = saved; }

  // Writes a paper, one paragraph a line: "#" is a question-number field and its "．",
  // "[...]" an answer in green, "{...}" text in blue, the rest in the automatic colour.
  void writePaper(const QStringList& lines) { writePaper(f.sel, lines); }
  static void writePaper(const word::Selection& sel, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) sel.typeParagraph();
      int colour = word::wdColorAutomatic;
      QString run;
      const auto flush = [&] {
        if (run.isEmpty()) return;
        sel.font().setColor(colour);
        sel.typeText(run);
        run.clear();
      };
      for (const QChar c : lines.at(i)) {
        if (c == u'#') {
          flush();
          sel.font().setColor(word::wdColorAutomatic);
          sel.fields().add(sel.range(), QStringLiteral("AUTONUM"));
          sel.typeText(QStringLiteral("．"));
        } else if (c == u'[' || c == u'{') {
          flush();
          colour = c == u'[' ? 0x8000 : 0xFF0000;
        } else if (c == u']' || c == u'}') {
          flush();
          colour = word::wdColorAutomatic;
        } else {
          run += c;
        }
      }
      flush();
    }
    sel.font().setColor(word::wdColorAutomatic);
  }

  // What the message boxes said, one line each as "title: text".
  QStringList messages() const {
    QStringList said;
    for (const desktop::MessageBoxRequest& m : desktop.messageBoxes.shown)
      said << m.title + QStringLiteral(": ") + m.prompt;
    return said;
  }

  QString statusText() const {
    const auto* window = dynamic_cast<information*>(
        forms::registry().find(QString::fromLatin1(information::kFormName)));
    return window ? window->Label1.Caption() : QStringLiteral("(no status window)");
  }

  desktop::FakeDesktop desktop;
  forms::ScopedFormRegistry windows;
  word::WordFixture f;
  engine::SharedState saved;
};

}  // namespace examtools
