#include "apps/corvane/program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "engine/shared_state.h"
#include "engine/word_under_test.h"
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
    EXPECT_EQ(wordProcessor->startCount(), 1);
    const word::Application running = wordProcessor->running();
    EXPECT_TRUE(running.visible());
    EXPECT_EQ(running.caption(), u"Corvane2012-A"_s);
    EXPECT_EQ(running.addIns().count(), 2);
    EXPECT_EQ(running.documents().count(), 0);
    EXPECT_FALSE(windows.isLoaded(u"startD0"_s));

    auto* dialog = dynamic_cast<shell::startD*>(windows.find(u"startD"_s));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Option(0).Value());
    EXPECT_FALSE(dialog->Option2.Value());
    auto* tools = dynamic_cast<shell::Tools*>(windows.find(u"Tools"_s));
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->isVisible());

    QTest::mouseClick(&dialog->Option(0), Qt::LeftButton);
    QTest::mouseClick(&dialog->Command1, Qt::LeftButton);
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

}  // namespace
}  // namespace corvane
