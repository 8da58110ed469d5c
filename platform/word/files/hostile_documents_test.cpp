// Small crafted documents aimed at tables, headers, page geometry, styles, fonts and fields,
// made here rather than kept as files. Each is opened, laid out and painted in a child process as
// the word processor shows it: it must open with its text, without a signal, in bounded time and
// memory. The bounds are ten times the processor time and memory the sound reading takes; what
// each took is printed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/generated_package.h"
#include "platform/word/files/in_child.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/fields.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;
using generated::kDocumentEnd;
using generated::kDocumentStart;

#if defined(__SANITIZE_ADDRESS__) || CORVANE_HAS_ASAN
// The sanitizers' cost in memory, and in time of their unoptimised build, which shares the
// machine with every other test.
constexpr qint64 kSlower = 4;
constexpr qint64 kSlowerTime = 10;
#else
constexpr qint64 kSlower = 1;
constexpr qint64 kSlowerTime = 1;
#endif

// How a document turned out: opened, its pages laid out and one painted.
struct Shown {
  std::shared_ptr<model::Document> doc;
  std::unique_ptr<model::DocumentRenderer> renderer;
  int pages = 0;
};

// Opens `path` in the fonts of the machine and lays out all its pages, as the window does
// when it scrolls through the document.
Shown show(const QString& path) {
  Shown s;
  s.doc = docx::openDocx(path, model::ListGalleries());
  s.doc->measurer = std::make_shared<model::QtMeasurer>();
  s.renderer = std::make_unique<model::DocumentRenderer>(s.doc);
  s.pages = s.renderer->pageCount();
  model::Layout& layout = s.doc->layoutFor(s.doc->mainStory());
  for (int page = 1; page <= s.pages; ++page) {
    layout.linesOfPage(page);
    layout.cellsOfPage(page);
  }
  return s;
}

// Paints every page, as a window moving to the last one shows each on its way.
void paintEveryPage(const Shown& s) {
  QImage image(int(s.doc->pageSetup.pageWidth), int(s.doc->pageSetup.pageHeight),
               QImage::Format_ARGB32_Premultiplied);
  for (int page = 1; page <= s.pages; ++page) {
    QPainter p(&image);
    s.renderer->paintPage(p, page, false,
                          QRectF(0, 0, s.doc->pageSetup.pageWidth, s.doc->pageSetup.pageHeight));
  }
}

// The text of the main story, without its marks and cells' ends.
QString textOf(const model::Document& doc) {
  const model::Story& story = *doc.mainStory();
  QString text = story.text(0, story.length());
  text.remove(QChar(model::kParagraphMark));
  return text;
}

// Writes the package and runs `work` on its path in a child, within the bounds; checks it ended
// with an answer, and prints what it took.
child::Outcome shownInChild(const char* what, const std::vector<generated::Part>& parts,
                            qint64 mostMilliseconds, qint64 mostMegabytes,
                            const std::function<QString(const QString&)>& work) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"hostile.docx"_s);
  const qint64 size = generated::write(path, parts);
  const child::Outcome outcome =
      child::run([&] { return work(path); }, mostMilliseconds * kSlowerTime, 4096 * kSlower);
  EXPECT_EQ(outcome.end, child::Outcome::End::Done)
      << child::endName(outcome.end) << " " << outcome.signal << ": " << outcome.text.toStdString();
  EXPECT_LT(outcome.peakMegabytes, mostMegabytes * kSlower);
  std::printf("%s (%lld bytes): %s in %lld ms, at most %lld MB\n", what,
              static_cast<long long>(size), child::endName(outcome.end),
              static_cast<long long>(outcome.milliseconds),
              static_cast<long long>(outcome.peakMegabytes));
  return outcome;
}

