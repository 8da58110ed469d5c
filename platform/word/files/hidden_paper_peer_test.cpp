// Hidden text on a teacher's paper: an answer hidden whole, its paragraph mark too, takes no
// room, where the other word processor's print has it take none either; a heading run into its
// text by a style separator shares its line. Both come back from a save as they were read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/word_paper_files.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

const QString kFirst = u"第一题：配制一定浓度的溶液。"_s;
const QString kAnswer = u"答案：称取5.85 g氯化钠。"_s;
const QString kSecond = u"第二题：稀释浓硫酸。"_s;
const QString kRunIn = u"例题"_s;
const QString kRunOn =
    u"用量筒量取浓硫酸，沿烧杯壁缓缓注入盛有水的烧杯中，并用玻璃棒不断搅拌，使产生的热量迅速地"
    "扩散；切不可把水倒入浓硫酸中。"_s;
const QString kLast = u"完。"_s;

QString paragraph(const QString& text, const QString& props = {}, const QString& mark = {},
                  const QString& run = {}) {
  return u"<w:p><w:pPr>%1<w:rPr>%2</w:rPr></w:pPr><w:r><w:rPr>%3</w:rPr><w:t>%4</w:t></w:r></w:p>"_s
      .arg(props, mark, run, text);
}

struct HiddenPaper {
  static constexpr const char* kName = "hidden";
  static void write(const QString& path) {
    const QString vanish = u"<w:vanish/>"_s;
    word_paper::writePaper(
        path,
        {paragraph(kFirst) +
             paragraph(kAnswer, u"<w:spacing w:before=\"240\" w:after=\"240\"/>"_s, vanish,
                       vanish + u"<w:color w:val=\"FF0000\"/>"_s) +
             paragraph(kSecond) +
             paragraph(kRunIn, u"<w:pStyle w:val=\"Heading2\"/>"_s, vanish + u"<w:specVanish/>"_s) +
             paragraph(kRunOn) + paragraph(kLast),
         14, QString(),
         u"<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\" "
         "w:eastAsia=\"黑体\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/><w:sz "
         "w:val=\"21\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault>"
         "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\" w:line=\"300\" "
         "w:lineRule=\"exact\"/></w:pPr></w:pPrDefault></w:docDefaults>"_s});
  }
};

class HiddenPaperPeerTest : public PeerPrintTest<HiddenPaper> {
 protected:
  // The top of the first line of ours holding `text`, and the tops of all our rows.
  static std::pair<double, std::set<double>> ours(model::Document& doc, const QString& text) {
    const model::Story& story = *doc.mainStory();
    const int at = int(story.text(0, story.length()).indexOf(text));
    double top = -1;
    std::set<double> rows;
    for (const model::LineBox& l : doc.layoutFor(doc.mainStory()).linesOfPage(1)) {
      if (l.height <= 0) continue;
      rows.insert(l.top);
      if (top < 0 && l.start <= at && at < l.end) top = l.top;
    }
    return {top, rows};
  }
  // The same of the other program's print: rows as words a point apart or more.
  static std::pair<double, std::set<double>> theirs(const QString& text) {
    double top = -1;
    std::set<double> rows;
    for (const peer::PdfWord& w : peer::wordsOfFirstPage(print_->pdf())) {
      if (std::none_of(rows.begin(), rows.end(),
                       [&](double r) { return std::abs(r - w.box.top()) < 1; }))
        rows.insert(w.box.top());
      if (top < 0 && text.startsWith(w.text.left(2))) top = w.box.top();
    }
    return {top, rows};
  }
};

