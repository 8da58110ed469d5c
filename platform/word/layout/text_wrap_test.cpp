#include "platform/word/layout/text_wrap.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/document_renderer.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// With fixed metrics at 10.5 pt a full-width character is 10.5 pt wide, a line 15.75 pt tall
// and the text area 415.3 pt wide from 90 pt, 697.9 pt tall from 72 pt.
constexpr double kLine = 15.75;
constexpr double kChar = 10.5;
constexpr double kLeft = 90;
constexpr double kTop = 72;

QString hanText(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(0x4E00 + i % 500);
  return s;
}

struct Placing {
  int relativeVertical = 2;  // paragraph
  double left = 0;
  double top = 0;
  double width = 100;
  double height = 40;
  int wrapType = 4;
  int side = 0;
  double distance = 0;  // on every side
};

std::shared_ptr<model::Shape> addFloating(const WordFixture& f, int anchor, const Placing& at) {
  const auto doc = f.model->activeDocument();
  auto s = std::make_shared<model::Shape>();
  s->id = doc->shapes.nextId();
  s->relativeVerticalPosition = at.relativeVertical;
  s->left = at.left;
  s->top = at.top;
  s->width = at.width;
  s->height = at.height;
  s->wrapType = at.wrapType;
  s->wrapSide = at.side;
  s->wrapDistanceTop = s->wrapDistanceBottom = at.distance;
  s->wrapDistanceLeft = s->wrapDistanceRight = at.distance;
  s->line.visible = false;
  doc->addShape(s, model::TextAnchor(doc->mainStory(), anchor, anchor));
  return s;
}

std::vector<model::LineBox> linesOf(const WordFixture& f, int page = 1) {
  const auto doc = f.model->activeDocument();
  return doc->layoutFor(doc->mainStory()).linesOfPage(page);
}

QRectF frameOf(const WordFixture& f, const model::Shape& s, int* page = nullptr) {
  return model::DocumentRenderer(f.model->activeDocument()).shapeBox(s, page);
}

// Every character of every line of the page keeps out of the frame.
void expectNoLineCrosses(const WordFixture& f, const QRectF& frame, int page = 1) {
  for (const model::LineBox& l : linesOf(f, page)) {
    if (l.top + l.height <= frame.top() + 0.01 || l.top >= frame.bottom() - 0.01) continue;
    for (size_t k = 0; k + 1 < l.units.size(); ++k) {
      const double left = l.units[k].x;
      const double right = l.units[k + 1].x;
      EXPECT_TRUE(right <= frame.left() + 0.01 || left >= frame.right() - 0.01 || right <= left)
          << "line " << l.start << " at " << l.top << ", unit at " << left;
    }
  }
}

double verticalPlace(const WordFixture& f, int pos) {
  f.doc.range(pos, pos).select();
  return f.sel.information(wdVerticalPositionRelativeToPage).toDouble();
}

// A paragraph of one line, then one of 200 characters (six lines) from position 2, then one
// more line.
void typeSample(const WordFixture& f) { f.sel.typeText(u"头\r"_s + hanText(200) + u"\r尾"_s); }

