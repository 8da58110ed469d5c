#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "platform/word/api/test_fixture.h"
#include "platform/word/layout/layout.h"

using namespace Qt::StringLiterals;

namespace word::columns_layout {
namespace {

// With fixed metrics at 10.5 pt a line is 15.75 pt and a page's text 415.3 pt wide and 697.9 pt
// tall: 44 lines. Two columns half an inch apart are 189.65 pt wide (18 full-width characters),
// the second 225.65 pt from the margin.
constexpr double kLine = 15.75;
constexpr double kTop = 72;
constexpr double kLeft = 90;
constexpr double kSecond = kLeft + 225.65;

QString han(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(0x4E00 + i % 500);
  return s;
}

model::SectionColumns columns(int count, bool lineBetween = false) {
  model::SectionColumns c;
  c.count = count;
  c.lineBetween = lineBetween;
  return c;
}

struct ColumnsFixture : WordFixture {
  std::shared_ptr<model::Document> document = model->activeDocument();

  model::Layout& layout() { return document->layoutFor(document->mainStory()); }
  model::Place at(int pos) { return layout().place(pos); }
  // Types paragraphs at the end, each holding `text`; their first positions.
  std::vector<int> paragraphs(int count, const QString& text = u"行"_s) {
    std::vector<int> starts;
    sel.endKey(wdStory);
    for (int i = 0; i < count; ++i) {
      if (sel.start() > 0) sel.typeParagraph();
      starts.push_back(sel.start());
      sel.typeText(text);
    }
    return starts;
  }
  // Ends a section at the paragraph holding `pos`, its columns `c`, the next one beginning as
  // `next` says.
  void endSection(int pos, const model::SectionColumns& c, model::SectionStart next) {
    model::Story& story = *document->mainStory();
    const int mark = story.markPosition(story.paragraphIndexAt(pos));
    model::InlineObject end;
    end.type = model::kInlineKept;
    end.kept = model::KeptXml{u"w"_s, u"sectPr"_s, {}, {}, {}};
    end.keptPlace = model::KeptPlace::Section;
    end.section = model::SectionSetup{};
    end.section->columns = c;
    end.section->start = startOfSectionAfter(pos);
    document->insertInlineObject(story, mark, std::move(end), story.formatIdAt(mark));
    // How a section begins is said by the section's own end: the one after begins as `next`.
    setStartOfSectionAfter(mark + 1, next);
  }
  model::SectionStart startOfSectionAfter(int pos) {
    const model::Story& story = *document->mainStory();
    for (int p = story.paragraphIndexAt(pos); p < story.paragraphCount() - 1; ++p) {
      if (const model::InlineObject* end = document->sectionEnd(p)) return end->section->start;
    }
    return document->pageSetup.start;
  }
  void setStartOfSectionAfter(int pos, model::SectionStart start) {
    const model::Story& story = *document->mainStory();
    for (int p = story.paragraphIndexAt(pos) + 1; p < story.paragraphCount() - 1; ++p) {
      if (document->sectionEnd(p)) {
        const int mark = story.markPosition(p);
        document->inlineObjects.at(int(story.auxAt(mark - 1))).section->start = start;
        return;
      }
    }
    document->pageSetup.start = start;
  }
};

// Text fills a column to its foot, then the next, then the next page; lines are as wide as their
// column and counted from its top.
TEST(ColumnsTest, TextFillsAColumnThenTheNextThenTheNextPage) {
  ColumnsFixture f;
  f.document->pageSetup.columns = columns(2);
  const std::vector<int> lines = f.paragraphs(100);
  const struct {
    int line;
    int page;
    double x;
    double y;
    int lineInColumn;
  } cases[] = {
      {0, 1, kLeft, kTop, 1},    {43, 1, kLeft, kTop + 43 * kLine, 44},
      {44, 1, kSecond, kTop, 1}, {87, 1, kSecond, kTop + 43 * kLine, 44},
      {88, 2, kLeft, kTop, 1},   {99, 2, kLeft, kTop + 11 * kLine, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const model::Place p = f.at(lines[c.line]);
    EXPECT_EQ(p.page, c.page);
    EXPECT_NEAR(p.x, c.x, 0.01);
    EXPECT_NEAR(p.y, c.y, 0.01);
    EXPECT_EQ(p.line, c.lineInColumn);
  }
  EXPECT_EQ(f.layout().pageCount(), 2);
  // A line holds what its column holds: 18 characters.
  const int long_ = f.paragraphs(1, han(40)).front();
  EXPECT_EQ(f.layout().lineEnd(long_), long_ + 18);
  EXPECT_NEAR(f.at(long_ + 18).x, kLeft, 0.01);
  // Every line of a page says which column it stands in.
  for (const model::LineBox& l : f.layout().linesOfPage(1)) {
    const double left = l.top < kTop + 44 * kLine && l.units.front().x < kSecond ? kLeft : kSecond;
    EXPECT_NEAR(l.column.left, left, 0.01);
    EXPECT_NEAR(l.column.right - l.column.left, 189.65, 0.01);
  }
}

// A column break goes on at the next column's top, after the last column on the next page; in a
// section of one column it is a page break.
TEST(ColumnsTest, AColumnBreakGoesOnInTheNextColumn) {
  ColumnsFixture f;
  f.document->pageSetup.columns = columns(2);
  f.sel.typeText(u"一\x0e二\x0e三"_s);
  EXPECT_EQ(f.doc.range(0, 5).text(), u"一\x0e二\x0e三"_s);
  const model::Place second = f.at(2);
  EXPECT_EQ(std::tuple(second.page, second.line), std::tuple(1, 1));
  EXPECT_NEAR(second.x, kSecond, 0.01);
  EXPECT_NEAR(second.y, kTop, 0.01);
  const model::Place third = f.at(4);
  EXPECT_EQ(third.page, 2);
  EXPECT_NEAR(third.x, kLeft, 0.01);
  // The break stays at the end of the line it ends.
  EXPECT_EQ(f.at(1).page, 1);
  EXPECT_NEAR(f.at(1).x, kLeft + 10.5, 0.01);

  f.document->pageSetup.columns = columns(1);
  EXPECT_EQ(f.at(2).page, 2);
  EXPECT_EQ(f.at(4).page, 3);
}

// Columns of their own widths each hold as much of a line as they are wide: a paragraph going
// on from a narrow column into a wide one is broken anew there.
TEST(ColumnsTest, ColumnsOfTheirOwnWidthsBreakTheirLinesToFit) {
  ColumnsFixture f;
  model::SectionColumns three;
  three.count = 3;
  three.evenlySpaced = false;
  three.columns = {{105, 20}, {210, 20}, {60.3, 0}};
  f.document->pageSetup.columns = three;
  // 44 lines of ten characters fill the first column; the second takes twenty a line.
  const int start = f.paragraphs(1, han(44 * 10 + 20 * 44 + 5)).front();
  EXPECT_EQ(f.layout().lineEnd(start), start + 10);
  const int second = start + 440;
  EXPECT_NEAR(f.at(second).x, kLeft + 125, 0.01);
  EXPECT_NEAR(f.at(second).y, kTop, 0.01);
  EXPECT_EQ(f.layout().lineEnd(second), second + 20);
  const int third = second + 880;
  EXPECT_NEAR(f.at(third).x, kLeft + 355, 0.01);
  EXPECT_EQ(f.layout().lineEnd(third), third + 5);
  // Widths that reach past the text area are narrowed alike.
  three.columns = {{300, 100}, {300, 100}, {300, 0}};
  f.document->pageSetup.columns = three;
  const double scale = 415.3 / 1100;
  EXPECT_NEAR(f.at(start).x, kLeft, 0.01);
  EXPECT_NEAR(f.layout().linesOfPage(1).front().column.right, kLeft + 300 * scale, 0.01);
}

// A section that continues the page starts below the text before it; the columns of a section
// that such a section follows end at about the same height, the first holding the line left over.
TEST(ColumnsTest, ColumnsBeforeAContinuousSectionAreBalanced) {
  const struct {
    int count;   // one-line paragraphs in the two columns
    int page;    // where the columns end
    int first;   // lines in the first column on that page
    double top;  // of the section after them
  } cases[] = {
      {11, 1, 6, kTop + 8 * kLine},
      {10, 1, 5, kTop + 7 * kLine},
      {1, 1, 1, kTop + 3 * kLine},
      // 84 lines fill the first page's columns below the title, the rest are balanced on the
      // second page.
      {84 + 11, 2, 6, kTop + 6 * kLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ColumnsFixture f;
    const std::vector<int> title = f.paragraphs(2, u"题"_s);
    const std::vector<int> body = f.paragraphs(c.count);
    const int end = f.paragraphs(1, u"完"_s).front();
    f.endSection(title.back(), columns(1), model::SectionStart::Continuous);
    f.endSection(body.back() + 1, columns(2), model::SectionStart::Continuous);
    const int shift = 1;  // the first section's end stands before the body
    const int tail = end + 2;
    EXPECT_NEAR(f.at(body.front() + shift).y, kTop + 2 * kLine, 0.01) << "below the title";
    const int firstOnPage = c.page == 1 ? 0 : 84;
    const int right = firstOnPage + c.first;
    if (right < c.count) {
      const model::Place top = f.at(body[right] + shift);
      EXPECT_EQ(top.page, c.page);
      EXPECT_NEAR(top.x, kSecond, 0.01);
      EXPECT_NEAR(top.y, c.page == 1 ? kTop + 2 * kLine : kTop, 0.01);
      EXPECT_NEAR(f.at(body[right - 1] + shift).x, kLeft, 0.01);
    }
    const model::Place after = f.at(tail);
    EXPECT_EQ(after.page, c.page);
    EXPECT_NEAR(after.x, kLeft, 0.01);
    EXPECT_NEAR(after.y, c.top, 0.01);
    EXPECT_EQ(f.layout().pageCount(), c.page);
  }
}

// Lines between columns stand in the middle of the room between a column and the next that holds
// text, from the columns' top to the foot of the lowest, or of the page's text where the text goes
// on to the next page; none without the section asking.
TEST(ColumnsTest, LinesBetweenColumnsAreAsTallAsTheText) {
  ColumnsFixture f;
  f.document->pageSetup.columns = columns(3, true);
  f.paragraphs(44 + 10);
  // Three columns 114.43 pt wide, 36 pt apart.
  const double width = (415.3 - 72) / 3;
  std::vector<QLineF> rules = f.layout().columnRulesOfPage(1);
  ASSERT_EQ(rules.size(), 1u) << "the third column holds no text";
  EXPECT_NEAR(rules[0].x1(), kLeft + width + 18, 0.01);
  EXPECT_NEAR(rules[0].y1(), kTop, 0.01);
  EXPECT_NEAR(rules[0].y2(), kTop + 44 * kLine, 0.01);
  f.paragraphs(40);
  rules = f.layout().columnRulesOfPage(1);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_NEAR(rules[1].x1(), kLeft + 2 * width + 36 + 18, 0.01);
  EXPECT_NEAR(rules[1].y2(), kTop + 44 * kLine, 0.01);
  // Columns the text fills and goes on from reach the foot of the page's text.
  f.paragraphs(60);
  rules = f.layout().columnRulesOfPage(1);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_NEAR(rules[0].y2(), kTop + 697.9, 0.01);
  EXPECT_NEAR(rules[1].y2(), kTop + 697.9, 0.01);
  f.document->pageSetup.columns = columns(3);
  EXPECT_TRUE(f.layout().columnRulesOfPage(1).empty());
}

// Up and Down go from line to line down a column, from the foot of a column to the top of the
// next and back, keeping their place across the column.
TEST(ColumnsTest, LineMovesGoDownAColumnAndOnToTheNext) {
  ColumnsFixture f;
  f.document->pageSetup.columns = columns(2);
  const std::vector<int> lines = f.paragraphs(60, han(10));
  f.doc.range(lines[43] + 3, lines[43] + 3).select();
  EXPECT_EQ(f.sel.moveDown(), 1);
  EXPECT_EQ(f.sel.start(), lines[44] + 3);
  EXPECT_NEAR(f.at(f.sel.start()).x, kSecond + 3 * 10.5, 0.01);
  EXPECT_EQ(f.sel.moveDown(), 1);
  EXPECT_EQ(f.sel.start(), lines[45] + 3);
  f.sel.moveUp(wdLine, 2);
  EXPECT_EQ(f.sel.start(), lines[43] + 3);
  EXPECT_EQ(f.sel.information(wdActiveEndPageNumber).toInt(), 1);
  EXPECT_NEAR(f.sel.information(wdHorizontalPositionRelativeToPage).toDouble(), kLeft + 31.5, 0.01);
}

// A drawing placed from its column stands there, and only the lines of the column it stands
// across make room for it.
TEST(ColumnsTest, ADrawingPlacedFromItsColumnStandsInIt) {
  ColumnsFixture f;
  f.document->pageSetup.columns = columns(2);
  const std::vector<int> lines = f.paragraphs(60, han(18));
  auto shape = std::make_shared<model::Shape>();
  shape->id = f.document->shapes.nextId();
  shape->relativeHorizontalPosition = wdRelativeHorizontalPositionColumn;
  shape->relativeVerticalPosition = wdRelativeVerticalPositionParagraph;
  shape->left = 0;
  shape->top = 0;
  shape->width = 63;
  shape->height = 40;
  shape->wrapType = wdWrapSquare;
  shape->wrapSide = wdWrapBoth;
  const int anchor = lines[46];
  f.document->addShape(shape, model::TextAnchor(f.document->mainStory(), anchor, anchor));
  const auto origin = f.layout().floatOrigin(shape.get());
  ASSERT_TRUE(origin);
  EXPECT_NEAR(origin->x, kSecond, 0.01);
  EXPECT_NEAR(origin->columnX, kSecond, 0.01);
  EXPECT_NEAR(origin->y, kTop + 2 * kLine, 0.01);
  // Its lines stand right of it and hold what is left of the column; the first column's lines
  // beside it are whole.
  const model::Place beside = f.at(anchor);
  EXPECT_GT(beside.x, kSecond + 63);
  EXPECT_EQ(f.layout().lineEnd(lines[2]), lines[2] + 18);
  EXPECT_LT(f.layout().lineEnd(anchor), anchor + 18);
}

// After any mix of edits, with sections of columns balanced before continuous ones, the kept
// layout lays every page as a fresh one does.
TEST(ColumnsTest, EditedColumnsMatchAFreshLayout) {
  ColumnsFixture f;
  const std::vector<int> title = f.paragraphs(2, u"题"_s);
  const std::vector<int> body = f.paragraphs(70, han(25));
  f.paragraphs(20, han(30));
  f.endSection(title.back(), columns(1), model::SectionStart::Continuous);
  f.endSection(body.back() + 1, columns(2, true), model::SectionStart::Continuous);
  f.document->pageSetup.columns = columns(3);
  const auto& doc = f.document;
  std::mt19937 rng(103);
  model::Layout& kept = f.layout();
  kept.pageCount();
  using Key = std::tuple<int, int, int, double, double, double>;
  const auto keysOf = [](const std::vector<model::LineBox>& lines) {
    std::vector<Key> keys;
    for (const auto& l : lines) {
      keys.emplace_back(l.start, l.end, l.page, l.top, l.units.front().x, l.column.left);
    }
    return keys;
  };
  for (int round = 0; round < 30; ++round) {
    const int length = f.doc.characters().count();
    const int pos = int(rng() % (length - 1));
    f.doc.range(pos, pos).select();
    switch (rng() % 3) {
      case 0:
        f.sel.typeText(rng() % 2 ? han(int(rng() % 40)) : u"x\ry\x0e"_s);
        break;
      case 1:
        f.sel.remove(wdCharacter, int(rng() % 30));
        break;
      default:
        f.sel.typeText(han(int(rng() % 300)));
        break;
    }
    kept.place(int(rng() % f.doc.characters().count()));
    model::Layout fresh(
        doc->mainStory(), [&] { return model::sectionFrame(doc->pageSetup, 0); }, doc->measurer,
        &doc->defaultTabStop, {}, {}, {}, {},
        [&](const model::Story&, int p) {
          const model::InlineObject* end = doc->sectionEnd(p);
          return end ? end->section : std::nullopt;
        });
    const int pages = fresh.pageCount();
    ASSERT_EQ(kept.pageCount(), pages) << "round " << round;
    for (int page = 1; page <= pages; ++page) {
      ASSERT_EQ(keysOf(kept.linesOfPage(page)), keysOf(fresh.linesOfPage(page)))
          << "round " << round << " page " << page;
      ASSERT_EQ(kept.columnRulesOfPage(page), fresh.columnRulesOfPage(page))
          << "round " << round << " page " << page;
    }
  }
}

}  // namespace
}  // namespace word::columns_layout
