// The behaviour every palette shares, shown on the apparatus palette.

#include <QTest>

#include "drop/fcs.h"
#include "engine/entry_preview.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "palettes/apparatus_items.h"
#include "palettes/palettes_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

class PaletteWindowTest : public PaletteTest {
 protected:
  void pressPiece(int index, int button = 1) {
    Q_EMIT palette().Image2(index).MouseDown(button, 0, 1, 1);
  }
  void tick() { desktop.timers.advance(kEdgeTickMs); }
  int screenWidthTwips() const { return desktop.screen.size.width() * 15; }
  int screenHeightTwips() const { return desktop.screen.size.height() * 15; }
};

TEST_F(PaletteWindowTest, LoadsOnTopWithTheCounterStartedAndTranslucentWhenSet) {
  shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 10, 10);
  frmYQW& w = palette();
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_EQ(shared().ShapeCounter, 2);
  EXPECT_EQ(w.ComboBox1.List(0), u"取消隐藏"_s);
  EXPECT_EQ(w.ComboBox1.List(1), u"隐藏至左侧"_s);
  EXPECT_EQ(w.ComboBox1.List(2), u"隐藏至上面"_s);

  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 255);
  shared().TransparentWindows = true;
  QCoreApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 200);
}

TEST_F(PaletteWindowTest, TheModeIsStoredAtEachChangeAndKeptAcrossReload) {
  frmYQW& w = palette();
  EXPECT_EQ(w.ComboBox1.Text(), u"取消隐藏"_s);
  EXPECT_EQ(w.PaletteHideMode(), kHideWhileDropping);
  w.ComboBox1.setListIndex(2);
  EXPECT_EQ(engine::vokText(u"YQhid"_s), u"隐藏至上面"_s);
  w.Unload();
  settle();
  ASSERT_EQ(shell::find<frmYQW>(), nullptr);
  frmYQW& again = palette();
  EXPECT_EQ(again.ComboBox1.Text(), u"隐藏至上面"_s);
  EXPECT_EQ(again.PaletteHideMode(), kParkTop);
}

TEST_F(PaletteWindowTest, KeysInTheModeBoxAreCancelled) {
  frmYQW& w = shown();
  w.ComboBox1.setListIndex(1);
  w.ComboBox1.setFocus();
  QTest::keyClicks(&w.ComboBox1, u"x"_s);
  QTest::keyClick(&w.ComboBox1, Qt::Key_Down);
  QTest::keyClick(&w.ComboBox1, Qt::Key_Backspace);
  EXPECT_EQ(w.ComboBox1.Text(), u"隐藏至左侧"_s);
  EXPECT_EQ(w.PaletteHideMode(), kParkLeft);
}

// A stored text that is none of the items: shown as it is, no mode, so the palette neither
// hides nor parks and the timer leaves it alone; choosing an item stores that item.
TEST_F(PaletteWindowTest, AnUnknownStoredTextMeansNoHiding) {
  engine::saveVok(u"YQhid"_s, u"藏起来"_s);
  useBeakerTemplate();
  frmYQW& w = shown();
  w.Move(1500, 1500);
  EXPECT_EQ(w.ComboBox1.Text(), u"藏起来"_s);
  EXPECT_EQ(w.PaletteHideMode(), kNoModeChosen);
  pressPiece(0);
  EXPECT_EQ(shared().DropAutoTextName, u"烧杯"_s);
  EXPECT_EQ(shared().DropCallerName, QString());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.place(), (WindowTwips{1500, 1500, w.Width(), w.Height()}));
  for (const QPoint cursor : {QPoint(0, 0), QPoint(2000, 2000)}) {
    desktop.cursor.setPos(cursor);
    tick();
    EXPECT_EQ(w.place().left, 1500);
    EXPECT_EQ(w.place().top, 1500);
  }
  w.ComboBox1.setListIndex(1);
  EXPECT_EQ(engine::vokText(u"YQhid"_s), u"隐藏至左侧"_s);
}