// A cell spanning 2147483647 columns before plain ones: the sum of spans overflowed, a later
// cell stood at column INT_MIN and the first layout read the grid far out of its bounds. The
// span ends at the grid's edge, and the table opens with its text.
TEST(HostileDocumentsTest, ASpanPastTheGridEndsAtItsEdge) {
  const QByteArray table =
      R"(<w:tbl><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:gridSpan w:val="2147483647"/></w:tcPr><w:p><w:r><w:t>甲</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>乙</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>丙</w:t></w:r></w:p></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:gridSpan w:val="-5"/></w:tcPr><w:p><w:r><w:t>丁</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>)";
  const child::Outcome outcome = shownInChild(
      "a span of 2147483647 columns", generated::docx(kDocumentStart + table + kDocumentEnd), 3000,
      400, [](const QString& path) {
        Shown s = show(path);
        s.renderer->renderPage(1, 100);
        QString cells;
        for (const model::CellBox& c : s.doc->layoutFor(s.doc->mainStory()).cellsOfPage(1)) {
          cells += u"%1+%2 "_s.arg(c.rect.left() - s.doc->pageSetup.leftMargin).arg(c.rect.width());
        }
        return textOf(*s.doc) + u" | "_s + cells.trimmed();
      });
  // The first cell takes the grid's two columns; those after it, one column each past its edge.
  // The file names no compatibility mode: its cells' text stands at the margin, as Word 2007
  // put it.
  EXPECT_EQ(outcome.text, u"甲乙丙丁 | -5.4+200 194.6+72 266.6+72 -5.4+100"_s);
}

// A table as wide and as long as the limits let it be: 99 rows of 1000 cells. Reading a row
// once cost the square of its cells, and laying it out again; both are linear now.
TEST(HostileDocumentsTest, ATableAtTheLimitsOpensAndIsLaidOutAtOnce) {
  const QByteArray row =
      "<w:tr>" + QByteArray("<w:tc><w:p><w:r><w:t>空</w:t></w:r></w:p></w:tc>").repeated(1000) +
      "</w:tr>";
  QByteArray grid =
      "<w:tblGrid>" + QByteArray(R"(<w:gridCol w:w="300"/>)").repeated(1000) + "</w:tblGrid>";
  const child::Outcome outcome = shownInChild(
      "99 rows of 1000 cells",
      generated::docx(
          {{}, kDocumentStart + "<w:tbl>" + grid, row, 99, "</w:tbl><w:p/>" + kDocumentEnd}),
      30000, 1250, [](const QString& path) {
        Shown s = show(path);
        s.renderer->renderPage(s.pages, 100);
        return u"%1 cells on %2 pages"_s.arg(textOf(*s.doc).size()).arg(s.pages);
      });
  EXPECT_TRUE(outcome.text.startsWith(u"99000 cells on "_s)) << outcome.text.toStdString();
}

// Tables nested 30000 deep, each in the one cell of the one before: kept whole, finding a
// cell's place and laying out its row would cost the square of the depth. They are kept as
// deep as the model keeps tables, the rest read as their cell's text, which the user is told;
// the document opens, is laid out, painted and saved at once.
TEST(HostileDocumentsTest, TablesNestedBeyondReasonAreKeptToTheirDepth) {
  const qint64 depth = 30000;
  const child::Outcome outcome =
      shownInChild("tables nested 30000 deep",
                   generated::docx({{},
                                    kDocumentStart,
                                    "<w:tbl><w:tr><w:tc>",
                                    depth,
                                    "<w:p><w:r><w:t>深处</w:t></w:r></w:p>" +
                                        QByteArray("</w:tc></w:tr></w:tbl>").repeated(depth) +
                                        "<w:p/>" + kDocumentEnd}),
                   7500, 400, [](const QString& path) {
                     Shown s = show(path);
                     s.renderer->renderPage(1, 100);
                     const model::Story& story = *s.doc->mainStory();
                     const int at = int(textOf(*s.doc).indexOf(u"深处"_s));
                     const std::uint32_t cell = story.paragraphFormatAt(std::max(at, 0)).tableCell;
                     QTemporaryDir dir;
                     docx::saveDocx(*s.doc, model::ListGalleries(), dir.filePath(u"saved.docx"_s));
                     return u"%1 at depth %2 of %3 paragraphs, told %4"_s.arg(textOf(*s.doc))
                         .arg(story.context().tables.depth(cell))
                         .arg(story.paragraphCount())
                         .arg(s.doc->unkept.join(u'、'));
                   });
  EXPECT_EQ(outcome.text, u"深处 at depth 16 of 17 paragraphs, told 表格中的表格"_s);
}

