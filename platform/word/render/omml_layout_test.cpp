// Word's equations laid out: each run's characters in their style, each structure's parts
// where Word puts them, and the equation on its line: in line on the text's baseline, the line
// made tall enough, or displayed alone on a line, where its justification puts it.
#include "platform/word/render/omml_layout.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/equation_test_files.h"
#include "platform/word/text/font_substitutes.h"
#include "platform/word/text/math_text.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;
using namespace equation_test;

KeptXml parsed(const QByteArray& math) {
  QXmlStreamReader xml(
      R"(<w:p xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math">)" +
      math + "</w:p>");
  xml.readNextStartElement();
  xml.readNextStartElement();
  docx::ReadBudget budget;
  return docx::readKept(xml, budget, {4096, 96});
}

class OmmlLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { installFontSubstitutes(); }
  EqBox laidOut(const QByteArray& math) const {
    return layoutEquation(parsed(math), format_, measurer_);
  }
  // The items drawing `text`.
  std::vector<EqItem> itemsOf(const EqBox& box, const QString& text) const {
    std::vector<EqItem> out;
    for (const EqItem& i : box.items) {
      if (i.kind == EqItem::Text && i.text == text) out.push_back(i);
    }
    return out;
  }

  CharFormat format_ = [] {
    CharFormat f;
    f.size = 12;
    return f;
  }();
  QtMeasurer measurer_;
};

// Letters are italic (set in the mathematical italic alphabet), numbers, chemical symbols
// marked upright and function names upright; a hyphen is a minus sign; operators take room.
TEST_F(OmmlLayoutTest, RunsAreSetInTheirStyles) {
  const EqBox box =
      laidOut(inlineMath(r("x-2") + p("H") + el("func", el("fName", r("sin")) + e(r("y")))));
  const QString italicX = QString::fromUcs4(U"\U0001D465");
  const QString italicY = QString::fromUcs4(U"\U0001D466");
  EXPECT_EQ(itemsOf(box, italicX).size(), 1u);
  EXPECT_EQ(itemsOf(box, u"2"_s).size(), 1u);
  EXPECT_EQ(itemsOf(box, u"H"_s).size(), 1u);
  EXPECT_EQ(itemsOf(box, u"−"_s).size(), 1u);
  EXPECT_EQ(itemsOf(box, u"sin"_s).size(), 1u);
  EXPECT_EQ(itemsOf(box, italicY).size(), 1u);
  EXPECT_EQ(itemsOf(box, u"x"_s).size(), 0u);
  for (const EqItem& i : box.items) EXPECT_EQ(i.format.name, kMathFace);
  // The minus sign stands apart from the x and the 2 round it.
  const double minus = itemsOf(box, u"−"_s).front().at.x();
  const double two = itemsOf(box, u"2"_s).front().at.x();
  EXPECT_GT(minus, measurer_.width(italicX, itemsOf(box, italicX).front().format) + 1.5);
  EXPECT_GT(two, minus + measurer_.width(u"−"_s, itemsOf(box, u"−"_s).front().format) + 1.5);
}

