// Pictures of ranges of the main text are drawn by the page's own painter: they are the
// range's lines cut out of the pages they stand on.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// A paragraph of a document part, with its own properties.
QString paragraph(const QString& text, const QString& properties = {}) {
  return u"<w:p><w:pPr>%1</w:pPr><w:r><w:t>%2</w:t></w:r></w:p>"_s.arg(properties, text);
}

// A framed cell, shaded and bold in the header row.
QString cell(const QString& text, bool header) {
  const QString side = u"w:val=\"single\" w:sz=\"8\" w:color=\"000000\""_s;
  return u"<w:tc><w:tcPr><w:tcW w:w=\"1800\" w:type=\"dxa\"/><w:tcBorders><w:top %1/><w:left %1/>"
         u"<w:bottom %1/><w:right %1/></w:tcBorders>%2</w:tcPr><w:p><w:r>%3<w:t>%4</w:t>"
         u"</w:r></w:p></w:tc>"_s.arg(
             side, header ? u"<w:shd w:val=\"clear\" w:fill=\"C0C0C0\"/>"_s : QString(),
             header ? u"<w:rPr><w:b/></w:rPr>"_s : QString(), text);
}

class RangePictureTest : public testing::Test {
 protected:
  RangePictureTest() { f.model->measurer = f.document().measurer; }

  // Opens a document of `body` (WordprocessingML) in the word processor.
  Document& open(const QString& body) {
    const QString path = dir.filePath(u"paper%1.docx"_s.arg(++opened));
    ooxml::Package package;
    package.add(
        u"word/document.xml"_s,
        (uR"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"_s +
         body + u"</w:body></w:document>"_s)
            .toUtf8());
    package.write(path);
    f.app.documents().open(path);
    return *f.model->activeDocument();
  }

  // The part of page `page` within `area` (points), painted as printed at `scale` pixels a point.
  static QImage cut(DocumentRenderer& renderer, int page, const QRectF& area, double scale) {
    const QImage image = renderer.pagePicture(page, scale, false);
    const QRectF pixels(area.topLeft() * scale, area.size() * scale);
    return image.copy(pixels.toAlignedRect().intersected(image.rect()));
  }

  static double scaleOf(const QImage& picture) {
    return picture.width() / pointsOf(picture).width();
  }

  // Copies [start, end) of the active document as a picture, as a program does; the picture.
  QImage copied(int start, int end) const {
    f.app.activeDocument().range(start, end).select();
    f.app.selection().copyAsPicture();
    return f.model->clipboard.picture ? f.model->clipboard.picture->image() : QImage();
  }

  // The top of the first line of page `page` holding one of [start, end), and the bottom of its
  // last.
  static std::pair<double, double> reach(Layout& layout, int page, int start, int end) {
    double top = 1e9;
    double bottom = 0;
    for (const LineBox& line : layout.linesOfPage(page)) {
      if (line.end <= start || line.start >= end) continue;
      top = std::min(top, line.top);
      bottom = std::max(bottom, line.top + line.height);
    }
    return {top, bottom};
  }

  HostFixture f;
  QTemporaryDir dir;
  int opened = 0;
};

