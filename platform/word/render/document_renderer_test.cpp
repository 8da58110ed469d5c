#include "platform/word/render/document_renderer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "platform/word/render/shape_render.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/list_model.h"

namespace word::model {
namespace {

// Probes a rendered page at 100%: a rectangle in points, measured in ink.
class PageProbe {
 public:
  explicit PageProbe(QImage image) : image_(std::move(image)) {}

  // Dark pixels in the rectangle.
  int ink(QRectF points) const {
    const QRect r = pixels(points);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image_.pixel(x, y)) < 140;
    }
    return n;
  }
  // The mean height of the ink in the rectangle, in points.
  double inkCentreY(QRectF points) const {
    const QRect r = pixels(points);
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (qGray(image_.pixel(x, y)) < 140) sum += y, ++n;
      }
    }
    return n ? sum / n / kPixelsPerPoint : -1;
  }
  // The top and bottom of the ink in the rectangle, in points; nullopt
  // where there is none.
  std::optional<std::pair<double, double>> inkRows(QRectF points) const {
    const QRect r = pixels(points);
    std::optional<std::pair<double, double>> rows;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (qGray(image_.pixel(x, y)) >= 140) continue;
        const double top = y / kPixelsPerPoint;
        const double bottom = (y + 1) / kPixelsPerPoint;
        rows = rows ? std::make_pair(rows->first, bottom) : std::make_pair(top, bottom);
        break;
      }
    }
    return rows;
  }
  // The longest run of dark pixels (greyer than `dark`) on one pixel row of the rectangle, in
  // points.
  double longestRow(QRectF points, int dark = 140) const {
    const QRect r = pixels(points);
    int best = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      int run = 0;
      for (int x = r.left(); x <= r.right(); ++x) {
        run = qGray(image_.pixel(x, y)) < dark ? run + 1 : 0;
        best = std::max(best, run);
      }
    }
    return best / kPixelsPerPoint;
  }
  // The top and bottom, in points, of what is painted in the rectangle in
  // one strong colour (a hue in degrees); nullopt where there is none.
  std::optional<std::pair<double, double>> rowsOf(int hue, QRectF points) const {
    const QRect r = pixels(points);
    std::optional<std::pair<double, double>> rows;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image_.pixelColor(x, y);
        const int off = std::abs(c.hsvHue() - hue);
        if (c.hsvSaturation() < 100 || std::min(off, 360 - off) > 25) continue;
        const double top = y / kPixelsPerPoint;
        const double bottom = (y + 1) / kPixelsPerPoint;
        rows = rows ? std::make_pair(rows->first, bottom) : std::make_pair(top, bottom);
        break;
      }
    }
    return rows;
  }

 private:
  QRect pixels(QRectF points) const {
    const double k = kPixelsPerPoint;
    return QRect(QPoint(int(points.left() * k), int(points.top() * k)),
                 QPoint(int(points.right() * k), int(points.bottom() * k)))
        .intersected(image_.rect());
  }
  QImage image_;
};

class DocumentRendererTest : public testing::Test {
 protected:
  DocumentRendererTest() : renderer(f.model->activeDocument()), probe(render()) {}

  QImage render() {
    QImage image = renderer.renderPage(1, 100);
    // Set WORDHOST_SCREENSHOT_DIR to look at the page.
    const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      image.save(QDir(dir).filePath(QStringLiteral("sample_page.png")));
      renderer.renderPage(1, 250)
          .copy(250, 250, 1000, 500)
          .save(QDir(dir).filePath(QStringLiteral("sample_detail.png")));
    }
    return image;
  }
  Place place(int pos) { return layout().place(pos); }
  Layout& layout() { return f.document().layoutFor(f.document().mainStory()); }
  double width(int pos) { return place(pos + 1).x - place(pos).x; }
  double lineHeight(int pos) {
    for (const auto& line : layout().linesOfPage(place(pos).page)) {
      if (line.start <= pos && pos < line.end) return line.height;
    }
    return 0;
  }

  SampleDocument f;
  DocumentRenderer renderer;
  PageProbe probe;
};

TEST_F(DocumentRendererTest, PaintsTheSubscriptBelowTheTextWhereTheLayoutPutsIt) {
  const Place digit = place(f.equationDigit);
  const Place sub = place(f.equationSubscript);
  ASSERT_EQ(digit.y, sub.y);
  const double h = lineHeight(f.equationDigit);
  const QRectF digitBox(digit.x, digit.y, width(f.equationDigit), h);
  const QRectF subBox(sub.x, sub.y, width(f.equationSubscript), h);
  EXPECT_GT(probe.ink(digitBox), 10);
  EXPECT_GT(probe.ink(subBox), 5);
  // Smaller and lower: less ink, and its middle further down the line.
  EXPECT_LT(probe.ink(subBox), probe.ink(digitBox));
  EXPECT_GT(probe.inkCentreY(subBox), probe.inkCentreY(digitBox) + 2);
}