// A header and a footer of a million characters each over forty pages of text: moving through
// the pages painted both whole on each page, laid out again. They are laid out once, and each
// page paints what of them falls in its margins.
TEST(HostileDocumentsTest, LongHeadersAreLaidOutOnceAndPaintedWhereTheyShow) {
  const QByteArray rels =
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/></Relationships>)";
  const QByteArray margin =
      R"(<?xml version="1.0" encoding="UTF-8"?><w:%1 xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)";
  const QByteArray line =
      "<w:p><w:r><w:t>" + QByteArray("页眉文字").repeated(250) + "</w:t></w:r></w:p>";
  const QByteArray page =
      "<w:p><w:r><w:t>" + QByteArray("正文").repeated(1000) + "</w:t></w:r></w:p>";
  const std::vector<generated::Part> parts = generated::docx(
      {{},
       kDocumentStart,
       page,
       40,
       R"(<w:sectPr><w:headerReference w:type="default" r:id="rId1"/><w:footerReference w:type="default" r:id="rId2"/></w:sectPr>)" +
           kDocumentEnd},
      {{"word/_rels/document.xml.rels", rels, {}, 0, {}},
       {"word/header1.xml", QByteArray(margin).replace("%1", "hdr"), line, 1000, "</w:hdr>"},
       {"word/footer1.xml", QByteArray(margin).replace("%1", "ftr"), line, 1000, "</w:ftr>"}});
  const child::Outcome outcome = shownInChild("a header and a footer of a million characters",
                                              parts, 30000, 1500, [](const QString& path) {
                                                Shown s = show(path);
                                                paintEveryPage(s);
                                                return u"%1 pages"_s.arg(s.pages);
                                              });
  EXPECT_TRUE(outcome.text.endsWith(u" pages"_s)) << outcome.text.toStdString();
}