// A centred heading, a table with a shaded bold header row and a numbered list with a fraction
// in it: copied as a picture, they are those lines cut from the page, where the page has them.
TEST_F(RangePictureTest, ATableACentredLineAndANumberedListAreTheLinesCutFromThePage) {
  QString rows;
  for (const QStringList& row :
       {QStringList{u"题号"_s, u"答案"_s, u"得分"_s}, QStringList{u"1"_s, u"B"_s, u"3"_s}}) {
    rows += u"<w:tr>"_s;
    for (const QString& text : row) rows += cell(text, row.front() == u"题号"_s);
    rows += u"</w:tr>"_s;
  }
  Document& doc =
      open(paragraph(u"前言：本卷共三大题，满分一百分。"_s) +
           paragraph(u"答题表"_s, u"<w:jc w:val=\"center\"/>"_s) +
           u"<w:tbl><w:tblPr><w:jc w:val=\"center\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"1800\"/>"
           u"<w:gridCol w:w=\"1800\"/><w:gridCol w:w=\"1800\"/></w:tblGrid>"_s +
           rows + u"</w:tbl>"_s + paragraph(u"下列物质属于电解质的是"_s) +
           paragraph(u"生成的氢气与氧气的体积比为"_s) + paragraph(u"写出反应的化学方程式"_s) +
           paragraph(u"结束语：祝考试顺利。"_s));
  const Story& main = *doc.mainStory();
  const int listed = main.paragraphCount() - 4;
  f.app.activeDocument()
      .range(main.paragraphStartByIndex(listed), main.paragraphStartByIndex(listed + 3))
      .listFormat()
      .applyListTemplate(f.app.listTemplate(2, 1), false);
  const int fraction = main.paragraphEnd(main.paragraphStartByIndex(listed + 1)) - 1;
  doc.selection().setRange(fraction, fraction);
  doc.selection().addField(u"EQ \\f(2,1)"_s);
  const int first = main.paragraphStartByIndex(1);
  const int end = main.paragraphStartByIndex(main.paragraphCount() - 1);

  const QImage picture = copied(first, end);
  ASSERT_FALSE(picture.isNull());
  // As wide as the text, from the top of the heading's line to the foot of the list's: the
  // paragraphs round them are left out.
  Layout& layout = doc.layoutFor(doc.mainStory());
  const LayoutFrame frame = layout.pageFrame(1);
  const auto [top, bottom] = reach(layout, 1, first, end);
  EXPECT_NEAR(pointsOf(picture).width(), frame.width, 1);
  EXPECT_NEAR(pointsOf(picture).height(), bottom - top, 1);
  DocumentRenderer renderer(f.model->activeDocument());
  const QImage page =
      cut(renderer, 1, QRectF(QPointF(frame.left, top), pointsOf(picture)), scaleOf(picture));
  // Set WORDHOST_SCREENSHOT_DIR to look at both.
  if (const QString shots = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !shots.isEmpty()) {
    picture.save(QDir(shots).filePath(u"range_picture.png"_s));
    page.save(QDir(shots).filePath(u"range_cut_from_page.png"_s));
  }
  EXPECT_GE(inkAgreement(picture, page), 0.98);
}

// A range over two pages is the two pages' parts, one below the other, each cut as wide as its
// page's text, from the top of the text area on the page the range fills from its top.
TEST_F(RangePictureTest, ARangeOverTwoPagesStacksTheirParts) {
  QString body;
  for (int i = 1; i <= 60; ++i) body += paragraph(u"第%1题：下列说法正确的是哪一项？"_s.arg(i));
  Document& doc = open(body);
  DocumentRenderer renderer(f.model->activeDocument());
  ASSERT_GE(renderer.pageCount(), 2);
  Layout& layout = doc.layoutFor(doc.mainStory());
  // Whole paragraphs, a few up page 1 and a few down page 2.
  const Story& main = *doc.mainStory();
  const int start = main.paragraphStart(layout.pageStart(2) - 40);
  const int end = main.paragraphEnd(layout.pageStart(2) + 40);
  const QImage picture = copied(start, end);
  ASSERT_FALSE(picture.isNull());
  const double scale = scaleOf(picture);
  const LayoutFrame frame = layout.pageFrame(2);
  const auto [firstTop, firstBottom] = reach(layout, 1, start, end);
  const double secondBottom = reach(layout, 2, start, end).second;
  EXPECT_NEAR(pointsOf(picture).height(), (firstBottom - firstTop) + (secondBottom - frame.top), 1);
  const QImage upper =
      cut(renderer, 1, QRectF(frame.left, firstTop, frame.width, firstBottom - firstTop), scale);
  const QImage lower =
      cut(renderer, 2, QRectF(frame.left, frame.top, frame.width, secondBottom - frame.top), scale);
  EXPECT_GE(inkAgreement(picture, upper), 0.98);
  EXPECT_GE(inkAgreement(
                picture.copy(0, upper.height(), picture.width(), picture.height() - upper.height()),
                lower),
            0.98);
}

// In two columns with a line between them, a range in the right column is cut as wide as that
// column, where it stands; a page's text whole is as wide as both, the line between them in it.
TEST_F(RangePictureTest, ARangeInColumnsIsCutAsWideAsItsColumns) {
  QString body;
  for (int i = 1; i <= 80; ++i) body += paragraph(u"第%1题：下列说法正确的是哪一项？"_s.arg(i));
  Document& doc = open(body + uR"(<w:sectPr><w:cols w:num="2" w:sep="1"/></w:sectPr>)"_s);
  DocumentRenderer renderer(f.model->activeDocument());
  Layout& layout = doc.layoutFor(doc.mainStory());
  const Story& main = *doc.mainStory();
  const LayoutFrame frame = layout.pageFrame(1);
  std::vector<LineBox> right;
  for (const LineBox& line : layout.linesOfPage(1)) {
    if (line.column.left > frame.left + 1) right.push_back(line);
  }
  ASSERT_GT(right.size(), 6u);
  const Span column = right.front().column;
  struct Case {
    const char* what;
    int start;
    int end;
    double left;
    double width;
  };
  const int inRight = main.paragraphStart(right[2].start);
  for (const Case& c : {Case{"in the right column", inRight, main.paragraphEnd(right[5].start),
                             column.left, column.right - column.left},
                        Case{"the page whole", 0, layout.pageStart(2), frame.left, frame.width}}) {
    SCOPED_TRACE(c.what);
    const QImage picture = copied(c.start, c.end);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(pointsOf(picture).width(), c.width, 1);
    double top = 1e9;
    for (const LineBox& line : layout.linesOfPage(1)) {
      if (line.end > c.start && line.start < c.end) top = std::min(top, line.top);
    }
    const QImage page =
        cut(renderer, 1, QRectF(QPointF(c.left, top), pointsOf(picture)), scaleOf(picture));
    EXPECT_GE(inkAgreement(picture, page), 0.98);
  }
}