TEST_F(DocumentRendererTest, PaintsTheFractionBarBetweenItsNumbers) {
  const Place at = place(f.fraction);
  const int after = fieldAt(*f.document().mainStory(), f.fraction).after();
  const double w = place(after).x - at.x;
  const double h = lineHeight(f.fraction);
  // The field is as wide as its widest number plus a little, and its line
  // is taller than one of plain text.
  EXPECT_GT(w, 6);
  EXPECT_LT(w, 12);
  EXPECT_GT(h, lineHeight(f.numbers[0]) * 1.3);
  const QRectF box(at.x, at.y, w, h);
  EXPECT_GE(probe.longestRow(box), w * 0.6);  // the bar
  double barY = 0;
  for (double y = at.y; y < at.y + h; y += 0.25) {
    if (probe.longestRow(QRectF(at.x, y, w, 0.25)) >= w * 0.6) {
      barY = y;
      break;
    }
  }
  ASSERT_GT(barY, at.y);
  EXPECT_GT(probe.ink(QRectF(at.x, at.y, w, barY - at.y - 0.5)), 5);            // 2 above
  EXPECT_GT(probe.ink(QRectF(at.x, barY + 1.5, w, at.y + h - barY - 1.5)), 5);  // 1 below
}

TEST_F(DocumentRendererTest, PaintsEachAutomaticNumberAtItsField) {
  for (const int number : f.numbers) {
    const Place at = place(number);
    const QRectF box(at.x, at.y, width(number), lineHeight(number));
    EXPECT_GT(probe.ink(box), 5) << "number at " << number;
    // Nothing is drawn in the margin before it.
    EXPECT_EQ(probe.ink(QRectF(at.x - 40, at.y, 38, lineHeight(number))), 0);
  }
}

TEST_F(DocumentRendererTest, PaintsTheGroupedDrawingAtItsAnchor) {
  const auto& doc = f.document();
  const auto group = doc.shapes.find(f.group);
  ASSERT_TRUE(group);
  int page = 0;
  for (const auto& member : group->items) {
    const QRectF box = renderer.shapeBox(*member, &page);
    EXPECT_EQ(page, 1);
    if (member->type == kLine) {
      EXPECT_GT(probe.ink(QRectF(box.center() - QPointF(2, 2), QSizeF(4, 4))), 3);
      // The arrowhead makes the right end wider than the shaft.
      const QRectF tip(box.right() - 5, box.center().y() - 4, 4, 8);
      const QRectF shaft(box.center().x() - 2, box.center().y() - 4, 4, 8);
      EXPECT_GT(probe.ink(tip), probe.ink(shaft));
      continue;
    }
    // A text box: its border, and its text inside it.
    EXPECT_GE(probe.longestRow(QRectF(box.left(), box.top() - 1, box.width(), 2)),
              box.width() * 0.9);
    EXPECT_GT(probe.ink(box.adjusted(4, 4, -4, -4)), 20) << member->name.toStdString();
  }
  // Below the drawing the page is blank.
  const QRectF drawing = renderer.shapeBox(*group, &page);
  EXPECT_EQ(probe.ink(QRectF(0, drawing.bottom() + 5, renderer.pageSize(1).width(), 100)), 0);
}

// Drawings are painted by their stacking, not by the order they were added: one sent to the
// back is covered where another overlaps it, and comes over it again brought to the front.
TEST_F(DocumentRendererTest, OverlappingDrawingsArePaintedByTheirStacking) {
  const auto add = [&](double left, double top, unsigned rgb, const char* name) {
    const word::Shape shape = f.doc.shapes().addShape(1, left, top, 60, 40);
    shape.fill().foreColor().setRgb(rgb);
    shape.setName(QString::fromUtf8(name));
    int page = 0;
    const QRectF box = renderer.shapeBox(*f.document().shapes.find(QString::fromUtf8(name)), &page);
    EXPECT_EQ(page, 1);
    return box;
  };
  const QRectF firstBox = add(200, 100, 0x3366CC, "甲");
  const QRectF secondBox = add(230, 120, 0x33AA33, "乙");
  const auto stack = [&](const char* name, int command) {
    f.doc.shapes().item(QString::fromUtf8(name)).zOrder(command);
  };
  const auto pixel = [&](QPointF at) {
    return renderer.renderPage(1, 100).pixel((at * kPixelsPerPoint).toPoint());
  };
  const QRgb firstAlone = pixel(firstBox.topLeft() + QPointF(10, 10));
  const QRgb secondAlone = pixel(secondBox.bottomRight() - QPointF(10, 10));
  const QPointF overlap = (firstBox & secondBox).center();
  ASSERT_NE(firstAlone, secondAlone);
  const struct {
    const char* what;
    std::function<void()> change;
    QRgb overlap;
  } cases[] = {
      {"as added", [] {}, secondAlone},
      {"the second sent to the back", [&] { stack("乙", 1); }, firstAlone},
      {"the second brought to the front", [&] { stack("乙", 0); }, secondAlone},
      {"the first brought to the front", [&] { stack("甲", 0); }, firstAlone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(pixel(overlap), c.overlap);
  }
}

// A window repaints the part of a page it shows: painted with the part given, the page shows
// there exactly what it shows painted whole, for bands across the page and for a part that
// holds no more than a corner of a turned drawing.
TEST_F(DocumentRendererTest, APartOfThePagePaintedAloneLooksAsInTheWholePage) {
  const auto group = f.document().shapes.find(f.group);
  ASSERT_TRUE(group);
  // Boxes that fit their text, sized by other metrics than these, shorter than their text: one
  // whose text runs out of it to the right, one whose text runs down and out of its foot.
  const auto fitted = [&](const QString& name, double left, int orientation) {
    const word::Shape box = f.doc.shapes().addTextbox(1, left, 80, 90, 30);
    box.setName(name);
    box.textFrame().textRange().setText(QStringLiteral("氢气和氧气"));
    box.textFrame().setOrientation(orientation);
    box.textFrame().setAutoSize(true);
    const auto shape = f.document().shapes.find(name);
    f.document().shapeChanging(*shape);
    (orientation == 1 ? shape->width : shape->height) = 14;
    int page = 0;
    return renderer.shapeBox(*shape, &page);
  };
  const QRectF across = fitted(QStringLiteral("横排"), 20, 1);
  const QRectF down = fitted(QStringLiteral("竖排"), 200, 3);
  const QSize size = renderer.renderPage(1, 100).size();
  const auto paint = [&](const QRectF& part, const std::optional<QRectF>& exposed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kPixelsPerPoint, kPixelsPerPoint);
    p.setClipRect(part);
    renderer.paintPage(p, 1, true, exposed);
    return image;
  };
  for (const double turn : {0.0, 40.0}) {
    SCOPED_TRACE(turn);
    f.document().shapeChanging(*group);  // as every change to a drawing is announced
    group->rotation = turn;
    int page = 0;
    const QRectF drawing = renderer.shapeBox(*group, &page);
    std::vector<QRectF> parts;
    for (double top = 0; top < renderer.pageSize(1).height(); top += 45)
      parts.emplace_back(0, top, renderer.pageSize(1).width(), 45);
    // Beyond the right end of the frame, where only the turned drawing reaches.
    parts.emplace_back(drawing.right() - 2, drawing.top() - 20, 30, 30);
    // Where only the text of a box reaches, past its right end or its foot.
    const std::vector<QRectF> overrun = {QRectF(across.right() + 2, across.top(), 30, 30),
                                         QRectF(down.left(), down.bottom() + 2, 30, 30)};
    parts.insert(parts.end(), overrun.begin(), overrun.end());
    int inked = 0;
    for (const QRectF& part : parts) {
      const QImage whole = paint(part, std::nullopt);
      inked += PageProbe(whole).ink(part) > 0;
      EXPECT_EQ(paint(part, part), whole) << part.top() << " " << part.left();
    }
    EXPECT_GT(inked, 5);
    for (const QRectF& part : overrun) EXPECT_GT(PageProbe(paint(part, part)).ink(part), 3);
  }
}