// Lengths no page holds: borders of 1e308, infinity and 2000 eighths of a point, widths that
// are no number, indents and cell margins wider than any page. A border is at most 6 pt, a
// width that is no number reads as none, and indents and margins leave the cell's text room
// inside it: the page is not painted black and each cell's text stands in its cell.
TEST(HostileDocumentsTest, AbsurdLengthsStayWithinThePage) {
  const QByteArray cells =
      R"(<w:tc><w:tcPr><w:tcW w:w="NaN" w:type="dxa"/><w:tcBorders><w:top w:val="single" w:sz="1e308"/><w:bottom w:val="single" w:sz="inf"/></w:tcBorders></w:tcPr><w:p><w:r><w:t>甲甲</w:t></w:r></w:p></w:tc>)"
      R"(<w:tc><w:tcPr><w:tcW w:w="INF" w:type="dxa"/><w:tcBorders><w:left w:val="single" w:sz="2000"/></w:tcBorders></w:tcPr><w:p><w:pPr><w:ind w:left="300000" w:right="-300000" w:firstLine="300000"/></w:pPr><w:r><w:t>乙乙</w:t></w:r></w:p></w:tc>)"
      R"(<w:tc><w:tcPr><w:tcMar><w:left w:w="1e300" w:type="dxa"/><w:right w:w="9e9" w:type="dxa"/></w:tcMar></w:tcPr><w:p><w:r><w:t>丙丙</w:t></w:r></w:p></w:tc>)";
  const QByteArray table =
      R"(<w:p><w:r><w:t>表格上方的题目</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblInd w:w="nan" w:type="dxa"/><w:tblBorders><w:insideV w:val="single" w:sz="-inf"/><w:top w:val="single" w:sz="2000"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="NaN"/><w:gridCol w:w="inf"/><w:gridCol w:w="2000"/></w:tblGrid><w:tr><w:trPr><w:trHeight w:val="inf"/></w:trPr>)" +
      cells +
      R"(</w:tr></w:tbl><w:p><w:pPr><w:ind w:left="1e300" w:hanging="9e300"/></w:pPr><w:r><w:t>表格下方</w:t></w:r></w:p>)";
  const child::Outcome outcome = shownInChild(
      "absurd lengths", generated::docx(kDocumentStart + table + kDocumentEnd), 3000, 400,
      [](const QString& path) {
        Shown s = show(path);
        const QImage image = s.renderer->renderPage(1, 100);
        qint64 dark = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        }
        model::Layout& layout = s.doc->layoutFor(s.doc->mainStory());
        const std::vector<model::CellBox> boxes = layout.cellsOfPage(1);
        double widest = 0;
        for (const model::CellBox& b : boxes) {
          for (const model::BorderSide* l :
               {&b.frame.top, &b.frame.bottom, &b.frame.leftSide, &b.frame.rightSide}) {
            widest = std::max(widest, l->drawnWidth());
          }
        }
        // Each character of the cells' text, and where it stands in its cell.
        int inside = 0;
        int outside = 0;
        const model::Story& story = *s.doc->mainStory();
        for (const model::LineBox& line : layout.linesOfPage(1)) {
          for (const model::LineBox::Unit& u : line.units) {
            const char16_t ch = story.charAt(u.pos);
            if (ch == model::kParagraphMark) continue;
            const QRectF page(0, 0, s.doc->pageSetup.pageWidth, s.doc->pageSetup.pageHeight);
            bool in = page.contains(u.x, line.baseline);
            const std::uint32_t cell =
                story.paragraphFormatAt(story.markPosition(story.paragraphIndexAt(u.pos)))
                    .tableCell;
            if (cell) {
              const model::CellGeometry g =
                  model::cellGeometry(story.context().tables, story.context().styles, cell);
              const double left = s.doc->pageSetup.leftMargin + g.left;
              in = in && u.x >= left && u.x < left + g.width;
            }
            (in ? inside : outside) += 1;
          }
        }
        return u"dark %1%, widest border %2, %3 characters in place, %4 out of it"_s
            .arg(dark * 100 / (qint64(image.width()) * image.height()))
            .arg(widest)
            .arg(inside)
            .arg(outside);
      });
  EXPECT_EQ(outcome.text, u"dark 0%, widest border 6, 17 characters in place, 0 out of it"_s);
}

