#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "platform/word/api/test_body.h"
#include "platform/word/base/format_constants.h"
#include "platform/word/layout/layout.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {
namespace format_layout {

// With fixed metrics, text of a file that states no size is 10 pt: a full-width character is
// 10 pt wide and a line 15 pt tall; the text starts 90 pt from the page's left edge and 72 pt
// from its top.
constexpr double kLine = 15;
constexpr double kLeft = 90;
constexpr double kTop = 72;

QString han(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(0x4E00 + i % 500);
  return s;
}

class FormatLayoutTest : public ::testing::Test {
 protected:
  // Opens a document of the paragraphs `body` gives.
  void open(const QByteArray& body) { openBody(f, dir_, ++opened_, body); }
  model::Document& document() const { return *f.model->activeDocument(); }
  // The laid-out line holding the first `text` of the main text.
  model::LineBox lineOf(const QString& text) const {
    const model::Story& s = *document().mainStory();
    const int at = int(s.text(0, s.length()).indexOf(text));
    for (const model::LineBox& l : document().layoutFor(document().mainStory()).linesOfPage(1)) {
      if (l.start <= at && at < l.end) return l;
    }
    ADD_FAILURE() << "no line holds " << text.toStdString();
    return {};
  }

  QTemporaryDir dir_;
  int opened_ = 0;
  WordFixture f;
};

// A drop cap three lines tall stands at the text's left edge beside the first three lines of the
// paragraph after it, its line down from theirs, and takes no room of its own: the paragraph
// begins where the cap does, and its fourth line at the margin again.
TEST_F(FormatLayoutTest, ADropCapStandsBesideTheFirstLinesOfTheNextParagraph) {
  open(
      R"(<w:p><w:pPr><w:framePr w:dropCap="drop" w:lines="3" w:hSpace="60" w:wrap="around" w:vAnchor="text" w:hAnchor="text"/></w:pPr><w:r><w:rPr><w:sz w:val="63"/></w:rPr><w:t>化</w:t></w:r></w:p><w:p><w:r><w:t>)" +
      han(150).toUtf8() + "</w:t></w:r></w:p>");
  const model::LineBox cap = lineOf(u"化"_s);
  std::vector<model::LineBox> lines;
  for (const model::LineBox& l : document().layoutFor(document().mainStory()).linesOfPage(1)) {
    if (l.start > cap.start) lines.push_back(l);
  }
  ASSERT_GE(lines.size(), 4u);
  EXPECT_DOUBLE_EQ(lines[0].top, kTop);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(lines[i].units.front().x, kLeft + 31.5 + 3) << i;
  EXPECT_DOUBLE_EQ(lines[3].units.front().x, kLeft);
  // Its line from theirs down, its glyphs' foot (a quarter em below their baseline) at its foot.
  EXPECT_DOUBLE_EQ(cap.baseline, lines[0].top + cap.height - 31.5 / 4);
  EXPECT_DOUBLE_EQ(cap.units.front().x, kLeft);
}

// A bordered paragraph keeps its top and bottom lines' room, line and distance from the text,
// above and below its lines; paragraphs bordered alike one after another share one box, and
// nothing between them.
TEST_F(FormatLayoutTest, BorderedParagraphsKeepTheRoomOfTheirLines) {
  const QByteArray box =
      R"(<w:pBdr><w:top w:val="single" w:sz="8" w:space="4"/><w:bottom w:val="single" w:sz="8" w:space="4"/></w:pBdr>)";
  open("<w:p><w:r><w:t>甲</w:t></w:r></w:p><w:p><w:pPr>" + box +
       "</w:pPr><w:r><w:t>乙</w:t></w:r></w:p><w:p><w:pPr>" + box +
       "</w:pPr><w:r><w:t>丙</w:t></w:r></w:p><w:p><w:r><w:t>丁</w:t></w:r></w:p>");
  EXPECT_DOUBLE_EQ(lineOf(u"乙"_s).top, kTop + kLine + 5);
  EXPECT_DOUBLE_EQ(lineOf(u"丙"_s).top, kTop + 2 * kLine + 5);
  EXPECT_DOUBLE_EQ(lineOf(u"丁"_s).top, kTop + 3 * kLine + 10);

  // In a table's cell too: the bordered paragraph's row is as much taller.
  open("<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc><w:p><w:pPr>" + box +
       "</w:pPr><w:r><w:t>己</w:t></w:r></w:p></w:tc></w:tr><w:tr><w:tc><w:p><w:r><w:t>戊</w:t>"
       "</w:r></w:p></w:tc></w:tr></w:tbl><w:p/>");
  const double rowTop = lineOf(u"己"_s).top - 5;
  EXPECT_DOUBLE_EQ(lineOf(u"戊"_s).top, rowTop + kLine + 10);
}

// A phonetic guide stands over its base, which stays on the line's baseline: the line grows to
// hold the guide's glyphs where the guide's raise puts them, and a guide wider than its base
// widens it.
TEST_F(FormatLayoutTest, APhoneticGuideRaisesItsLine) {
  open(
      R"(<w:p><w:r><w:t>甲</w:t></w:r></w:p><w:p><w:r><w:ruby><w:rubyPr><w:hps w:val="10"/><w:hpsRaise w:val="24"/></w:rubyPr><w:rt><w:r><w:t>zhuàng</w:t></w:r></w:rt><w:rubyBase><w:r><w:t>壮</w:t></w:r></w:rubyBase></w:ruby></w:r><w:r><w:t>气</w:t></w:r></w:p>)");
  const model::LineBox plain = lineOf(u"甲"_s);
  const model::LineBox guided = lineOf(u"壮"_s);
  EXPECT_DOUBLE_EQ(plain.height, kLine);
  // The guide's 5-point glyphs reach an em above its baseline, 12 points over the base's.
  EXPECT_DOUBLE_EQ(guided.baseline - guided.top, 12 + 5 + (kLine - 10 - 10.0 / 4) / 2);
  const model::Story& story = *document().mainStory();
  EXPECT_EQ(story.text(0, story.length()), u"甲\r壮气\r"_s);
  // Six half-width letters at 5 points over one full-width character at 10.
  EXPECT_DOUBLE_EQ(guided.units[1].x - guided.units[0].x, 15);
}

// Capitals, small capitals and scaled characters take the room they are drawn in.
TEST_F(FormatLayoutTest, CapitalsAndScalingTakeTheRoomTheyAreDrawnIn) {
  struct Case {
    const char* member;
    int value;
    double width;  // of "ab" at 10.5 pt, half an em a letter
  };
  const Case cases[] = {{"AllCaps", vbTrue, 10.5},
                        {"SmallCaps", vbTrue, 10.5 * 0.8},
                        {"Scaling", 150, 10.5 * 1.5},
                        {"Scaling", 50, 10.5 * 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    f.app.documents().add();
    Selection sel = f.app.selection();
    sel.font().put(QString::fromLatin1(c.member), c.value);
    sel.typeText(u"ab"_s);
    sel.font().put(QString::fromLatin1(c.member), c.member == std::string("Scaling") ? 100 : 0);
    sel.typeText(u"c"_s);
    f.app.activeDocument().range(2, 2).select();
    EXPECT_NEAR(sel.information(wdHorizontalPositionRelativeToPage).toDouble(), kLeft + c.width,
                1e-9);
  }
}

// A paragraph hidden whole, its mark too, takes no room, nor the space around it; one whose
// mark alone is hidden runs into the next, its last line and the next one's first one row on
// one baseline, while hidden text is not shown; a style separator (specVanish) runs a heading
// into its text whether hidden text is shown or not.
TEST_F(FormatLayoutTest, HiddenParagraphMarksRunParagraphsTogether) {
  const auto p = [](const QByteArray& text, const QByteArray& mark = {},
                    const QByteArray& props = {}, const QByteArray& run = {}) {
    return "<w:p><w:pPr>" + props + "<w:rPr>" + mark + "</w:rPr></w:pPr><w:r><w:rPr>" + run +
           "</w:rPr><w:t>" + text + "</w:t></w:r></w:p>";
  };
  const QByteArray vanish = "<w:vanish/>";
  open(p("甲", {}, R"(<w:spacing w:after="120"/>)") +
       p("乙", vanish, R"(<w:spacing w:before="240" w:after="240"/>)", vanish) + p("丙") +
       p("丁丁", vanish + "<w:specVanish/>", {}, R"(<w:sz w:val="32"/>)") + p("戊") +
       p("己", vanish) + p("庚"));
  const auto rows = [&] {
    std::set<double> tops;
    for (const model::LineBox& l : document().layoutFor(document().mainStory()).linesOfPage(1)) {
      if (l.height > 0) tops.insert(l.top);
    }
    return tops.size();
  };
  EXPECT_DOUBLE_EQ(lineOf(u"丙"_s).top, kTop + kLine + 6);
  const model::LineBox heading = lineOf(u"丁"_s);
  const model::LineBox text = lineOf(u"戊"_s);
  EXPECT_DOUBLE_EQ(text.top, heading.top);
  EXPECT_DOUBLE_EQ(text.baseline, heading.baseline);
  EXPECT_DOUBLE_EQ(text.height, heading.height);
  EXPECT_GT(heading.height, kLine);
  EXPECT_DOUBLE_EQ(text.units.front().x, kLeft + 2 * 16);
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).top, lineOf(u"己"_s).top);
  EXPECT_DOUBLE_EQ(lineOf(u"己"_s).top, heading.top + heading.height);
  EXPECT_EQ(rows(), 4u);

