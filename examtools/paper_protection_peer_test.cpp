// "保护文档" run in a wordhost process on a teacher's paper that another word processor made:
// the copy shows every page as the word processor paints it, each on a page of its own size and
// orientation, in wordhost and in the other word processor alike.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "engine/word_under_test.h"
#include "examtools/exam_fixture.h"
#include "examtools/paper_protection.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/equation_test_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/table_test_files.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/font_substitutes.h"
#include "platform/word/text/math_text.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

// A paper as a teacher makes it in the other word processor: a centred bold title, a heading in
// bold 黑体 (its digits too), questions numbered in blue by the list, a footnote, a drawing beside
// the second question, an answer table with a shaded bold header row, then a page turned to
// landscape under another such heading and a last page upright again.
const char* const kTurnedPaper = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="宋体" svg:font-family="宋体"/>
  <style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'"/>
  <style:font-face style:name="黑体" svg:font-family="黑体"/>
 </office:font-face-decls>
 <office:styles>
  <style:default-style style:family="paragraph">
   <style:text-properties style:font-name="Times New Roman" fo:font-size="12pt"
    style:font-name-asian="宋体" style:font-size-asian="12pt"/>
  </style:default-style>
  <style:style style:name="Standard" style:family="paragraph"/>
  <style:style style:name="Title" style:family="paragraph">
   <style:paragraph-properties fo:text-align="center" fo:margin-bottom="12pt"/>
   <style:text-properties fo:font-size="18pt" fo:font-weight="bold" style:font-size-asian="18pt"
    style:font-weight-asian="bold"/>
  </style:style>
  <style:style style:name="Part" style:family="paragraph">
   <style:text-properties style:font-name="黑体" fo:font-size="14pt" fo:font-weight="bold"
    style:font-name-asian="黑体" style:font-size-asian="14pt" style:font-weight-asian="bold"/>
  </style:style>
  <style:style style:name="Number" style:family="text">
   <style:text-properties fo:color="#0000ff" fo:font-weight="bold" style:font-weight-asian="bold"/>
  </style:style>
  <text:list-style style:name="Questions">
   <text:list-level-style-number text:level="1" text:style-name="Number" style:num-suffix="."
    style:num-format="1">
    <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
     <style:list-level-label-alignment text:label-followed-by="listtab"
      text:list-tab-stop-position="0.75cm" fo:text-indent="-0.75cm" fo:margin-left="0.75cm"/>
    </style:list-level-properties>
   </text:list-level-style-number>
  </text:list-style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="Upright">
   <style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"
    style:print-orientation="portrait" fo:margin-top="2.54cm" fo:margin-bottom="2.54cm"
    fo:margin-left="3.17cm" fo:margin-right="3.17cm"/>
  </style:page-layout>
  <style:page-layout style:name="Wide">
   <style:page-layout-properties fo:page-width="29.7cm" fo:page-height="21cm"
    style:print-orientation="landscape" fo:margin-top="2.54cm" fo:margin-bottom="2.54cm"
    fo:margin-left="2.54cm" fo:margin-right="2.54cm"/>
  </style:page-layout>
  <style:style style:name="ToWide" style:family="paragraph" style:parent-style-name="Part"
   style:master-page-name="Landscape"/>
  <style:style style:name="ToUpright" style:family="paragraph" style:parent-style-name="Part"
   style:master-page-name="Standard"/>
  <style:style style:name="Grid" style:family="table">
   <style:table-properties style:width="12cm" table:align="center"/>
  </style:style>
  <style:style style:name="Column" style:family="table-column">
   <style:table-column-properties style:column-width="4cm"/>
  </style:style>
  <style:style style:name="Cell" style:family="table-cell">
   <style:table-cell-properties fo:padding="0.1cm" fo:border="0.5pt solid #000000"/>
  </style:style>
  <style:style style:name="Head" style:family="table-cell">
   <style:table-cell-properties fo:padding="0.1cm" fo:border="0.5pt solid #000000"
    fo:background-color="#dddddd"/>
  </style:style>
  <style:style style:name="Bold" style:family="text">
   <style:text-properties fo:font-weight="bold" style:font-weight-asian="bold"/>
  </style:style>
  <style:style style:name="Flask" style:family="graphic">
   <style:graphic-properties style:wrap="parallel" style:run-through="foreground"
    style:vertical-pos="from-top" style:vertical-rel="paragraph" style:horizontal-pos="from-left"
    style:horizontal-rel="paragraph" draw:fill="none" svg:stroke-color="#000000"
    svg:stroke-width="0.05cm"/>
  </style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="Upright"/>
  <style:master-page style:name="Landscape" style:page-layout-name="Wide"/>
 </office:master-styles>
 <office:body>
  <office:text>
   <text:p text:style-name="Title">高一化学期中测试卷</text:p>
   <text:p text:style-name="Part">一、选择题（每题3分，共12分）</text:p>
   <text:list text:style-name="Questions">
    <text:list-item><text:p text:style-name="Standard">下列物质属于电解质的是（  ）<text:note
     text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p
     text:style-name="Standard">本题考查电解质的概念。</text:p></text:note-body></text:note></text:p>
    </text:list-item>
    <text:list-item><text:p text:style-name="Standard"><draw:custom-shape draw:style-name="Flask"
     text:anchor-type="paragraph" svg:x="11cm" svg:y="0cm" svg:width="3cm" svg:height="4cm"
     draw:z-index="0"><draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="ellipse"
     draw:enhanced-path="U 10800 10800 10800 10800 0 360 Z N"/></draw:custom-shape
     >实验室用右图装置制取氧气，下列说法正确的是（  ）。</text:p></text:list-item>
    <text:list-item><text:p text:style-name="Standard">写出下列反应的化学方程式。</text:p></text:list-item>
   </text:list>
   <text:p text:style-name="Standard">答题表：</text:p>
   <table:table table:name="Answers" table:style-name="Grid">
    <table:table-column table:style-name="Column" table:number-columns-repeated="3"/>
    <table:table-header-rows>
     <table:table-row>
      <table:table-cell table:style-name="Head"><text:p><text:span text:style-name="Bold"
       >题号</text:span></text:p></table:table-cell>
      <table:table-cell table:style-name="Head"><text:p><text:span text:style-name="Bold"
       >答案</text:span></text:p></table:table-cell>
      <table:table-cell table:style-name="Head"><text:p><text:span text:style-name="Bold"
       >得分</text:span></text:p></table:table-cell>
     </table:table-row>
    </table:table-header-rows>
    <table:table-row>
     <table:table-cell table:style-name="Cell"><text:p>1</text:p></table:table-cell>
     <table:table-cell table:style-name="Cell"><text:p>B</text:p></table:table-cell>
     <table:table-cell table:style-name="Cell"><text:p>3</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell table:style-name="Cell"><text:p>2</text:p></table:table-cell>
     <table:table-cell table:style-name="Cell"><text:p>C</text:p></table:table-cell>
     <table:table-cell table:style-name="Cell"><text:p>3</text:p></table:table-cell>
    </table:table-row>
   </table:table>
   <text:p text:style-name="ToWide">二、实验题（共12分）</text:p>
   <text:p text:style-name="Standard">4．某同学用下列装置进行实验，请将观察到的现象填入表中。这一页是横排的，长的句子写得下一整行。</text:p>
   <text:p text:style-name="ToUpright">三、计算题</text:p>
   <text:p text:style-name="Standard">5．将 10 g 碳酸钙与足量盐酸反应，求生成二氧化碳的质量。</text:p>
  </office:text>
 </office:body>
