#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/end_after_calls.h"
#include "engine/qstring_printer.h"
#include "engine/watchdog.h"
#include "platform/word/remote/remote_client.h"
#include "rings/frm_yjjg1.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/rings_windows.h"
#include "rings/uc_hx1.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The ring window writing into a word processor in its own process, which may be killed between
// two of the write's calls.
class RingWordGoneTest : public RingDrawingTest {
 protected:
  RingWordGoneTest() : RingDrawingTest(engine::Provider::Wordhost) {
    useShippedTemplate();
    // Both templates where a new word processor finds them, so that attaching again is quiet.
    installTemplate(u"user.dot"_s);
    engine::shared().CircleFlagHx1 = 0;
    defineRingsWindows(forms.registry());
  }

  frmYJjg1& window() {
    frmYJjg1* w = shell::touch<frmYJjg1>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Benzene with a methyl group, the carbon ring editor shown, grouped in line.
  frmYJjg1& toluene() {
    frmYJjg1& w = window();
    w.Show();
    QApplication::setActiveWindow(&w);
    w.Option2.setValue(true);
    Q_EMIT w.ucButtH2(3).MouseDown(1, 0, 1, 1);
    ucHx1& carbon = *dynamic_cast<ucHx1*>(w.UCtr(1).control);
    QTest::mouseClick(&carbon.ucLabelHX(1), Qt::LeftButton);
    carbon.UserControl(1).Deltxt(u"CH3"_s);
    w.Check2.setValue(0);
    return w;
  }
  // Presses the window's write button, failing the test rather than hanging.
  void write(frmYJjg1& w) {
    const engine::Watchdog watchdog("the ring window's write", std::chrono::seconds(60));
    Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  }
  int inlineShapes() const {
    return engine::shared().WordApp.activeDocument().inlineShapes().count();
  }
  // Every message the user was shown: message boxes and the message window.
  QStringList messagesShown() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    for (const auto& window : messages.shown) all << window.text;
    return all;
  }
};

// The word processor killed before the ring, in the middle of its strokes, and while the new
// shapes are gathered into one group: the write ends, the window is hidden, a new word processor
// is started once, and a message comes only from the editor whose ring was cut short, once.
// The window then writes the ring whole into the new word processor's document.
TEST_F(RingWordGoneTest, AWordProcessorKilledMidWriteIsReplacedAndTheNextWriteSucceeds) {
  frmYJjg1& first = toluene();
  const quint64 before = word::remote::roundTrips();
  write(first);
  ASSERT_EQ(inlineShapes(), 1);
  ASSERT_TRUE(messagesShown().isEmpty());
  // About 240 calls: the anchor takes the first few, the strokes and the label the next 150,
  // the grouping and the move in line the rest. Calls the word processor's change page spares
  // vary a little from run to run: the anchor and the grouping are found by their own calls.
  const quint64 calls = word::remote::roundTrips() - before;
  ASSERT_GT(calls, 100u);

  const struct {
    const char* stage;
    quint64 after;      // calls answered before the kill, or
    QString member;     // the call made as the kill comes
    bool editorReport;  // the editor's message that the ring is not whole
  } kills[] = {
      {"placing the anchor", 0, u"Insert"_s, false},
      {"writing the strokes", calls / 3, {}, true},
      {"grouping", 0, u"Group"_s, false},
  };
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.stage);
    const int started = wordProcessor->startCount();
    frmYJjg1& w = toluene();
    const auto end = [&] { wordProcessor->setState(State::NotRunning); };
    if (kill.member.isEmpty()) {
      const engine::EndAfterCalls ending(kill.after, end);
      write(w);
      EXPECT_TRUE(ending.ended());
    } else {
      const engine::EndAtCall ending(kill.member, end);
      write(w);
      EXPECT_TRUE(ending.ended());
    }
    settle();
    EXPECT_FALSE(w.isVisible());
    const QStringList shown = messagesShown();
    if (kill.editorReport) {
      ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
      EXPECT_TRUE(shown[0].contains(u"环状结构没有完整写入文档"_s)) << shown[0].toStdString();
    } else {
      EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    }
    EXPECT_EQ(wordProcessor->startCount(), started + 1);

    // The new word processor has no document yet: the user opens one and writes again.
    desktop.messageBoxes.shown.clear();
    messages.shown.clear();
    const word::Application& app = engine::shared().WordApp;
    ASSERT_EQ(app.documents().count(), 0);
    app.documents().add();
    frmYJjg1& again = toluene();
    write(again);
    EXPECT_EQ(inlineShapes(), 1);
    EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(u'\n').toStdString();
    EXPECT_TRUE(again.isVisible());
  }
}

}  // namespace
}  // namespace rings
