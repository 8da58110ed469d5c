/*
 * Tests the stock frame: its properties, the pixels of its edge, its mouse events, and how it
 * treats the controls inside it. The drawing test grabs the frame as an image and counts
 * edge-coloured pixels along chosen rows. The mouse test logs each signal as text and compares the
 * whole sequence, so a missing, extra or misplaced event fails it. The remaining tests put option
 * buttons in frames to check disabling, grouping and copying.
 */
#include "platform/forms/frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_array.h"
#include "platform/forms/control_error.h"
#include "platform/forms/option_button.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

TEST(FrameTest, MembersReadBackWhatWasSetAndRefuseOtherBorders) {
  desktop::FakeDesktop desk;
  Frame frame;
  EXPECT_EQ(frame.BackColor(), kSysButtonFace);
  EXPECT_EQ(frame.ForeColor(), kSysButtonText);
  EXPECT_EQ(frame.BorderStyle(), Frame::kFixedSingle);
  EXPECT_EQ(frame.Caption(), QString());
  frame.setCaption(u"检索途径"_s);
  EXPECT_EQ(frame.Caption(), u"检索途径"_s);
  frame.setBackColor(0x8000000C);
  EXPECT_EQ(frame.BackColor(), 0x8000000Cu);
  // Ends on 1, the value the refusals below must leave in place.
  for (int style : {0, 1}) {
    frame.setBorderStyle(style);
    EXPECT_EQ(frame.BorderStyle(), style);
  }
  for (int refused : {-1, 2}) {
    try {
      frame.setBorderStyle(refused);
      ADD_FAILURE() << refused << " accepted";
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number, 380);
    }
    // The setter throws before it stores anything, so a refused style changes nothing.
    EXPECT_EQ(frame.BorderStyle(), 1) << refused;
  }
}

// Counts the pixels of the button-shadow colour along a row of the frame between x0 and x1.
int frameShadowPixels(const QImage& shown, int y, int x0, int x1) {
  // The same colour index the frame draws its edge with. The end x1 is not counted, so 10 to 30
  // covers 20 pixels.
  const QRgb shadow = desktop::toQColor(desktop::GetSysColor(16)).rgb();
  int n = 0;
  for (int x = x0; x < x1; ++x) n += shown.pixel(x, y) == shadow;
  return n;
}

TEST(FrameTest, TheEdgeIsBrokenForTheCaptionOnlyAndAbsentWithoutABorder) {
  desktop::FakeDesktop desk;
  Frame frame;
  // A plain white ground keeps the background from being counted as edge.
  frame.setBackColor(desktop::kWhite);
  frame.resize(200, 100);
  // The same sum as in the frame's painting: with a caption, the edge runs at half the line
  // height.
  const int captionRow = QFontMetrics(frame.font()).height() / 2;
  struct Case {
    QString caption;
    int border;
    int edgeRow;
    int shadowBesideCaption;  // on the edge's row, left of where the caption starts
    int shadowUnderCaption;   // on the edge's row, where the caption is
    int shadowAtBottom;
  };
  // The caption starts at x 8 with a blank of 2 before it, so pixels 1 to 4 keep their edge and 10
  // to 29 lose it. At the bottom, row 98 of 100 holds the inner ring's shadow side from x 1 to
  // 198, and the outer ring's left side adds x 0: 199 in all.
  const Case cases[] = {
      {QString(), 1, 0, 4, 20, 199},
      {u"检索"_s, 1, captionRow, 4, 0, 199},
      {u"检索"_s, 0, captionRow, 0, 0, 0},
  };
  for (const Case& c : cases) {
    frame.setCaption(c.caption);
    frame.setBorderStyle(c.border);
    const QImage shown = frame.grab().toImage();
    EXPECT_EQ(frameShadowPixels(shown, c.edgeRow, 1, 5), c.shadowBesideCaption)
        << c.caption.toStdString();
    EXPECT_EQ(frameShadowPixels(shown, c.edgeRow, 10, 30), c.shadowUnderCaption)
        << c.caption.toStdString();
    EXPECT_EQ(frameShadowPixels(shown, 98, 0, 200), c.shadowAtBottom) << c.caption.toStdString();
  }
}

TEST(FrameTest, DisablingTheFrameDisablesWhatItHolds) {
  desktop::FakeDesktop desk;
  Frame frame;
  OptionButton option(&frame);
  // A frame within the frame, to show that disabling reaches controls two levels down.
  Frame inner(&frame);
  OptionButton deeper(&inner);
  frame.setEnabled(false);
  EXPECT_FALSE(frame.Enabled());
  EXPECT_FALSE(option.Enabled());
  EXPECT_FALSE(deeper.Enabled());
  frame.setEnabled(true);
  EXPECT_TRUE(option.Enabled());
  EXPECT_TRUE(deeper.Enabled());
}