TEST(TextWrapTest, TopAndBottomSendsTheLinesItWouldCrossBelowIt) {
  WordFixture f;
  typeSample(f);
  // Hung at the third line of the long paragraph, from that line's top, 6 pt kept free.
  const auto shape = addFloating(f, 80, {3, 100, 0, 100, 60, 4});
  shape->wrapDistanceBottom = 6;
  const double lineTop = kTop + 3 * kLine;
  EXPECT_DOUBLE_EQ(frameOf(f, *shape).top(), lineTop);
  // The two lines above stay; the one it would cross and those after go below it.
  EXPECT_DOUBLE_EQ(verticalPlace(f, 41), kTop + 2 * kLine);
  EXPECT_DOUBLE_EQ(verticalPlace(f, 80), lineTop + 60 + 6);
  EXPECT_DOUBLE_EQ(verticalPlace(f, 119), lineTop + 60 + 6 + kLine);
  f.doc.range(80, 80).select();
  EXPECT_EQ(f.sel.information(wdFirstCharacterLineNumber).toInt(), 4);
  EXPECT_DOUBLE_EQ(f.sel.information(wdHorizontalPositionRelativeToPage).toDouble(), kLeft);
  expectNoLineCrosses(f, frameOf(f, *shape));
  // The caret goes down from the line above it to the line below it, and back.
  f.doc.range(45, 45).select();
  f.sel.moveDown(wdLine, 1);
  EXPECT_EQ(f.sel.start(), 84);
  f.sel.moveUp(wdLine, 1);
  EXPECT_EQ(f.sel.start(), 45);
  // An outline 2 pt wide reaches 1 pt past the frame: text keeps clear of it too, the line
  // above included.
  f.model->activeDocument()->journal().shapePropertiesChanging(*shape);
  shape->line.visible = true;
  shape->line.weight = 2;
  EXPECT_DOUBLE_EQ(verticalPlace(f, 41), lineTop + 60 + 6 + 1);
}

TEST(TextWrapTest, AShapeAtTheParagraphsTopMovesItsFirstLine) {
  WordFixture f;
  typeSample(f);
  const auto shape = addFloating(f, 2, {2, 0, 0, 415.3, 30, 4});
  EXPECT_DOUBLE_EQ(frameOf(f, *shape).top(), kTop + kLine);
  EXPECT_DOUBLE_EQ(verticalPlace(f, 2), kTop + kLine + 30);
  // Text typed in front of it moves along; the shape stays at its paragraph's top.
  f.doc.range(2, 2).select();
  f.sel.typeText(u"新"_s);
  EXPECT_DOUBLE_EQ(verticalPlace(f, 2), kTop + kLine + 30);
  EXPECT_DOUBLE_EQ(frameOf(f, *shape).top(), kTop + kLine);
  expectNoLineCrosses(f, frameOf(f, *shape));
}

// A shape anchored further down its page makes room among the lines before its paragraph too,
// and stays where it was placed; moving it lays the page out again.
TEST(TextWrapTest, LinesBeforeTheAnchorsParagraphMakeRoomToo) {
  WordFixture f;
  typeSample(f);
  const int last = f.doc.characters().count() - 2;  // the last paragraph's "尾"
  const auto shape = addFloating(f, last, {0, 0, 2 * kLine, 415.3, 30, 4});
  EXPECT_DOUBLE_EQ(verticalPlace(f, 2), kTop + kLine);
  EXPECT_DOUBLE_EQ(verticalPlace(f, 41), kTop + 2 * kLine + 30);
  EXPECT_DOUBLE_EQ(frameOf(f, *shape).top(), kTop + 2 * kLine);
  expectNoLineCrosses(f, frameOf(f, *shape));
  f.model->activeDocument()->journal().shapePropertiesChanging(*shape);
  shape->top = 4 * kLine;
  EXPECT_DOUBLE_EQ(verticalPlace(f, 41), kTop + 2 * kLine);
  EXPECT_DOUBLE_EQ(verticalPlace(f, 119), kTop + 4 * kLine + 30);
  expectNoLineCrosses(f, frameOf(f, *shape));
  // Typing before it keeps the room where the shape is.
  f.doc.range(0, 0).select();
  f.sel.typeText(hanText(40));
  expectNoLineCrosses(f, frameOf(f, *shape));
  EXPECT_DOUBLE_EQ(frameOf(f, *shape).top(), kTop + 4 * kLine);
}

