#include "platform/word/layout/layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// With fixed metrics at 10.5 pt a line holds 39 full-width characters
// (415.3 pt) and a page 44 lines of 15.75 pt (697.9 pt).
QString han(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(0x4E00 + i % 500);
  return s;
}

struct Where {
  int page, line, column;
  bool operator==(const Where&) const = default;
};

Where whereIs(const WordFixture& f, int pos) {
  f.doc.range(pos, pos).select();
  return {f.sel.information(wdActiveEndPageNumber).toInt(),
          f.sel.information(wdFirstCharacterLineNumber).toInt(),
          f.sel.information(wdFirstCharacterColumnNumber).toInt()};
}

TEST(LayoutTest, LinesAndPagesOfFixedMetrics) {
  WordFixture f;
  f.sel.typeText(han(100));
  EXPECT_EQ(whereIs(f, 0), (Where{1, 1, 1}));
  EXPECT_EQ(whereIs(f, 38), (Where{1, 1, 39}));
  EXPECT_EQ(whereIs(f, 39), (Where{1, 2, 1}));
  EXPECT_EQ(whereIs(f, 100), (Where{1, 3, 23}));
  f.sel.typeParagraph();
  for (int i = 0; i < 41; ++i) f.sel.typeText(u"行\r"_s);
  EXPECT_EQ(whereIs(f, f.doc.characters().count() - 3), (Where{1, 44, 1}));
  EXPECT_EQ(whereIs(f, f.doc.characters().count() - 1), (Where{2, 1, 1}));
  EXPECT_EQ(f.sel.information(wdNumberOfPagesInDocument).toInt(), 2);
  EXPECT_EQ(f.sel.information(wdWithInTable).toBool(), false);
}

TEST(LayoutTest, WordsWrapWholeAndTabsGoToTheirStops) {
  WordFixture f;
  // 80 half-width characters: "word " sixteen times; a line holds 79.
  for (int i = 0; i < 16; ++i) f.sel.typeText(u"word "_s);
  f.sel.typeText(u"tail"_s);
  EXPECT_EQ(whereIs(f, 79), (Where{1, 1, 80}));  // a blank may stand past the margin
  EXPECT_EQ(whereIs(f, 80), (Where{1, 2, 1}));   // "tail" went down whole
  f.sel.endKey(wdStory);
  f.sel.typeParagraph();
  f.sel.paragraphFormat().tabStops().add(100);
  f.sel.typeText(u"A．\tB．"_s);
  const int b = f.sel.start() - 2;
  f.doc.range(b, b).select();
  EXPECT_DOUBLE_EQ(f.sel.information(7).toDouble(), 100);  // from the left margin
}

// A manual line break (Chr(11), <w:br/> in a file) ends its line; the
// paragraph goes on on the next.
TEST(LayoutTest, ManualLineBreakStartsANewLine) {
  WordFixture f;
  f.sel.typeText(u"one\vtwo"_s);
  EXPECT_EQ(whereIs(f, 2), (Where{1, 1, 3}));
  EXPECT_EQ(whereIs(f, 4), (Where{1, 2, 1}));
  EXPECT_EQ(f.doc.paragraphs().count(), 1);
}

TEST(LayoutTest, ExplicitPageBreak) {
  WordFixture f;
  f.sel.typeText(u"one"_s);
  f.sel.insertPageBreak();
  f.sel.typeText(u"two"_s);
  EXPECT_EQ(whereIs(f, 5), (Where{2, 1, 2}));
  EXPECT_EQ(f.sel.goTo(wdGoToPage, wdGoToAbsolute, 2).start(), 4);
  EXPECT_EQ(f.sel.goTo(wdGoToPage, wdGoToAbsolute, 9).start(), 4);  // clamped to the last page
}

