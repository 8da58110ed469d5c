#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "platform/word/base/format_constants.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/format_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::canonical;
using word_paper_test::differences;

const QString kWordMl = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;
const QString kPaperBody = u"word/document.xml"_s;
const QString kPaperHeader = u"word/header1.xml"_s;

std::string textLines(const QStringList& list) { return list.join(u'\n').toStdString(); }

// The children of the element the reader stands on, through its end, as canonical text; an
// on/off property the writer states as on says so alike however the file said it.
QString children(QXmlStreamReader& xml) {
  static const QRegularExpression on(
      uR"((\{[^}]*\}(?:b|i|caps|smallCaps|strike|dstrike|vanish|contextualSpacing|keepNext|keepLines|pageBreakBefore|widowControl))\[\{[^}]*\}val=(?:1|true|on)\])"_s);
  QStringList out;
  while (xml.readNextStartElement()) out << canonical(xml).replace(on, u"\\1[]"_s);
  return out.join(u' ');
}

// Walks the element the reader stands on through its end: the properties of each paragraph,
// each run with its text, each phonetic guide and the section, a line each, in order.
void walk(QXmlStreamReader& xml, QStringList& out) {
  const QString name = xml.name().toString();
  if (name == u"pPr" || name == u"sectPr" || name == u"rubyPr" || name == u"rt") {
    // Relationship ids are the package's to number.
    static const QRegularExpression id(uR"(\{[^}]*relationships\}id=rId\d+)"_s);
    out << name + u": "_s + children(xml).replace(id, u"rId"_s);
    return;
  }
  if (name == u"r") {
    QString props;
    QString text;
    while (xml.readNextStartElement()) {
      if (xml.name() == u"rPr") {
        props = children(xml);
      } else if (xml.name() == u"t") {
        text += xml.readElementText();
      } else if (xml.name() == u"ruby") {
        walk(xml, out);
      } else {
        xml.skipCurrentElement();
      }
    }
    if (!text.isEmpty()) out << u"r "_s + text + u": "_s + props;
    return;
  }
  while (xml.readNextStartElement()) walk(xml, out);
}

QStringList propertiesOf(const QByteArray& part) {
  QXmlStreamReader xml(part);
  QStringList out;
  if (xml.readNextStartElement()) walk(xml, out);
  return out;
}

class DocxFormatPaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // The range of the first `text` in the main text.
  Range rangeOf(const Document& doc, const QString& text) const {
    const int at = int(doc.content().text().indexOf(text));
    EXPECT_GE(at, 0) << text.toStdString();
    return doc.range(at, at + int(text.size()));
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"paper.docx"_s);
  const ooxml::Package original_ = (format_paper::writePaper(paper_), ooxml::Package::read(paper_));
};