// Shapes placed and sized past any page: extents, offsets, line weights and text insets of
// 1e300, infinity and no number, in the file's units and in our own exact points, for a shape
// anchored in the text, a group's member and a drawing in the line. Each reads within what a
// page holds, as the shape's properties take it (a shape's corner within 22 inches either way,
// its size, margins and line at most 22 inches), and the page paints.
TEST(HostileDocumentsTest, AbsurdShapePlacesStayWithinThePage) {
  const auto graphic = [](const QByteArray& xfrm, const QByteArray& line, const QByteArray& body) {
    return R"(<a:graphic><a:graphicData><wps:wsp><wps:spPr><a:xfrm>)" + xfrm +
           R"(</a:xfrm><a:prstGeom prst="rect"/><a:ln w=")" + line +
           R"("/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>框</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr )" +
           body + "/></wps:wsp></a:graphicData></a:graphic>";
  };
  const QByteArray xfrm = R"(<a:off x="0" y="0"/><a:ext cx="127000" cy="127000"/>)";
  const auto anchor = [&](const QByteArray& extent, const QByteArray& x, const QByteArray& y,
                          const QByteArray& shape) {
    return R"(<w:p><w:r><w:t>题</w:t></w:r><w:r><w:drawing><wp:anchor xmlns:cv="urn:corvane:wordprocessing:2024" distT="1e300" distB="-inf" distL="NaN" distR="0" behindDoc="0" relativeHeight="1"><wp:positionH relativeFrom="column"><wp:posOffset>)" +
           x +
           R"(</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>)" +
           y + "</wp:posOffset></wp:positionV><wp:extent " + extent +
           R"(/><wp:wrapSquare wrapText="bothSides"/><wp:docPr id="1" name="图"/>)" + shape +
           "</wp:anchor></w:drawing></w:r></w:p>";
  };
  const QByteArray plain = R"(cx="127000" cy="127000")";
  const QByteArray cases[] = {
      anchor(R"(cx="1e300" cy="1e300")", "0", "0", graphic(xfrm, "9525", "")),
      anchor(R"(cx="inf" cy="NaN")", "1e300", "-1e300", graphic(xfrm, "9525", "")),
      anchor(R"(cx="127000" cy="127000" cv:cx="1e300" cv:cy="-1e300")", "-inf", "nan",
             graphic(xfrm, "9525", "")),
      anchor(plain, "0", "0", graphic(xfrm, "1e300", R"(lIns="1e300" tIns="-1e300" rIns="inf")")),
      anchor(
          plain, "0", "0",
          R"(<a:graphic><a:graphicData><wpg:wgp><wpg:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="127000" cy="127000"/><a:chOff x="0" y="0"/><a:chExt cx="1" cy="1"/></a:xfrm></wpg:grpSpPr>)" +
              QByteArray(
                  R"(<wps:wsp><wps:spPr><a:xfrm><a:off x="1e300" y="-1e300"/><a:ext cx="1e300" cy="1e300"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:bodyPr/></wps:wsp>)")
                  .repeated(2) +
              "</wpg:wgp></a:graphicData></a:graphic>"),
      R"(<w:p><w:r><w:drawing><wp:inline><wp:extent cx="1e300" cy="inf"/><wp:docPr id="9" name="行内"/>)" +
          graphic(xfrm, "9525", "") + "</wp:inline></w:drawing></w:r></w:p>",
  };
  QByteArray body;
  for (const QByteArray& c : cases) body += c;
  const child::Outcome outcome = shownInChild(
      "absurd shape places", generated::docx(kDocumentStart + body + kDocumentEnd), 3000, 400,
      [](const QString& path) {
        Shown s = show(path);
        s.renderer->renderPage(1, 100);
        int shapes = 0;
        int beyond = 0;
        const auto check = [&](const model::Shape& shape, const auto& self) -> void {
          ++shapes;
          const model::TextFrameFormat& f = shape.textFrame;
          const bool in = within(shape.left, kLengthRange) && within(shape.top, kLengthRange) &&
                          within(shape.width, kExtentRange) && within(shape.height, kExtentRange) &&
                          within(shape.line.weight, kExtentRange) &&
                          within(shape.wrapDistanceTop, kExtentRange) &&
                          within(shape.wrapDistanceBottom, kExtentRange) &&
                          within(shape.wrapDistanceLeft, kExtentRange) &&
                          within(f.marginLeft, kExtentRange) && within(f.marginTop, kExtentRange) &&
                          within(f.marginRight, kExtentRange) &&
                          within(f.marginBottom, kExtentRange);
          beyond += !in;
          for (const auto& member : shape.items) self(*member, self);
        };
        for (const auto& shape : s.doc->shapes.all()) check(*shape, check);
        int inlines = 0;
        for (const auto& [id, object] : s.doc->inlineObjects) {
          ++inlines;
          beyond += !within(object.width, kExtentRange) || !within(object.height, kExtentRange);
        }
        return u"%1 shapes and %2 in the line, %3 beyond the page"_s.arg(shapes).arg(inlines).arg(
            beyond);
      });
  EXPECT_EQ(outcome.text, u"7 shapes and 1 in the line, 0 beyond the page"_s);
}