TEST(LayoutTest, LineKeysAndVerticalMoves) {
  WordFixture f;
  f.sel.typeText(han(50) + u"\r短\r"_s + han(45));
  f.doc.range(45, 45).select();  // line 2, column 7
  EXPECT_EQ(f.sel.homeKey(), 1);
  EXPECT_EQ(f.sel.start(), 39);
  f.sel.endKey();
  EXPECT_EQ(f.sel.start(), 50);  // before the paragraph mark
  f.doc.range(5, 5).select();
  EXPECT_EQ(f.sel.moveDown(), 1);
  EXPECT_EQ(f.sel.start(), 44);  // same column on the next line
  f.sel.moveDown();
  EXPECT_EQ(f.sel.start(), 52);  // the short line: its nearest place
  f.sel.moveDown(wdLine, 1, wdExtend);
  EXPECT_EQ(f.sel.end(), 54);
  f.sel.endKey(wdStory);
  EXPECT_EQ(f.sel.start(), f.doc.characters().count() - 1);
  EXPECT_EQ(f.sel.moveDown(), 0);
  f.sel.homeKey(wdStory, wdExtend);
  EXPECT_EQ(f.sel.start(), 0);
  f.doc.range(60, 60).select();
  EXPECT_EQ(f.sel.moveUp(wdParagraph, 1), 1);
  EXPECT_EQ(f.sel.start(), 53);
}

// Moving marked text: the caret goes one line down to the line's start and
// the text follows it there with its formats, the caret standing after it.
TEST(LayoutTest, MarkedTextMovesToTheCaret) {
  WordFixture f;
  f.sel.typeText(u"one\rtwo\rthree"_s);
  f.doc.range(0, 3).font().setBold(true);
  const Object wordBasic(f.app.object(u"WordBasic"_s));
  EXPECT_EQ(errorOf([&] { wordBasic.call(u"OK"_s); }), err::kCommandFailed);  // nothing marked
  f.doc.range(0, 3).select();
  wordBasic.call(u"MoveText"_s);
  f.sel.moveDown(wdLine, 1);
  f.sel.homeKey(wdLine);
  wordBasic.call(u"OK"_s);
  EXPECT_EQ(f.dumped(), u"\n{b}\"one\" \"two\"\n\"three\""_s);
  EXPECT_EQ(f.sel.start(), 4);
  f.sel.moveLeft(wdCharacter, 3, wdExtend);
  EXPECT_EQ(f.sel.text(), u"one"_s);

  // Dropped onto itself the text stays, and the mark is used up.
  wordBasic.call(u"MoveText"_s);
  f.doc.range(2, 2).select();
  wordBasic.call(u"OK"_s);
  EXPECT_EQ(f.doc.content().text(), u"\ronetwo\rthree\r"_s);
  EXPECT_EQ(f.sel.start(), 2);
  EXPECT_EQ(errorOf([&] { wordBasic.call(u"OK"_s); }), err::kCommandFailed);
  f.sel.collapse(wdCollapseStart);
  EXPECT_EQ(errorOf([&] { wordBasic.call(u"MoveText"_s); }), err::kCommandFailed);
}

// A number field added before others renumbers them, and a number that
// grows a digit can push its line's last character onto a new line.
TEST(LayoutTest, NumbersThatGrowADigitRewrapTheirLine) {
  WordFixture f;
  // With a one-digit number and "．" the 38 characters just fit on a line.
  for (int i = 0; i < 9; ++i) {
    f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
    f.sel.typeText(u"．"_s + han(38));
    f.sel.typeParagraph();
  }
  const auto doc = f.model->activeDocument();
  const model::Story& story = *doc->mainStory();
  const auto lineOfMark = [&](int paragraph) {
    const int mark = story.markPosition(paragraph);
    f.doc.range(mark, mark).select();
    return f.sel.information(wdFirstCharacterLineNumber).toInt();
  };
  EXPECT_EQ(lineOfMark(8), 9);
  f.doc.range(0, 0).select();
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.sel.typeText(u"．"_s);
  f.sel.typeParagraph();
  EXPECT_EQ(lineOfMark(8), 9);
  EXPECT_EQ(lineOfMark(9), 11);  // number 10 takes the room of the last character
  f.doc.paragraphs().item(1).range().remove();
  EXPECT_EQ(lineOfMark(8), 9);
}

// A three-page fixture of mixed text: Latin words, Chinese, tabs, fields,
// formats and a page break.
void typeFixture(WordFixture& f) {
  for (int i = 0; i < 60; ++i) {
    if (i % 7 == 0) f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
    f.sel.typeText(u"．"_s);
    f.sel.typeText(i % 3 == 0 ? han(20 + i) : u"Na2CO3 and water\tsolution "_s.repeated(1 + i % 4));
    if (i % 5 == 0) {
      f.sel.font().setSubscript(true);
      f.sel.typeText(u"24"_s);
      f.sel.font().setSubscript(false);
    }
    if (i == 30) f.sel.insertPageBreak();
    f.sel.typeParagraph();
  }
}

