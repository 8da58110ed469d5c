#include "platform/word/render/line_number_painter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

const QByteArray kW = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

// Opens, measured with the installed fonts, a paper of the body `body` and the styles `styles`.
void open(HostFixture& f, const QTemporaryDir& dir, const QByteArray& body,
          const QByteArray& styles = {}) {
  ooxml::Package package;
  package.add(u"word/document.xml"_s,
              "<w:document " + kW + "><w:body>" + body + "</w:body></w:document>");
  if (!styles.isEmpty()) {
    package.add(
        u"word/_rels/document.xml.rels"_s,
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)");
    package.add(u"word/styles.xml"_s, "<w:styles " + kW + ">" + styles + "</w:styles>");
  }
  const QString path = dir.filePath(u"numbered.docx"_s);
  package.write(path);
  f.app.documents().open(path);
  f.document().measurer = std::make_shared<QtMeasurer>();
}

// Dark pixels of `page`, pictured `scale` pixels a point, in `box` (points).
int inkIn(const QImage& page, double scale, const QRectF& box) {
  int n = 0;
  for (int y = int(box.top() * scale); y < int(box.bottom() * scale); ++y) {
    for (int x = int(box.left() * scale); x < int(box.right() * scale); ++x)
      n += qGray(page.pixel(x, y)) < 128;
  }
  return n;
}

// The end of a section numbering each line, restarting as `restart` says ("" numbering none).
QByteArray sectionEnd(const char* restart) {
  const QByteArray numbers =
      *restart ? R"(<w:lnNumType w:countBy="1" w:restart=")" + QByteArray(restart) + R"("/>)"
               : QByteArray();
  return R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/>)" +
         numbers + "</w:sectPr>";
}

// `n` paragraphs of a line each; the last ends the section `end` gives, or stands before a page
// break when `end` is "br".
QByteArray lines(int n, const QByteArray& end = {}) {
  QByteArray out;
  for (int i = 1; i <= n; ++i) {
    const bool last = i == n;
    out += "<w:p>";
    if (last && end.startsWith("<w:sectPr")) out += "<w:pPr>" + end + "</w:pPr>";
    out += "<w:r><w:t>" + QByteArray::number(i) + "</w:t></w:r>";
    if (last && end == "br") out += R"(<w:r><w:br w:type="page"/></w:r>)";
    out += "</w:p>";
  }
  return out;
}

// A section's lines count on from the lines numbered before them unless it restarts them: at its
// start, or on each of its pages; a section that numbers no lines shows none. Lines numbered 10
// and more show two digits, so where the first line of a page shows one the count began afresh.
// The pages are kept for looking at when WORDHOST_SCREENSHOT_DIR names a folder.
TEST(LineNumberPainterTest, EachSectionRestartsItsNumbersWhereItSays) {
  const struct {
    const char* name;
    QByteArray body;
    int digits;  // of the first line of page 2: 0 for no number
  } cases[] = {
      {"going on into a section that goes on",
       lines(12, sectionEnd("continuous")) + lines(3) + sectionEnd("continuous"), 2},
      {"into a section that restarts",
       lines(12, sectionEnd("continuous")) + lines(3) + sectionEnd("newSection"), 1},
      {"into a section restarting each page",
       lines(12, sectionEnd("continuous")) + lines(3) + sectionEnd("newPage"), 1},
      {"into a section of the same restart at its start",
       lines(12, sectionEnd("newSection")) + lines(3) + sectionEnd("newSection"), 1},
      {"onto the next page of a section restarting at its start",
       lines(12, "br") + lines(3) + sectionEnd("newSection"), 2},
      {"onto the next page of a section restarting each page",
       lines(12, "br") + lines(3) + sectionEnd("newPage"), 1},
      {"into a section numbering none",
       lines(12, sectionEnd("continuous")) + lines(3) + sectionEnd(""), 0},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HostFixture f;
    open(f, dir, c.body);
    Layout& layout = f.document().layoutFor(f.document().mainStory());
    ASSERT_EQ(layout.pageCount(), 2);
    DocumentRenderer renderer(f.model->activeDocument());
    // What stands left of each page's first line, in the room of a digit and of a second one.
    const QImage page = renderer.pagePicture(2, 4, false);
    if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
      page.save(QDir(look).filePath(QString::fromLatin1(c.name).replace(u' ', u'_') + u".png"_s));
    const LineBox first = layout.linesOfPage(2).front();
    const double right = layout.pageFrame(2).left - 18;
    const auto numbered = [&](double from, double to) {
      return inkIn(page, 4, QRectF(from, first.baseline - 7, to - from, 7)) > 0;
    };
    const int digits = numbered(right - 10.5, right - 6.5) ? 2 : numbered(right - 5, right);
    EXPECT_EQ(digits, c.digits);
  }
}

// A paragraph hides its numbers as it says, else as the nearest of its styles that says; a style
// based on itself says nothing.
TEST(LineNumberPainterTest, StylesAndParagraphsHideTheirNumbers) {
  const QByteArray styles = R"(
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
<w:style w:type="paragraph" w:styleId="Quiet"><w:name w:val="Quiet"/><w:basedOn w:val="Normal"/><w:pPr><w:suppressLineNumbers/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Quieter"><w:name w:val="Quieter"/><w:basedOn w:val="Quiet"/><w:pPr><w:keepNext/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Loop"><w:name w:val="Loop"/><w:basedOn w:val="Loop"/></w:style>)";
  const struct {
    const char* pPr;
    bool shown;
  } cases[] = {
      {"", true},
      {R"(<w:pStyle w:val="Quiet"/>)", false},
      {R"(<w:pStyle w:val="Quieter"/>)", false},
      {R"(<w:pStyle w:val="Quiet"/><w:suppressLineNumbers w:val="0"/>)", true},
      {R"(<w:suppressLineNumbers/>)", false},
      {R"(<w:pStyle w:val="Loop"/>)", true},
      {"", true},
  };
  QByteArray body;
  for (const auto& c : cases)
    body += "<w:p><w:pPr>" + QByteArray(c.pPr) + "</w:pPr><w:r><w:t>x</w:t></w:r></w:p>";
  body += sectionEnd("newPage");
  QTemporaryDir dir;
  HostFixture f;
  open(f, dir, body, styles);
  Layout& layout = f.document().layoutFor(f.document().mainStory());
  const QImage page = DocumentRenderer(f.model->activeDocument()).pagePicture(1, 4, false);
  const std::vector<LineBox> lines = layout.linesOfPage(1);
  ASSERT_EQ(lines.size(), std::size(cases));
  const double right = layout.pageFrame(1).left - 18;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(inkIn(page, 4, QRectF(right - 6, lines[i].baseline - 7, 6, 7)) > 0, cases[i].shown);
  }
}

}  // namespace
}  // namespace word::model
