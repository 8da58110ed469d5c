/*
 * Drives a button through setters, a fake cursor and mouse events, then compares pixels of its
 * back buffer with the colours each look leaves there. A probe's position picks the ring: columns
 * 0, 1 and 2 are the outer, middle and inner ring at the left, and 74, 73 and 72 the same rings at
 * the right, with rows 0 to 2 and 22 to 20 at top and bottom. The caption and picture tests scan
 * whole rectangles instead. Several tests read right after a setter, so they also rely on setters
 * repainting at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "controls/test_support.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;
using namespace controls::test_support;

constexpr ColorRef kPale = 0xE9E9E9;
using desktop::kBlack;
using desktop::kGrey;
using desktop::kWhite;

// A 75 x 23 rectangular button on a shown window; the cursor is over it on demand.
class ButtonRenderTest : public ::testing::Test {
 protected:
  ButtonRenderTest() {
    host.resize(200, 100);
    button.setGeometry(10, 10, 75, 23);
    button.setTextMeasurer(std::make_shared<StubMeasurer>());
    host.show();
  }

  // Reads the back buffer, not the window, and converts from Qt's pixel format so that results
  // compare directly with ColorRef constants.
  ColorRef at(int x, int y) const { return desktop::fromQRgb(button.backBuffer().pixel(x, y)); }

  // The fake cursor is placed before the move event goes out, so a handler that asks what lies
  // under the cursor already finds the button.
  void hover() {
    fake.cursor.setWidgetUnder(&button);
    move(&button);
  }
  void pressOver() {
    hover();
    press(&button);
  }

  struct Probe {
    int x, y;
    ColorRef color;
    const char* where;
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong probe. std::hex
  // comes after the coordinates, which therefore print in decimal while both colours print in
  // hexadecimal.
  void expectProbes(const std::vector<Probe>& probes, const char* state) {
    for (const Probe& p : probes) {
      EXPECT_EQ(at(p.x, p.y), p.color)
          << state << ": " << p.where << " (" << p.x << "," << p.y << ") is " << std::hex
          << at(p.x, p.y) << ", expected " << p.color;
    }
  }

  // Declared before the widgets so that it exists when they are built and is destroyed after them.
  desktop::FakeDesktop fake;
  QWidget host;
  // Must stay below host: it is then destroyed first and leaves its parent's child list, so host
  // does not delete it too.
  ucButtH button{&host};
};

TEST_F(ButtonRenderTest, Style0Bevels) {
  button.Refresh();
  expectProbes({{0, 10, kWhite, "outer left"},
                {10, 0, kWhite, "outer top"},
                {74, 10, kBlack, "outer right"},
                {10, 22, kBlack, "outer bottom"},
                {1, 10, kPale, "middle left"},
                {10, 1, kPale, "middle top"},
                {73, 10, kGrey, "middle right"},
                {10, 21, kGrey, "middle bottom"},
                {2, 10, kFace, "no inner ring"}},
               "normal");

  // Being the default moves the lit edge one pixel inwards: the outer ring turns black all round,
  // white goes to the middle ring and pale to the inner one. Two neighbouring probes at row 4 show
  // the focus rectangle is dotted; 0x0F0F0F is 0xF0F0F0 with its bits flipped.
  button.setDisplayAsDefault(true);
  expectProbes({{0, 10, kBlack, "outer left"},
                {10, 0, kBlack, "outer top"},
                {1, 10, kWhite, "middle left"},
                {73, 10, kBlack, "middle right"},
                {2, 10, kPale, "inner left"},
                {72, 10, kGrey, "inner right"},
                {4, 4, 0x0F0F0F, "focus rectangle corner, inverted"},
                {5, 4, kFace, "focus rectangle gap"}},
               "default");

  button.setDisplayAsDefault(false);
  button.setMode(1);
  button.setValue(true);
  expectProbes({{0, 10, kBlack, "outer left"},
                {74, 10, kWhite, "outer right"},
                {1, 10, 0xE0E0DF, "no lit middle ring; checked face"},
                {73, 10, kPale, "middle right"}},
               "checked");
}

TEST_F(ButtonRenderTest, Style2ThemedStates) {
  button.setButtonStyle(2);
  // In this style ring and face shades derive from the lightened face, so later expectations start
  // from base and not from kFace.
  const ColorRef base = ShadeColor(kFace, 48, true);
  hover();
  expectProbes({{0, 10, 0x733C00, "outer ring"},
                {10, 0, 0x733C00, "outer ring top"},
                {2, 10, 0x6BCBFF, "hot inner left"},
                {10, 2, 0x8CDBFF, "hot inner top"},
                {1, 10, 0x31B2FF, "hot middle left"},
                {1, 1, 0x733C00, "rounded corner"},
                {73, 21, 0x733C00, "rounded corner bottom right"}},
               "hot");

  // The button gets no event for the cursor leaving; the cursor is put over the host and the fake
  // timers run on by 50 before the button is disabled.
  fake.cursor.setWidgetUnder(&host);
  fake.timers.advance(50);
  button.setEnabled(false);
  const ColorRef face = ShadeColor(base, -24, true);
  expectProbes({{0, 10, ShadeColor(base, -84, true), "outer ring"},
                {2, 10, face, "no inner lines"},
                {1, 10, face, "no middle lines"},
                {40, 18, face, "solid face, no row shading"}},
               "disabled");

  // Row 8 gives 8 * 25 / 23 = 8.7, taken as 9, and row 3 gives 3.3, taken as 3.
  button.setEnabled(true);
  // The face darkens from the top row to 25 steps at the bottom: row 8 of 23 by 9.
  expectProbes(
      {{40, 8, ShadeColor(base, -9, true), "row 8"}, {40, 3, ShadeColor(base, -3, true), "row 3"}},
      "row shading");
}

TEST_F(ButtonRenderTest, Style3PressedKeepsItsCaptionInPlace) {
  button.setButtonStyle(3);
  button.setCaption(u"Okay"_s);
  hover();
  // A QImage copy shares its pixels until one side is written to, so this one keeps the hovered
  // picture when the press repaints the buffer.
  const QImage hovered = button.backBuffer();
  press(&button);
  const ColorRef pressedFace = ShadeColor(kGrey, 12);
  const ColorRef dark = 0x676766;
  expectProbes({{40, 3, pressedFace, "face"},
                {0, 10, dark, "outer left"},
                {10, 0, dark, "outer top"},
                {74, 10, kWhite, "outer right"},
                {1, 10, pressedFace, "middle left takes the face"},
                {73, 10, dark, "middle right"}},
               "pressed");
  // The text covers the same pixels as before the press.
  const Rect caption = button.CaptionRect();
  // The face changes with the press, so raw pixels cannot be compared. Each pixel is reduced to
  // text or no text against the face of its own state, and the count guards against passing on a
  // caption that was never drawn.
  int textPixels = 0;
  for (int y = caption.top; y < caption.bottom; ++y) {
    for (int x = caption.left; x < caption.right; ++x) {
      const bool textBefore = desktop::fromQRgb(hovered.pixel(x, y)) != kFace;
      const bool textNow = at(x, y) != pressedFace;
      EXPECT_EQ(textBefore, textNow) << x << "," << y;
      textPixels += textNow;
    }
  }
  EXPECT_GT(textPixels, 0);
}

TEST_F(ButtonRenderTest, Style0CaptionMovesWhenPressed) {
  button.setCaption(u"Okay"_s);
  hover();
  const QImage before = button.backBuffer();
  press(&button);
  const Rect caption = button.CaptionRect();
  // Style 0 keeps its face when pressed, so pixels compare directly. Both loops stop one short
  // because the pressed side is read at (x + 1, y + 1), which then still falls inside the
  // rectangle.
  for (int y = caption.top; y < caption.bottom - 1; ++y) {
    for (int x = caption.left; x < caption.right - 1; ++x) {
      EXPECT_EQ(before.pixel(x, y), button.backBuffer().pixel(x + 1, y + 1)) << x << "," << y;
    }
  }
}

TEST_F(ButtonRenderTest, Style5IsFlatUntilTheCursorIsOverIt) {
  button.setButtonStyle(5);
  button.Refresh();
  // Both probes sit on the outer ring, the only ring this style colours; at rest it has no colour
  // and the face shows.
  expectProbes({{0, 10, kFace, "no ring"}, {74, 10, kFace, "no ring"}}, "at rest");
  hover();
  expectProbes({{0, 10, kWhite, "raised"}, {74, 10, kGrey, "raised"}}, "hovered");
  press(&button);
  expectProbes({{0, 10, kGrey, "sunken"}, {74, 10, kWhite, "sunken"}}, "pressed");
}

TEST_F(ButtonRenderTest, Style6SwapsItsRingsWhenPressed) {
  button.setButtonStyle(6);
  // The colour PaintStyle6 gets from shading 0xDFDFDF by 8. Outer and middle ring share it, which
  // makes a bevel two pixels wide.
  const ColorRef light = 0xE8E8E7;
  hover();
  expectProbes({{0, 10, light, "outer left"},
                {1, 10, light, "middle left"},
                {74, 10, kGrey, "outer right"},
                {73, 10, kGrey, "middle right"}},
               "normal");
  press(&button);
  expectProbes({{0, 10, kGrey, "outer left"},
                {1, 10, kGrey, "middle left"},
                {74, 10, light, "outer right"},
                {73, 10, light, "middle right"}},
               "pressed");
}

TEST_F(ButtonRenderTest, Style7PushButtonPressed) {
  button.setButtonStyle(7);
  button.Refresh();
  const ColorRef face = ShadeColor(kFace, 31);
  expectProbes({{40, 10, face, "lightened face"},
                {0, 10, kBlack, "outer ring"},
                {2, 10, kWhite, "top ring"},
                {1, 1, kBlack, "corner"},
                {3, 3, kWhite, "corner pixel"}},
               "normal");
  // Without a gradient the pressed rings are built from kGrey and not from the pressed face, hence
  // grey at the inner right and bottom, entries 3 and 4.
  pressOver();
  expectProbes({{40, 10, 0x717170, "pressed face"},
                {72, 10, kGrey, "entry 3"},
                {10, 20, kGrey, "entry 4"},
                {2, 10, ShadeColor(kGrey, -32), "top ring, pressed"},
                {0, 10, kBlack, "outer ring"}},
               "pressed");
}

TEST_F(ButtonRenderTest, GradientRunsFromTheFaceAtTheBottomToTheGradientColourAtTheTop) {
  button.resize(75, 60);
  button.setBackColor(kWhite);
  button.setGradientColor(kBlack);
  button.setGradientMode(4);
  // Rows 3 and 56 are the first and last inside the three border rows of a button 60 high. One
  // byte of the colour is enough to follow a run between black and white.
  EXPECT_LT(at(30, 3) & 0xFF, 0x20u);
  EXPECT_GT(at(30, 56) & 0xFF, 0xE0u);
  EXPECT_GT(at(30, 56) & 0xFF, at(30, 30) & 0xFF);
}

TEST_F(ButtonRenderTest, CustomClickNudgesAPressedPushButtonAndPutsItBack) {
  button.setCustomClick(4);
  pressOver();
  // The press moves the button by (1, 1) and also adds one pixel to its width and height, so the
  // release has to restore both.
  EXPECT_EQ(button.geometry(), QRect(11, 11, 76, 24));
  release(&button);
  EXPECT_EQ(button.geometry(), QRect(10, 10, 75, 23));

  // With mode 1 the same press must leave the geometry alone.
  button.setMode(1);
  pressOver();
  EXPECT_EQ(button.geometry(), QRect(10, 10, 75, 23));
}

TEST_F(ButtonRenderTest, DisabledCaptions) {
  button.setCaption(u"WWWW"_s);
  button.setEnabled(false);
  // A disabled push button: white text shifted by (1, 1) under grey text.
  bool white = false, grey = false;
  const Rect c = button.CaptionRect();
  // These bounds include the right and bottom edges, unlike the loops over half-open ranges above,
  // so the row and column reached by the white text's shift are scanned as well.
  for (int y = c.top; y <= c.bottom; ++y) {
    for (int x = c.left; x <= c.right; ++x) {
      white |= at(x, y) == kWhite;
      grey |= at(x, y) == kGrey;
    }
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(grey);
  // A disabled check button: one grey text and no white.
  button.setMode(1);
  white = false;
  for (int y = c.top; y <= c.bottom; ++y) {
    for (int x = c.left; x <= c.right; ++x) {
      white |= at(x, y) == kWhite;
    }
  }
  EXPECT_FALSE(white);
}

// A disabled button shows its picture as a grey shape, whatever the picture's colours: grey
// where the picture is drawn, the face elsewhere, nothing else.
TEST_F(ButtonRenderTest, DisabledPicturesAreGreyShapes) {
  QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it is cleared first. The opaque block covers
  // columns 2 to 13 and rows 4 to 11, leaving a transparent margin whose corner later supplies the
  // face colour.
  picture.fill(Qt::transparent);
  for (int y = 4; y < 12; ++y) {
    for (int x = 2; x < 14; ++x)
      picture.setPixelColor(x, y, x < 8 ? QColor(0x2b62a8) : QColor(0xf08a24));
  }
  button.setPicture({picture, ButtonPicture::Icon});
  button.setEnabled(false);
  const Rect p = button.PictureRect();
  ASSERT_GT(p.width(), 0);
  std::set<ColorRef> found;
  for (int y = p.top; y <= p.bottom; ++y) {
    for (int x = p.left; x <= p.right; ++x) found.insert(at(x, y));
  }
  // A set drops duplicates, so equality means that exactly these two colours occur; one blended
  // edge pixel would add a third and fail.
  EXPECT_EQ(found, (std::set<ColorRef>{kGrey, at(p.left, p.top)}));
}

TEST_F(ButtonRenderTest, EmbossedCaptionsHaveADarkAndALightShade) {
  button.setCaption(u"WWWW"_s);
  // The colours inside the caption's box, a pixel around it included.
  auto captionColours = [&] {
    std::set<ColorRef> found;
    const Rect c = button.CaptionRect();
    for (int y = c.top - 1; y <= c.bottom + 1; ++y) {
      for (int x = c.left - 1; x <= c.right + 1; ++x) {
        found.insert(at(x, y));
      }
    }
    return found;
  };
  const ColorRef dark = ShadeColor(kFace, -40);
  const ColorRef light = ShadeColor(kFace, 40);
  const struct {
    int captionStyle;
    bool enabled;
    // Whether the dark shade is expected; the light one must agree with it while the button is
    // enabled.
    bool shades;
  } cases[] = {{0, true, false}, {1, true, true}, {2, true, true}, {1, false, false}};
  for (const auto& c : cases) {
    button.setEnabled(c.enabled);
    button.setCaptionStyle(c.captionStyle);
    const std::set<ColorRef> found = captionColours();
    EXPECT_EQ(found.count(dark) > 0, c.shades) << c.captionStyle << " " << c.enabled;
    // A disabled push button draws white text of its own, so a light pixel there need not come
    // from embossing.
    if (c.enabled) {
      EXPECT_EQ(found.count(light) > 0, c.shades) << c.captionStyle;
    }
  }
}

}  // namespace