// Saving a position as page, line and column and going back there the way
// the condition writer does (page, then lines, then characters) lands on
// the same place, for every position of the fixture.
TEST(LayoutTest, SavedPositionRoundTrip) {
  WordFixture f;
  typeFixture(f);
  ASSERT_GE(f.sel.information(wdNumberOfPagesInDocument).toInt(), 3);
  const int length = f.doc.characters().count();
  for (int pos = 0; pos < f.doc.content().end() - 1; ++pos) {
    f.doc.range(pos, pos).select();
    if (f.sel.start() != pos) continue;  // inside a field: not a caret position
    const Where w = whereIs(f, pos);
    f.doc.range(0, 0).select();
    f.sel.goTo(wdGoToPage, wdGoToAbsolute, w.page);
    f.sel.goTo(wdGoToLine, wdGoToNext, w.line - 1);
    f.sel.moveRight(wdCharacter, w.column - 1);
    ASSERT_EQ(f.sel.start(), pos) << "page " << w.page << " line " << w.line << " column "
                                  << w.column;
  }
  EXPECT_GT(length, 3000);
}

// After any mix of edits the kept layout answers as a fresh one does.
TEST(LayoutTest, IncrementalLayoutMatchesAFreshOne) {
  WordFixture f;
  typeFixture(f);
  std::mt19937 rng(7);
  const auto doc = f.model->activeDocument();
  model::Layout& kept = doc->layoutFor(doc->mainStory());
  kept.pageCount();
  for (int round = 0; round < 40; ++round) {
    const int len = f.doc.characters().count();
    const int pos = int(rng() % len);
    f.doc.range(pos, pos).select();
    switch (rng() % 4) {
      case 0:
        f.sel.typeText(rng() % 2 ? han(int(rng() % 60)) : u"x\ry"_s);
        break;
      case 1:
        f.sel.remove(wdCharacter, int(rng() % 80));
        break;
      case 2:
        f.doc.range(pos, std::min(len, pos + 50)).font().setSize(20);
        break;
      default:
        f.sel.paragraphFormat().setLeftIndent(double(rng() % 100));
        break;
    }
    kept.place(int(rng() % f.doc.characters().count()));  // lay out part of it
    model::Layout fresh(
        doc->mainStory(), [] { return model::LayoutFrame{}; }, doc->measurer, &doc->defaultTabStop);
    ASSERT_EQ(kept.pageCount(), fresh.pageCount()) << round;
    for (int p = 0; p < f.doc.characters().count(); p += 37) {
      const model::Place a = kept.place(p);
      const model::Place b = fresh.place(p);
      ASSERT_EQ(std::tie(a.page, a.line, a.column), std::tie(b.page, b.line, b.column))
          << "round " << round << " position " << p;
    }
  }
}

// Every line of every page of the document's kept layout is drawn as a
// fresh layout of its text draws it: where it starts and ends, its units,
// top, height and baseline.
void expectLaidOutAfresh(const WordFixture& f, int round) {
  const auto doc = f.model->activeDocument();
  model::Layout& kept = doc->layoutFor(doc->mainStory());
  // The frame of the document's page, to the last bit of its width.
  const auto frame = [&] {
    const model::PageSetup& p = doc->pageSetup;
    return model::LayoutFrame{p.pageWidth - p.leftMargin - p.rightMargin,
                              p.pageHeight - p.topMargin - p.bottomMargin, p.leftMargin,
                              p.topMargin};
  };
  model::Layout fresh(doc->mainStory(), frame, doc->measurer, &doc->defaultTabStop);
  using UnitKey = std::tuple<int, double, double, int>;
  const auto keyOf = [](const model::LineBox& l) {
    std::vector<UnitKey> units;
    for (const auto& u : l.units) units.emplace_back(u.pos, u.x, u.below, u.leader);
    return std::tuple(l.start, l.end, l.page, l.top, l.height, l.baseline, units);
  };
  const int pages = fresh.pageCount();
  ASSERT_EQ(kept.pageCount(), pages) << "round " << round;
  for (int page = 1; page <= pages; ++page) {
    const auto a = kept.linesOfPage(page);
    const auto b = fresh.linesOfPage(page);
    ASSERT_EQ(a.size(), b.size()) << "round " << round << " page " << page;
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(keyOf(a[i]), keyOf(b[i])) << "round " << round << " page " << page << " line " << i;
    }
  }
}

