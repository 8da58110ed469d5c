// The paper of Word 2010's drawings laid out and drawn here and printed by another word
// processor: each chart and shape stands where that one prints it, the text beside the floating
// chart wraps where it wraps there, and what the charts draw lies where the other's ink does.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/drawing_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/testing/vml_paper_files.h"
#include "platform/word/testing/xpath_queries.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

struct DrawingPaper {
  static constexpr const char* kName = "drawing_paper";
  static void write(const QString& path) { drawing_paper::writePaper(path); }
};
using DrawingPaperPeerTest = PeerPrintTest<DrawingPaper>;

// How many pixels of `picture` are ink: as dark as text.
qint64 inkPixels(const QImage& picture) {
  qint64 n = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) n += qGray(picture.pixel(x, y)) < 128;
  }
  return n;
}

// The part of `page` (pictured at `dpi`) inside `box` (points), the rest white.
QImage within(const QImage& page, const QRectF& box, int dpi) {
  QImage out(page.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  const double scale = dpi / 72.0;
  const QRect pixels(QPoint(int(box.left() * scale), int(box.top() * scale)),
                     QPoint(int(box.right() * scale), int(box.bottom() * scale)));
  for (int y = std::max(0, pixels.top()); y <= pixels.bottom() && y < page.height(); ++y) {
    for (int x = std::max(0, pixels.left()); x <= pixels.right() && x < page.width(); ++x)
      out.setPixel(x, y, page.pixel(x, y));
  }
  return out;
}

// How far below the middle of a block arrow's shaft (on `page`, within the arrow's `box` in
// points) the middle of its label's ink lies: the shaft's edges are the rows black from side to
// side across the box's middle third, the label's the rows black in part between them. Black, not
// dark: the shape's fill may be as dark as text.
std::optional<double> labelBelowShaftMiddle(const QImage& page, const QRectF& box, int dpi) {
  const double scale = dpi / 72.0;
  const int left = int((box.left() + box.width() / 3) * scale);
  const int right = int((box.right() - box.width() / 3) * scale);
  std::vector<int> edges, text;
  for (int y = int(box.top() * scale); y <= int(box.bottom() * scale) && y < page.height(); ++y) {
    int black = 0;
    for (int x = left; x <= right; ++x) {
      const QRgb c = page.pixel(x, y);
      black += std::max({qRed(c), qGreen(c), qBlue(c)}) < 110;
    }
    if (black > (right - left) * 0.8) {
      edges.push_back(y);
    } else if (black > 0) {
      text.push_back(y);
    }
  }
  if (edges.size() < 2) return std::nullopt;
  std::erase_if(text, [&](int y) { return y < edges.front() || y > edges.back(); });
  if (text.empty()) return std::nullopt;
  return (text.front() + text.back() - edges.front() - edges.back()) / 2.0 / scale;
}

// The arrow's label is anchored in the middle of its box, in the shaft, not at its top.
TEST_F(DrawingPaperPeerTest, TheArrowsLabelStandsInItsShaftWhereTheOtherProgramPrintsIt) {
  const QImage ours = model::DocumentRenderer(print_->opened())
                          .pagePicture(1, kDrawingDpi / 72.0, false)
                          .convertToFormat(QImage::Format_RGB32);
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  const std::optional<double> mine = labelBelowShaftMiddle(
      ours, vml_paper::hueBox(ours, drawing_paper::kArrowHue, kDrawingDpi), kDrawingDpi);
  const std::optional<double> printed = labelBelowShaftMiddle(
      theirs, vml_paper::hueBox(theirs, drawing_paper::kArrowHue, kDrawingDpi), kDrawingDpi);
  ASSERT_TRUE(mine && printed);
  EXPECT_NEAR(*mine, *printed, 1.5);
}

TEST_F(DrawingPaperPeerTest, EachChartAndShapeStandsWhereTheOtherProgramPrintsIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  ASSERT_FALSE(theirs.isNull());
  ours.save(print_->picture(u"drawing_paper_ours"_s));
  // A drawing in line stands in the line the text before it leaves it, which the faces' metrics
  // move by a few points between the two programs: its size and its side are compared. The other
  // program stretches the drawing cached of a SmartArt to its frame's height, where Word draws it
  // as the drawing part places it: its side alone is compared.
  const struct {
    const char* what;
    int hue;
    bool chart;
    bool inLine;
    bool height;
  } kDrawings[] = {{"line chart", drawing_paper::kLineChartHue, true, true, true},
                   {"SmartArt", drawing_paper::kDiagramHue, false, true, false},
                   {"bar chart", drawing_paper::kBarChartHue, true, false, true},
                   {"arrow", drawing_paper::kArrowHue, false, false, true},
                   {"ellipse", drawing_paper::kEllipseHue, false, false, true}};
  const QImage ourInk = renderer.pagePicture(1, kInkDpi / 72.0, false);
  const QImage theirInk = print_->theirPage(1, kInkDpi);
  for (const auto& d : kDrawings) {
    SCOPED_TRACE(d.what);
    const QRectF mine = vml_paper::hueBox(ours, d.hue, kDrawingDpi);
    const QRectF printed = vml_paper::hueBox(theirs, d.hue, kDrawingDpi);
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_NEAR(mine.left(), printed.left(), 2);
    EXPECT_NEAR(mine.right(), printed.right(), 2);
    if (d.height) {
      EXPECT_NEAR(mine.height(), printed.height(), 2);
    }
    if (!d.inLine) {
      EXPECT_NEAR(mine.top(), printed.top(), 2);
    }
    if (!d.chart) continue;
    // The chart is drawn from its cache (its curve or bars, axes' labels, title) with about as
    // much ink as the other program draws it with; where the ink lies matches only in part, the
    // two drawing their texts in other faces and sizes (the shares are kept in the test's record).
    const QImage a = within(ourInk, mine, kInkDpi);
    const QImage b = within(theirInk, printed, kInkDpi)
                         .copy(QRect(QPoint(0, int(printed.top() - mine.top())), ourInk.size()));
    RecordProperty(std::string(d.what) + " ink ours in theirs",
                   std::to_string(model::inkCoveredBy(a, b)));
    RecordProperty(std::string(d.what) + " ink theirs in ours",
                   std::to_string(model::inkCoveredBy(b, a)));
    const double amount = double(inkPixels(within(ours, mine, kDrawingDpi))) /
                          std::max<qint64>(1, inkPixels(within(theirs, printed, kDrawingDpi)));
    RecordProperty(std::string(d.what) + " ink ours to theirs", std::to_string(amount));
    // Each has at least 0.8 of the other's ink.
    EXPECT_GE(amount, 0.8);
    EXPECT_LE(amount, 1 / 0.8);
  }

  // The text beside the floating chart starts where the other program prints it.
  const model::Story& story = *doc->mainStory();
  const int beside = story.text(0, story.length()).indexOf(u"由图可知"_s);
  const double x = doc->layoutFor(doc->mainStory()).place(beside).x;
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(print_->pdf());
  const auto printed = std::find_if(words.begin(), words.end(), [](const peer::PdfWord& w) {
    return w.text.startsWith(u"由图可知"_s);
  });
  ASSERT_NE(printed, words.end());
  EXPECT_NEAR(x, printed->box.left(), 3);
}

// The box, in points, of what `page` (pictured at `dpi`) draws as dark as text within `area`.
QRectF inkBox(const QImage& page, const QRectF& area, int dpi) {
  const double scale = dpi / 72.0;
  QRectF box;
  for (int y = std::max(0, int(area.top() * scale));
       y < std::min(page.height(), int(area.bottom() * scale)); ++y) {
    for (int x = std::max(0, int(area.left() * scale));
         x < std::min(page.width(), int(area.right() * scale)); ++x) {
      if (qGray(page.pixel(x, y)) < 128) box |= QRectF(x / scale, y / scale, 1 / scale, 1 / scale);
    }
  }
  return box;
}

// The canvas, its outline found by its hue, is as large as the other program prints it, and each
// drawing in it stands where that one prints it from the canvas's corner: the beaker's outline
// found by its ink, the others by their hues. Between them shows the canvas's background. Where
// the canvas itself stands is not compared: the other program prints the older markup Word writes
// beside a canvas, and moves a group holding a line some points right of where Word puts it.
TEST_F(DrawingPaperPeerTest, EachDrawingInTheCanvasStandsWhereTheOtherProgramPrintsIt) {
  const QImage ours = model::DocumentRenderer(print_->opened())
                          .pagePicture(1, kDrawingDpi / 72.0, false)
                          .convertToFormat(QImage::Format_RGB32);
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  // Of the colours of `hue`, those below the SmartArt, in the last line (text may be drawn with
  // coloured edges), and within `area` when it is given.
  const auto hueBelow = [](const QImage& page, int hue, QRectF area = {}) {
    if (area.isEmpty()) {
      const QRectF above = vml_paper::hueBox(page, drawing_paper::kDiagramHue, kDrawingDpi);
      area = QRectF(0, above.bottom(), 1e4, 1e4);
    }
    return vml_paper::hueBox(within(page, area, kDrawingDpi), hue, kDrawingDpi);
  };
  const QRectF mine = hueBelow(ours, drawing_paper::kCanvasHue);
  const QRectF printed = hueBelow(theirs, drawing_paper::kCanvasHue);
  ASSERT_FALSE(mine.isEmpty());
  ASSERT_FALSE(printed.isEmpty());
  EXPECT_NEAR(mine.width(), printed.width(), 2);
  EXPECT_NEAR(mine.height(), printed.height(), 2);
  // The beaker stands in the canvas's first 80 points, inside its outline.
  const auto beaker = [](const QImage& page, const QRectF& canvas) {
    return inkBox(page, QRectF(canvas.left() + 3, canvas.top() + 3, 77, canvas.height() - 6),
                  kDrawingDpi);
  };
  const auto in = [&](const QImage& page, const QRectF& canvas, int hue) {
    return hueBelow(page, hue, canvas);
  };
  const struct {
    const char* what;
    QRectF mine, printed;
  } kInCanvas[] = {{"beaker", beaker(ours, mine), beaker(theirs, printed)},
                   {"ellipse", in(ours, mine, drawing_paper::kCanvasShapeHue),
                    in(theirs, printed, drawing_paper::kCanvasShapeHue)},
                   {"picture", in(ours, mine, drawing_paper::kCanvasPictureHue),
                    in(theirs, printed, drawing_paper::kCanvasPictureHue)},
                   {"connector", in(ours, mine, drawing_paper::kConnectorHue),
                    in(theirs, printed, drawing_paper::kConnectorHue)}};
  for (const auto& d : kInCanvas) {
    SCOPED_TRACE(d.what);
    ASSERT_FALSE(d.mine.isEmpty());
    ASSERT_FALSE(d.printed.isEmpty());
    EXPECT_NEAR(d.mine.left() - mine.left(), d.printed.left() - printed.left(), 2);
    EXPECT_NEAR(d.mine.top() - mine.top(), d.printed.top() - printed.top(), 2);
    EXPECT_NEAR(d.mine.width(), d.printed.width(), 2);
    EXPECT_NEAR(d.mine.height(), d.printed.height(), 2);
  }
  const auto background = [](const QImage& page, const QRectF& canvas) {
    const double scale = kDrawingDpi / 72.0;
    return page.pixelColor(int((canvas.left() + 6) * scale), int(canvas.center().y() * scale));
  };
  const QColor a = background(ours, mine);
  const QColor b = background(theirs, printed);
  EXPECT_NE(a, QColor(Qt::white));
  EXPECT_NEAR(a.red(), b.red(), 8);
  EXPECT_NEAR(a.green(), b.green(), 8);
  EXPECT_NEAR(a.blue(), b.blue(), 8);
}

// The WordArt title is drawn warped into its box, where the other program prints it, its letters
// in both colours of their gradient; a save gives back its warp and its letters' gradient and
// outline as read.
TEST_F(DrawingPaperPeerTest, TheWordArtTitleIsDrawnInItsBoxAndSavedAsRead) {
  const QImage ours = model::DocumentRenderer(print_->opened())
                          .pagePicture(1, kDrawingDpi / 72.0, false)
                          .convertToFormat(QImage::Format_RGB32);
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  ASSERT_FALSE(theirs.isNull());
  const QRectF box = drawing_paper::kWordArtBox;
  const double scale = kDrawingDpi / 72.0;
  const double area = box.width() * box.height() * scale * scale;
  for (const auto& [who, page] : {std::pair{"ours", &ours}, std::pair{"theirs", &theirs}}) {
    SCOPED_TRACE(who);
    const QImage inBox = within(*page, box, kDrawingDpi);
    EXPECT_GT(inkPixels(inBox), area * 0.05);
    // Ink of the box's colours lies in it and nowhere round it. The canvas far below is filled in
    // one of them and its connector is drawn in a near hue, so the search stops an inch below.
    const QImage round = within(*page, QRectF(0, 0, 1e4, box.bottom() + 72), kDrawingDpi);
    // The other program draws the letters in their run's colour, the gradient's first; ours
    // spread the gradient from it to its last.
    const std::vector<int> hues = page == &ours ? std::vector{240, 60} : std::vector{240};
    for (const int hue : hues) {
      const QRectF coloured = vml_paper::hueBox(round, hue, kDrawingDpi);
      EXPECT_FALSE(coloured.isEmpty()) << hue;
      EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(coloured)) << hue;
    }
  }

  QTemporaryDir dir;
  const QString saved = dir.filePath(u"saved.docx"_s);
  WordFixture f;
  Document doc = f.app.documents().open(print_->paper());
  doc.saveAs(saved);
  doc.close(wdDoNotSaveChanges);
  xpath::expectAsRead(print_->paper(), saved,
                      {{u"document"_s, u"//wps:bodyPr/a:prstTxWarp[@prst='textArchUp']"_s},
                       {u"document"_s, u"//wps:txbx//w:rPr/w14:textFill"_s},
                       {u"document"_s, u"//wps:txbx//w:rPr/w14:textOutline"_s}});
}

}  // namespace
}  // namespace word