// Lines beside a square shape take the sides its wrap names: the starts of the first two
// lines of the long paragraph and where its first character stands across the page.
TEST(TextWrapTest, SquareShapesShortenTheLinesBesideThem) {
  struct Case {
    Placing at;
    std::vector<int> starts;  // of its first lines
    double firstX;            // of its first character, from the text area's left
  };
  // A shape at the left margin 100 pt wide and 40 pt tall, 9 pt kept free round it: 29
  // characters beside it, on four lines. One in the middle from 150 pt to 210 pt: 14
  // characters left of it, 19 right, on three lines.
  const Case cases[] = {
      {{2, 0, 0, 100, 40, 0, 0, 9}, {2, 31, 60, 89, 118, 157}, 109},
      {{2, 0, 0, 100, 40, 1, 0, 9}, {2, 31, 60, 89, 118, 157}, 109},
      {{2, 0, 0, 100, 40, 2, 0, 9}, {2, 31, 60, 89, 118, 157}, 109},
      {{2, 150, 0, 60, 40, 0, 0, 0}, {2, 16, 35, 49, 68, 82, 101, 140}, 0},
      {{2, 150, 0, 60, 40, 0, 1, 0}, {2, 16, 30, 44, 83}, 0},
      {{2, 150, 0, 60, 40, 0, 2, 0}, {2, 21, 40, 59, 98}, 210},
      {{2, 150, 0, 60, 40, 0, 3, 0}, {2, 21, 40, 59, 98}, 210},
      // In front of and behind text: nothing changes.
      {{2, 150, 0, 60, 40, 3, 0, 0}, {2, 41, 80, 119}, 0},
      {{2, 150, 0, 60, 40, 5, 0, 0}, {2, 41, 80, 119}, 0},
  };
  for (const Case& c : cases) {
    WordFixture f;
    typeSample(f);
    const auto shape = addFloating(f, 2, c.at);
    const auto lines = linesOf(f);
    std::vector<int> starts;
    for (const auto& l : lines) {
      if (l.start >= 2 && starts.size() < c.starts.size()) starts.push_back(l.start);
    }
    SCOPED_TRACE(testing::Message()
                 << "wrap " << c.at.wrapType << " side " << c.at.side << " left " << c.at.left);
    EXPECT_EQ(starts, c.starts);
    EXPECT_NEAR(lines[1].units.front().x, kLeft + c.firstX, 0.01);
    if (model::wrapsText(c.at.wrapType)) {
      QRectF room = frameOf(f, *shape);
      expectNoLineCrosses(f, room.adjusted(-c.at.distance, 0, c.at.distance, 0));
    }
  }
}