// A page's lines are found from the page, without walking the story from its start: asked in
// any order, before the pages ahead of them are laid out and after edits before, on and after
// them, the pages hold the lines a fresh layout gives them, and no others.
TEST(LayoutTest, PagesAskedInAnyOrderHoldTheirOwnLines) {
  WordFixture f;
  typeFixture(f);
  typeFixture(f);
  const auto doc = f.model->activeDocument();
  std::mt19937 rng(11);
  using UnitKey = std::tuple<int, double, double, int>;
  const auto keysOf = [](const std::vector<model::LineBox>& lines) {
    std::vector<std::tuple<int, int, int, double, std::vector<UnitKey>>> keys;
    for (const auto& l : lines) {
      std::vector<UnitKey> units;
      for (const auto& u : l.units) units.emplace_back(u.pos, u.x, u.below, u.leader);
      keys.emplace_back(l.start, l.end, l.page, l.top, units);
    }
    return keys;
  };
  for (int round = 0; round < 8; ++round) {
    model::Layout& kept = doc->layoutFor(doc->mainStory());
    if (round > 0) {
      const int pos = int(rng() % f.doc.characters().count());
      f.doc.range(pos, pos).select();
      if (round % 2) {
        f.sel.typeText(han(int(rng() % 200)) + u"\r"_s);
      } else {
        f.sel.remove(wdCharacter, int(rng() % 300));
      }
    }
    const auto frame = [&] {
      const model::PageSetup& p = doc->pageSetup;
      return model::LayoutFrame{p.pageWidth - p.leftMargin - p.rightMargin,
                                p.pageHeight - p.topMargin - p.bottomMargin, p.leftMargin,
                                p.topMargin};
    };
    model::Layout fresh(doc->mainStory(), frame, doc->measurer, &doc->defaultTabStop);
    const int pages = fresh.pageCount();
    ASSERT_GT(pages, 3);
    std::vector<int> order(pages);
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), rng);
    for (const int page : order) {
      ASSERT_EQ(keysOf(kept.linesOfPage(page)), keysOf(fresh.linesOfPage(page)))
          << "round " << round << " page " << page;
    }
  }
}

// Typing and deleting inside long paragraphs of mixed widths, in their
// middle and at their end, one edit or a few before the layout is asked
// again: every line comes out as a fresh layout breaks it.
TEST(LayoutTest, EditsInsideLongParagraphsMatchAFreshLayout) {
  WordFixture f;
  const std::function<void()> pieces[] = {
      [&] { f.sel.typeText(u"Na2CO3 and water "_s); },
      [&] { f.sel.typeText(han(7)); },
      [&] { f.sel.typeText(u"溶液\tpH "_s); },
      [&] { f.sel.typeText(u"x"_s); },
      [&] { f.sel.typeText(u" "_s); },
      [&] { f.sel.fields().add(f.sel.range(), u"AUTONUM"_s); },
      [&] { f.sel.fields().add(f.sel.range(), uR"(EQ \f(1,2))"_s); },
      [&] {
        f.sel.font().setSubscript(true);
        f.sel.typeText(u"24"_s);
        f.sel.font().setSubscript(false);
      },
      [&] {
        f.sel.font().setSuperscript(true);
        f.sel.typeText(u"2-"_s);
        f.sel.font().setSuperscript(false);
      },
  };
  constexpr int kPieces = int(std::size(pieces));
  std::mt19937 rng(18);
  // Five paragraphs of some 650 to 1,700 characters: left aligned, justified,
  // with a hanging indent, centred, and with tab stops of their own.
  for (int p = 0; p < 5; ++p) {
    if (p == 1) f.sel.paragraphFormat().setAlignment(3);
    if (p == 2) {
      f.sel.paragraphFormat().setAlignment(0);
      f.sel.paragraphFormat().setLeftIndent(60);
      f.sel.paragraphFormat().setFirstLineIndent(-60);
    }
    if (p == 3) {
      f.sel.paragraphFormat().setLeftIndent(0);
      f.sel.paragraphFormat().setFirstLineIndent(0);
      f.sel.paragraphFormat().setAlignment(1);
    }
    if (p == 4) {
      f.sel.paragraphFormat().setAlignment(0);
      f.sel.paragraphFormat().tabStops().add(150);
    }
    for (int i = 0, n = 150 + p * 60; i < n; ++i) pieces[rng() % kPieces]();
    f.sel.typeParagraph();
  }
  const auto doc = f.model->activeDocument();
  const model::Story& story = *doc->mainStory();
  model::Layout& kept = doc->layoutFor(doc->mainStory());
  ASSERT_GE(kept.pageCount(), 2);
  for (int round = 0; round < 120; ++round) {
    const int p = int(rng() % 5);
    const int start = story.paragraphStartByIndex(p);
    const int mark = story.markPosition(p);
    const bool atEnd = rng() % 2 == 0;
    const int at = atEnd ? mark : start + int(rng() % (mark - start));
    f.doc.range(at, at).select();
    for (int edits = 1 + int(rng() % 3); edits > 0; --edits) {
      const int pos = f.sel.start();
      const int end = std::min(pos + 1 + int(rng() % 12), story.markPosition(p));
      if (rng() % 2 == 0) {
        pieces[rng() % kPieces]();
      } else if (atEnd) {
        f.sel.typeBackspace();
      } else if (pos < end) {
        f.doc.range(pos, end).remove();
      }
    }
    kept.place(f.sel.start());  // as the window asks after each call
    expectLaidOutAfresh(f, round);
    if (HasFatalFailure()) return;
  }
}