</office:document>
)";

// A document read as the word processor lays it out, with the installed fonts.
std::shared_ptr<word::model::Document> openMeasured(const QString& path) {
  const auto doc = word::docx::openDocx(path, word::model::ListGalleries());
  if (doc) doc->measurer = std::make_shared<word::model::QtMeasurer>();
  return doc;
}

// The sizes of a PDF's pages, in points.
std::vector<QSizeF> pdfPages(const QString& pdf) {
  const QString info = peer::run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"999"_s, pdf});
  std::vector<QSizeF> pages;
  static const QRegularExpression size(u"Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s);
  for (const QRegularExpressionMatch& m : size.globalMatch(info))
    pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
  return pages;
}

// Opens the paper in a wordhost process, has `look` see it there, protects it and saves the
// copy at `copyPath`.
void protectInWordhost(const QString& paperPath, const QString& copyPath,
                       const std::function<void(const word::Document&)>& look = {}) {
  word::InProcessRegistry unused;
  const auto wordhost = engine::makeWordUnderTest(engine::Provider::Wordhost, unused,
                                                  engine::WordUnderTest::State::Running);
  const word::Application app = wordhost->running();
  const word::Document opened = app.documents().open(paperPath);
  if (look) look(opened);
  ASSERT_TRUE(ProtectPaper(app, kMark));
  app.activeDocument().saveAs(copyPath);
}