TEST_F(DocumentRendererTest, CentresTheTitle) {
  const Place first = place(0);
  const int end = f.document().mainStory()->paragraphEnd(0) - 1;
  const Place last = place(end);
  const auto& ps = f.document().pageSetup;
  const double left = first.x - ps.leftMargin;
  const double right = ps.pageWidth - ps.rightMargin - last.x;
  EXPECT_GT(left, 100);
  EXPECT_NEAR(left, right, 1);
  EXPECT_GT(probe.ink(QRectF(first.x, first.y, last.x - first.x, lineHeight(0))), 100);
}

TEST_F(DocumentRendererTest, HiddenTextIsDrawnOnlyWhenTheViewShowsIt) {
  auto& doc = f.document();
  auto& sel = doc.selection();
  const int start = sel.start();
  sel.typeText(QStringLiteral("隐藏的答案"));
  const int end = sel.start();
  doc.mainStory()->editFormat(start, end, [](auto& format) { format.hidden = true; });
  const QRectF line(doc.pageSetup.leftMargin, place(start).y, 200, lineHeight(start));
  EXPECT_EQ(PageProbe(renderer.renderPage(1, 100)).ink(line), 0);
  doc.view().showHiddenText = true;
  EXPECT_GT(PageProbe(renderer.renderPage(1, 100)).ink(line), 50);
}

TEST_F(DocumentRendererTest, PositionAtFindsTheCharacterUnderThePoint) {
  const Place sub = place(f.equationSubscript);
  const double h = lineHeight(f.equationSubscript);
  EXPECT_EQ(renderer.positionAt({1, QPointF(sub.x + 0.5, sub.y + h / 2)}), f.equationSubscript);
  // Past the end of a line: before its paragraph mark.
  const int mark = f.document().mainStory()->paragraphEnd(f.equationSubscript) - 1;
  EXPECT_EQ(renderer.positionAt({1, QPointF(500, sub.y + h / 2)}), mark);
}