// An edit can change line breaks well before and after its own line.
TEST(LayoutTest, EditsRebreakAsFarAsTheirEffectReaches) {
  struct Case {
    const char* name;
    std::function<void(WordFixture&)> type;
    std::function<void(WordFixture&)> edit;
    int linesBefore;
    int linesAfter;
  };
  const Case cases[] = {
      // With a hanging indent the first line has 60 pt more room than the
      // next: it gave up on a word of 120 letters after 76 of them, and the
      // second line holds 67. A blank typed after 69 letters, on the third
      // line, lets the first line take those.
      {"a word longer than a line",
       [](WordFixture& f) {
         f.sel.paragraphFormat().setLeftIndent(60);
         f.sel.paragraphFormat().setFirstLineIndent(-60);
         f.sel.typeText(u"ab "_s + QString(120, u'w'));
       },
       [](WordFixture& f) { f.doc.range(72, 73).setText(u" "_s); }, 3, 2},
      // Ten lines of a number field, "．" and 38 characters: number 10 pushes
      // its line's last character onto a line of its own. A number field
      // added on the first line makes that two.
      {"AUTONUM fields renumbered after the edit",
       [](WordFixture& f) {
         for (int i = 0; i < 10; ++i) {
           f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
           f.sel.typeText(u"．"_s + han(38) + (i < 9 ? u"\v"_s : u""_s));
         }
       },
       [](WordFixture& f) {
         f.doc.range(30, 31).remove();
         f.sel.fields().add(f.doc.range(30, 30), u"AUTONUM"_s);
       },
       11, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    c.type(f);
    const auto doc = f.model->activeDocument();
    model::Layout& kept = doc->layoutFor(doc->mainStory());
    EXPECT_EQ(kept.linesOfPage(1).size(), size_t(c.linesBefore));
    c.edit(f);
    EXPECT_EQ(kept.linesOfPage(1).size(), size_t(c.linesAfter));
    expectLaidOutAfresh(f, 0);
  }
}

// With fixed metrics at 10.5 pt a glyph reaches 10.5 pt above the baseline
// and 2.625 pt below, with 2.625 pt of leading. An object in a line makes it
// tall enough to hold it where the paragraph's baseline alignment puts it.
TEST(LayoutTest, ObjectsStandInTheirLineAsTheBaselineAlignmentSays) {
  struct Case {
    const char* name;
    int alignment;
    double objectHeight;
    double lineHeight;
    double objectTop;     // above the baseline
    double objectBottom;  // below the baseline
  };
  const Case cases[] = {
      {"auto: on the baseline", 4, 30, 35.25, 30, 0},
      {"baseline", 2, 30, 35.25, 30, 0},
      {"centre: on the text's middle", 1, 30, 32.625, 18.9375, 11.0625},
      {"top: at the text's top", 0, 30, 32.625, 10.5, 19.5},
      {"bottom: at the text's bottom", 3, 30, 32.625, 27.375, 2.625},
      {"a small object leaves the line as it was", 1, 6, 15.75, 6.9375, -0.9375},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    f.sel.typeText(u"上一行\r甲乙\r下一行"_s);
    f.doc.range(5, 5).select();
    f.sel.paragraphFormat().setBaseLineAlignment(c.alignment);
    const auto doc = f.model->activeDocument();
    model::InlineObject object;
    object.width = 20;
    object.height = c.objectHeight;
    doc->insertInlineObject(*doc->mainStory(), 5, object, doc->mainStory()->formatIdAt(4));
    const auto lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 3u);
    const model::LineBox& line = lines[1];
    ASSERT_EQ(line.units[1].pos, 5);
    EXPECT_DOUBLE_EQ(line.height, c.lineHeight);
    EXPECT_DOUBLE_EQ(line.units[1].below, c.objectBottom);
    const double objectTop = line.baseline + line.units[1].below - c.objectHeight;
    EXPECT_DOUBLE_EQ(line.baseline - objectTop, c.objectTop);
    // The object and the text's glyphs lie inside the line, which the next
    // one follows; the line before keeps its own height.
    EXPECT_GE(objectTop, line.top);
    EXPECT_GE(line.baseline - 10.5, line.top);
    EXPECT_LE(line.baseline + std::max(line.units[1].below, 2.625), line.top + line.height);
    EXPECT_DOUBLE_EQ(lines[0].height, 15.75);
    EXPECT_DOUBLE_EQ(lines[1].top, lines[0].top + lines[0].height);
    EXPECT_DOUBLE_EQ(lines[2].top, line.top + line.height);
  }
}

