#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QRectF>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// One block of the page: a heading line, then a paragraph of numbered words with a shape
// hung in it, placed and wrapped as the block says.
struct Block {
  QString prefix;  // of its words, which name it
  int wrapType;
  int side;
  int anchorWord;  // the word the shape hangs at
  double left;
  double top;  // from its paragraph's top
  double width;
  double height;
};

// A word of our layout: its box on the page, as the layout puts its characters.
struct LaidWord {
  QString text;
  QRectF box;
};

class WrapPdfTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Types the blocks and hangs their shapes; the shapes, in order.
  std::vector<std::shared_ptr<model::Shape>> build(const std::vector<Block>& blocks) {
    f_.sel.font().setName(u"Times New Roman"_s);
    f_.sel.font().setSize(12);
    std::vector<std::shared_ptr<model::Shape>> shapes;
    model::Document& doc = f_.document();
    for (const Block& b : blocks) {
      f_.sel.typeText(u"Block "_s + b.prefix + u"\r"_s);
      int anchor = 0;
      for (int i = 1; i <= 90; ++i) {
        if (i == b.anchorWord) anchor = f_.sel.start();
        f_.sel.typeText(b.prefix + QString::number(i).rightJustified(2, u'0') + u" "_s);
      }
      f_.sel.typeText(u"\r"_s);
      auto s = std::make_shared<model::Shape>();
      s->id = doc.shapes.nextId();
      s->relativeVerticalPosition = 2;
      s->left = b.left;
      s->top = b.top;
      s->width = b.width;
      s->height = b.height;
      s->wrapType = b.wrapType;
      s->wrapSide = b.side;
      s->fill.visible = false;
      doc.addShape(s, model::TextAnchor(doc.mainStory(), anchor, anchor));
      shapes.push_back(s);
    }
    return shapes;
  }

  // The words of page 1 as our layout sets them.
  std::vector<LaidWord> laidWords() {
    model::Document& doc = f_.document();
    const auto& story = doc.mainStory();
    std::vector<LaidWord> words;
    for (const model::LineBox& l : doc.layoutFor(story).linesOfPage(1)) {
      QString text;
      double left = 0;
      for (size_t k = 0; k < l.units.size(); ++k) {
        const QChar ch = story->charAt(l.units[k].pos);
        const bool letter = ch.isLetterOrNumber();
        if (letter && text.isEmpty()) left = l.units[k].x;
        if (letter) text += ch;
        if (!letter && !text.isEmpty()) {
          words.push_back({text, QRectF(left, l.top, l.units[k].x - left, l.height)});
          text.clear();
        }
      }
    }
    return words;
  }

  std::vector<peer::PdfWord> othersWords() {
    const QString docx = dir_.filePath(u"wrap.docx"_s);
    f_.doc.saveAs(docx);
    return peer::wordsOfFirstPage(peer::convertToPdf(docx, dir_.path()));
  }

  model::HostFixture f_;
  QTemporaryDir dir_;
};

// A page of each wrap type: the other word processor sets every word on the line our layout
// sets it on, within a line, and neither puts a word on the frame of a shape text wraps round;
// both leave words under a shape in front of the text.
TEST_F(WrapPdfTest, AnotherWordProcessorWrapsThePageAsWeDo) {
  // The first shape's outline reaches the heading's line: both move that line below it too.
  // The others stand a little below their paragraph's top, clear of the line before it.
  const std::vector<Block> blocks = {
      {u"t"_s, 4, 0, 1, 60, 0, 150, 50},    // top and bottom, at its paragraph's top
      {u"u"_s, 4, 0, 50, 60, 30, 150, 50},  // and two lines below it
      {u"s"_s, 0, 0, 1, 0, 2, 120, 60},     // square at the left margin
      {u"b"_s, 0, 0, 1, 150, 2, 90, 50},    // square in the middle, both sides
      {u"r"_s, 0, 2, 1, 150, 2, 90, 40},    // square, text on its right only
      {u"f"_s, 3, 0, 1, 100, 2, 150, 40},   // in front of the text
  };
  const auto shapes = build(blocks);
  const std::vector<LaidWord> ours = laidWords();
  const std::vector<peer::PdfWord> theirs = othersWords();
  ASSERT_FALSE(theirs.empty());
  QHash<QString, QRectF> theirBoxes;
  for (const auto& w : theirs) theirBoxes.insert(w.text, w.box);
  model::DocumentRenderer renderer(f_.model->activeDocument());
  const double line = 12 * 1.15;
  int compared = 0;
  for (const LaidWord& w : ours) {
    if (w.text.size() != 3 || !w.text[1].isDigit()) continue;  // the numbered words alone
    const auto it = theirBoxes.find(w.text);
    if (it == theirBoxes.end()) continue;
    ++compared;
    EXPECT_LE(std::abs(it->center().y() - w.box.center().y()), line)
        << w.text.toStdString() << " ours at " << w.box.top() << ", theirs at " << it->top();
  }
  EXPECT_GT(compared, 400);
  for (size_t i = 0; i < blocks.size(); ++i) {
    int page = 0;
    const QRectF frame = renderer.shapeBox(*shapes[i], &page).adjusted(0.5, 0.5, -0.5, -0.5);
    EXPECT_EQ(page, 1);
    int oursInside = 0;
    int theirsInside = 0;
    for (const LaidWord& w : ours) {
      if (w.text.startsWith(blocks[i].prefix) && w.box.intersects(frame)) ++oursInside;
    }
    // A PDF word's box is as tall as its font's, more than a line: its middle counts.
    for (const auto& w : theirs) {
      const QRectF middle(w.box.left(), w.box.center().y() - 4, w.box.width(), 8);
      if (w.text.startsWith(blocks[i].prefix) && middle.intersects(frame)) ++theirsInside;
    }
    SCOPED_TRACE(blocks[i].prefix.toStdString());
    if (blocks[i].wrapType == 3) {
      EXPECT_GT(oursInside, 0);
      EXPECT_GT(theirsInside, 0);
    } else {
      EXPECT_EQ(oursInside, 0);
      EXPECT_EQ(theirsInside, 0);
    }
  }
}

}  // namespace
}  // namespace word