// Whatever the page and however far a drawing reaches, a picture of a whole page keeps within
// one bound of pixels, is no larger than the page, and pictures an A4 page near 300 dpi.
TEST_F(RangePictureTest, AWholePageKeepsWithinTheBoundOfPixelsAndThePage) {
  const struct Case {
    const char* name;
    double width, height;
    double leastDotsPerInch;
  } cases[] = {
      {"A4", 595.3, 841.9, 240},
      {"A4 landscape", 841.9, 595.3, 240},
      {"A3 landscape", 1190.6, 841.9, 150},
      {"the largest page", 1584, 1584, 100},
      {"a small card", 200, 150, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document& doc = open(
        u"<w:p><w:r><w:t>第一题</w:t></w:r></w:p><w:sectPr><w:pgSz w:w=\"%1\" w:h=\"%2\"/>"
        u"<w:pgMar w:top=\"720\" w:bottom=\"720\" w:left=\"720\" w:right=\"720\"/></w:sectPr>"_s
            .arg(qRound(c.width * 20))
            .arg(qRound(c.height * 20)));
    // Drawings behind the text, reaching far past the page on every side.
    for (const double at : {-1584.0, 0.0}) {
      f.app.activeDocument().shapes().addShape(1, at, at, 1584, 1584).zOrder(5);
    }
    const QImage picture = copied(0, doc.mainStory()->length());
    ASSERT_FALSE(picture.isNull());
    const QSizeF points = pointsOf(picture);
    EXPECT_LE(points.width(), c.width + 0.5);
    EXPECT_LE(points.height(), c.height + 0.5);
    EXPECT_LE(double(picture.width()) * picture.height(), kMostPicturePixels * 1.01);
    EXPECT_EQ(points.width() > points.height(), c.width > c.height);
    EXPECT_GE(scaleOf(picture) * 72, c.leastDotsPerInch);
    f.app.activeDocument().close(wdDoNotSaveChanges);
  }
}

// A page pictured whole is a picture of the page, blank or not: a page holding only an empty
// paragraph, upright or turned, is pictured as large as its text area, turned alike, and white.
TEST_F(RangePictureTest, ABlankPageIsPicturedAsAPage) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "landscape" : "portrait");
    const QString size = turned ? u"w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\""_s
                                : u"w:w=\"11906\" w:h=\"16838\""_s;
    Document& doc = open(
        u"<w:p><w:r><w:t>第一题</w:t></w:r><w:r><w:br w:type=\"page\"/></w:r></w:p>"
        u"<w:p/><w:sectPr><w:pgSz %1/></w:sectPr>"_s.arg(size));
    Layout& layout = doc.layoutFor(doc.mainStory());
    ASSERT_EQ(layout.pageCount(), 2);
    const LayoutFrame frame = layout.pageFrame(2);
    DocumentRenderer renderer(f.model->activeDocument());
    const DocumentRenderer::RangePicture blank =
        renderer.renderRange(layout.pageStart(2), doc.mainStory()->length());
    EXPECT_TRUE(blank.wholePage);
    const QSizeF points = pointsOf(blank.image);
    EXPECT_NEAR(points.width(), frame.width, 1);
    EXPECT_NEAR(points.height(), frame.height, 1);
    EXPECT_EQ(blank.corner, QPointF(frame.left, frame.top));
    EXPECT_EQ(blank.image.width() > blank.image.height(), turned);
    QImage white(blank.image.size(), blank.image.format());
    white.fill(Qt::white);
    EXPECT_TRUE(blank.image == white);
    f.app.activeDocument().close(wdDoNotSaveChanges);
  }
}

}  // namespace
}  // namespace word::model