// A shape that moves with its paragraph and would cross the page's foot is pulled up to end
// there, the lines above it wrapping round it; one that crosses only the bottom margin stays
// where its paragraph puts it.
TEST(TextWrapTest, AShapeCrossingThePagesFootIsPulledUpOntoThePage) {
  const struct {
    double height;
    double top;
  } cases[] = {{100, kTop + 40 * kLine}, {200, 841.9 - 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    WordFixture f;
    // Forty lines, each a paragraph that fits beside the shape, then the anchor's paragraph on
    // the 41st.
    QString text;
    for (int i = 0; i < 40; ++i) text += hanText(20) + u"\r"_s;
    f.sel.typeText(text + u"尾"_s);
    const auto shape = addFloating(f, 840, {2, 0, 0, 100, c.height, wdWrapSquare});
    int page = 0;
    const QRectF frame = frameOf(f, *shape, &page);
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(frame.top(), c.top, 0.01);
    expectNoLineCrosses(f, frame);
    // The first line beside it starts right of it.
    for (const model::LineBox& l : linesOf(f)) {
      if (l.top + l.height <= frame.top() + 0.01) continue;
      EXPECT_GE(l.units.front().x, frame.right() - 0.01);
      break;
    }
  }
}

// A row with room on both sides holds two lines at one height; the caret goes down a row, not
// across the shape, and a click on the right part finds the text there.
TEST(TextWrapTest, ARowOnBothSidesOfAShape) {
  WordFixture f;
  typeSample(f);
  addFloating(f, 2, {2, 150, 0, 60, 40, 0});
  EXPECT_DOUBLE_EQ(verticalPlace(f, 16), verticalPlace(f, 2));
  f.doc.range(16, 16).select();
  EXPECT_NEAR(f.sel.information(wdHorizontalPositionRelativeToPage).toDouble(), kLeft + 210, 0.01);
  f.doc.range(3, 3).select();
  f.sel.moveDown(wdLine, 1);
  EXPECT_DOUBLE_EQ(verticalPlace(f, f.sel.start()), kTop + 2 * kLine);
  EXPECT_EQ(f.sel.start(), 36);
  model::DocumentRenderer renderer(f.model->activeDocument());
  EXPECT_EQ(renderer.positionAt({1, QPointF(kLeft + 210 + 2 * kChar + 1, kTop + kLine + 2)}), 18);
  // Made taller by a large character, the right line does not take the clicks below the left
  // line's text: they are in the left line's part of the row.
  f.doc.range(18, 19).font().setSize(21);
  const auto lines = linesOf(f);
  ASSERT_GE(lines.size(), 3u);
  ASSERT_EQ(lines[2].top, lines[1].top);
  ASSERT_GT(lines[2].height, lines[1].height);
  EXPECT_EQ(renderer.positionAt(
                {1, QPointF(lines[1].units[5].x + 1, lines[1].top + lines[1].height + 1)}),
            lines[1].units[5].pos);
}

TEST(TextWrapTest, ARowTheShapeLeavesNoRoomInGoesToTheNextPage) {
  WordFixture f;
  f.sel.typeText(u"头\r"_s);
  for (int i = 0; i < 60; ++i) f.sel.typeText(u"行\r"_s);
  // From the 40th line to the page's end.
  const auto shape = addFloating(f, 0, {0, 0, 39 * kLine, 415.3, 200, 4});
  f.doc.range(0, 0).select();
  const int fortieth = 2 + 2 * 38;
  EXPECT_EQ(verticalPlace(f, fortieth - 2), kTop + 38 * kLine);
  f.doc.range(fortieth, fortieth).select();
  EXPECT_EQ(f.sel.information(wdActiveEndPageNumber).toInt(), 2);
  EXPECT_DOUBLE_EQ(verticalPlace(f, fortieth), kTop);
  expectNoLineCrosses(f, frameOf(f, *shape));
}

// Widow control counts the lines on both sides of a shape as one: a paragraph of three such rows
// whose last would stand alone at the next page's top goes on whole, since the row before it
// would then stand alone at this page's foot; its shape goes on with it.
TEST(TextWrapTest, RowsBesideAShapeGoOverPagesAsWidowControlAsks) {
  WordFixture f;
  for (int i = 0; i < 42; ++i) f.sel.typeText(u"行\r"_s);
  const int paragraph = f.sel.start();
  f.sel.typeText(hanText(80));
  addFloating(f, paragraph, {2, 150, 0, 60, 60, 0});
  f.doc.range(paragraph, paragraph).select();
  EXPECT_EQ(f.sel.information(wdActiveEndPageNumber).toInt(), 2);
  EXPECT_DOUBLE_EQ(verticalPlace(f, paragraph), kTop);
  EXPECT_EQ(f.sel.information(wdNumberOfPagesInDocument).toInt(), 2);
}

// Edits anywhere, and changes of the shapes, leave the kept layout as a fresh one lays the
// text out round the same shapes.
TEST(TextWrapTest, KeptLayoutMatchesAFreshOneRoundShapes) {
  WordFixture f;
  for (int i = 0; i < 30; ++i) f.sel.typeText(hanText(30 + i * 7 % 90) + u"\r"_s);
  const auto doc = f.model->activeDocument();
  std::vector<std::shared_ptr<model::Shape>> shapes;
  for (int i = 0; i < 12; ++i) {
    const int pos = doc->mainStory()->paragraphStartByIndex(i * 2);
    // Some from their paragraph's top, some from the margin: those may reach lines before
    // their paragraph.
    const bool fromMargin = i % 3 == 0;
    shapes.push_back(addFloating(
        f, pos,
        {fromMargin ? 0 : 2, double(i * 37 % 300), fromMargin ? i * 40.0 : double(i % 3) * 10, 80,
         30, i % 6, i % 4, double(i % 2) * 5}));
  }
  model::Layout& kept = doc->layoutFor(doc->mainStory());
  const auto frame = [&] {
    const model::PageSetup& p = doc->pageSetup;
    return model::LayoutFrame{p.pageWidth - p.leftMargin - p.rightMargin,
                              p.pageHeight - p.topMargin - p.bottomMargin, p.leftMargin,
                              p.topMargin};
  };
  std::mt19937 rng(11);
  for (int round = 0; round < 150; ++round) {
    const int len = f.doc.characters().count();
    const int pos = int(rng() % len);
    f.doc.range(pos, pos).select();
    switch (rng() % 4) {
      case 0:
        f.sel.typeText(rng() % 2 ? hanText(int(rng() % 40)) : u"x\ry"_s);
        break;
      case 1:
        f.sel.remove(wdCharacter, int(rng() % 60));
        break;
      case 2: {
        model::Shape& s = *shapes[rng() % shapes.size()];
        doc->journal().shapePropertiesChanging(s);
        s.wrapType = int(rng() % 6);
        break;
      }
      default: {
        model::Shape& s = *shapes[rng() % shapes.size()];
        doc->journal().shapePropertiesChanging(s);
        s.top += 20;
        break;
      }
    }
    kept.place(int(rng() % f.doc.characters().count()));
    model::Layout fresh(doc->mainStory(), frame, doc->measurer, &doc->defaultTabStop, {}, {},
                        [&](const model::Story& s) { return doc->floatingShapesIn(s, true); });
    const int pages = fresh.pageCount();
    ASSERT_EQ(kept.pageCount(), pages) << round;
    for (int page = 1; page <= pages; ++page) {
      const auto a = kept.linesOfPage(page);
      const auto b = fresh.linesOfPage(page);
      ASSERT_EQ(a.size(), b.size()) << "round " << round << " page " << page;
      for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(std::tie(a[i].start, a[i].end, a[i].top),
                  std::tie(b[i].start, b[i].end, b[i].top))
            << "round " << round << " page " << page << " line " << i;
        ASSERT_EQ(a[i].units.front().x, b[i].units.front().x) << round;
      }
    }
  }
}