// 20,000 styles, none of them marked the default, and 20,000 paragraphs naming none: every
// paragraph and run searched all the styles for the default, as the file was read and again as
// it was saved. The defaults are found once, when the styles are read.
TEST(HostileDocumentsTest, StylesWithoutADefaultAreSearchedOnceOpenedOrSaved) {
  QByteArray styles;
  for (int i = 0; i < 20000; ++i) {
    const QByteArray id = "S" + QByteArray::number(i);
    styles += R"(<w:style w:type="paragraph" w:styleId=")" + id + R"("><w:name w:val=")" + id +
              R"("/><w:rPr><w:sz w:val="24"/></w:rPr></w:style>)";
  }
  const child::Outcome outcome = shownInChild(
      "20,000 styles without a default and 20,000 paragraphs",
      generated::docxWithStyles(
          {{}, kDocumentStart, "<w:p><w:r><w:t>段落</w:t></w:r></w:p>", 20000, kDocumentEnd},
          {{}, styles, {}, 0, {}}),
      20000, 1000, [](const QString& path) {
        Shown s = show(path);
        const QString saved = path + u".saved.docx"_s;
        docx::saveDocx(*s.doc, model::ListGalleries(), saved);
        const auto again = docx::openDocx(saved, model::ListGalleries());
        return u"%1 characters, %2 after saving"_s.arg(textOf(*s.doc).size())
            .arg(textOf(*again).size());
      });
  EXPECT_EQ(outcome.text, u"40000 characters, 40000 after saving"_s);
}

// 20,000 runs, each in a face of its own: the window's fonts and the measurer's kept every face
// for good, and Qt walked its over-full cache of engines for each new one, so that laying out
// and painting grew with the square of the faces. A document names at most so many faces (those
// past them fall back to their style's), and the caches let their fonts go.
TEST(HostileDocumentsTest, ThousandsOfFacesAreLaidOutAndPaintedInTime) {
  QByteArray body;
  for (int i = 0; i < 20000; ++i) {
    if (i % 40 == 0) body += "<w:p>";
    const QByteArray face = "Face" + QByteArray::number(i);
    body += R"(<w:r><w:rPr><w:rFonts w:ascii=")" + face + R"(" w:hAnsi=")" + face +
            R"(" w:eastAsia=")" + face + R"("/></w:rPr><w:t>氢a</w:t></w:r>)";
    if (i % 40 == 39) body += "</w:p>";
  }
  const child::Outcome outcome = shownInChild(
      "20,000 faces", generated::docx(kDocumentStart + body + kDocumentEnd), 10000, 400,
      [](const QString& path) {
        Shown s = show(path);
        paintEveryPage(s);
        const model::Story& story = *s.doc->mainStory();
        QSet<QString> faces;
        for (int i = 0; i < story.length(); ++i) {
          const QString& face = story.formatAt(i).name;
          if (face.startsWith(u"Face"_s)) faces.insert(face);
        }
        return u"%1 characters in %2 faces"_s.arg(textOf(*s.doc).size()).arg(faces.size());
      });
  EXPECT_EQ(outcome.text, u"40000 characters in %1 faces"_s.arg(limits::kMaxFaces));
}

