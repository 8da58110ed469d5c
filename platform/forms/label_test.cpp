/*
 * Exercises the label control through its public members, painted pixels and mouse signals. Each
 * test builds its FakeDesktop before any widget, so the desktop also outlives the widgets.
 * Positions are set and reported in twips while widgets are drawn in pixels, and the expected
 * numbers use 15 twips to a pixel. Painting is checked by grabbing a widget into an image and
 * reading single pixels. Input goes through labelMouse and labelClick or through QTest, and
 * handlers append to a string log whose order is compared.
 */
#include "platform/forms/label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_array.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// Turns the outcome of a call into a number: the error's own number when a ControlError is thrown,
// 0 when the call returns normally. An exception of another type passes through and fails the
// test.
int labelErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ControlError& e) {
    return e.number;
  }
  return 0;
}

TEST(LabelTest, MembersReadBackWhatWasSetAndRefuseOtherValues) {
  desktop::FakeDesktop desk;
  Label label;
  EXPECT_EQ(label.BackColor(), kSysButtonFace);
  EXPECT_EQ(label.ForeColor(), kSysButtonText);
  EXPECT_EQ(label.BackStyle(), Label::kOpaque);
  EXPECT_EQ(label.Appearance(), Label::k3D);
  // One row per property: a value the setter must take and one it must refuse. The closures hold
  // the label by reference, so the rows all act on the same label.
  struct Case {
    const char* what;
    std::function<void(int)> set;
    std::function<int()> get;
    int value;
    int refused;
  };
  const Case cases[] = {
      {"Alignment", [&](int v) { label.setAlignment(v); }, [&] { return label.Alignment(); }, 2, 3},
      {"BackStyle", [&](int v) { label.setBackStyle(v); }, [&] { return label.BackStyle(); }, 0, 2},
      {"BorderStyle", [&](int v) { label.setBorderStyle(v); }, [&] { return label.BorderStyle(); },
       1, 2},
      {"Appearance", [&](int v) { label.setAppearance(v); }, [&] { return label.Appearance(); }, 0,
       -1},
      {"SpecialEffect", [&](int v) { label.setSpecialEffect(v); },
       [&] { return label.SpecialEffect(); }, 3, 4},
  };
  for (const Case& c : cases) {
    // The good value goes in first, so that after the refusal the last check can tell a kept value
    // from one that was overwritten.
    c.set(c.value);
    EXPECT_EQ(c.get(), c.value) << c.what;
    EXPECT_EQ(labelErrorOf([&] { c.set(c.refused); }), 380) << c.what;
    EXPECT_EQ(c.get(), c.value) << c.what << " kept";
  }
  label.setCaption(u"上标输入状态"_s);
  EXPECT_EQ(label.Caption(), u"上标输入状态"_s);
}

TEST(LabelTest, AnAutoSizedLabelTakesTheSizeOfItsCaptionAtOnce) {
  desktop::FakeDesktop desk;
  QWidget window;
  Label run(&window);
  run.setFontName(u"Times New Roman"_s);
  run.setFontSize(10.5);
  // Gives the label a size of its own, so the width of 0 below must come from AutoSize, while Left
  // and Top must stay as placed here.
  run.Move(75, 240, 60, 180);
  run.setAutoSize(true);
  EXPECT_EQ(run.Width(), 0) << "no caption, no width";
  EXPECT_EQ(run.Left(), 75);
  EXPECT_EQ(run.Top(), 240);
  run.setCaption(u"CH"_s);
  // No event loop runs between the setter and this read, so the setter itself has to resize the
  // label.
  const int ch = run.Width();
  EXPECT_GT(ch, 0);
  run.setCaption(u"CH3CH2"_s);
  EXPECT_GT(run.Width(), ch) << "read right after the caption is set";
  const int oneLine = run.Height();
  // The CR LF pair must count as one line break: two lines of "CH" give the old width and exactly
  // twice the height of one line.
  run.setCaption(u"CH\r\nCH"_s);
  EXPECT_EQ(run.Width(), ch) << "the widest line";
  EXPECT_EQ(run.Height(), 2 * oneLine);
  run.setBorderStyle(Label::kFixedSingle);
  // Two pixels on the left and two on the right make 4 pixels, or 4 * 15 = 60 twips more than the
  // bare text.
  EXPECT_EQ(run.Width(), ch + 4 * 15) << "a sunken border is two pixels on each side";
  // Taken with the border already on, so the comparison after the font change measures the font
  // alone.
  const int smallFont = run.Height();
  run.setFontSize(21);
  EXPECT_GT(run.Height(), smallFont) << "a new font sizes it again";
  EXPECT_EQ(run.Left(), 75);

  Label fixed(&window);
  fixed.Move(0, 0, 1080, 180);
  fixed.setCaption(u"第1页(共2页)第1页(共2页)"_s);
  EXPECT_EQ(fixed.Width(), 1080) << "without AutoSize the caption wraps inside the label";
}