// Each structure's parts where Word sets them against the baseline (y grows downwards).
TEST_F(OmmlLayoutTest, StructuresPlaceTheirParts) {
  const QString a = QString::fromUcs4(U"\U0001D44E");
  const QString b = QString::fromUcs4(U"\U0001D44F");
  const struct {
    const char* what;
    QByteArray math;
    double aY, bY;  // where a and b stand: above (-1) or below (1) the baseline, or on it (0)
    bool bSmaller;
  } cases[] = {
      {"fraction", inlineMath(frac(r("a"), r("b"))), -1, 1, false},
      {"superscript", inlineMath(sup(r("a"), r("b"))), 0, -1, true},
      {"subscript", inlineMath(sub(r("a"), r("b"))), 0, 1, true},
      {"limit over", inlineMath(el("limUpp", e(r("a")) + el("lim", r("b")))), 0, -1, true},
      {"limit under", inlineMath(el("limLow", e(r("a")) + el("lim", r("b")))), 0, 1, true},
      {"condition over an arrow",
       inlineMath(
           el("groupChr", el("groupChrPr", val("chr", "→") + val("vertJc", "bot")) + e(r("a"))) +
           r("b")),
       -1, 0, false},
      {"equation array", inlineMath(el("eqArr", e(r("a")) + e(r("b")))), -1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EqBox box = laidOut(c.math);
    ASSERT_EQ(itemsOf(box, a).size(), 1u);
    ASSERT_EQ(itemsOf(box, b).size(), 1u);
    const EqItem ia = itemsOf(box, a).front();
    const EqItem ib = itemsOf(box, b).front();
    const auto side = [](double y) { return y < -1 ? -1 : y > 1 ? 1 : 0; };
    EXPECT_EQ(side(ia.at.y()), c.aY);
    EXPECT_EQ(side(ib.at.y()), c.bY);
    EXPECT_EQ(ib.format.size < ia.format.size, c.bSmaller);
    EXPECT_GE(box.ascent, -std::min(ia.at.y(), ib.at.y()));
  }
}

// A matrix row with fewer cells than the others keeps each cell in its column, centred under the
// cells above it; an array of empty rows takes no less than no room below the baseline.
TEST_F(OmmlLayoutTest, RowsKeepTheirColumns) {
  const EqBox box =
      laidOut(inlineMath(el("m", el("mr", e(r("a")) + e(r("bbb"))) + el("mr", e(r("c"))))));
  const auto middle = [&](const QString& text) {
    const EqItem i = itemsOf(box, text).front();
    return i.at.x() + measurer_.width(i.text, i.format) / 2;
  };
  EXPECT_NEAR(middle(QString::fromUcs4(U"\U0001D450")), middle(QString::fromUcs4(U"\U0001D44E")),
              0.01);
  const EqBox empty = laidOut(inlineMath(el("eqArr", e(""))));
  EXPECT_GE(empty.descent, 0);
}

// A root's sign and a fraction's bar are strokes; brackets grow round tall content; hidden
// parts take no ink, a phantom's room stays.
TEST_F(OmmlLayoutTest, SignsBarsAndBracketsAreDrawnRoundTheirContent) {
  const EqBox plain = laidOut(inlineMath(el("d", e(r("a")))));
  const EqBox tall = laidOut(inlineMath(el("d", e(frac(r("a"), r("b"))))));
  const auto bracket = [&](const EqBox& box) { return itemsOf(box, u"("_s).front(); };
  EXPECT_EQ(bracket(plain).scaleY, 1);
  EXPECT_GT(bracket(tall).format.size * bracket(tall).scaleY, 1.4 * 12);
  // Round a letter with an ascender a brace grows as far as a glyph is made larger, and is not
  // drawn taller for the little more it would reach then.
  const EqBox braced =
      laidOut(inlineMath(el("d", el("dPr", val("begChr", "{") + val("endChr", "}")) + e(r("b")))));
  const EqItem brace = itemsOf(braced, u"{"_s).front();
  EXPECT_GT(brace.format.size, 12);
  EXPECT_EQ(brace.scaleY, 1);
  EXPECT_GT(braced.ascent, laidOut(inlineMath(r("b"))).ascent);
  const EqBox root = laidOut(inlineMath(el("rad", el("deg", "") + e(r("a")))));
  EXPECT_EQ(std::count_if(root.items.begin(), root.items.end(),
                          [](const EqItem& i) { return i.kind == EqItem::Stroke; }),
            1);
  const EqBox shown = laidOut(inlineMath(r("a") + r("b")));
  const EqBox hidden =
      laidOut(inlineMath(r("a") + el("phant", el("phantPr", val("show", "0")) + e(r("b")))));
  EXPECT_EQ(hidden.items.size(), 1u);
  EXPECT_NEAR(hidden.width, shown.width, 0.01);
}

// A formatted equation: its runs' w:rPr colour and weight their characters, each structure's
// control properties its marks (a fraction's bar, brackets, a sum's sign), in that structure
// only; an argument's size property sets its content a script size smaller.
TEST_F(OmmlLayoutTest, FormattingReachesRunsAndEachStructuresMarks) {
  const QByteArray red = R"(<w:rPr><w:b/><w:color w:val="FF0000"/></w:rPr>)";
  const QByteArray control = "<m:ctrlPr>" + red + "</m:ctrlPr>";
  const QByteArray redRun = "<m:r>" + red + "<m:t>a</m:t></m:r>";
  const EqBox box =
      laidOut(inlineMath(el("f", el("fPr", control) + el("num", redRun) + el("den", r("b"))) +
                         el("d", el("dPr", control) + e(r("c"))) + el("d", e(r("c"))) +
                         el("nary", el("naryPr", val("chr", "∑") + control) + el("sub", "") +
                                        el("sup", "") + e(r("n")))));
  constexpr int kRed = 0x0000FF;
  const EqItem a = itemsOf(box, QString::fromUcs4(U"\U0001D482")).front();  // bold italic a
  EXPECT_EQ(a.format.color, kRed);
  EXPECT_NE(itemsOf(box, QString::fromUcs4(U"\U0001D44F")).front().format.color, kRed);
  const auto bar = std::find_if(box.items.begin(), box.items.end(),
                                [](const EqItem& i) { return i.kind == EqItem::Stroke; });
  ASSERT_NE(bar, box.items.end());
  EXPECT_EQ(bar->format.color, kRed);
  const std::vector<EqItem> opening = itemsOf(box, u"("_s);
  ASSERT_EQ(opening.size(), 2u);
  EXPECT_EQ(opening[0].format.color, kRed);
  EXPECT_TRUE(opening[0].format.bold);
  EXPECT_NE(opening[1].format.color, kRed);  // the second brackets state nothing
  EXPECT_EQ(itemsOf(box, u"∑"_s).front().format.color, kRed);

  const EqBox small =
      laidOut(inlineMath(frac(el("argPr", val("argSz", "-1")) + r("a"), r("b")) + r("c")));
  const auto sizeOf = [&](const char32_t* letter) {
    return itemsOf(small, QString::fromUcs4(letter)).front().format.size;
  };
  EXPECT_LT(sizeOf(U"\U0001D44E"), 0.8 * 12);
  EXPECT_EQ(sizeOf(U"\U0001D44F"), 12);
  EXPECT_EQ(sizeOf(U"\U0001D450"), 12);
}

TEST_F(OmmlLayoutTest, ADisplayedEquationIsJustifiedAsItsParagraphSays) {
  EXPECT_EQ(equationJustification(parsed(displayMath(r("a")))), 1);
  EXPECT_EQ(equationJustification(parsed(displayMath(r("a"), "left"))), 0);
  EXPECT_EQ(equationJustification(parsed(displayMath(r("a"), "right"))), 2);
  const KeptXml inLine = parsed(inlineMath(r("a")));
  EXPECT_FALSE(equationExtent(inLine, laidOut(inlineMath(r("a"))), format_).ownLine);
  const KeptXml shown = parsed(displayMath(r("a"), "right"));
  EXPECT_EQ(equationExtent(shown, laidOut(displayMath(r("a"))), format_).ownLine, 2);
}

// On the page: in line, on the text's baseline in a line made taller; displayed, on a line of
// its own between the text before and after it, centred or at the left.
TEST_F(OmmlLayoutTest, EquationsStandOnTheirLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"lines.docx"_s);
  writePaper(path, "<w:p>" + redText("甲乙") + "</w:p><w:p>" + redText("甲") +
                       inlineMath(frac(r("a"), r("b"))) + redText("乙") + "</w:p><w:p>" +
                       redText("前") + displayMath(r("a=b")) + redText("后") + "</w:p><w:p>" +
                       displayMath(r("a=b"), "left") + "</w:p>");
  const auto doc = docx::openDocx(path, ListGalleries());
  doc->measurer = std::make_shared<QtMeasurer>();
  Layout& layout = doc->layoutFor(doc->mainStory());
  const std::vector<LineBox> lines = layout.linesOfPage(1);
  ASSERT_EQ(lines.size(), 6u);
  const LayoutFrame frame = layout.pageFrame(1);
  // The fraction's line is taller than the plain one, and holds it on its baseline.
  const Story& story = *doc->mainStory();
  const auto boxAt = [&](int pos) {
    return layoutEquation(*doc->inlineObjects.at(int(story.auxAt(pos))).kept, story.formatAt(pos),
                          *doc->measurer);
  };
  EXPECT_GT(lines[1].height, lines[0].height + 4);
  ASSERT_EQ(story.charAt(lines[1].units[1].pos), kInlineObject);
  const EqBox fraction = boxAt(lines[1].units[1].pos);
  EXPECT_NEAR(lines[1].units[1].below, fraction.descent + 12 * 0.05, 0.01);
  EXPECT_GE(lines[1].baseline - lines[1].top, fraction.ascent);
  EXPECT_GE(lines[1].top + lines[1].height - lines[1].baseline, fraction.descent);
  // Displayed: "前" alone, the equation alone and centred, then "后".
  EXPECT_EQ(lines[2].end - lines[2].start, 1);
  ASSERT_EQ(lines[3].units.size(), 1u);
  EXPECT_EQ(lines[4].units.size(), 2u);  // "后" and the paragraph's mark
  const double width = boxAt(lines[3].units.front().pos).width;
  EXPECT_NEAR(lines[3].units.front().x, frame.left + (frame.width - width) / 2, 0.5);
  // At the left: where the paragraph starts.
  EXPECT_NEAR(lines[5].units.front().x, frame.left, 0.01);

  // A copy of the fraction's line as a picture shows it: black ink among the red words.
  const QImage picture = DocumentRenderer(doc).renderRange(lines[1].start, lines[1].end).image;
  int black = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      black += std::max({qRed(c), qGreen(c), qBlue(c)}) < 110;
    }
  }
  EXPECT_GT(black, 20);
}

}  // namespace
}  // namespace word::model