// Every line of every page as a layout lays it out: page, start, end, top and first unit.
using LaidOut = std::vector<std::tuple<int, int, int, double, double>>;
LaidOut laidOut(model::Layout& layout) {
  LaidOut out;
  for (int page = 1; page <= layout.pageCount(); ++page) {
    for (const model::LineBox& l : layout.linesOfPage(page))
      out.emplace_back(page, l.start, l.end, l.top, l.units.empty() ? 0 : l.units.front().x);
  }
  return out;
}

// The document's layout does not ask for the shapes again while nothing has changed them, so
// every way of changing them made through the program has to tell it: after each, the layout
// asked before the change lays the text out as one made afresh, which differs from before.
TEST(TextWrapTest, EveryChangeOfTheShapesReachesTheKeptLayout) {
  WordFixture f;
  for (int i = 0; i < 24; ++i) f.sel.typeText(hanText(45) + u"\r"_s);
  const auto doc = f.model->activeDocument();
  Shapes shapes = f.doc.shapes();
  const auto addSquare = [&](int paragraph, const QString& name, double left) {
    const int at = doc->mainStory()->paragraphStartByIndex(paragraph);
    f.doc.range(at, at).select();
    const Shape s = shapes.addShape(1, left, 0, 120, 60);
    s.setName(name);
    s.setWrapType(0);
  };
  addSquare(2, u"a"_s, 40);
  addSquare(6, u"b"_s, 200);
  model::Layout& kept = doc->layoutFor(doc->mainStory());
  const auto fresh = [&] {
    const model::PageSetup& p = doc->pageSetup;
    model::Layout layout(
        doc->mainStory(),
        [&] {
          return model::LayoutFrame{p.pageWidth - p.leftMargin - p.rightMargin,
                                    p.pageHeight - p.topMargin - p.bottomMargin, p.leftMargin,
                                    p.topMargin};
        },
        doc->measurer, &doc->defaultTabStop, {}, {},
        [&](const model::Story& s) { return doc->floatingShapesIn(s, true); });
    return laidOut(layout);
  };
  LaidOut before = laidOut(kept);
  ASSERT_EQ(before, fresh());
  const struct Change {
    const char* name;
    std::function<void()> make;
  } changes[] = {
      {"moved", [&] { shapes.item(u"a"_s).setLeft(150); }},
      {"resized", [&] { shapes.item(u"a"_s).setHeight(140); }},
      {"outline widened", [&] { shapes.item(u"a"_s).line().setWeight(30); }},
      {"wrapped top and bottom", [&] { shapes.item(u"a"_s).setWrapType(4); }},
      {"grouped",
       [&] {
         shapes.range({u"a"_s, u"b"_s}).group().setName(u"g"_s);
       }},
      {"group wrapped square", [&] { shapes.item(u"g"_s).setWrapType(0); }},
      {"a member's outline widened",
       [&] { shapes.item(u"g"_s).groupItems().item(2).line().setWeight(40); }},
      {"ungrouped", [&] { shapes.item(u"g"_s).ungroup(); }},
      {"deleted", [&] { shapes.item(u"b"_s).remove(); }},
      {"undone", [&] { f.doc.undo(); }},
      {"redone", [&] { f.doc.redo(); }},
      {"hidden", [&] { shapes.item(u"a"_s).setVisible(false); }},
      {"text typed before its anchor",
       [&] {
         f.doc.range(0, 0).select();
         f.sel.typeText(u"\r"_s);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    c.make();
    const LaidOut now = fresh();
    EXPECT_NE(now, before);
    EXPECT_EQ(laidOut(kept), now);
    before = now;
  }
}

TEST(TextWrapTest, RowsFitRoundAreas) {
  using model::fitRow;
  using model::Span;
  using model::WrapArea;
  const WrapArea square{100, 10, 200, 50, false, 0};
  const WrapArea band{0, 60, 400, 80, true, 0};
  EXPECT_EQ(fitRow({}, 5, 10, 0, 400).spans, (std::vector<Span>{{0, 400}}));
  // Above, beside and below a square area.
  EXPECT_EQ(fitRow(std::vector{square}, 0, 10, 0, 400).spans, (std::vector<Span>{{0, 400}}));
  EXPECT_EQ(fitRow(std::vector{square}, 5, 10, 0, 400).spans,
            (std::vector<Span>{{0, 100}, {200, 400}}));
  EXPECT_EQ(fitRow(std::vector{square}, 50, 10, 0, 400).spans, (std::vector<Span>{{0, 400}}));
  // A row that meets a top-and-bottom area goes below it, and below the next one it meets
  // there.
  const auto below = fitRow(std::vector{square, band}, 55, 10, 0, 400);
  EXPECT_EQ(below.y, 80);
  EXPECT_EQ(below.spans, (std::vector<Span>{{0, 400}}));
  // A square area across the whole row sends it below too; a stretch narrower than text is
  // set in is none.
  const WrapArea wide{10, 0, 395, 30, false, 0};
  const auto under = fitRow(std::vector{wide}, 0, 10, 0, 400);
  EXPECT_EQ(under.y, 30);
  // Areas beside the text area leave it whole.
  EXPECT_EQ(fitRow(std::vector{WrapArea{-90, 0, -10, 30, true, 0}}, 0, 10, 0, 400).y, 0);
}

}  // namespace
}  // namespace word