// A label sized to its caption shows all of it on its line: the ink reaches its right end,
// whatever fractions of a pixel the characters measure.
TEST(LabelTest, AnAutoSizedLabelDrawsItsWholeCaption) {
  desktop::FakeDesktop desk;
  for (const double size : {9.0, 10.5, 12.0}) {
    // Each caption ends in ┣, whose arm points to the right edge of its cell. If that last
    // character wrapped away or was left out, the ink would stop short.
    for (const QString& caption : {u"C+O2[点燃＝＝]CO2┣"_s, u"CH4+2O2[点燃＝＝]CO2+2H2O┣"_s,
                                   u"2KClO3[MnO2加热＝＝]2KCl+3O2↑┣"_s}) {
      QWidget window;
      Label label(&window);
      label.setFontName(u"Times New Roman"_s);
      label.setFontSize(size);
      label.setAutoSize(true);
      label.setCaption(caption);
      // grab() paints the widget without it being shown, at the size AutoSize has just given it.
      const QImage image = label.grab().toImage();
      int rightmostInk = -1;
      for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
          // Columns are visited from left to right, so the last assignment leaves the largest x
          // holding a dark pixel.
          if (qGray(image.pixel(x, y)) < 128) rightmostInk = x;
        }
      }
      // Ink must fall in one of the last four columns: an image 100 pixels wide needs a dark pixel
      // at x = 96 or beyond.
      EXPECT_GE(rightmostInk, image.width() - 4) << size << " " << caption.toStdString();
    }
  }
}

// The colours of the outer ring's top-left and bottom-right corners and of the inner ring's.
struct LabelEdge {
  // The members run along the diagonal from top left to bottom right, and both labelEdgeOf and the
  // table of cases fill them by position, so their order must not change.
  QColor outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
};

// For the 23 by 23 labels used below, the samples are (0,0), (1,1), (21,21) and (22,22). The image
// must be at least 4 pixels each way for the two rings to stay apart.
LabelEdge labelEdgeOf(const QImage& image) {
  const int r = image.width() - 1;
  const int b = image.height() - 1;
  return {image.pixelColor(0, 0), image.pixelColor(1, 1), image.pixelColor(r - 1, b - 1),
          image.pixelColor(r, b)};
}

TEST(LabelTest, BordersAreDrawnAsTheDesktopDrawsItsEdges) {
  desktop::FakeDesktop desk;
  const QColor shadow(0xA0, 0xA0, 0xA0), highlight(0xFF, 0xFF, 0xFF);
  const QColor dark(0x69, 0x69, 0x69), light(0xE3, 0xE3, 0xE3), frame(0x64, 0x64, 0x64);
  const QColor face(0xF0, 0xF0, 0xF0);
  struct Case {
    const char* what;
    int borderStyle, appearance, effect;
    LabelEdge edge;
  };
  // A flat border colours the outer ring only and leaves the inner one in the face colour, while
  // the 3-D looks use both rings. The last row asks for etched together with a flat border and
  // expects the same four colours as the plain flat border.
  const Case cases[] = {
      {"no border", 0, 1, 0, {face, face, face, face}},
      {"fixed single, flat", 1, 0, 0, {frame, face, face, frame}},
      {"fixed single, 3-D: sunken", 1, 1, 0, {shadow, dark, light, highlight}},
      {"etched", 0, 1, 3, {shadow, highlight, shadow, highlight}},
      {"raised", 0, 1, 1, {light, highlight, shadow, dark}},
      {"sunken", 0, 1, 2, {shadow, dark, light, highlight}},
      {"bump", 0, 1, 6, {light, dark, light, dark}},
      {"a fixed single border wins over an effect", 1, 0, 3, {frame, face, face, frame}},
  };
  for (const Case& c : cases) {
    // A fresh label per case keeps one case's border or effect from leaking into the next.
    Label label;
    label.resize(23, 23);
    label.setBorderStyle(c.borderStyle);
    label.setAppearance(c.appearance);
    label.setSpecialEffect(c.effect);
    const LabelEdge e = labelEdgeOf(label.grab().toImage());
    EXPECT_EQ(e.outerTopLeft, c.edge.outerTopLeft) << c.what;
    EXPECT_EQ(e.innerTopLeft, c.edge.innerTopLeft) << c.what;
    EXPECT_EQ(e.innerBottomRight, c.edge.innerBottomRight) << c.what;
    EXPECT_EQ(e.outerBottomRight, c.edge.outerBottomRight) << c.what;
  }
}