// The hidden answer takes no line and none of its spaces: the next question stands where the
// other program prints it, a line and a paragraph's space below the first, and the lines above
// the run-in heading are as many.
TEST_F(HiddenPaperPeerTest, AHiddenParagraphTakesNoRoomAsInTheOtherProgramsPrint) {
  const auto doc = print_->opened();
  const auto [first, rows] = ours(*doc, kFirst);
  const double second = ours(*doc, kSecond).first;
  const auto [theirFirst, theirRows] = theirs(kFirst);
  const double theirSecond = theirs(kSecond).first;
  ASSERT_GE(theirFirst, 0);
  ASSERT_GE(theirSecond, 0);
  EXPECT_NEAR(second - first, theirSecond - theirFirst, 2);
  EXPECT_NEAR(second - first, 15 + 6, 0.01);
  const auto above = [](const std::set<double>& tops, double limit) {
    return std::count_if(tops.begin(), tops.end(), [&](double t) { return t <= limit + 1; });
  };
  EXPECT_EQ(above(rows, second), above(theirRows, theirSecond));
  // Both pages where a developer looks at them.
  model::DocumentRenderer(doc)
      .pagePicture(1, 100 / 72.0, false)
      .save(print_->picture(u"hidden_ours"_s));
  EXPECT_FALSE(print_->theirPage(1, 100).isNull());
}

// The run-in heading and its text share their first line, the text going on after the heading
// on the heading's baseline; the paragraph after them follows their last line. (The other
// program sets the heading on a line of its own, which Word does not.)
TEST_F(HiddenPaperPeerTest, AStyleSeparatorRunsTheHeadingIntoItsText) {
  const auto doc = print_->opened();
  const model::Story& story = *doc->mainStory();
  const QString text = story.text(0, story.length());
  const int heading = int(text.indexOf(kRunIn));
  const int runOn = int(text.indexOf(kRunOn));
  std::optional<model::LineBox> headingLine;
  std::optional<model::LineBox> runOnLine;
  for (const model::LineBox& l : doc->layoutFor(doc->mainStory()).linesOfPage(1)) {
    if (l.start <= heading && heading < l.end) headingLine = l;
    if (l.start <= runOn && runOn < l.end && !runOnLine) runOnLine = l;
  }
  ASSERT_TRUE(headingLine && runOnLine);
  EXPECT_DOUBLE_EQ(runOnLine->top, headingLine->top);
  EXPECT_DOUBLE_EQ(runOnLine->baseline, headingLine->baseline);
  const double headingEnd = headingLine->units[size_t(kRunIn.size())].x;
  EXPECT_NEAR(runOnLine->units.front().x, headingEnd, 0.01);
  const auto [secondTop, rows] = ours(*doc, kSecond);
  const double second = secondTop;
  // Below the second question: the row the heading shares with its text, the text's second
  // line, and the last paragraph.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](double t) { return t > second; }), 3);
}

// Saved unchanged, and after typing, the hidden answer and the style separator come back as
// read: the hidden runs and marks, the separator's mark.
TEST(HiddenPaperTest, HiddenTextAndStyleSeparatorsAreSavedAsRead) {
  QTemporaryDir dir;
  const QString paper = dir.filePath(u"hidden.docx"_s);
  HiddenPaper::write(paper);
  const QString on = u"[not(@w:val) or @w:val='1' or @w:val='true' or @w:val='on']"_s;
  const std::vector<xpath::Query> queries = {
      {u"document"_s, u"//w:p[w:pPr/w:rPr/w:vanish"_s + on + u"]//w:t"_s},
      {u"document"_s, u"//w:p[w:pPr/w:rPr/w:specVanish"_s + on + u"]//w:t"_s},
      {u"document"_s, u"//w:r[w:rPr/w:vanish"_s + on + u"]/w:t"_s}};
  WordFixture f;
  for (const bool typing : {false, true}) {
    SCOPED_TRACE(typing ? "typed" : "unchanged");
    Document doc = f.app.documents().open(paper);
    if (typing) {
      f.typeBefore(kFirst, u"一、"_s);
      f.typeAfter(kRunOn, u"（注意安全）"_s);
    }
    const QString saved = dir.filePath(typing ? u"typed.docx"_s : u"unchanged.docx"_s);
    doc.saveAs(saved);
    doc.close(wdDoNotSaveChanges);
    xpath::expectAsRead(paper, saved, queries);
  }
}

}  // namespace
}  // namespace word