// One style whose four font slots list 20,000 faces ("F0;F1;…", as another word processor lists
// alternatives), and a run named by 800,000 characters: painting asked the font database about
// every face listed, on every paint, and the long name was carried whole through layout. A font
// name is cut to the 31 characters Word keeps, and a list is shown in one of its first faces.
TEST(HostileDocumentsTest, LongFontListsAndNamesAreCutAsWordCutsThem) {
  QByteArray list;
  for (int i = 0; i < 20000; ++i) list += "F" + QByteArray::number(i) + ";";
  list.chop(1);
  const QByteArray styles =
      R"(<w:style w:type="paragraph" w:default="1" w:styleId="Listed"><w:rPr><w:rFonts w:ascii=")" +
      list + R"(" w:hAnsi=")" + list + R"(" w:eastAsia=")" + list + R"(" w:cs=")" + list +
      R"("/></w:rPr></w:style>)";
  const QByteArray longName(800000, 'N');
  const QByteArray named = R"(<w:p><w:r><w:rPr><w:rFonts w:ascii=")" + longName +
                           R"("/></w:rPr><w:t>long name</w:t></w:r></w:p>)";
  const child::Outcome outcome = shownInChild(
      "a font list of 20,000 faces and a name of 800,000 characters",
      generated::docxWithStyles(
          {{},
           kDocumentStart + named,
           "<w:p><w:r><w:t>" + QByteArray("氢氧化钠溶液 NaOH ").repeated(8) + "</w:t></w:r></w:p>",
           40,
           kDocumentEnd},
          {{}, styles, {}, 0, {}}),
      3000, 400, [](const QString& path) {
        Shown s = show(path);
        paintEveryPage(s);
        const model::Story& story = *s.doc->mainStory();
        const model::CharFormat& first = story.formatAt(0);
        const model::CharFormat& listed = story.formatAt(story.length() - 2);
        return u"%1 | %2 %3 %4 %5 | %6 pages"_s
            .arg(first.name, listed.name, listed.nameOther, listed.nameFarEast, listed.nameBi)
            .arg(s.pages);
      });
  const QString cut = QString::fromLatin1(list.left(31));
  EXPECT_EQ(outcome.text.toStdString(),
            u"%1 | %2 %2 %2 %2 | 2 pages"_s.arg(QString(31, u'N'), cut).toStdString());
}

// IF fields nested 20,000 deep: laying the paragraph out and painting it walked from each field
// character to its field's end and start, a cost of the depth squared. Fields nested deeper than
// Word nests them are read as their text, and a paragraph's field characters are matched once.
TEST(HostileDocumentsTest, DeeplyNestedFieldsAreReadAsTextPastWordsDepth) {
  const QByteArray open =
      R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> IF 1 = 1 "</w:instrText></w:r>)";
  const QByteArray close =
      R"(<w:r><w:instrText xml:space="preserve">" "" </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>是</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
  const QByteArray paragraph = "<w:p><w:r><w:t>前</w:t></w:r>" + open.repeated(20000) +
                               "<w:r><w:t>中</w:t></w:r>" + close.repeated(20000) +
                               "<w:r><w:t>后</w:t></w:r></w:p>";
  const child::Outcome outcome = shownInChild(
      "IF fields nested 20,000 deep", generated::docx(kDocumentStart + paragraph + kDocumentEnd),
      10000, 700, [](const QString& path) {
        Shown s = show(path);
        paintEveryPage(s);
        const model::Story& story = *s.doc->mainStory();
        QString text = textOf(*s.doc);
        const qsizetype fields = text.count(QChar(model::kFieldBegin));
        const qsizetype separators = text.count(QChar(model::kFieldSeparator));
        const qsizetype ends = text.count(QChar(model::kFieldEnd));
        for (const char16_t mark : {model::kFieldBegin, model::kFieldSeparator, model::kFieldEnd})
          text.remove(QChar(mark));
        return u"%1 fields (%2 separators, %3 ends), shown as \"%4\", %5 pages | %6"_s.arg(fields)
            .arg(separators)
            .arg(ends)
            .arg(model::visibleText(story, 0, story.length() - 1))
            .arg(s.pages)
            .arg(text);
      });
  const QString text = u"前"_s + u" IF 1 = 1 \""_s.repeated(20000) + u"中"_s +
                       u"\" \"\" 是"_s.repeated(20000) + u"后"_s;
  EXPECT_EQ(outcome.text,
            u"20 fields (20 separators, 20 ends), shown as \"前是%1后\", 1 pages | %2"_s
                .arg(QChar(model::kFieldEnd))
                .arg(text));
}

