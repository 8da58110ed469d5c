#include <QTest>
#include <functional>

#include "engine/shared_state.h"
#include "input/input_fixture.h"
#include "platform/word/remote/remote_client.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

// The input window with a wordhost process behind it, reached over its automation socket.
class TavoKeyTripsTest : public InputTest {
 protected:
  TavoKeyTripsTest() : InputTest(State::Running, Provider::Wordhost) {
    store(u"Fcs_NY"_s, u"False"_s);
    engine::shared().WordApp = wordProcessor->running();
  }

  // The round trips to the word processor that a key costs.
  quint64 tripsOf(TAVO& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    const quint64 before = word::remote::roundTrips();
    QTest::keyClick(&w.Text1, key, modifiers);
    return word::remote::roundTrips() - before;
  }
};

// A key asks the word processor at most once, for its selection with the font reached through
// it, and not at all while nothing has changed there since the last key asked; a key that edits
// Word's text adds only its edit, and the key after it asks again.
TEST_F(TavoKeyTripsTest, AKeyCostsOneRoundTripAndNoneWhenNothingChanged) {
  TAVO& w = input();
  w.Show();
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint64 trips;
  } keys[] = {
      {"Backspace on the empty line deletes in Word", Qt::Key_Backspace, {}, 2},
      {"a letter after that edit", Qt::Key_C, {}, 1},
      {"the same letter again", Qt::Key_C, {}, 0},
      {"a capital", Qt::Key_U, Qt::ShiftModifier, 0},
      {"a digit", Qt::Key_4, {}, 0},
      {"a sign", Qt::Key_Plus, {}, 0},
      {"an arrow within the line", Qt::Key_Left, {}, 0},
      {"Backspace within the line", Qt::Key_Backspace, {}, 0},
  };
  for (const auto& k : keys) EXPECT_EQ(tripsOf(w, k.key, k.modifiers), k.trips) << k.name;
  EXPECT_FALSE(w.Text1.Text().isEmpty());
  // Enter writes the line into Word: the next key asks again.
  QTest::keyClick(&w.Text1, Qt::Key_Return);
  EXPECT_TRUE(w.Text1.Text().isEmpty());
  EXPECT_EQ(tripsOf(w, Qt::Key_C), 1u);
  EXPECT_EQ(tripsOf(w, Qt::Key_C), 0u);
  // In the instant superscript mode each character is typed into Word: the key asks for the
  // selection once, since the character before changed the document, and types through it.
  QTest::keyClick(&w.Text1, Qt::Key_F5);
  ASSERT_EQ(w.InstantScriptMode, 1);
  EXPECT_EQ(tripsOf(w, Qt::Key_2), 2u);
  EXPECT_EQ(tripsOf(w, Qt::Key_3), 2u);
}

// Whatever another program does in the word processor that may change what a key works on makes
// the next key ask again; another program only reading leaves the key free.
TEST_F(TavoKeyTripsTest, AChangeByAnotherProgramMakesTheNextKeyAskAgain) {
  TAVO& w = input();
  w.Show();
  const word::Application other = wordProcessor->running();  // a connection of its own
  const struct {
    const char* name;
    std::function<void()> act;
    quint64 trips;
  } acts[] = {
      {"types text", [&] { other.selection().typeText(u"abc"_s); }, 1},
      {"moves the selection", [&] { other.selection().homeKey(word::wdStory); }, 1},
      {"sets the font at the insertion point",
       [&] { other.selection().font().setSuperscript(true); }, 1},
      {"makes another document active", [&] { other.documents().add(); }, 1},
      {"only fetches the selection", [&] { other.selection(); }, 0},
  };
  for (const auto& a : acts) {
    tripsOf(w, Qt::Key_C);
    ASSERT_EQ(tripsOf(w, Qt::Key_C), 0u) << a.name;
    a.act();
    EXPECT_EQ(tripsOf(w, Qt::Key_C), a.trips) << a.name;
  }
}

// After another program made another document active, the key works in that one: Enter on the
// empty line breaks the paragraph there and leaves the first document as it was.
TEST_F(TavoKeyTripsTest, AKeyAfterAnotherDocumentBecameActiveWorksInIt) {
  TAVO& w = input();
  w.Show();
  const word::Application other = wordProcessor->running();
  other.selection().typeText(u"first"_s);
  tripsOf(w, Qt::Key_C);
  tripsOf(w, Qt::Key_Backspace);
  ASSERT_TRUE(w.Text1.Text().isEmpty());
  other.documents().add();
  QTest::keyClick(&w.Text1, Qt::Key_Return);
  EXPECT_EQ(other.activeDocument().paragraphs().count(), 2);
  EXPECT_EQ(other.documents().item(2).content().text(), u"first\r"_s);
}

// A word processor that has gone is found out by the next key although the key had nothing to
// ask: the common recovery starts it again and the window goes on.
TEST_F(TavoKeyTripsTest, AKeyFindsAGoneWordProcessor) {
  TAVO& w = input();
  w.Show();
  tripsOf(w, Qt::Key_C);
  ASSERT_EQ(tripsOf(w, Qt::Key_C), 0u);
  const int starts = wordProcessor->startCount();
  wordProcessor->setState(State::Gone);
  QTest::keyClick(&w.Text1, Qt::Key_C);
  EXPECT_EQ(wordProcessor->startCount(), starts + 1);
  EXPECT_EQ(w.Text1.Text(), u"ccc"_s);
}

}  // namespace
}  // namespace input