class PaperProtectionPeerTest : public ExamTest {};

TEST_F(PaperProtectionPeerTest, TheCopyShowsEveryPageAsItsPageOnAPageTurnedAlike) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: the paper is made by it";
  word::installFontSubstitutes();  // as the word processor does when it starts
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile source(dir.filePath(u"paper.fodt"_s));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write(kTurnedPaper);
  source.close();
  const QString paperPath = word::table_test::convertToDocx(source.fileName(), dir.path(),
                                                            dir.filePath(u"profile"_s), false);

  const QString copyPath = dir.filePath(u"copy.docx"_s);
  protectInWordhost(paperPath, copyPath);

  const auto paper = openMeasured(paperPath);
  const auto copy = openMeasured(copyPath);
  ASSERT_TRUE(paper && copy);
  word::model::DocumentRenderer paperPages(paper);
  word::model::DocumentRenderer copyPages(copy);
  const int pages = paperPages.pageCount();
  ASSERT_EQ(pages, 3) << "an upright, a landscape and an upright page";
  EXPECT_EQ(copyPages.pageCount(), pages);

  // One picture on each page of the copy, where the page's text stood, on a page like it.
  const word::model::Story& text = *copy->mainStory();
  word::model::Layout& copyLayout = copy->layoutFor(copy->mainStory());
  int pictures = 0;
  for (int pos = 0; pos < text.length(); ++pos) {
    if (text.charAt(pos) != word::model::kInlineObject) continue;
    const word::model::InlineObject& object = copy->inlineObjects.at(int(text.auxAt(pos)));
    if (!object.picture) continue;
    const int page = ++pictures;
    SCOPED_TRACE(page);
    ASSERT_LE(page, pages);
    EXPECT_EQ(copyLayout.place(pos).page, page);
    const QSizeF size = paperPages.pageSize(page);
    EXPECT_EQ(copyPages.pageSize(page), size);
    // Read whole: no image reader refuses it.
    const QImage picture = object.picture->image();
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(double(picture.width()) * picture.height(), word::model::kMostPicturePixels * 1.01);
    EXPECT_EQ(picture.width() > picture.height(), size.width() > size.height());
    // The watermarks aside, the picture is the page as painted where it stands on the copy.
    const word::model::LineBox line = copyLayout.linesOfPage(page).front();
    const QPointF corner(line.units.front().x, line.top);
    const double scale = picture.width() / word::model::pointsOf(picture).width();
    const QImage painted =
        paperPages.pagePicture(page, scale, false)
            .copy(QRectF(corner * scale, QSizeF(picture.size())).toAlignedRect());
    EXPECT_GE(word::model::inkAgreement(picture, painted), 0.98);
    // Its bold lines (the title, the headings, the table's header row) as heavy as the window
    // paints them.
    const word::model::Story& source = *paper->mainStory();
    const QImage window = paperPages.renderPage(page, 100);
    int bold = 0;
    for (const word::model::LineBox& l : paper->layoutFor(paper->mainStory()).linesOfPage(page)) {
      if (l.units.empty() || !source.formatAt(l.units.front().pos).bold) continue;
      ++bold;
      const double right = l.units.back().x + 14;
      const QRectF box(l.units.front().x, l.top, right - l.units.front().x, l.height);
      SCOPED_TRACE(source.text(l.start, l.end).toStdString());
      EXPECT_GE(word::model::inkWeight(picture, box.translated(-corner), scale) /
                    word::model::inkWeight(window, box, word::model::kPixelsPerPoint),
                0.9);
    }
    EXPECT_GT(bold, 0);
  }
  EXPECT_EQ(pictures, pages);

  // The other word processor prints the copy on a page for each, turned as the paper's.
  const std::vector<QSizeF> printed =
      pdfPages(peer::convertToPdf(copyPath, dir.filePath(u"printed"_s)));
  ASSERT_EQ(int(printed.size()), pages);
  for (int page = 1; page <= pages; ++page) {
    const QSizeF size = paperPages.pageSize(page);
    EXPECT_EQ(printed[page - 1].width() > printed[page - 1].height(), size.width() > size.height())
        << "page " << page;
  }
}