TEST(LabelTest, ATransparentLabelShowsItsContainerAndItsCaptionInForeColor) {
  desktop::FakeDesktop desk;
  QWidget frame;
  frame.resize(60, 30);
  frame.setAutoFillBackground(true);
  QPalette grey = frame.palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  frame.setPalette(grey);
  Label label(&frame);
  label.setGeometry(0, 0, 60, 30);
  // Colours carry red in the lowest byte, so 0x0000FF is the pure red looked for below, and
  // 0x00FF00 is green.
  label.setForeColor(0x0000FF);
  label.setFontSize(20);
  label.setCaption(u"■"_s);
  label.setAlignment(Label::kCenter);
  for (const int backStyle : {Label::kOpaque, Label::kTransparent}) {
    label.setBackStyle(backStyle);
    // Set after the style, so the transparent pass also shows that assigning a back colour does
    // not make the label opaque again.
    label.setBackColor(0x00FF00);
    // The container is grabbed rather than the label, because a transparent label shows its
    // parent's background only when both are painted together.
    const QImage shown = frame.grab().toImage();
    // This pixel lies in the bottom-left corner, clear of the centred caption, so it shows the
    // background alone.
    EXPECT_EQ(shown.pixelColor(1, 28),
              backStyle == Label::kOpaque ? QColor(0, 255, 0) : QColor(0xC0, 0xC0, 0xC0));
    bool red = false;
    // Looks along one row through the middle third of the 60-pixel label. One pixel of pure red is
    // enough, so blended pixels at the edges of the glyph do not matter.
    for (int x = 20; x < 40; ++x) red = red || shown.pixelColor(x, 12) == QColor(255, 0, 0);
    EXPECT_TRUE(red) << "the caption is drawn centred in the fore colour";
  }
}

// Sends one mouse event as the window system delivers it; `held` is the buttons down after it.
void labelMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                QPoint at, Qt::KeyboardModifiers keys = {}) {
  // sendEvent delivers the event before it returns and takes no ownership, so the event can live
  // on the stack and the log is complete when the caller reads it.
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(widget, &event);
}

// A press and a release of the same button. The default `releasedAt` has a negative x, which
// stands for a release at the place of the press.
void labelClick(QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {},
                QPoint releasedAt = {-1, -1}) {
  labelMouse(widget, QEvent::MouseButtonPress, button, button, at, keys);
  labelMouse(widget, QEvent::MouseButtonRelease, button, {}, releasedAt.x() < 0 ? at : releasedAt,
             keys);
}