// A reaction condition set in line: a drawing twice as tall as the text,
// between two lines of text, in a paragraph that centres objects on the text
// or stands them on its baseline. Every line paints inside its own box, so
// the drawing reaches into neither neighbour and the text around it stays
// clear of it.
TEST(InlineDrawingPaintTest, TallDrawingStaysInsideItsLineWhereTheAlignmentPutsIt) {
  constexpr int kRed = 0, kGreen = 120, kBlue = 240;  // hues
  struct Case {
    const char* name;
    int alignment;
  };
  for (const Case c : {Case{"centre", 1}, Case{"auto", 4}, Case{"baseline", 2}}) {
    SCOPED_TRACE(c.name);
    HostFixture f;
    f.sel.font().setColor(0x0000FF);
    f.sel.typeText(QStringLiteral("上一行的文字 Hydrogen"));
    f.sel.typeParagraph();
    f.sel.font().setColor(0x00A000);
    f.sel.paragraphFormat().setBaseLineAlignment(c.alignment);
    f.sel.typeText(QStringLiteral("2KClO"));
    const int at = f.sel.start();
    f.sel.typeText(QStringLiteral("2KCl"));
    f.sel.typeParagraph();
    f.sel.font().setColor(0x0000FF);
    f.sel.typeText(QStringLiteral("下一行的文字 Oxygen"));
    // The drawing's members stand off its origin. Its box is its frame (the
    // shapes with the room a picture of them keeps round them) enlarged by a
    // fifth, as by a reader who resized it: the frame is fitted to the box.
    auto& doc = f.document();
    auto sign = std::make_shared<Shape>();
    sign->left = 0;
    sign->top = -6;
    sign->width = 20;
    sign->height = 25;
    sign->fill.color = 0xFF0000;
    sign->line.visible = false;
    InlineObject object;
    object.type = kInlineEmbeddedObject;
    const QRectF frame = drawingFrame({sign.get()});
    constexpr double kEnlarged = 1.2;
    object.width = frame.width() * kEnlarged;
    object.height = frame.height() * kEnlarged;
    object.drawing = {sign};
    // How far the shape's foot stands above the box's.
    const double foot = (frame.bottom() - sign->top - sign->height) * kEnlarged;
    doc.insertInlineObject(*doc.mainStory(), at, object, doc.mainStory()->formatIdAt(at - 1));

    DocumentRenderer renderer(f.model->activeDocument());
    const PageProbe probe(renderer.renderPage(1, 100));
    const auto lines = doc.layoutFor(doc.mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 3u);
    const double width = renderer.pageSize(1).width();
    const auto band = [&](double top, double bottom) {
      return QRectF(0, top, width, bottom - top);
    };
    const double top = lines[1].top;
    const double bottom = top + lines[1].height;
    const auto drawing = probe.rowsOf(kBlue, band(0, 300));
    const auto text = probe.rowsOf(kGreen, band(0, 300));
    ASSERT_TRUE(drawing && text);
    // The shape is painted at the box's scale, and all of it inside the line.
    EXPECT_NEAR(drawing->second - drawing->first, sign->height * kEnlarged, 1);
    EXPECT_GE(drawing->first, top - 0.5);
    EXPECT_LE(drawing->second, bottom + 0.5);
    EXPECT_GE(text->first, top - 0.5);
    EXPECT_LE(text->second, bottom + 0.5);
    // The lines around it keep to their own boxes.
    EXPECT_TRUE(probe.rowsOf(kRed, band(lines[0].top, lines[0].top + lines[0].height)));
    EXPECT_TRUE(probe.rowsOf(kRed, band(lines[2].top, lines[2].top + lines[2].height)));
    EXPECT_FALSE(probe.rowsOf(kRed, band(top + 0.5, bottom - 0.5)));
    // Capitals and digits stand on the baseline; the object is centred on
    // them, or its box stands on the baseline with them.
    if (c.alignment == 1) {
      EXPECT_NEAR((drawing->first + drawing->second) / 2, (text->first + text->second) / 2, 1.5);
    } else {
      EXPECT_NEAR(drawing->second + foot, text->second, 1);
    }
  }
}

// A text box that fits its text keeps the text on one line even when it
// was sized with other metrics and is narrower than the text drawn; a box
// of fixed size wraps its text and shows only what fits inside it.
TEST(TextBoxPaintTest, ABoxThatFitsItsTextNeverWrapsOrCutsIt) {
  const QString text = QStringLiteral("MnO2 KClO3");
  for (const bool autoSize : {true, false}) {
    SCOPED_TRACE(autoSize ? "fits its text" : "fixed size");
    HostFixture f;
    const word::Shape box = f.doc.shapes().addTextbox(1, 100, 100, 30, 60);
    box.setName(QStringLiteral("条件"));
    box.textFrame().textRange().setText(text);
    box.line().setVisible(false);
    box.textFrame().setAutoSize(autoSize);
    auto& doc = f.document();
    const auto shape = doc.shapes.find(QStringLiteral("条件"));
    ASSERT_TRUE(shape);
    shape->width = 30;  // as another program sized it
    shape->height = 60;
    DocumentRenderer renderer(f.model->activeDocument());
    const PageProbe probe(renderer.renderPage(1, 100));
    const QRectF frame = renderer.shapeBox(*shape, nullptr);
    const double line = doc.measurer->lineHeight(shape->text->formatAt(0), shape->text->charAt(0));
    const double textTop = frame.top() + shape->textFrame.marginTop;
    const double textLeft = frame.left() + shape->textFrame.marginLeft;
    const double unbroken = unbrokenWidth(*shape->text, 0, *doc.measurer);
    ASSERT_GT(unbroken, 40);
    const QRectF firstLine(textLeft, textTop, unbroken, line);
    const QRectF below(frame.left(), textTop + line + 0.5, 200, frame.bottom() - textTop - line);
    const QRectF pastTheBox(frame.right() + 1, textTop, 200, line);
    if (autoSize) {
      EXPECT_GT(probe.ink(QRectF(textLeft + unbroken - 8, textTop, 8, line)), 5);  // "3"
      EXPECT_EQ(probe.ink(below), 0);
    } else {
      EXPECT_EQ(probe.ink(pastTheBox), 0);
      EXPECT_GT(probe.ink(below), 5);
    }
    EXPECT_GT(probe.ink(firstLine), 20);
  }
}