// Whether the picture has black ink (the equations'; the paper's words are red) in `box`,
// pixels of the picture.
bool blackInkIn(const QImage& picture, const QRect& box) {
  const QRect inside = box & picture.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb c = picture.pixel(x, y);
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 110) return true;
    }
  }
  return false;
}

// The same on a paper of Word's equations: each page's picture is its page as painted, every
// equation drawn where the page shows it.
TEST_F(PaperProtectionPeerTest, ThePicturesOfAPaperWithEquationsShowThem) {
  word::installFontSubstitutes();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString paperPath = dir.filePath(u"paper.docx"_s);
  word::equation_test::writePaper(paperPath, word::equation_test::paperBody());

  const QString copyPath = dir.filePath(u"copy.docx"_s);
  protectInWordhost(paperPath, copyPath, [](const word::Document& opened) {
    // Its equations as the object model lists them, across the processes.
    const word::OMaths listed = opened.oMaths();
    EXPECT_EQ(listed.count(), int(word::equation_test::equations().size()));
    EXPECT_EQ(listed.item(2).range().text(), u"cH2SO4=nV"_s);
  });

  const auto paper = openMeasured(paperPath);
  const auto copy = openMeasured(copyPath);
  ASSERT_TRUE(paper && copy);
  word::model::DocumentRenderer paperPages(paper);
  const int pages = paperPages.pageCount();
  ASSERT_GE(pages, 2);
  std::vector<QImage> pictures;
  const word::model::Story& copied = *copy->mainStory();
  for (int pos = 0; pos < copied.length(); ++pos) {
    if (copied.charAt(pos) != word::model::kInlineObject) continue;
    const word::model::InlineObject& object = copy->inlineObjects.at(int(copied.auxAt(pos)));
    if (object.picture) pictures.push_back(object.picture->image());
  }
  ASSERT_EQ(int(pictures.size()), pages);

  word::model::Layout& layout = paper->layoutFor(paper->mainStory());
  const word::model::Story& text = *paper->mainStory();
  int equations = 0;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QImage& picture = pictures[page - 1];
    const std::vector<word::model::LineBox> lines = layout.linesOfPage(page);
    const QPointF corner(lines.front().units.front().x, lines.front().top);
    const double scale = picture.width() / word::model::pointsOf(picture).width();
    const QImage painted =
        paperPages.pagePicture(page, scale, false)
            .copy(QRectF(corner * scale, QSizeF(picture.size())).toAlignedRect());
    const double agreement = word::model::inkAgreement(picture, painted);
    std::printf("page %d: ink agreement %.4f\n", page, agreement);
    EXPECT_GE(agreement, 0.98);
    // Each equation of the page has its ink in the picture, where its line shows it.
    for (const word::model::LineBox& line : lines) {
      for (const word::model::LineBox::Unit& unit : line.units) {
        if (text.charAt(unit.pos) != word::model::kInlineObject) continue;
        const auto& kept = paper->inlineObjects.at(int(text.auxAt(unit.pos))).kept;
        if (!kept || !word::model::isEquation(*kept)) continue;
        ++equations;
        const QRectF box(unit.x, line.top, 12, line.height);
        EXPECT_TRUE(blackInkIn(
            picture, QRectF((box.topLeft() - corner) * scale, box.size() * scale).toAlignedRect()))
            << "the equation at " << unit.pos;
      }
    }
  }
  EXPECT_EQ(equations, int(word::equation_test::equations().size()));
}

