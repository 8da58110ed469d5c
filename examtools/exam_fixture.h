#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "examtools/exam_commands.h"
#include "examtools/information.h"
#include "examtools/paper_protection.h"
#include "examtools/test_paper.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/forwarding_dispatch.h"

namespace examtools {

// Passes every call on, except that the first call of `member` fails as the word processor
// refusing it would.
class FailsOnce : public word::ForwardingDispatch {
 public:
  FailsOnce(word::DispatchPtr inner, QString member, std::shared_ptr<bool> failed)
      : ForwardingDispatch(std::move(inner)),
        member_(std::move(member)),
        failed_(std::move(failed)) {}

 protected:
  void before(const QString& member) override {
    if (!*failed_ && member.compare(member_, Qt::CaseInsensitive) == 0) {
      *failed_ = true;
      throw word::AutomationError(word::err::kCommandFailed, QStringLiteral("Command failed"));
    }
  }
  std::shared_ptr<ForwardingDispatch> wrap(word::DispatchPtr inner) const override {
    return std::make_shared<FailsOnce>(std::move(inner), member_, failed_);
  }

 private:
  QString member_;
  std::shared_ptr<bool> failed_;
};

// The protection's watermark as its dialog starts, in the Song face.
inline const Watermark kMark{.text = QStringLiteral("背景文字：我的试题我作主！\r\n"),
                             .font = QStringLiteral("宋体"),
                             .size = 40,
                             .color = 0xC0C0C0};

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

  void writePaper(const QStringList& lines) { examtools::writePaper(f.sel, lines); }
  static void writePaper(const word::Selection& sel, const QStringList& lines) {
    examtools::writePaper(sel, lines);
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