// The ink of what is painted: its top, bottom, left and right edges in
// pixels; an empty rectangle where nothing is dark.
QRect inkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 140) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// A picture of a drawing shows its text boxes' text where the document
// window does: the same box painted both ways, at a large scale, has its
// text ink start and end on the same rows and columns, whatever its size,
// lines, subscripts, turn or mirroring.
TEST(TextBoxPaintTest, APictureOfABoxPutsItsTextWhereTheWindowDoes) {
  struct Case {
    const char* name;
    QString text;
    double size;
    bool subscriptLast;
    double rotation;
    bool flipped;
  };
  const Case cases[] = {
      {"condition text", QStringLiteral("催化剂"), 9, false, 0, false},
      {"two lines", QStringLiteral("高温\r加压"), 9, false, 0, false},
      {"subscript", QStringLiteral("KClO3"), 16, true, 0, false},
      {"turned", QStringLiteral("MnO2"), 12, true, 30, false},
      {"mirrored", QStringLiteral("点燃"), 10.5, false, 0, true},
  };
  constexpr double kScale = 8;  // pixels to a point
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostFixture f;
    const word::Shape box = f.doc.shapes().addTextbox(1, 100, 100, 60, 50);
    box.setName(QStringLiteral("条件"));
    const word::Range text = box.textFrame().textRange();
    text.setText(c.text);
    text.font().setName(QStringLiteral("宋体"));
    text.font().setSize(c.size);
    if (c.subscriptLast) {
      const word::Range last = box.textFrame().textRange();
      last.setStart(int(c.text.size()) - 1);
      last.font().setSubscript(true);
    }
    box.line().setVisible(false);
    box.setRotation(c.rotation);
    if (c.flipped) box.flip(0);  // left for right
    const auto shape = f.document().shapes.find(QStringLiteral("条件"));
    ASSERT_TRUE(shape);
    // Room round the box for the corners of a turned one.
    const QRectF area(shape->left - 20, shape->top - 20, shape->width + 40, shape->height + 40);
    const auto paint = [&](const std::function<void(QPainter&)>& draw) {
      QImage image(int(area.width() * kScale), int(area.height() * kScale),
                   QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.scale(kScale, kScale);
      draw(p);
      return image;
    };
    const QImage picture = paint([&](QPainter& p) {
      p.translate(-area.topLeft());
      paintShape(p, *shape);
    });
    DocumentRenderer renderer(f.model->activeDocument());
    const QImage window = paint([&](QPainter& p) {
      const QRectF onPage = renderer.shapeBox(*shape, nullptr);
      p.translate(-(onPage.topLeft() - QPointF(shape->left, shape->top)) - area.topLeft());
      renderer.paintPage(p, 1, false);
    });
    const QRect drawn = inkBounds(picture);
    const QRect shown = inkBounds(window);
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_GT(shown.height(), c.size * kScale / 2);
    EXPECT_NEAR(drawn.top(), shown.top(), 1.5);
    EXPECT_NEAR(drawn.bottom(), shown.bottom(), 1.5);
    EXPECT_NEAR(drawn.left(), shown.left(), 1.5);
    EXPECT_NEAR(drawn.right(), shown.right(), 1.5);
  }
}

// A new document holding typed paragraphs in 宋体 12 pt, and what its
// window draws of them.
struct TypedPage : HostFixture {
  explicit TypedPage(const QString& text) {
    document().selection().typeText(text);
    story().editFormat(0, story().length(), [](CharFormat& f) {
      f.name = QStringLiteral("宋体");
      f.size = 12;
    });
  }
  Story& story() const { return *document().mainStory(); }
  Layout& layout() const { return document().layoutFor(document().mainStory()); }
  Place place(int pos) const { return layout().place(pos); }
  double left() const { return document().pageSetup.leftMargin; }
  double right() const { return document().pageSetup.pageWidth - document().pageSetup.rightMargin; }
  void paragraphs(const std::function<void(ParagraphFormat&)>& edit) const {
    story().editParagraphs(0, story().length(), edit);
  }
  // Set WORDHOST_SCREENSHOT_DIR to look at the page, at 250%, named for the test.
  PageProbe render() const {
    DocumentRenderer renderer(model->activeDocument());
    const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      const QString name =
          QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
      renderer.renderPage(1, 250)
          .copy(0, 0, 2125, 900)
          .save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    return PageProbe(renderer.renderPage(1, 100));
  }
};

constexpr double kLineBand = 16;  // a line of 12 pt text, top to bottom