// Equations nested and spread beyond reason: fractions 100,000 deep, and a formula of 200,000
// runs. Each is kept as deep and as wide as an equation is kept, laid out, painted and saved at
// once; the text keeps what was kept of it.
TEST(HostileDocumentsTest, EquationsBeyondReasonAreKeptToTheirReach) {
  const QByteArray start =
      R"(<w:p xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"><m:oMath><m:r><m:t>顶</m:t></m:r>)";
  const QByteArray end = "</m:oMath></w:p>" + kDocumentEnd;
  const struct {
    const char* name;
    generated::Part document;
    QString text;
  } cases[] = {
      {"fractions nested 100,000 deep",
       {{},
        kDocumentStart + start,
        "<m:f><m:num>",
        100000,
        "<m:r><m:t>深</m:t></m:r>" + QByteArray("</m:num><m:den/></m:f>").repeated(100000) + end},
       u"顶 1"_s},
      {"a formula of 200,000 runs",
       {{}, kDocumentStart + start, "<m:r><m:t>x</m:t></m:r>", 200000, end},
       u"顶"_s + u"x"_s.repeated(4095) + u" 1"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const child::Outcome outcome =
        shownInChild(c.name, generated::docx(c.document), 7500, 600, [](const QString& path) {
          Shown s = show(path);
          paintEveryPage(s);
          QTemporaryDir dir;
          docx::saveDocx(*s.doc, model::ListGalleries(), dir.filePath(u"saved.docx"_s));
          return s.doc->text(*s.doc->mainStory(), 0, s.doc->mainStory()->length() - 1) +
                 u" %1"_s.arg(s.pages);
        });
    EXPECT_EQ(outcome.text, c.text);
  }
}

// Files that take the most memory of their size: a footnote of 10 MB, runs with their own
// properties and a content control in each paragraph, and 100,000 content controls, each a
// paragraph's control round a run's. Each opens within 500 MB at its peak.
TEST(HostileDocumentsTest, LargeNotesAndManyContentControlsOpenWithinMemory) {
  const QByteArray rels =
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>)";
  const QByteArray notesStart =
      R"(<?xml version="1.0" encoding="UTF-8"?><w:footnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:footnote w:id="1"><w:p><w:r><w:t>注：</w:t></w:r></w:p>)";
  const QByteArray noteParagraph =
      R"(<w:p><w:sdt><w:sdtPr><w:alias w:val="答案"/></w:sdtPr><w:sdtContent><w:r><w:t>答</w:t></w:r></w:sdtContent></w:sdt>)" +
      QByteArray(
          R"(<w:r><w:rPr><w:b/><w:color w:val="C00000"/></w:rPr><w:t>氧气</w:t></w:r><w:r><w:rPr><w:vertAlign w:val="subscript"/></w:rPr><w:t>2</w:t></w:r><w:r><w:t>在常温常压下是无色无味的气体。</w:t></w:r>)")
          .repeated(12) +
      "</w:p>";
  const qint64 noteParagraphs = (10 << 20) / noteParagraph.size();
  const QByteArray control =
      R"(<w:sdt><w:sdtPr><w:alias w:val="题目"/><w:tag w:val="q"/></w:sdtPr><w:sdtContent><w:p><w:sdt><w:sdtPr><w:alias w:val="答案"/></w:sdtPr><w:sdtContent><w:r><w:t>答案</w:t></w:r></w:sdtContent></w:sdt></w:p></w:sdtContent></w:sdt>)";
  struct Case {
    const char* what;
    std::vector<generated::Part> parts;
  };
  const Case cases[] = {
      {"a footnote of 10 MB",
       generated::docx(
           {{},
            kDocumentStart,
            R"(<w:p><w:r><w:t>题</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>)",
            1,
            kDocumentEnd},
           {{"word/_rels/document.xml.rels", rels, {}, 0, {}},
            {"word/footnotes.xml", notesStart, noteParagraph, noteParagraphs,
             "</w:footnote></w:footnotes>"}})},
      {"100,000 content controls",
       generated::docx({{}, kDocumentStart, control, 50000, kDocumentEnd})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const child::Outcome outcome =
        shownInChild(c.what, c.parts, 60000, 500, [](const QString& path) {
          const auto doc = docx::openDocx(path, model::ListGalleries());
          return u"%1 characters"_s.arg(doc->mainStory()->length());
        });
    EXPECT_TRUE(outcome.text.endsWith(u" characters"_s)) << outcome.text.toStdString();
  }
}

}  // namespace
}  // namespace word