// What the paper states of its text's and paragraphs' formats, in runs, paragraph marks, styles
// and the defaults, comes back as read, element for element, both saved unchanged and after
// typing; typed text takes the format Word gives it (that of the text before it, outside a
// phonetic guide it follows), and a new paragraph its paragraph's. The model reads what it
// draws of it, and the base of the guide stays in the text.
TEST_F(DocxFormatPaperTest, EveryFormatComesBackAsRead) {
  WordFixture f;
  Document doc = f.app.documents().open(paper_);
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty())
      << f.model->activeDocument()->unkept.join(u',').toStdString();
  EXPECT_TRUE(doc.content().text().contains(u"1．氯气是一种黄绿色"_s));
  const struct {
    const char16_t* text;
    const char* member;
    int value;
  } kRead[] = {{u"不正确", "EmphasisMark", wdEmphasisMarkOverSolidCircle},
               {u"表中的着重号", "EmphasisMark", wdEmphasisMarkUnderSolidCircle},
               {u"Reading", "EmphasisMark", wdEmphasisMarkOverComma},
               {u"删去的旧答案", "StrikeThrough", vbTrue},
               {u"两道删除线", "DoubleStrikeThrough", vbTrue},
               {u"两道删除线", "StrikeThrough", vbFalse},
               {u"ph value", "AllCaps", vbTrue},
               {u"Mass Number", "SmallCaps", vbTrue},
               {u"Reading", "SmallCaps", vbTrue},
               {u"能与铁反应", "Scaling", 150},
               {u"Reading", "Scaling", 90},
               {u"能使湿润的有色布条褪色", "Borders.Enable", vbTrue},
               {u"能使湿润的有色布条褪色", "Borders.OutsideLineWidth", wdLineWidth050pt},
               {u"可用于自来水消毒", "Shading.Texture", 150},
               {u"氯气", "EmphasisMark", wdEmphasisMarkNone}};
  for (const auto& read : kRead) {
    SCOPED_TRACE(QString::fromUtf16(read.text).toStdString() + " " + read.member);
    Object font = rangeOf(doc, QString::fromUtf16(read.text)).font();
    const QStringList path = QString::fromLatin1(read.member).split(u'.');
    for (qsizetype i = 0; i + 1 < path.size(); ++i) font = Object(font.object(path[i]));
    EXPECT_EQ(font.get(path.back()).toInt(), read.value);
  }
  EXPECT_EQ(rangeOf(doc, u"密度比空气小"_s).highlightColorIndex(), wdYellow);
  EXPECT_EQ(rangeOf(doc, u"注意事项"_s).paragraphFormat().borders().enable(), vbTrue);
  EXPECT_EQ(rangeOf(doc, u"注意事项"_s).paragraphFormat().shading().backgroundPatternColor(),
            0xD9D9D9);
  EXPECT_EQ(
      rangeOf(doc, u"化学试卷"_s).paragraphFormat().borders().item(wdBorderBottom).lineWidth(),
      wdLineWidth100pt);

  doc.saveAs(path(u"unchanged.docx"_s));
  const ooxml::Package unchanged = ooxml::Package::read(path(u"unchanged.docx"_s));
  EXPECT_EQ(textLines(differences(original_, unchanged, {kPaperBody, kPaperHeader})), "");
  for (const QString& part : {kPaperBody, kPaperHeader}) {
    SCOPED_TRACE(part.toStdString());
    EXPECT_EQ(textLines(propertiesOf(*unchanged.part(part))),
              textLines(propertiesOf(*original_.part(part))));
  }

  const QString notice = u"注意事项：本试卷共两部分，考试时间六十分钟。"_s;
  rangeOf(doc, u"不正确"_s).insertAfter(u"甲"_s);
  Selection sel = f.app.selection();
  rangeOf(doc, u"氯"_s).select();
  sel.collapse(wdCollapseEnd);
  sel.typeText(u"乙"_s);
  rangeOf(doc, notice).select();
  sel.collapse(wdCollapseEnd);
  sel.typeParagraph();
  sel.typeText(u"第三条"_s);
  doc.saveAs(path(u"edited.docx"_s));
  const ooxml::Package edited = ooxml::Package::read(path(u"edited.docx"_s));
  EXPECT_EQ(textLines(differences(original_, edited, {kPaperBody, kPaperHeader})), "");
  QStringList expected = propertiesOf(*original_.part(kPaperBody));
  for (QString& line : expected) {
    line.replace(u"r 不正确:"_s, u"r 不正确甲:"_s).replace(u"r 气是一种"_s, u"r 乙气是一种"_s);
  }
  const qsizetype noticeRun = expected.indexOf(QRegularExpression(u"r "_s + notice + u".*"_s));
  ASSERT_GT(noticeRun, 0);
  // Enter ends the paragraph with a mark in the format typed in, as Word's does; the new
  // paragraph after it keeps the paragraph's properties and the mark it had, and the text typed
  // on takes the format typed in.
  const QString noticeText = expected[noticeRun].section(u": "_s, 1);
  const QString typedMark = expected[noticeRun - 1].section(u" "_s, 0, 1) + u" "_s +
                            u"{%1}rPr[](%2)"_s.arg(kWordMl, noticeText);
  expected.insert(noticeRun + 1, expected[noticeRun - 1]);
  expected.insert(noticeRun + 2, u"r 第三条: "_s + noticeText);
  expected[noticeRun - 1] = typedMark;
  EXPECT_EQ(textLines(propertiesOf(*edited.part(kPaperBody))), textLines(expected));
  EXPECT_EQ(textLines(propertiesOf(*edited.part(kPaperHeader))),
            textLines(propertiesOf(*original_.part(kPaperHeader))));
}