// The answer blank of a choice question: a tab to a stop far right, its
// room filled with the stop's leader, or left blank when it has none.
TEST(TabLeaderPaintTest, FillsTheTabUpToItsStopWithTheStopsLeader) {
  struct Case {
    const char* name;
    int leader;
  };
  const Case cases[] = {{"spaces", 0}, {"dots", 1},  {"dashes", 2},
                        {"lines", 3},  {"heavy", 4}, {"middle dots", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedPage page(QStringLiteral("选择题\t（  ）"));
    page.paragraphs([&](ParagraphFormat& f) { f.tabStops = {{354.3, 0, c.leader}}; });
    const Place tab = page.place(3);
    const Place after = page.place(4);
    ASSERT_NEAR(after.x, page.left() + 354.3, 0.01);
    const QRectF room(tab.x + 1, tab.y, after.x - tab.x - 2, kLineBand);
    const int ink = page.render().ink(room);
    if (c.leader == 0) {
      EXPECT_EQ(ink, 0);
    } else {
      EXPECT_GT(ink, 60);
    }
  }
}

// Pictures of text show the leader too: a picture of the text itself, and
// a text box holding it, both in the picture and in the window.
TEST(TabLeaderPaintTest, PicturesOfTextAndTextBoxesShowTheLeader) {
  TypedPage page(QStringLiteral("答\t案"));
  page.paragraphs([](ParagraphFormat& f) { f.tabStops = {{100, 0, 1}}; });
  const auto& doc = page.document();
  const QImage picture =
      renderText(page.story(), 0, page.story().length() - 1, *doc.measurer, nullptr);
  const PageProbe text(picture);
  EXPECT_GT(picture.width(), 100 * kPixelsPerPoint);
  EXPECT_GT(text.ink(QRectF(20, 0, 75, 16)), 15);

  const word::Shape box = page.doc.shapes().addTextbox(1, 100, 300, 160, 40);
  box.setName(QStringLiteral("答题框"));
  box.line().setVisible(false);
  box.textFrame().textRange().setText(QStringLiteral("答\t案"));
  const auto shape = doc.shapes.find(QStringLiteral("答题框"));
  ASSERT_TRUE(shape);
  shape->text->editParagraphs(0, 0, [](ParagraphFormat& f) { f.tabStops = {{100, 0, 1}}; });
  const QRectF leader(shape->textFrame.marginLeft + 20, shape->textFrame.marginTop + 2, 75, 12);
  DocumentRenderer renderer(page.model->activeDocument());
  const QRectF onPage = renderer.shapeBox(*shape, nullptr);
  EXPECT_GT(page.render().ink(leader.translated(onPage.topLeft())), 15);
  QImage boxPicture(int(500 * kPixelsPerPoint), int(400 * kPixelsPerPoint),
                    QImage::Format_ARGB32_Premultiplied);
  boxPicture.fill(Qt::white);
  QPainter p(&boxPicture);
  p.scale(kPixelsPerPoint, kPixelsPerPoint);
  paintShape(p, *shape);
  p.end();
  EXPECT_GT(PageProbe(boxPicture).ink(leader.translated(shape->left, shape->top)), 15);
}

// Pictures of text and of text boxes draw a field as the window does: a
// fraction as its numbers over a bar, not the code behind it.
TEST(PicturePaintTest, PicturesDrawFieldsAsTheWindowDoes) {
  HostFixture f;
  Document& doc = f.document();
  doc.selection().addField(QStringLiteral("EQ \\f(2,1)"));
  const Story& main = *doc.mainStory();
  const QImage text = renderText(main, 0, main.length() - 1, *doc.measurer, &doc.inlineObjects);

  const word::Shape box = f.doc.shapes().addTextbox(1, 0, 0, 60, 60);
  box.setName(QStringLiteral("分数框"));
  box.line().setVisible(false);
  const auto shape = doc.shapes.find(QStringLiteral("分数框"));
  ASSERT_TRUE(shape);
  insertField(*shape->text, 0, QStringLiteral("EQ \\f(2,1)"), FormatTable::kDefault);
  QImage shapes = renderShapes({shape.get()}, &doc.inlineObjects);
  // On paper: the picture of shapes is transparent round its ink.
  QImage paper(shapes.size(), QImage::Format_ARGB32_Premultiplied);
  paper.fill(Qt::white);
  QPainter(&paper).drawImage(0, 0, shapes);
  // Set WORDHOST_SCREENSHOT_DIR to look at the pictures.
  if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty()) {
    text.save(QDir(dir).filePath(QStringLiteral("picture_of_text.png")));
    paper.save(QDir(dir).filePath(QStringLiteral("picture_of_box.png")));
  }

  // The bar: one row of ink at least as wide as a digit, which no stroke of a digit is, nor a
  // line of code text; thinner than a pixel, it may stand across two rows, each of them grey.
  const double digit = doc.measurer->width(u"2", main.formatAt(0));
  constexpr int kGrey = 200;
  for (const QImage& picture : {text, paper}) {
    const PageProbe probe(picture);
    const QRectF all(0, 0, picture.width() / kPixelsPerPoint, picture.height() / kPixelsPerPoint);
    EXPECT_GE(probe.longestRow(all, kGrey), digit);
    EXPECT_LT(probe.longestRow(all, kGrey), 12);
    double barY = -1;
    for (double y = 0; y < all.height() && barY < 0; y += 0.25) {
      if (probe.longestRow(QRectF(0, y, all.width(), 0.25), kGrey) >= digit) barY = y;
    }
    ASSERT_GT(barY, 0);
    EXPECT_GT(probe.ink(QRectF(0, 0, all.width(), barY - 0.5)), 5);             // 2 above
    EXPECT_GT(probe.ink(QRectF(0, barY + 1.5, all.width(), all.height())), 5);  // 1 below
  }
}

