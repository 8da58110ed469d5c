// Text with its own letter fill and outline is drawn with them: a gradient across the run's
// letters on its line, an outline round them, and hollow letters where the fill is none.
#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

constexpr double kScale = 150.0 / 72;

// The pixels of `image` in the points of `box`, at kScale.
QRect pixelsOf(const QRectF& box) {
  return QRectF(box.topLeft() * kScale, box.size() * kScale).toAlignedRect();
}

bool isPaper(QColor c) { return c.lightness() > 235; }

// The darkest pixel of the columns [x0, x1] of `area`.
QColor darkestIn(const QImage& image, const QRect& area, int x0, int x1) {
  QColor darkest(Qt::white);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = x0; x <= x1; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.lightness() < darkest.lightness()) darkest = c;
    }
  }
  return darkest;
}

TEST(LetterEffectsTest, AGradientSpreadsAcrossTheRunAndAnOutlineRingsHollowLetters) {
  HostFixture page;
  Selection& sel = page.document().selection();
  sel.typeText(u"HIGH MEADOW 高山\rHIGH MEADOW 高山"_s);
  Story& story = *page.document().mainStory();
  FillFormat gradient;
  gradient.color = 0xFF0000;
  gradient.gradient.emplace();
  gradient.gradient->stops = {{0, 0x0000FF, 0, 1, 0}, {1, 0xFF0000, 0, 1, 0}};  // red to blue
  gradient.gradient->angle = 0;
  gradient.gradient->color = 0xFF0000;
  FillFormat none;
  none.visible = false;
  LineFormat green;
  green.color = 0x00FF00;
  green.weight = 1.5;
  for (int p = 0; p < 2; ++p) {
    story.editFormat(story.paragraphStartByIndex(p), story.markPosition(p), [&](CharFormat& f) {
      f.size = 36;
      f.bold = true;
      f.color = 0x000080;  // dark red: the letters' own fill comes first
      f.textFill = p == 0 ? gradient : none;
      if (p == 1) f.textOutline = green;
    });
  }
  const std::vector<LineBox> lines =
      page.document().layoutFor(page.document().mainStory()).linesOfPage(1);
  ASSERT_GE(lines.size(), 2u);
  const QImage image = DocumentRenderer(page.model->activeDocument())
                           .pagePicture(1, kScale, false)
                           .convertToFormat(QImage::Format_RGB32);
  const auto inkOf = [&](const LineBox& line) {
    const QRect area = pixelsOf(QRectF(0, line.top, 1e4, line.height)).intersected(image.rect());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (!isPaper(image.pixelColor(x, y))) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  };

  const QRect shaded = inkOf(lines[0]);
  ASSERT_FALSE(shaded.isEmpty());
  const QColor left = darkestIn(image, shaded, shaded.left(), shaded.left() + 4);
  const QColor right = darkestIn(image, shaded, shaded.right() - 4, shaded.right());
  EXPECT_GT(left.red(), 180);
  EXPECT_LT(left.blue(), 80);
  EXPECT_GT(right.blue(), 180);
  EXPECT_LT(right.red(), 80);

  const QRect ringed = inkOf(lines[1]);
  ASSERT_FALSE(ringed.isEmpty());
  int outline = 0, filled = 0;
  for (int y = ringed.top(); y <= ringed.bottom(); ++y) {
    for (int x = ringed.left(); x <= ringed.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      outline += c.green() > 180 && c.red() < 100 && c.blue() < 100;
      filled += c.green() < 100 && c.lightness() < 160;  // neither outline nor paper
    }
  }
  EXPECT_GT(outline, 300);
  EXPECT_LT(filled, 20);
}

}  // namespace
}  // namespace word::model