// An A3 exam paper in two columns, a line between them, pictured in a wordhost process: each page
// is one picture holding both its columns, and the other word processor prints the copy on as
// many pages as the paper.
TEST_F(PaperProtectionPeerTest, ATwoColumnPaperIsPicturedAPageAPicture) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: it prints the paper and its copy";
  word::installFontSubstitutes();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString paperPath = dir.filePath(u"paper.docx"_s);
  const word::column_paper::Paper a3 = word::column_paper::a3Paper(false);
  word::column_paper::writePaper(paperPath, a3.body, a3.picture);

  const QString copyPath = dir.filePath(u"copy.docx"_s);
  protectInWordhost(paperPath, copyPath);

  const auto paper = openMeasured(paperPath);
  const auto copy = openMeasured(copyPath);
  ASSERT_TRUE(paper && copy);
  word::model::DocumentRenderer paperPages(paper);
  const int pages = paperPages.pageCount();
  ASSERT_EQ(pages, 2);
  EXPECT_EQ(word::model::DocumentRenderer(copy).pageCount(), pages);
  word::model::Layout& paperLayout = paper->layoutFor(paper->mainStory());
  word::model::Layout& copyLayout = copy->layoutFor(copy->mainStory());
  const word::model::Story& text = *copy->mainStory();
  int pictures = 0;
  for (int pos = 0; pos < text.length(); ++pos) {
    if (text.charAt(pos) != word::model::kInlineObject) continue;
    const word::model::InlineObject& object = copy->inlineObjects.at(int(text.auxAt(pos)));
    if (!object.picture) continue;
    const int page = ++pictures;
    SCOPED_TRACE(page);
    ASSERT_LE(page, pages);
    EXPECT_EQ(copyLayout.place(pos).page, page);
    // As wide as the columns the page holds text in, the line between them included: both on
    // the first page, whose right column the second goes on from; painted as the page paints it.
    const QImage picture = object.picture->image();
    ASSERT_FALSE(picture.isNull());
    const double scale = picture.width() / word::model::pointsOf(picture).width();
    double left = 1e9;
    double right = 0;
    for (const word::model::LineBox& line : paperLayout.linesOfPage(page)) {
      left = std::min(left, line.column.left);
      right = std::max(right, line.column.right);
    }
    EXPECT_GE(word::model::pointsOf(picture).width(), right - left - 1);
    if (page == 1) {
      EXPECT_GT(right - left, paperLayout.pageFrame(page).width * 0.9);
    }
    const word::model::LineBox line = copyLayout.linesOfPage(page).front();
    const QPointF corner(line.units.front().x, line.top);
    const QImage painted =
        paperPages.pagePicture(page, scale, false)
            .copy(QRectF(corner * scale, QSizeF(picture.size())).toAlignedRect());
    EXPECT_GE(word::model::inkAgreement(picture, painted), 0.98);
  }
  EXPECT_EQ(pictures, pages);

  const std::vector<QSizeF> original =
      pdfPages(peer::convertToPdf(paperPath, dir.filePath(u"original"_s)));
  const std::vector<QSizeF> printed =
      pdfPages(peer::convertToPdf(copyPath, dir.filePath(u"printed"_s)));
  EXPECT_EQ(printed.size(), original.size());
  EXPECT_EQ(int(printed.size()), pages);
}

}  // namespace
}  // namespace examtools