// "[14,6]C": the mass and proton numbers stand in an EQ field whose code
// sets them in scripts, stacked before the element, each row smaller than it.
TEST(EqFieldPaintTest, DigitsFormattedInTheCodeAreDrawnSmallerThanTheElement) {
  TypedPage page(QStringLiteral("\r"));
  auto& sel = page.document().selection();
  const auto element = [&](bool scripted) {
    const int field = sel.start();
    sel.addField(QStringLiteral("EQ \\a\\ar\\co1\\vs0\\hs0(14,6)"));
    const int symbol = sel.start();
    sel.typeText(QStringLiteral("C"));
    const FieldSpan span = fieldAt(page.story(), field);
    const int digits = field + 1 + int(fieldCode(page.story(), span).indexOf(u'('));
    page.story().editFormat(field, symbol + 1, [](CharFormat& f) { f.size = 12; });
    if (scripted) {
      page.story().editFormat(digits + 1, digits + 3, [](auto& f) { f.subscript = true; });
      page.story().editFormat(digits + 4, digits + 5, [](auto& f) { f.superscript = true; });
    }
    sel.typeParagraph();
    return std::pair{field, symbol};
  };
  const auto [plainField, plainSymbol] = element(false);
  const auto [field, symbol] = element(true);
  const PageProbe probe = page.render();
  const auto inkRows = [&](int from, int to) {
    const Place a = page.place(from);
    const auto rows = probe.inkRows(QRectF(a.x, a.y, page.place(to).x - a.x, 40));
    return rows ? rows->second - rows->first : 0.0;
  };
  const double elementHeight = inkRows(symbol, symbol + 1);
  ASSERT_GT(elementHeight, 6);
  EXPECT_LT(inkRows(field, symbol), inkRows(plainField, plainSymbol) * 0.8);
  EXPECT_LT(inkRows(field, symbol), elementHeight * 2);
  EXPECT_LT(page.place(symbol).x - page.place(field).x,
            (page.place(plainSymbol).x - page.place(plainField).x) * 0.8);
}

// The integral sign reaches from its lower limit's line to its upper one's, and the limits keep
// clear of it by a point at least, under and over it or beside it, in the faces formulas use:
// at 400 %, and in the window at 100 %, where a clean row of pixels stays between them.
TEST(EqFieldPaintTest, TheIntegralSignReachesBetweenItsLimitsAndClearsThem) {
  using Runs = std::vector<std::pair<double, double>>;
  const struct {
    QString face;
    int kZoom;
    double size;
  } cases[] = {{QStringLiteral("宋体"), 400, 12},
               {QStringLiteral("Times New Roman"), 400, 12},
               {QStringLiteral("宋体"), 100, 14},
               {QStringLiteral("Times New Roman"), 100, 14}};
  for (const auto& [face, kZoom, size] : cases) {
    SCOPED_TRACE(face.toStdString() + " at " + std::to_string(kZoom) + " %");
    const double kPixels = kPixelsPerPoint * kZoom / 100;
    // The least room measured between ink: a point, and in the window a clean row of pixels.
    const double least = kZoom == 100 ? 1 / kPixels : 1.0;
    const double pixel = std::max(0.5, 1 / kPixels);
    // What counts as ink between rows: in the window, any grey that shows between two glyphs.
    const int dark = kZoom == 100 ? 230 : 140;
    TypedPage page{QString()};
    auto& sel = page.document().selection();
    const int over = sel.start();
    sel.addField(QStringLiteral("EQ \\i(a,b,x)"));
    sel.typeText(QStringLiteral("    "));
    const int beside = sel.start();
    sel.addField(QStringLiteral("EQ \\i\\in(a,b,x)"));
    page.story().editFormat(0, page.story().length(), [&, size = size, face = face](CharFormat& f) {
      f.name = face;
      f.size = size;
    });
    const QImage image = DocumentRenderer(page.model->activeDocument()).renderPage(1, kZoom);
    // Runs of pixel rows (or columns) with ink in the rectangle, in points.
    const auto runs = [&](QRectF r, bool rows) {
      Runs found;
      const QRect px(QPointF(r.topLeft() * kPixels).toPoint(),
                     QPointF(r.bottomRight() * kPixels).toPoint());
      const int from = rows ? px.top() : px.left(), to = rows ? px.bottom() : px.right();
      for (int i = from; i <= to; ++i) {
        bool inked = false;
        for (int j = rows ? px.left() : px.top(); j <= (rows ? px.right() : px.bottom()); ++j)
          inked =
              inked || qGray(rows ? image.pixel(j, i) : image.pixel(i, j)) < (rows ? dark : 140);
        if (!inked) continue;
        if (!found.empty() && found.back().second * kPixels >= i - 0.5)
          found.back().second = (i + 1) / kPixels;
        else
          found.push_back({i / kPixels, (i + 1) / kPixels});
      }
      return found;
    };
    const auto field = [&](int begin) {
      const Place at = page.place(begin);
      const double end = page.place(fieldAt(page.story(), begin).after()).x;
      return QRectF(at.x, at.y - 20, end - at.x, 70);
    };

    // Over and under: the limit, the sign and the limit stacked, a point or two apart.
    const QRectF stacked = field(over);
    if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty()) {
      image.copy(QRectF(stacked.topLeft() * kPixels, QSizeF(120, 70) * kPixels).toRect())
          .save(QDir(dir).filePath(QStringLiteral("integral_%1_%2.png").arg(face).arg(kZoom)));
    }
    const Runs overColumns = runs(stacked, false);
    ASSERT_GE(overColumns.size(), 2u);  // the stack, then the integrand
    const Runs stack = runs(QRectF(overColumns[0].first, stacked.top(),
                                   overColumns[0].second - overColumns[0].first, stacked.height()),
                            true);
    ASSERT_EQ(stack.size(), 3u);
    for (size_t i : {1u, 2u}) {
      EXPECT_GE(stack[i].first - stack[i - 1].second, least - 0.001) << i;
      EXPECT_LE(stack[i].first - stack[i - 1].second, 2) << i;
    }

    // Beside: the limits a point or more right of the sign, the upper one's top level with the
    // sign's, the lower one's foot with the sign's foot.
    const QRectF inline_ = field(beside);
    const Runs besideColumns = runs(inline_, false);
    ASSERT_GE(besideColumns.size(), 2u);
    EXPECT_GE(besideColumns[1].first - besideColumns[0].second, least - 0.001);
    const auto rowsOf = [&](const std::pair<double, double>& columns) {
      const Runs r = runs(
          QRectF(columns.first, inline_.top(), columns.second - columns.first, inline_.height()),
          true);
      return std::pair{r.front().first, r.back().second};
    };
    const auto sign = rowsOf(besideColumns[0]);
    const auto limits = rowsOf(besideColumns[1]);
    EXPECT_NEAR(sign.first, limits.first, pixel);
    EXPECT_NEAR(sign.second, limits.second, pixel);
  }
}