// A line of 10.5 pt text with fixed metrics is 15.75 pt tall, its baseline 11.8125 pt below its
// top. Proportional spacing adds its room below the text, as Word and LibreOffice set it, so the
// text keeps its place from the line's top; exact and at-least heights make theirs above it, and
// a multiple under one line takes its room from above.
TEST(LayoutTest, LineSpacingMakesItsRoomWhereWordAndLibreOfficeDo) {
  struct Case {
    const char* name;
    int rule;
    double spacing;
    double height;
    double baseline;  // below the line's top
  };
  const Case cases[] = {
      {"single", model::kLineSpaceSingle, 12, 15.75, 11.8125},
      {"one and a half", model::kLineSpace1pt5, 12, 23.625, 11.8125},
      {"double", model::kLineSpaceDouble, 12, 31.5, 11.8125},
      {"1.3 lines", model::kLineSpaceMultiple, 15.6, 20.475, 11.8125},
      {"0.8 lines", model::kLineSpaceMultiple, 9.6, 12.6, 8.6625},
      {"exactly 20 pt", model::kLineSpaceExactly, 20, 20, 16.0625},
      {"at least 20 pt", model::kLineSpaceAtLeast, 20, 20, 16.0625},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    f.sel.typeText(u"甲乙\r丙丁"_s);
    const auto doc = f.model->activeDocument();
    model::Story& story = *doc->mainStory();
    story.editParagraphs(0, story.length(), [&](model::ParagraphFormat& p) {
      p.lineSpacingRule = c.rule;
      p.lineSpacing = c.spacing;
    });
    const auto lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    for (const model::LineBox& line : lines) {
      EXPECT_DOUBLE_EQ(line.height, c.height);
      EXPECT_DOUBLE_EQ(line.baseline - line.top, c.baseline);
    }
    EXPECT_DOUBLE_EQ(lines[1].top, lines[0].top + c.height);
  }
}

// A line spaced exactly keeps its text where its font puts it whatever stands on it: a condition
// sign written into a received paper's options, centred on the text, reaches past the line
// rather than pushing the text up into the line above.
TEST(LayoutTest, AnExactLineKeepsItsTextWhereItsFontPutsIt) {
  QTemporaryDir dir;
  const QString file = dir.filePath(u"sign.png"_s);
  QImage sign(40, 40, QImage::Format_RGB32);
  sign.fill(Qt::red);
  ASSERT_TRUE(sign.save(file));
  for (const int alignment : {model::kBaselineAlignAuto, model::kBaselineAlignTop,
                              model::kBaselineAlignCenter, model::kBaselineAlignBottom}) {
    SCOPED_TRACE(alignment);
    WordFixture f;
    f.sel.typeText(u"甲乙\r丙丁"_s);
    f.doc.range(1, 1).select();
    f.sel.inlineShapes().addPicture(file);
    const auto doc = f.model->activeDocument();
    model::Story& story = *doc->mainStory();
    story.editParagraphs(0, story.length(), [&](model::ParagraphFormat& p) {
      p.lineSpacingRule = model::kLineSpaceExactly;
      p.lineSpacing = 20;
      p.baseLineAlignment = alignment;
    });
    const auto lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    for (const model::LineBox& line : lines) {
      EXPECT_DOUBLE_EQ(line.height, 20);
      EXPECT_DOUBLE_EQ(line.baseline - line.top, 16.0625);
    }
  }
}