// Mode 0 hides the palette and names it for the drop window; modes 1 and 2 park it beyond
// their edge with the other coordinate centred on the screen, and name no caller.
TEST_F(PaletteWindowTest, AHandOffGetsThePaletteOutOfTheWayByItsMode) {
  useBeakerTemplate();
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    frmYQW& w = shown();
    w.Move(1500, 1500);
    w.ComboBox1.setListIndex(mode);
    pressPiece(0);
    const WindowTwips at = w.place();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dropWindow().isVisible());
    if (mode == 0) {
      EXPECT_EQ(shared().DropCallerName, u"frmYQW"_s);
      EXPECT_EQ(at.left, 1500);
      // The end of the drop shows it again.
      click(2);
      EXPECT_TRUE(w.isVisible());
    } else {
      EXPECT_EQ(shared().DropCallerName, QString());
      EXPECT_TRUE(w.parked());
      if (mode == 1) {
        EXPECT_EQ(at.left, kParkTwips);
        EXPECT_EQ(at.top, (screenHeightTwips() - w.Height()) / 2);
      } else {
        EXPECT_EQ(at.top, kParkTwips);
        EXPECT_EQ(at.left, (screenWidthTwips() - w.Width()) / 2);
      }
      click(2);
      EXPECT_FALSE(w.isVisible());  // nothing shows a parked palette but its edge
    }
    w.Unload();
    settle();
  }
}

TEST_F(PaletteWindowTest, AParkedPaletteComesBackWhenTheCursorTouchesItsEdgeBesideIt) {
  useBeakerTemplate();
  frmYQW& w = shown();
  w.ComboBox1.setListIndex(1);
  pressPiece(0);
  ASSERT_TRUE(w.parked());
  const int middle = (w.place().top + w.Height() / 2) / 15;
  desktop.cursor.setPos({0, w.place().top / 15 - 200});  // at the edge, far above it
  tick();
  EXPECT_TRUE(w.parked());
  EXPECT_FALSE(w.isVisible());
  desktop.cursor.setPos({0, middle});
  tick();
  EXPECT_FALSE(w.parked());
  EXPECT_TRUE(w.isVisible());
  EXPECT_NEAR(w.Left(), 20, 15);         // the return place, to the pixel
  desktop.cursor.setPos({100, middle});  // inside it
  tick();
  EXPECT_TRUE(w.isVisible());
  desktop.cursor.setPos({w.Width() / 15 + 1, middle});
  tick();
  EXPECT_TRUE(w.parked());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.place().left, kParkTwips);
}

// The picture under the mouse is framed alone; the bar takes every frame away; a move with the
// left button held after a press brings the drop window to the cursor; the bar and the
// background drag the window.
TEST_F(PaletteWindowTest, HoverFramesAndDrags) {
  frmYQW& w = shown();
  Q_EMIT w.Image2(3).MouseMove(0, 0, 1, 1);
  for (int i = 0; i < apparatus::kPieceCount; ++i)
    EXPECT_EQ(w.Image2(i).BorderStyle(), i == 3 ? 1 : 0) << i;
  Q_EMIT w.Image1(8).MouseMove(0, 0, 1, 1);
  EXPECT_EQ(w.Image1(8).BorderStyle(), 1);
  EXPECT_EQ(w.Image2(3).BorderStyle(), 1);  // each array frames its own
  Q_EMIT w.Frame1.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(w.Image1(8).BorderStyle(), 0);
  EXPECT_EQ(w.Image2(3).BorderStyle(), 0);
  EXPECT_FALSE(desktop.windows.dragging());

  desktop.cursor.setPos({300, 200});
  Q_EMIT w.Image2(3).MouseMove(1, 0, 1, 1);
  EXPECT_TRUE(dropWindow().isVisible());
  EXPECT_EQ(dropWindow().pos(), QPoint(300, 200));
  dropWindow().Unload();
  settle();

  Q_EMIT w.Frame3.MouseMove(1, 0, 1, 1);
  EXPECT_TRUE(desktop.windows.dragging());
  desktop.windows.finishDrag({40, 30});
  Q_EMIT w.Frame1.MouseMove(2, 0, 1, 1);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT w.Frame1.MouseMove(1, 0, 1, 1);
  EXPECT_TRUE(desktop.windows.dragging());
}