// Numbered paragraphs: the number is drawn where the first line starts
// and the text follows it at the list's text position, or after a blank.
TEST(ListNumberPaintTest, DrawsTheNumberAndLeavesItsRoom) {
  struct Case {
    const char* name;
    int trailing;
  };
  for (const Case& c : {Case{"tab", 0}, Case{"blank", 1}}) {
    SCOPED_TRACE(c.name);
    TypedPage page(QStringLiteral("写出反应物。\r配平方程式。"));
    auto list = std::make_shared<ListTemplate>();
    list->levels[0].trailingCharacter = c.trailing;
    list->levels[0].textPosition = list->levels[0].tabPosition = 36;
    page.document().lists.apply(page.story(), 0, page.story().length(), list, false);
    const PageProbe probe = page.render();
    for (const int start : {0, page.story().paragraphStartByIndex(1)}) {
      const Place text = page.place(start);
      if (c.trailing == 0) {
        EXPECT_NEAR(text.x, page.left() + 36, 0.01);
      } else {
        EXPECT_GT(text.x, page.left() + 8);
        EXPECT_LT(text.x, page.left() + 30);
      }
      EXPECT_GT(probe.ink(QRectF(page.left(), text.y, text.x - page.left(), kLineBand)), 10);
    }
  }
}

// Justified lines but the last of their paragraph reach the right margin;
// left-aligned ones end where their text does.
TEST(JustifiedTextPaintTest, StretchesEveryLineButTheLastToTheMargin) {
  QString text;
  for (int i = 0; i < 3; ++i) text += QStringLiteral("水的化学式是H2O，过氧化氢是H2O2。");
  for (const int alignment : {0, 3}) {
    SCOPED_TRACE(alignment);
    TypedPage page(text);
    page.paragraphs([&](ParagraphFormat& f) { f.alignment = alignment; });
    const auto lines = page.layout().linesOfPage(1);
    ASSERT_GE(lines.size(), 2u);
    const auto lineEnd = [&](const LineBox& line) {
      const auto& last = line.units.back().pos == line.end - 1 &&
                                 page.story().charAt(line.end - 1) == kParagraphMark
                             ? line.units[line.units.size() - 2]
                             : line.units.back();
      return last.x + page.document().measurer->width(page.story().text(last.pos, last.pos + 1),
                                                      page.story().formatAt(last.pos));
    };
    const double first = lineEnd(lines.front());
    const PageProbe probe = page.render();
    const QRectF edge(page.right() - 5, lines.front().top, 5, lines.front().height);
    if (alignment == 3) {
      EXPECT_NEAR(first, page.right(), 0.01);
      EXPECT_GT(probe.ink(edge), 5);
    } else {
      EXPECT_LT(first, page.right() - 5);
      EXPECT_EQ(probe.ink(edge), 0);
    }
    EXPECT_LT(lineEnd(lines.back()), page.right() - 50);  // the last line is never stretched
    EXPECT_NEAR(lines.back().units.front().x, page.left(), 0.01);
  }
}

// Character spacing follows each character: in the layout's widths and in
// the ink of the run.
TEST(CharacterSpacingPaintTest, SpacingWidensTheRun) {
  TypedPage page(QStringLiteral("MnO2\rMnO2"));
  const int spaced = page.story().paragraphStartByIndex(1);
  page.story().editFormat(spaced, spaced + 4, [](CharFormat& f) { f.spacing = 3; });
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(page.place(spaced + k + 1).x - page.place(spaced + k).x,
                page.place(k + 1).x - page.place(k).x + 3, 0.01);
  }
  const PageProbe probe = page.render();
  const auto inkRight = [&](int start) {
    const Place at = page.place(start);
    double right = 0;
    for (double x = at.x; x < at.x + 80; x += 0.5) {
      if (probe.ink(QRectF(x, at.y, 0.5, kLineBand)) > 0) right = x;
    }
    return right - at.x;
  };
  EXPECT_NEAR(inkRight(spaced), inkRight(0) + 9, 1.5);
}

// An ion's count is condensed so that its charge stands over it: the charge
// may come back onto the count, but never onto the symbol before it.
TEST(CharacterSpacingPaintTest, CondensingStopsAtTheCharacterItFollows) {
  TypedPage page(QStringLiteral("NO3-(aq)"));
  page.story().editFormat(2, 3, [](CharFormat& f) {
    f.subscript = true;
    f.spacing = -6;
  });
  page.story().editFormat(3, 4, [](CharFormat& f) { f.superscript = true; });
  EXPECT_DOUBLE_EQ(page.place(3).x, page.place(2).x);
  EXPECT_GT(page.place(4).x, page.place(3).x);
}

}  // namespace
}  // namespace word::model
