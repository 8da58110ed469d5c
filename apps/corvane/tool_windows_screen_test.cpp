// Tool windows opened and closed on a real screen under a window manager, with the word processor
// in a process of its own: what the teacher types after closing one goes into the document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "apps/corvane/screen_test_support.h"
#include "coords/shape_dr_lll.h"
#include "engine/shared_state.h"
#include "input/tavo.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/settings/settings_store.h"
#include "rings/frm_yjjg1.h"
#include "shell/tools.h"
#include "shell/yj_butn.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

class ToolWindowsOnScreenTest : public ProgramOnScreenTest {};

// Each tool window opened from the tool bar, then closed by its own control, the teacher typing a
// line after each: every key reaches the document, none goes to the tool bar.
TEST_F(ToolWindowsOnScreenTest, AfterAToolWindowClosesEveryKeyReachesTheDocument) {
  ASSERT_NO_FATAL_FAILURE(startWithNewDocument());
  const word::Application running = runningWord();
  desktop::pumpEvents(500);

  // The teacher clicks into the page and types.
  const QRect screen = QApplication::primaryScreen()->geometry();
  clickAt(screen.center());
  desktop::pumpEvents(300);
  typeAtATeachersPace(u"first line"_s);
  pressAtATeachersPace({u"Return"_s});

  const struct {
    const char* window;
    std::function<void()> open;
    std::function<void(forms::Form&)> close;
    QString typed;
  } rounds[] = {
      {"shapeDrLLL", [&] { clickAt(middleOf(tools_->ucButtH10)); },
       [](forms::Form& w) { clickAt(middleOf(dynamic_cast<coords::shapeDrLLL&>(w).Closeme)); },
       u"after the coordinate window"_s},
      {"frmYJjg1",
       [&] {
         // The chain button's panel comes up under the pointer; its first button is the ring
         // window's.
         runXdotool({u"mousemove"_s, QString::number(middleOf(tools_->ucButtH2).x()),
                     QString::number(middleOf(tools_->ucButtH2).y())});
         auto* panel = shownWindow<shell::YjButn>(u"YjButn"_s);
         ASSERT_TRUE(panel);
         clickAt(middleOf(panel->ucButtH1));
       },
       [](forms::Form& w) {
         // A double click on its frame, beside its pieces, closes it.
         auto& ring = dynamic_cast<rings::frmYJjg1&>(w);
         const QPoint spot = ring.Yjjg.mapToGlobal(QPoint(ring.Yjjg.width() - 4, 60));
         ASSERT_EQ(QApplication::widgetAt(spot), &ring.Yjjg);
         clickAt(spot, 2);
       },
       u"after the ring window"_s},
      {"TAVO", [&] { clickAt(middleOf(tools_->ucButtH1)); },
       [](forms::Form& w) { clickAt(middleOf(dynamic_cast<input::TAVO&>(w).picBut4)); },
       u"after the input window"_s},
  };
  QStringList expected{u"first line"_s};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.window);
    const QString name = QString::fromLatin1(round.window);
    round.open();
    forms::Form* w = nullptr;
    ASSERT_TRUE(desktop::pumpUntil([&] {
      w = windows().find(name);
      return w && w->isVisible() && w->isActiveWindow();
    })) << "the window never came up with the keyboard";
    desktop::pumpEvents(300);
    round.close(*w);
    ASSERT_TRUE(desktop::pumpUntil([&] {
      const forms::Form* now = windows().find(name);
      return !now || !now->isVisible();
    })) << "the window never closed";
    desktop::pumpEvents(300);
    typeAtATeachersPace(round.typed);
    pressAtATeachersPace({u"Return"_s});
    expected << round.typed;
  }

  const QString saved = folder_.filePath(u"typed.docx"_s);
  desktop::pumpEvents(500);
  running.activeDocument().saveAs(saved);
  QStringList written = paragraphTexts(saved);
  while (!written.isEmpty() && written.last().isEmpty()) written.removeLast();
  EXPECT_EQ(written, expected) << written.join(u" | "_s).toStdString();
}

}  // namespace
}  // namespace corvane