// Sub- and superscripts and raised text are set off the baseline; their
// line grows to hold them rather than letting them reach into the next.
TEST(LayoutTest, ShiftedTextStaysInsideItsLine) {
  struct Case {
    const char* name;
    std::function<void(Font)> format;
    double lineHeight;
  };
  const Case cases[] = {
      {"plain", [](Font) {}, 15.75},
      // Two thirds of the size, 0.14 of it lower: 7 + 1.75 + 1.47 below.
      {"subscript", [](Font font) { font.setSubscript(true); }, 16.345},
      // 7 + 3.675 above the baseline.
      {"superscript", [](Font font) { font.setSuperscript(true); }, 15.925},
      {"raised 6 pt", [](Font font) { font.setPosition(6); }, 21.75},
      {"lowered 3 pt", [](Font font) { font.setPosition(-3); }, 18.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    f.sel.typeText(u"H2O\r下一行"_s);
    c.format(f.doc.range(1, 2).font());  // amid text of another format
    const auto doc = f.model->activeDocument();
    const auto lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].height, c.lineHeight, 1e-9);
    EXPECT_DOUBLE_EQ(lines[1].top, lines[0].top + lines[0].height);
  }
}

// On a document grid a line takes the smallest whole number of pitches that
// holds it, its text centred in them, unless its paragraph leaves the grid;
// a pitch without a grid type sets nothing. Fixed-metric lines are 15.75 pt.
TEST(LayoutTest, DocumentGridSetsTheLinePitch) {
  using model::DocGridType;
  struct Case {
    const char* name;
    DocGridType type;
    std::function<void(WordFixture&)> format;
    double lineHeight;
    double baseline;  // below the line's top
  };
  const auto plain = [](WordFixture&) {};
  const Case cases[] = {
      {"a line within one pitch", DocGridType::Lines, plain, 18, 12.9375},
      {"lines and characters", DocGridType::LinesAndChars, plain, 18, 12.9375},
      {"characters snap the lines too", DocGridType::SnapToChars, plain, 18, 12.9375},
      // 21.75 pt tall with its baseline 17.8125 down: two pitches.
      {"raised text needs two pitches", DocGridType::Lines,
       [](WordFixture& f) { f.doc.range(1, 2).font().setPosition(6); }, 36, 24.9375},
      {"a paragraph off the grid", DocGridType::Lines,
       [](WordFixture& f) { f.doc.range(0, 0).paragraphs().setDisableLineHeightGrid(true); }, 15.75,
       11.8125},
      {"a pitch without a grid", DocGridType::None, plain, 15.75, 11.8125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    const auto doc = f.model->activeDocument();
    doc->pageSetup.gridType = c.type;
    doc->pageSetup.linePitch = 18;
    f.sel.typeText(u"H2O\r下一行"_s);
    c.format(f);
    const auto lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].height, c.lineHeight);
    EXPECT_DOUBLE_EQ(lines[0].baseline - lines[0].top, c.baseline);
    EXPECT_DOUBLE_EQ(lines[1].top, lines[0].top + lines[0].height);
  }
}

// Pages hold as many grid lines as fit: 38 of 18 pt in 697.9 pt.
TEST(LayoutTest, DocumentGridPaginates) {
  WordFixture f;
  const auto doc = f.model->activeDocument();
  doc->pageSetup.gridType = model::DocGridType::Lines;
  doc->pageSetup.linePitch = 18;
  for (int i = 0; i < 40; ++i) f.sel.typeText(u"行\r"_s);
  EXPECT_EQ(whereIs(f, 2 * 37), (Where{1, 38, 1}));
  EXPECT_EQ(whereIs(f, 2 * 38), (Where{2, 1, 1}));
  EXPECT_EQ(f.sel.information(wdNumberOfPagesInDocument).toInt(), 2);
  // Changing the pitch lays the document out again.
  doc->pageSetup.linePitch = 15.6 * 2;
  EXPECT_EQ(whereIs(f, 2 * 22), (Where{2, 1, 1}));
}

}  // namespace
}  // namespace word