TEST(LabelTest, MouseEventsClickAndDoubleClickComeInTheStockOrder) {
  desktop::FakeDesktop desk;
  Label label;
  label.resize(40, 20);
  label.show();
  QStringList log;
  auto record = [&](const char* name) {
    // The signals share one signature, so one factory serves three of them. The closure keeps the
    // name as a bare pointer, which holds because the callers pass string literals.
    return [&log, name](int button, int shift, float x, float y) {
      log << u"%1 %2 %3 %4 %5"_s.arg(QString::fromLatin1(name))
                 .arg(button)
                 .arg(shift)
                 .arg(x)
                 .arg(y);
    };
  };
  QObject::connect(&label, &Label::MouseDown, record("down"));
  QObject::connect(&label, &Label::MouseUp, record("up"));
  QObject::connect(&label, &Label::MouseMove, record("move"));
  QObject::connect(&label, &Label::Click, [&] { log << u"click"_s; });
  QObject::connect(&label, &Label::DblClick, [&] { log << u"dblclick"_s; });

  labelMouse(&label, QEvent::MouseMove, Qt::NoButton, {}, QPoint(2, 3));
  // Control arrives as shift 2, and the point (10, 4) becomes 10 * 15 = 150 and 4 * 15 = 60 twips.
  labelClick(&label, Qt::LeftButton, QPoint(10, 4), Qt::ControlModifier);
  EXPECT_EQ(log.join(u"; "_s).toStdString(),
            "move 0 0 30 45; down 1 2 150 60; up 1 2 150 60; click");
  log.clear();
  labelClick(&label, Qt::RightButton, QPoint(10, 4));
  EXPECT_EQ(log.join(u"; "_s).toStdString(), "down 2 0 150 60; up 2 0 150 60") << "no Click";
  log.clear();
  // The label is 40 pixels wide, so x = 50 is beyond its right edge. MouseUp still reports the
  // place, 750 twips, but no Click follows.
  labelClick(&label, Qt::LeftButton, QPoint(10, 4), {}, QPoint(50, 4));
  EXPECT_EQ(log.join(u"; "_s).toStdString(), "down 1 0 150 60; up 1 0 750 60")
      << "released outside: no Click";
  log.clear();
  labelClick(&label, Qt::LeftButton, QPoint(1, 1));
  // The second press of a double click arrives as its own event type. It yields DblClick with
  // neither a second MouseDown nor a second Click, and the release after it still gives MouseUp.
  labelMouse(&label, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, QPoint(1, 1));
  labelMouse(&label, QEvent::MouseButtonRelease, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(log.join(u"; "_s).toStdString(),
            "down 1 0 15 15; up 1 0 15 15; click; dblclick; up 1 0 15 15");
}

TEST(LabelTest, AnArrayOfLabelsReportsEachEventWithItsIndex) {
  desktop::FakeDesktop desk;
  QWidget palette;
  palette.resize(400, 60);
  QStringList log;
  // The array runs this callback on its cells, which is where their signals get connected. The
  // signals carry no index, so the handlers ask the cell for it when the event comes.
  ControlArray<Label> symbols(&palette, [&log](Label& cell) {
    QObject::connect(&cell, &Label::MouseDown, [&log, &cell](int button, int, float x, float y) {
      log << u"down(%1) %2 %3 %4"_s.arg(cell.Index()).arg(button).arg(x).arg(y);
    });
    QObject::connect(&cell, &Label::MouseMove, [&log, &cell](int button, int, float x, float y) {
      log << u"move(%1) %2 %3 %4"_s.arg(cell.Index()).arg(button).arg(x).arg(y);
    });
  });
  const QString characters = u"℃‰㎡×"_s;
  for (int i = 0; i < characters.size(); ++i) {
    Label& cell = symbols.Load(i);
    // A cell is 345 twips, or 23 pixels, wide and the step is the same, so the cells stand edge to
    // edge starting 27 pixels from the left.
    cell.Move(405 + 345 * i, 315, 345, 345);
    cell.setCaption(characters.mid(i, 1));
    cell.setSpecialEffect(Label::kEtched);
    cell.show();
  }
  palette.show();
  QTest::mouseMove(&symbols(1), QPoint(5, 6));
  QTest::mouseMove(&symbols(3), QPoint(7, 8));
  QTest::mousePress(&symbols(3), Qt::RightButton, {}, QPoint(7, 8));
  // Ends the right-button press before the left one begins. MouseUp is not connected, so it adds
  // nothing to the log.
  QTest::mouseRelease(&symbols(3), Qt::RightButton, {}, QPoint(7, 8));
  QTest::mousePress(&symbols(0), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(log, QStringList({u"move(1) 0 75 90"_s, u"move(3) 0 105 120"_s, u"down(3) 2 105 120"_s,
                              u"down(0) 1 30 30"_s}));
}

// A label loaded into an array starts as a hidden copy of the first, caption and looks
// included, for the window to place and show.
TEST(LabelTest, ALoadedLabelCopiesTheFirstAndStartsHidden) {
  desktop::FakeDesktop desk;
  QWidget window;
  ControlArray<Label> labels(&window);
  Label& first = labels.Load(0);
  first.Move(300, 150, 600, 300);
  first.setCaption(u"氧"_s);
  first.setFontName(u"Times New Roman"_s);
  first.setFontSize(12);
  first.setAlignment(Label::kCenter);
  first.setSpecialEffect(Label::kEtched);
  first.setBackStyle(Label::kTransparent);
  first.setForeColor(0x0000FF);
  first.setTag(u"sym"_s);
  // With the window on screen, the copy's Visible can be compared with that of a first label that
  // really is showing.
  window.show();
  // Index 5 directly after 0 shows that the indexes of an array may have gaps.
  Label& copy = labels.Load(5);
  EXPECT_EQ(copy.Index(), 5);
  EXPECT_EQ(first.Index(), 0);
  EXPECT_FALSE(copy.Visible());
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(copy.geometry(), first.geometry());
  EXPECT_EQ(copy.Caption(), u"氧"_s);
  EXPECT_EQ(copy.FontName(), u"Times New Roman"_s);
  EXPECT_DOUBLE_EQ(copy.FontSize(), 12);
  EXPECT_EQ(copy.Alignment(), Label::kCenter);
  EXPECT_EQ(copy.SpecialEffect(), Label::kEtched);
  EXPECT_EQ(copy.BackStyle(), Label::kTransparent);
  EXPECT_EQ(copy.ForeColor(), 0x0000FFu);
  EXPECT_EQ(copy.Tag(), u"sym"_s);
}

}  // namespace