// The share of the pixels of `box` (points) of `page`, pictured `scale` pixels a point, that
// `wanted` takes.
double shareIn(const QImage& page, const QRectF& box, double scale,
               const std::function<bool(QColor)>& wanted) {
  const QRect pixels(QPoint(int(box.left() * scale), int(box.top() * scale)),
                     QPoint(int(box.right() * scale), int(box.bottom() * scale)));
  int n = 0;
  int found = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      ++n;
      found += wanted(page.pixelColor(x, y));
    }
  }
  return n ? double(found) / n : 0;
}

bool dark(QColor c) { return c.lightness() < 128; }

// Whether a line runs through `band` (points) of `page`, pictured `scale` pixels a point: along
// its length when `across`, else down it, a row (column) of its pixels nearly all dark.
bool lineIn(const QImage& page, const QRectF& band, double scale, bool across) {
  const QRect r(QPoint(int(band.left() * scale), int(band.top() * scale)),
                QPoint(int(band.right() * scale), int(band.bottom() * scale)));
  for (int i = across ? r.top() : r.left(); i <= (across ? r.bottom() : r.right()); ++i) {
    int n = 0;
    int found = 0;
    for (int j = across ? r.left() : r.top(); j <= (across ? r.right() : r.bottom()); ++j) {
      ++n;
      found += dark(page.pixelColor(across ? j : i, across ? i : j));
    }
    if (found >= 0.95 * n) return true;
  }
  return false;
}