  // Shown, hidden text takes its room again, as in the paper without it: the hidden paragraph
  // its line and spaces, a mark hidden its paragraph's end; the style separator still joins.
  document().view().showHiddenText = true;
  std::vector<double> shown;
  for (const char16_t* t : {u"乙", u"丙", u"戊", u"己", u"庚"})
    shown.push_back(lineOf(QString::fromUtf16(t)).top);
  EXPECT_DOUBLE_EQ(lineOf(u"戊"_s).top, lineOf(u"丁"_s).top);
  EXPECT_EQ(rows(), 6u);
  open(p("甲", {}, R"(<w:spacing w:after="120"/>)") +
       p("乙", {}, R"(<w:spacing w:before="240" w:after="240"/>)") + p("丙") +
       p("丁丁", "<w:specVanish/>", {}, R"(<w:sz w:val="32"/>)") + p("戊") + p("己") + p("庚"));
  std::vector<double> plain;
  for (const char16_t* t : {u"乙", u"丙", u"戊", u"己", u"庚"})
    plain.push_back(lineOf(QString::fromUtf16(t)).top);
  EXPECT_EQ(shown, plain);
}

// A mark hidden, the next paragraph's first line goes on after its text, and follows it as it is
// typed into; shown again, the next paragraph stands on a line of its own at the margin.
TEST_F(FormatLayoutTest, HidingAMarkLaysBothParagraphsOutAgain) {
  open("<w:p><w:r><w:t>己</w:t></w:r></w:p><w:p><w:r><w:t>庚</w:t></w:r></w:p>");
  model::Story& story = *document().mainStory();
  const auto hide = [&](bool hidden) {
    const int mark = story.markPosition(0);
    story.editFormat(mark, mark + 1, [&](model::CharFormat& c) { c.hidden = hidden; });
  };
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).top, kTop + kLine);
  hide(true);
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).top, kTop);
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).units.front().x, kLeft + 10);
  story.insert(0, u"戊戊"_s, story.formatIdAt(0));
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).units.front().x, kLeft + 30);
  hide(false);
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).top, kTop + kLine);
  EXPECT_DOUBLE_EQ(lineOf(u"庚"_s).units.front().x, kLeft);
}

}  // namespace format_layout
}  // namespace
}  // namespace word
