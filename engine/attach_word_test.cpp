/*
 * Runs AttachWord against an in-process Word that is running, not running or unable to start, and
 * checks what the attach leaves behind: window state, caption, add-ins, start dialog and messages.
 * The fixture's registry supplies the Word, so `registry.current()` shows the same Word the engine
 * reached through the shared `WordApp`. Template files are written before the attach wherever
 * their add-ins should load, since a template without its file counts as failed.
 */
#include "engine/attach_word.h"

#include "engine/engine_fixture.h"
#include "engine/messages.h"
#include "engine/word_caption.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

using State = word::InProcessRegistry::State;

class AttachRunningTest : public EngineTest {};

TEST_F(AttachRunningTest, MaximizesCaptionsLoadsTemplatesAndTicksTheStartDialog) {
  writeTemplateFile(u"tavo.dot"_s);
  writeTemplateFile(u"user.dot"_s);
  AttachWord(AttachVariant::Recovery);

  const auto& word = registry.current();
  // A nonzero handle, together with the start count of 0 at the end, shows that the running Word
  // was taken.
  EXPECT_NE(shared().WordHwnd, 0);
  EXPECT_TRUE(word->visible);
  EXPECT_EQ(word->windowState, word::wdWindowStateMaximize);
  EXPECT_EQ(word->caption, u"Corvane2012-A"_s);
  EXPECT_TRUE(startD.option2);
  EXPECT_EQ(shared().TemplatePath, inFolder(u"tavo.dot"_s));
  EXPECT_EQ(shared().UserTemplatePath, inFolder(u"user.dot"_s));
  // The user template is loaded first.
  ASSERT_EQ(word->addIns.size(), 2u);
  EXPECT_EQ(word->addIns[0]->fullName, inFolder(u"user.dot"_s));
  EXPECT_EQ(word->addIns[1]->fullName, inFolder(u"tavo.dot"_s));
  EXPECT_TRUE(msgB.shown.empty());
  EXPECT_EQ(registry.startCount(), 0);
}

// The program names itself in the word processor's title while it runs; as it ends, the word
// processor bears again the name it bore before (an add-in's), unless someone has named it since.
TEST_F(AttachRunningTest, TheWordProcessorGetsItsCaptionBackAsTheProgramEnds) {
  // A reference, not a copy: AttachWord assigns `WordApp` anew, and `app` has to follow it.
  const word::Application& app = shared().WordApp;
  AttachWord(AttachVariant::Recovery);
  app.setCaption(u"Lumo教学"_s);
  AttachWord(AttachVariant::Recovery);
  EXPECT_EQ(app.caption(), u"Corvane2012-A"_s);
  AttachWord(AttachVariant::Recovery);  // named again: what it bore before is still the add-in's
  restoreWordCaption(app);
  EXPECT_EQ(app.caption(), u"Lumo教学"_s);
  // A second restore finds the program's caption already gone and changes nothing.
  restoreWordCaption(app);
  EXPECT_EQ(app.caption(), u"Lumo教学"_s);

  AttachWord(AttachVariant::Recovery);
  app.setCaption(u"另一个程序"_s);
  restoreWordCaption(app);
  EXPECT_EQ(app.caption(), u"另一个程序"_s);
}

struct MissingCase {
  const char* name;
  bool tavo;
  bool user;
  QString files;  // "" when nothing is shown
};

// GoogleTest prints the parameter through this, by its name instead of as raw bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingTemplatesTest : public EngineTest,
                             public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingTemplatesTest, ListsTheMissingOnesInOneMessage) {
  const MissingCase& c = GetParam();
  if (c.tavo) writeTemplateFile(u"tavo.dot"_s);
  if (c.user) writeTemplateFile(u"user.dot"_s);
  AttachWord(AttachVariant::Recovery);
  if (c.files.isEmpty()) {
    EXPECT_TRUE(msgB.shown.empty());
    return;
  }
  ASSERT_EQ(msgB.shown.size(), 1u);
  EXPECT_EQ(msgB.shown[0], u"\r\n\r\n与之关联的模板:\r\n\r\n"_s + c.files +
                               u"\r\n\r\n不存在。请到下列地址下载:\r\n相应网址"_s +
                               downloadAddress());
  // A failed add-in does not hold back the other: with one file missing, 0 + 1 leaves one loaded.
  EXPECT_EQ(registry.current()->addIns.size(), size_t(c.tavo) + size_t(c.user));
}

// With both missing, the list names tavo.dot first, the reverse of the loading order.
INSTANTIATE_TEST_SUITE_P(AttachWord, MissingTemplatesTest,
                         ::testing::Values(MissingCase{"BothThere", true, true, u""_s},
                                           MissingCase{"TavoMissing", false, true, u"*tavo.dot"_s},
                                           MissingCase{"UserMissing", true, false, u"*user.dot"_s},
                                           MissingCase{"BothMissing", false, false,
                                                       u"*tavo.dot\r\n*user.dot"_s}));

class AttachNotRunningTest : public EngineTest {
 protected:
  AttachNotRunningTest() : EngineTest(State::NotRunning) {}
};

TEST_F(AttachNotRunningTest, StartsAVisibleUnmaximizedWord) {
  writeTemplateFile(u"tavo.dot"_s);
  writeTemplateFile(u"user.dot"_s);
  for (const AttachVariant variant : {AttachVariant::Recovery, AttachVariant::LineWriter}) {
    // Set back for each pass, so that the second one starts a Word too instead of attaching to the
    // first one's.
    registry.setState(State::NotRunning);
    AttachWord(variant);
    const auto& word = registry.current();
    // The start path leaves the handle at 0; it is set only by finding a running Word's window.
    EXPECT_EQ(shared().WordHwnd, 0);
    EXPECT_TRUE(word->alive());
    EXPECT_TRUE(word->visible);
    EXPECT_EQ(word->windowState, word::wdWindowStateNormal);
    EXPECT_EQ(word->caption, u"Corvane2012-A"_s);
    // Only the line writer goes on writing, so only it needs a document.
    EXPECT_EQ(word->documents().size(), variant == AttachVariant::LineWriter ? 1u : 0u);
    EXPECT_EQ(word->addIns.size(), 2u);
  }
  // Option 2 is ticked only on the path that finds Word running.
  EXPECT_FALSE(startD.option2);
  EXPECT_TRUE(msgB.shown.empty());
  EXPECT_EQ(registry.startCount(), 2);
}

TEST_F(AttachNotRunningTest, WordThatCannotStartIsReportedOnceAndTheProgramGoesOn) {
  registry.setState(State::CannotStart);
  AttachWord(AttachVariant::Recovery);
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  // The error number follows the description in parentheses, ahead of the advice to start Word by
  // hand.
  EXPECT_TRUE(desktop.messageBoxes.shown[0].prompt.contains(u"(429)"_s));
  // The reference was cleared before the start was tried, so nothing of an earlier Word remains.
  EXPECT_TRUE(shared().WordApp.isNothing());
  // Nothing could be loaded, and the templates are not what is missing.
  EXPECT_TRUE(msgB.shown.empty());
}

}  // namespace
}  // namespace engine
