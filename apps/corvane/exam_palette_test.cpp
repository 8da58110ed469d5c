#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "apps/corvane/program.h"
#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "engine/word_under_test.h"
#include "examtools/information.h"
#include "examtools/test_paper.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/settings/settings_store.h"
#include "platform/word/testing/pdf_pages.h"
#include "shell/form1.h"
#include "shell/start_d.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// The exam palette of the running program drives a wordhost process: an answer marked, the
// answers hidden, then collected into a new document, which another word processor shows with
// the numbers the word processor shows.
TEST(ExamPaletteTest, MarksHidesAndCollectsAnswersInTheWordProcessor) {
  engine::shared() = engine::SharedState{};
  settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
  QTemporaryDir folder;
  for (const char* name : {"tavo.dot", "user.dot", "user.VOK"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                            folder.filePath(QString::fromLatin1(name))));
  }
  // A message box would wait for a user: any shown is recorded instead.
  desktop::FakeMessageBox messages;
  const desktop::ScopedServices answered({.messageBoxes = &messages});
  word::InProcessRegistry unused;
  const auto wordProcessor = engine::makeWordUnderTest(engine::Provider::Wordhost, unused,
                                                       word::InProcessRegistry::State::NotRunning);
  forms::ScopedFormRegistry scoped;
  forms::FormRegistry& windows = scoped.registry();
  {
    Program program(windows, wordProcessor->registry(), folder.path(), false);
    ASSERT_TRUE(program.start());
    auto* dialog = dynamic_cast<shell::startD*>(windows.find(u"startD"_s));
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(&dialog->Option(0), Qt::LeftButton);
    QTest::mouseClick(&dialog->Command1, Qt::LeftButton);

    const word::Application running = wordProcessor->running();
    const word::Document paper = running.activeDocument();
    examtools::writePaper(running.selection(),
                          {u"#水的化学式是（H2O）"_s, u"#氧气的颜色是（[无色]）"_s});
    const int end = paper.paragraphs().item(1).range().end();
    paper.range(end - 5, end - 2).select();  // "H2O"

    auto* palette = windows.touch<shell::Form1>(QString::fromLatin1(shell::Form1::kFormName));
    ASSERT_NE(palette, nullptr);
    const auto click = [&](int picture) {
      QTest::mouseClick(&palette->tTPic(picture - 1), Qt::LeftButton, {}, QPoint(5, 5));
    };
    click(2);  // mark the selection as an answer
    click(3);  // hide the answers
    EXPECT_EQ(wordProcessor->dump(paper),
              uR"(⟨"AUTONUM"⟩=1 "．水的化学式是（" {color=32768 hidden}"H2O" "）"
⟨"AUTONUM"⟩=2 "．氧气的颜色是（" {color=32768 hidden}"无色" "）")"_s);
    auto* status = dynamic_cast<examtools::information*>(windows.find(u"information"_s));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->Label1.Caption(), u"所有试题处理完毕！\r本试卷共有2个答案被隐藏。"_s);

    click(5);  // collect them into a new document
    const word::Document answers = running.activeDocument();
    EXPECT_NE(answers.name(), paper.name());
    EXPECT_EQ(wordProcessor->dump(answers),
              uR"(¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=1 "．" {color=32768 hidden}"H2O"
¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=2 "．" {color=32768 hidden}"无色"
¶{cuFirst=-1.5})"_s);
    EXPECT_EQ(status->Label1.Caption(), u"所有试题处理完毕！\r本试卷共导出2道题的答案"_s);
    EXPECT_TRUE(running.screenUpdating());
    for (const desktop::MessageBoxRequest& shown : messages.shown)
      ADD_FAILURE() << shown.prompt.toStdString();

    // Shown again and saved, the numbers read in another word processor as they do here.
    answers.content().font().setHidden(false);
    QTemporaryDir out;
    const QString docx = out.filePath(u"answers.docx"_s);
    answers.saveAs(docx);
    const QString text = peer::run(u"pdftotext"_s, {peer::convertToPdf(docx, out.path()), u"-"_s});
    EXPECT_TRUE(text.contains(u"1．H2O"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2．无色"_s)) << text.toStdString();
  }
  windows.End();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  engine::shared() = engine::SharedState{};
}

}  // namespace
}  // namespace corvane