// A second press while the drop goes on (the palette back from its edge) sizes the new
// preview by the zoom as the first.
TEST_F(PaletteWindowTest, ThePreviewIsThePictureAtWordsZoom) {
  useBeakerTemplate();
  frmYQW& w = shown();
  w.ComboBox1.setListIndex(2);
  const QSize own = w.Image2(0).Picture().size();
  ASSERT_FALSE(own.isEmpty());
  for (const int zoom : {100, 150}) {
    SCOPED_TRACE(zoom);
    shared().WordApp.activeWindow().view().setZoom(zoom);
    for (const int piece : {0, 1}) {
      pressPiece(piece);
      // The drawing at its natural size, which its tile may show shrunk.
      const QSize expected =
          engine::EntryPreview(shared().TemplatePath,
                               apparatus::entryName(apparatus::Pictures::Pieces, piece))
              .size() *
          (zoom / 100.0);
      EXPECT_NEAR(dropWindow().Image1.width(), expected.width(), 1);
      EXPECT_NEAR(dropWindow().Image1.height(), expected.height(), 1);
      EXPECT_EQ(dropWindow().size(), dropWindow().Image1.size());
      // Back from the edge for the next press.
      desktop.cursor.setPos({500, 0});
      tick();
    }
  }
}

TEST_F(PaletteWindowTest, ARightPressHandsOffAsALeftOne) {
  useBeakerTemplate();
  frmYQW& w = shown();
  w.ComboBox1.setListIndex(0);
  struct Handed {
    QString entry, caller;
    double x, y;
    bool dropShown, paletteShown;
  };
  const auto press = [&](int button) {
    w.Show();
    shared().DropAutoTextName.clear();
    Q_EMIT w.Image2(105).MouseDown(button, 0, 1, 1);
    return Handed{shared().DropAutoTextName, shared().DropCallerName,  shared().DropOffsetX,
                  shared().DropOffsetY,      dropWindow().isVisible(), w.isVisible()};
  };
  const Handed left = press(1);
  const Handed right = press(2);
  EXPECT_EQ(left.entry, u"新试管"_s);
  EXPECT_EQ(right.entry, left.entry);
  EXPECT_EQ(right.caller, left.caller);
  EXPECT_EQ(right.x, left.x);
  EXPECT_EQ(right.y, left.y);
  EXPECT_TRUE(right.dropShown);
  EXPECT_FALSE(right.paletteShown);
}

// The word processor fails during a hand-off: the key tips and the palette go, screen updating
// is back on, and the shared recovery handles the error (here: no document, so it says so and
// makes one).
TEST_F(PaletteWindowTest, AFailedHandOffUnloadsTheKeyTipsAndThePalette) {
  frmYQW& w = shown();
  ASSERT_NE(forms.registry().touch(QString::fromLatin1(drop::fcs::kFormName)), nullptr);
  shared().WordApp.activeDocument().close(0);
  shared().DropCallerName = u"Ktt"_s;
  for (const int index : {0, 30}) {
    SCOPED_TRACE(index);
    frmYQW& now = index == 0 ? w : shown();
    Q_EMIT(index == 0 ? now.Image2(index) : now.Image1(index)).MouseDown(1, 0, 1, 1);
    settle();
    EXPECT_EQ(shell::find<frmYQW>(), nullptr);
    EXPECT_FALSE(forms.registry().isLoaded(QString::fromLatin1(drop::fcs::kFormName)));
    const drop::shapeDr* dropWindow = shell::find<drop::shapeDr>();
    EXPECT_TRUE(dropWindow == nullptr || !dropWindow->isVisible());
    EXPECT_TRUE(shared().WordApp.screenUpdating());
    EXPECT_EQ(shared().DropCallerName, QString());
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts().back().contains(u"还没建立文档"_s)) << prompts().back().toStdString();
    // The recovery made a document; take it away again for the next press.
    shared().WordApp.activeDocument().close(0);
    desktop.messageBoxes.shown.clear();
  }
}

}  // namespace
}  // namespace palettes