// What the paper's formats draw stands where Word draws it: the dots under 不正确, the guide over
// 氯, the lines through struck text, the box round bordered characters, highlight and shading
// behind theirs, the title's rule, the box of 注意事项, the drop cap beside three lines, the
// page's border and the fifth line's number.
TEST_F(DocxFormatPaperTest, EffectsAreDrawnWhereWordDrawsThem) {
  model::HostFixture f;
  f.app.documents().open(paper_);
  model::Document& doc = *f.model->activeDocument();
  doc.measurer = std::make_shared<model::QtMeasurer>();
  const model::Story& story = *doc.mainStory();
  model::Layout& layout = doc.layoutFor(doc.mainStory());
  constexpr double kScale = 4;
  const QImage page =
      model::DocumentRenderer(f.model->activeDocument()).pagePicture(1, kScale, false);
  const auto at = [&](const QString& text) {
    return int(story.text(0, story.length()).indexOf(text));
  };
  // The line holding `pos` and the box of the character there, from its baseline's left.
  struct Glyph {
    model::LineBox line;
    double x = 0;
    double end = 0;
  };
  const auto glyph = [&](int pos) {
    for (const model::LineBox& l : layout.linesOfPage(1)) {
      for (size_t k = 0; k < l.units.size(); ++k) {
        if (l.units[k].pos != pos) continue;
        return Glyph{l, l.units[k].x, k + 1 < l.units.size() ? l.units[k + 1].x : l.units[k].x};
      }
    }
    ADD_FAILURE() << "no line holds " << pos;
    return Glyph{};
  };
  const auto below = [&](const Glyph& g) {  // the room under a character, above the next line
    return QRectF(g.x, g.line.baseline + 1, g.end - g.x, 3);
  };
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(shareIn(page, below(glyph(at(u"不正确"_s) + i)), kScale, dark), 0.05) << i;
  EXPECT_EQ(shareIn(page, below(glyph(at(u"不正确"_s) - 1)), kScale, dark), 0);

  const Glyph base = glyph(at(u"氯气是"_s));
  EXPECT_GT(
      shareIn(page, QRectF(base.x, base.line.baseline - 14, base.end - base.x, 6), kScale, dark),
      0.02);

  const Glyph struck = glyph(at(u"删去的旧答案"_s) + 2);
  EXPECT_TRUE(lineIn(page, QRectF(struck.x, struck.line.baseline - 5, struck.end - struck.x, 3),
                     kScale, true));
  const Glyph boxed = glyph(at(u"能使湿润"_s));
  EXPECT_TRUE(lineIn(page, QRectF(boxed.x - 1.5, boxed.line.baseline - 7, 2, 7), kScale, false));
  const Glyph lit = glyph(at(u"密度比空气小"_s));
  EXPECT_GT(shareIn(page, QRectF(lit.x, lit.line.baseline - 4, lit.end - lit.x, 4), kScale,
                    [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }),
            0.3);
  const Glyph shaded = glyph(at(u"可用于自来水消毒"_s));
  EXPECT_GT(shareIn(page, QRectF(shaded.x, shaded.line.baseline - 4, shaded.end - shaded.x, 4),
                    kScale, [](QColor c) { return c.lightness() > 180 && c.lightness() < 240; }),
            0.3);

  // The title's rule, across the text under it, and the notice's box round its two paragraphs.
  const model::LayoutFrame frame = layout.pageFrame(1);
  const model::LineBox title = glyph(at(u"化学试卷"_s)).line;
  double rule = -1;
  for (double y = title.top + title.height; y < title.top + title.height + 10 && rule < 0;
       y += 0.25) {
    if (shareIn(page, QRectF(frame.left, y, frame.width, 0), kScale,
                [](QColor c) { return c.blue() > c.red() + 40; }) > 0.95)
      rule = y;
  }
  EXPECT_GT(rule, 0);
  const model::LineBox first = glyph(at(u"注意事项"_s)).line;
  const model::LineBox second = glyph(at(u"答题前"_s)).line;
  EXPECT_TRUE(lineIn(page, QRectF(frame.left + 10.5 - 5, first.top, 1.5, second.top - first.top),
                     kScale, false));

  // The drop cap reaches down beside three lines; the first starts past it.
  const Glyph cap = glyph(at(u"化\r"_s));
  const Glyph after = glyph(at(u"学是在原子"_s));
  EXPECT_GE(after.x, cap.end);
  EXPECT_GT(shareIn(page, QRectF(cap.x, after.line.top + after.line.height * 2, cap.end - cap.x, 2),
                    kScale, dark),
            0.02);

  // The page's border 24 points from its edges, and the fifth line's number left of the text.
  EXPECT_TRUE(lineIn(page, QRectF(23.5, 100, 1.5, 600), kScale, false));
  EXPECT_TRUE(lineIn(page, QRectF(30, 23.5, 500, 1.5), kScale, true));
  const model::LineBox fifth = glyph(at(u"础学科"_s)).line;
  EXPECT_GT(shareIn(page, QRectF(frame.left - 18 - 8, fifth.baseline - 7, 8, 7), kScale, dark),
            0.05);
}

// A picture of `page` a pixel for each `block` by `block` pixels of it: black where any of them
// is darker than mid grey, else white.
QImage inkBlocks(const QImage& page, int block) {
  const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
  QImage out(grey.width() / block, grey.height() / block, QImage::Format_Grayscale8);
  out.fill(255);
  for (int y = 0; y < out.height() * block; ++y) {
    const uchar* row = grey.constScanLine(y);
    uchar* to = out.scanLine(y / block);
    for (int x = 0; x < out.width() * block; ++x) {
      if (row[x] < 128) to[x / block] = 0;
    }
  }
  return out;
}

// Page `page` of `pdf` in grey at `dpi`.
QImage pdfPage(const QString& pdf, int page, int dpi, const QString& folder) {
  const QString stem = folder + u"/page"_s + QString::number(page);
  peer::run(u"pdftoppm"_s,
            {u"-r"_s, QString::number(dpi), u"-gray"_s, u"-f"_s, QString::number(page), u"-l"_s,
             QString::number(page), u"-singlefile"_s, pdf, stem});
  return QImage(stem + u".pgm"_s);
}

