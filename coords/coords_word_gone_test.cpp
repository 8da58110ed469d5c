#include <QPointer>

#include "coords/coords_fixture.h"
#include "coords/coords_windows.h"
#include "coords/shape_dr_lll.h"
#include "engine/end_after_calls.h"
#include "engine/qstring_printer.h"
#include "engine/watchdog.h"
#include "platform/word/remote/remote_client.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

// The coordinate window building into a word processor in its own process, which may be killed
// between two of the build's calls.
class CoordsWordGoneTest : public CoordsTest {
 protected:
  CoordsWordGoneTest() : CoordsTest(engine::Provider::Wordhost) {
    // Both templates where a new word processor finds them, so that attaching again is quiet.
    installTemplate(u"user.dot"_s);
    defineCoordsWindows(forms.registry());
  }

  // The window shown, with a system of the first type chosen.
  shapeDrLLL& firstType() {
    shapeDrLLL* w = shell::touch<shapeDrLLL>();
    EXPECT_NE(w, nullptr);
    w->Show();
    Q_EMIT w->ucButtH1(0).MouseDown(1, 0, 0, 0);
    return *w;
  }
  // Presses the window's insert button, failing the test rather than hanging.
  static void build(shapeDrLLL& w) {
    const engine::Watchdog watchdog("the coordinate window's build", std::chrono::seconds(60));
    Q_EMIT w.PutinWord.MouseDown(1, 0, 0, 0);
  }
  // Every message the user was shown: message boxes and the message window.
  QStringList messagesShown() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    for (const auto& window : messages.shown) all << window.text;
    return all;
  }
};

// The word processor killed early in a build, half way through its ticks and labels, and while
// the pieces are grouped and set at the caret: the build ends with its progress hidden and the
// window closed, a new word processor is started once, and nothing else is said (attaching again
// is the whole of the recovery). The window, opened again, builds whole into the new word
// processor's document.
TEST_F(CoordsWordGoneTest, AWordProcessorKilledMidBuildIsReplacedAndTheNextBuildSucceeds) {
  shapeDrLLL& first = firstType();
  const quint64 before = word::remote::roundTrips();
  build(first);
  ASSERT_EQ(document().shapes().count(), 1);
  ASSERT_TRUE(messagesShown().isEmpty());
  const quint64 calls = word::remote::roundTrips() - before;
  ASSERT_GT(calls, 20u);

  // The first piece and the grouping by their own calls, wherever the count of the calls before
  // them falls in a run; half way through by the count of calls, which the pieces fill.
  const struct {
    const char* stage;
    quint64 after;   // calls answered before the kill, or
    QString member;  // the call made as the kill comes
  } kills[] = {
      {"the first piece", 0, u"Insert"_s},
      {"ticks and labels", calls / 2, {}},
      {"grouping", 0, u"Group"_s},
  };
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.stage);
    const int started = wordProcessor->startCount();
    const QPointer<shapeDrLLL> w = &firstType();
    bool progressShown = false;
    const auto end = [&] {
      progressShown = w->JinDu.isVisible();
      wordProcessor->setState(State::NotRunning);
    };
    if (kill.member.isEmpty()) {
      const engine::EndAfterCalls ending(kill.after, end);
      build(*w);
      EXPECT_TRUE(ending.ended());
    } else {
      const engine::EndAtCall ending(kill.member, end);
      build(*w);
      EXPECT_TRUE(ending.ended());
    }
    EXPECT_TRUE(progressShown);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->JinDu.isHidden());
    EXPECT_FALSE(w->isVisible());
    settle();
    EXPECT_FALSE(forms.registry().isLoaded(u"shapeDrLLL"_s));
    EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(u'\n').toStdString();
    EXPECT_EQ(wordProcessor->startCount(), started + 1);

    // The new word processor has no document yet: the user opens one and builds again.
    const word::Application& app = engine::shared().WordApp;
    ASSERT_EQ(app.documents().count(), 0);
    app.documents().add();
    shapeDrLLL& again = firstType();
    build(again);
    EXPECT_EQ(document().shapes().count(), 1);
    EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(u'\n').toStdString();
    EXPECT_TRUE(again.JinDu.isHidden());
    EXPECT_TRUE(again.PutinWord.isEnabled());
  }
}

}  // namespace
}  // namespace coords
