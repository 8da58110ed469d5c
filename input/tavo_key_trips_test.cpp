#include <QTest>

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
};

// A key asks the word processor once, for its selection with the font reached through it, the
// same key again as much; a key that edits Word's text adds only its edit.
TEST_F(TavoKeyTripsTest, AKeyCostsOneRoundTrip) {
  TAVO& w = input();
  w.Show();
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint64 trips;
  } keys[] = {
      {"Backspace on the empty line deletes in Word", Qt::Key_Backspace, {}, 2},
      {"a letter", Qt::Key_C, {}, 1},
      {"the same letter again", Qt::Key_C, {}, 1},
      {"a capital", Qt::Key_U, Qt::ShiftModifier, 1},
      {"a digit", Qt::Key_4, {}, 1},
      {"a sign", Qt::Key_Plus, {}, 1},
      {"an arrow within the line", Qt::Key_Left, {}, 1},
      {"Backspace within the line", Qt::Key_Backspace, {}, 1},
  };
  for (const auto& k : keys) {
    const quint64 before = word::remote::roundTrips();
    QTest::keyClick(&w.Text1, k.key, k.modifiers);
    EXPECT_EQ(word::remote::roundTrips() - before, k.trips) << k.name;
  }
  EXPECT_FALSE(w.Text1.Text().isEmpty());
}

}  // namespace
}  // namespace input