// Saved as read, the paper prints in the other word processor on as many pages as it takes
// here, and each page there has its ink where this one has it, and the other way round: the
// rules, boxes and shading, the drop cap beside its lines, the guide over its base, the marks,
// lines and borders of characters, the page's border and its line numbers. The pages are kept for
// looking at when WORDHOST_SCREENSHOT_DIR names a folder.
TEST_F(DocxFormatPaperTest, PagesLookAsTheOtherProgramPrintsThem) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: it prints the paper";
  model::HostFixture f;
  Document doc = f.app.documents().open(paper_);
  f.model->activeDocument()->measurer = std::make_shared<model::QtMeasurer>();
  doc.saveAs(path(u"saved.docx"_s));
  QDir().mkpath(path(u"pdf"_s));
  // The other program shows the paper's fonts in the faces the word processor shows them in,
  // as the fonts a paper names are given here (font_substitutes.cpp): the pages differ in how
  // they are laid out and drawn, not in the faces this machine lends them.
  QFile fonts(path(u"fonts.conf"_s));
  ASSERT_TRUE(fonts.open(QIODevice::WriteOnly));
  fonts.write(R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>
<include ignore_missing="yes">/etc/fonts/fonts.conf</include>
<alias binding="same"><family>宋体</family><prefer><family>AR PL UMing CN</family></prefer></alias>
<alias binding="same"><family>黑体</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias>
</fontconfig>)");
  fonts.close();
  const QByteArray config = qgetenv("FONTCONFIG_FILE");
  qputenv("FONTCONFIG_FILE", fonts.fileName().toUtf8());
  const QString pdf = peer::convertToPdf(path(u"saved.docx"_s), path(u"pdf"_s));
  if (config.isNull()) {
    qunsetenv("FONTCONFIG_FILE");
  } else {
    qputenv("FONTCONFIG_FILE", config);
  }
  const QRegularExpressionMatch printed =
      QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(peer::run(u"pdfinfo"_s, {pdf}));
  ASSERT_TRUE(printed.hasMatch());
  model::DocumentRenderer renderer(f.model->activeDocument());
  ASSERT_EQ(renderer.pageCount(), printed.captured(1).toInt());
  const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  if (!look.isEmpty()) {
    for (const auto& [from, to] : {std::pair(path(u"saved.docx"_s), u"format_paper.docx"_s),
                                   std::pair(pdf, u"format_paper.pdf"_s)}) {
      QFile::remove(QDir(look).filePath(to));
      QFile::copy(from, QDir(look).filePath(to));
    }
  }
  // Pictured two pixels a point, each block of 1.5 points is ink where any of its pixels is: a
  // hairline counts, however the two programs smooth it, and ink agrees within a block.
  constexpr int kDpi = 144;
  constexpr int kBlock = 3;
  for (int page = 1; page <= renderer.pageCount(); ++page) {
    SCOPED_TRACE(page);
    const QImage ours = inkBlocks(renderer.pagePicture(page, kDpi / 72.0, false), kBlock);
    const QImage theirs = inkBlocks(pdfPage(pdf, page, kDpi, path(u"pdf"_s)), kBlock);
    ASSERT_FALSE(theirs.isNull());
    EXPECT_GE(model::inkCoveredBy(ours, theirs), 0.85);
    EXPECT_GE(model::inkCoveredBy(theirs, ours), 0.85);
    if (!look.isEmpty()) {
      renderer.pagePicture(page, kDpi / 72.0, false)
          .save(QDir(look).filePath(u"format_paper_page%1.png"_s.arg(page)));
      pdfPage(pdf, page, kDpi, path(u"pdf"_s))
          .save(QDir(look).filePath(u"format_paper_peer_page%1.png"_s.arg(page)));
    }
  }
}

}  // namespace
}  // namespace word
