/*
 * Drives the whole program against a word processor in its own process, from start-up to a
 * formatted line in the document. Each test copies the templates to a temporary folder, starts a
 * Program and answers the start dialog with mouse clicks. The Program sits in an inner block so
 * that it is gone before the windows are ended and their deferred deletions run. The shared state
 * outlives a test, so it is reset at both ends.
 */
#include "apps/corvane/program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "engine/shared_state.h"
#include "engine/word_under_test.h"
#include "input/tavo.h"
#include "platform/forms/form_registry.h"
#include "platform/settings/settings_store.h"
#include "shell/start_d.h"
#include "shell/tools.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// The program's code in this process drives a wordhost process it starts itself, as a user
// starting the program with no word processor running would see it.
TEST(ProgramTest, StartsTheWordProcessorLoadsTemplatesAndMakesANewDocument) {
  engine::shared() = engine::SharedState{};
  // Settings left by an earlier run would otherwise carry over into this start.
  settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
  QTemporaryDir folder;
  for (const char* name : {"tavo.dot", "user.dot"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                            folder.filePath(QString::fromLatin1(name))));
  }
  word::InProcessRegistry unused;
  const auto wordProcessor = engine::makeWordUnderTest(engine::Provider::Wordhost, unused,
                                                       word::InProcessRegistry::State::NotRunning);
  forms::ScopedFormRegistry scoped;
  forms::FormRegistry& windows = scoped.registry();
  {
    Program program(windows, wordProcessor->registry(), folder.path(), false);
    ASSERT_TRUE(program.start());
    // The word processor was set up as not running, so a count of one means that start() launched
    // it, and did so once.
    EXPECT_EQ(wordProcessor->startCount(), 1);
    const word::Application running = wordProcessor->running();
    EXPECT_TRUE(running.visible());
    EXPECT_EQ(running.caption(), u"Corvane2012-A"_s);
    EXPECT_EQ(running.addIns().count(), 2);
    // No document exists until the dialog is answered; the click on Command1 below makes it.
    EXPECT_EQ(running.documents().count(), 0);
    // The first start window has already unloaded itself when start() returns, and startD has
    // taken its place.
    EXPECT_FALSE(windows.isLoaded(u"startD0"_s));

    auto* dialog = dynamic_cast<shell::startD*>(windows.find(u"startD"_s));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Option(0).Value());
    EXPECT_FALSE(dialog->Option2.Value());
    // The tool bar is loaded but hidden at this point, so the same pointer can be checked again
    // once the dialog is answered.
    auto* tools = dynamic_cast<shell::Tools*>(windows.find(u"Tools"_s));
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->isVisible());

    QTest::mouseClick(&dialog->Option(0), Qt::LeftButton);
    QTest::mouseClick(&dialog->Command1, Qt::LeftButton);
    // No event loop runs in this test, so deferred deletions are carried out by hand before the
    // dialog is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(running.documents().count(), 1);
    EXPECT_TRUE(tools->isVisible());
    EXPECT_FALSE(windows.isLoaded(u"startD"_s));
    EXPECT_EQ(engine::shared().ShapeCounter, 0);  // a new document starts no count
  }
  windows.End();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  engine::shared() = engine::SharedState{};
}

// The input window shown from the tool bar of the running program, a line put into it and Enter
// pressed: the line is in the word processor's document, formatted, with its condition's sign.
TEST(ProgramTest, ALineOfTheInputWindowReachesTheDocumentWithItsSign) {
  engine::shared() = engine::SharedState{};
  settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
  QTemporaryDir folder;
  for (const char* name : {"tavo.dot", "user.dot", "user.VOK"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                            folder.filePath(QString::fromLatin1(name))));
  }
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
    auto* tools = dynamic_cast<shell::Tools*>(windows.find(u"Tools"_s));
    ASSERT_NE(tools, nullptr);

    Q_EMIT tools->ucButtH1.MouseDown(1, 0, 1, 1);
    auto* input = dynamic_cast<input::TAVO*>(windows.find(u"TAVO"_s));
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->isVisible());
    // The square brackets hold the reaction condition and its sign. In the document they become
    // one drawing, a text box with 点燃 above a shape, while the rest stays text.
    input->Text1.setText(u"2H2+O2[点燃＝＝]2H2O"_s);
    QTest::keyClick(&input->Text1, Qt::Key_Return);

    const word::Application running = wordProcessor->running();
    // The dump of one subscript 2. It appears three times below, for H2, O2 and H2O, while the
    // leading 2 of each 2H stays in the plain run; the typed + comes out as the full-width ＋.
    const QString count = u"{font=Times new Roman b sub}\"2\""_s;
    EXPECT_EQ(wordProcessor->dump(running.activeDocument()),
              u"¶{base=1} \"2H\" "_s + count + u" \"＋O\" "_s + count +
                  u" ⟪drawing 40.5x16.5 [textbox \"t\" 10,0 18x10 {{size=7}\"点燃\"}] "
                  u"[shape \"s\" 0,6 36x8]⟫ \"2H\" "_s +
                  count + u" \"O\""_s);
    // Enter also empties the input box, ready for the next line.
    EXPECT_EQ(input->Text1.Text(), QString());
  }
  windows.End();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  engine::shared() = engine::SharedState{};
}

}  // namespace
}  // namespace corvane