TEST(FrameTest, MouseEventsClickAndDoubleClickComeInTheStockOrderInTwips) {
  desktop::FakeDesktop desk;
  Frame frame;
  frame.resize(100, 60);
  frame.show();
  QStringList log;
  auto record = [&log](const char* what) {
    return [&log, what](int button, int shift, float x, float y) {
      // An entry reads: event, button, shift state, x, y.
      log << u"%1 %2 %3 %4 %5"_s.arg(QLatin1String(what)).arg(button).arg(shift).arg(x).arg(y);
    };
  };
  QObject::connect(&frame, &Frame::MouseDown, record("down"));
  QObject::connect(&frame, &Frame::MouseMove, record("move"));
  QObject::connect(&frame, &Frame::MouseUp, record("up"));
  QObject::connect(&frame, &Frame::Click, [&log] { log << u"click"_s; });
  QObject::connect(&frame, &Frame::DblClick, [&log] { log << u"dblclick"_s; });

  // No button is held, so button and shift are 0. At 15 twips to the pixel, (2, 3) arrives as 30
  // and 45.
  QTest::mouseMove(&frame, QPoint(2, 3));
  QTest::mouseClick(&frame, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 6));
  // A double click as the pointer delivers it: press, release, double click, release.
  QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(1, 1));
  // Built by hand so that only the double-click event is sent; QTest's own double click brings
  // presses and releases with it.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), frame.mapToGlobal(QPointF(1, 1)),
                  Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&frame, &dbl);
  QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(1, 1));
  // The right button reports as 2 and gives down and up but no click.
  QTest::mouseClick(&frame, Qt::RightButton, {}, QPoint(1, 1));
  // Released outside the frame: no click.
  QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(1, 1));
  // The frame is 100 pixels wide, so 150 lies outside. The release is still reported, at 150 * 15
  // = 2250, but without a click.
  QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(150, 1));
  EXPECT_EQ(log, QStringList({
                     u"move 0 0 30 45"_s,
                     u"down 1 1 60 90"_s,
                     u"up 1 1 60 90"_s,
                     u"click"_s,
                     u"down 1 0 15 15"_s,
                     u"up 1 0 15 15"_s,
                     u"click"_s,
                     u"dblclick"_s,
                     u"up 1 0 15 15"_s,
                     u"down 2 0 15 15"_s,
                     u"up 2 0 15 15"_s,
                     u"down 1 0 15 15"_s,
                     u"up 1 0 2250 15"_s,
                 }));
}

TEST(FrameTest, OptionButtonsInAFrameFormTheirOwnGroup) {
  desktop::FakeDesktop desk;
  QWidget window;
  window.resize(400, 200);
  Frame left(&window), right(&window);
  left.setGeometry(0, 0, 200, 200);
  right.setGeometry(200, 0, 200, 200);
  // Declared after their frames, so they are destroyed first; a parent destroyed earlier would try
  // to delete these stack objects itself.
  OptionButton a(&left), b(&left), c(&right), d(&right);
  int top = 20;
  for (OptionButton* option : {&a, &b, &c, &d}) {
    // The tops come out as 20, 50, 80 and 10: the remainder wraps the fourth, and the two options
    // in each frame do not overlap.
    option->setGeometry(10, top % 100, 150, 20);
    top += 30;
  }
  window.show();
  QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_TRUE(a.Value());
  EXPECT_TRUE(c.Value());
  // Choosing b clears a, its neighbour in the left frame, and leaves c in the right one alone.
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(c.Value());
  // Setting the value from code clears the rest of the group just as a click does.
  d.setValue(true);
  EXPECT_TRUE(b.Value());
  EXPECT_FALSE(c.Value());
}

TEST(FrameTest, ALoadedFrameCopiesTheFirstButNotWhatItHolds) {
  desktop::FakeDesktop desk;
  QWidget window;
  ControlArray<Frame> frames(&window);
  Frame& first = frames.Load(0);
  first.setCaption(u"图片一"_s);
  first.setBorderStyle(Frame::kNoBorder);
  first.setBackColor(desktop::kWhite);
  first.Move(120, 210, 1695, 1215);
  // Gives the first frame a child, so that the check for an empty copy at the end means something.
  OptionButton held(&first);
  Frame& copy = frames.Load(1);
  EXPECT_EQ(copy.Caption(), u"图片一"_s);
  EXPECT_EQ(copy.BorderStyle(), Frame::kNoBorder);
  EXPECT_EQ(copy.BackColor(), desktop::kWhite);
  EXPECT_EQ(copy.geometry(), first.geometry());
  // A newly loaded element starts hidden, whatever else it takes from the first.
  EXPECT_FALSE(copy.Visible());
  EXPECT_TRUE(copy.findChildren<QWidget*>().isEmpty());
}

}  // namespace
