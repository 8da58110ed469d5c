#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "platform/word/api/test_fixture.h"
#include "platform/word/api/test_footnotes.h"
#include "platform/word/layout/layout.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// With fixed metrics at 10.5 pt a line is 15.75 pt and the text area 697.9 pt: 44 lines a page.
constexpr double kNoteLine = 15.75;

// A document of one-line paragraphs ("行") citing footnotes whose paragraphs are one line each.
struct NotesFixture : WordFixture {
  std::shared_ptr<model::Document> document = model->activeDocument();
  std::vector<int> references;  // in the order they were cited

  model::Layout& layout() { return document->layoutFor(document->mainStory()); }
  // Types `count` lines of text at the end of the document.
  void lines(int count) {
    sel.endKey(wdStory);
    for (int i = 0; i < count; ++i) sel.typeText(i == 0 && sel.start() == 0 ? u"行"_s : u"\r行"_s);
  }
  // Cites a footnote of `count` lines at the end of the document.
  void cite(int count) {
    const int at = document->mainStory()->length() - 1;
    citeFootnote(*document, at, u"注"_s + u"\r注"_s.repeated(count - 1));
    references.push_back(at);
  }
  int pageOf(int pos) { return layout().place(pos).page; }
  int bodyLines(int page) { return int(layout().linesOfPage(page).size()); }
};

// What each page shows of the notes: they stand at the foot of the text area, below its
// rule and below every line of its text; each note's lines are placed once, in order,
// beginning on the page of its reference; lines going on from a page stand first on the
// next, under a rule across the text area.
void expectNotesInPlace(NotesFixture& f) {
  model::Layout& layout = f.layout();
  const model::Story& main = *f.document->mainStory();
  std::map<const void*, int> citedOn;
  std::map<const void*, int> placed;
  for (const int pos : f.references)
    citedOn[f.document->footnoteAt(main, pos).get()] = f.pageOf(pos);
  const int pages = layout.pageCount();
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const model::PageNotes notes = layout.notesOfPage(page);
    const model::LayoutFrame frame = layout.pageFrame(page);
    if (notes.parts.empty()) continue;
    double lowest = frame.top;
    for (const model::LineBox& l : layout.linesOfPage(page))
      lowest = std::max(lowest, l.top + l.height);
    ASSERT_EQ(notes.rules.size(), 1u);
    EXPECT_LE(lowest, notes.rules.front().y1() - model::kNoteSeparatorRoom / 2 + 0.01);
    EXPECT_EQ(notes.rules.front().dx() == frame.width, citedOn[notes.parts.front().key] < page);
    double top = notes.parts.front().top;
    bool own = false;  // past the notes going on
    for (const model::NotePart& part : notes.parts) {
      EXPECT_DOUBLE_EQ(part.top, top);
      EXPECT_GT(part.count, 0);
      EXPECT_EQ(part.first, placed[part.key]);
      EXPECT_LE(citedOn[part.key], page);
      if (own) {
        EXPECT_EQ(citedOn[part.key], page);
      }
      own = citedOn[part.key] == page;
      placed[part.key] += part.count;
      top += part.count * kNoteLine;
    }
    EXPECT_NEAR(top, frame.top + frame.height, 0.01);
  }
  for (const int pos : f.references) {
    const auto note = f.document->footnoteAt(main, pos);
    EXPECT_EQ(placed[note.get()], note->paragraphCount()) << "the note cited at " << pos;
  }
}

TEST(FootnotePagesTest, NotesStandAtTheFootOfThePageThatCitesThem) {
  struct Case {
    const char* name;
    std::function<void(NotesFixture&)> build;
    int pages;
    std::vector<int> referencePages;
    std::vector<int> bodyLines;  // per page
  };
  const Case cases[] = {
      // 697.9 - 12 - 3 × 15.75 leaves 40 lines.
      {"a short note keeps its line's page, and the text stops above it",
       [](NotesFixture& f) {
         f.lines(1);
         f.cite(3);
         f.lines(59);
       },
       2,
       {1},
       {40, 20}},
      // Line 43 and its note need 75 pt below the 42 lines before it.
      {"a line whose notes do not fit goes to the next page",
       [](NotesFixture& f) {
         f.lines(43);
         f.cite(3);
         f.lines(5);
       },
       2,
       {2},
       {42, 6}},
      // Page 1: its first line and 42 note lines; page 2 only note lines (43); page 3 the last
      // 5 under the rule, and 38 lines of text above them.
      {"a note taller than the page begins under its line and goes on over pages",
       [](NotesFixture& f) {
         f.lines(1);
         f.cite(90);
         f.lines(50);
       },
       4,
       {1},
       {1, 0, 38, 12}},
      // 80 note lines: 42 under the line on page 2, 38 on page 3 with 5 lines above them.
      {"forty notes cited on one line go with it to a page of its own",
       [](NotesFixture& f) {
         f.lines(10);
         for (int i = 0; i < 40; ++i) f.cite(2);
         f.lines(10);
       },
       4,
       std::vector<int>(40, 2),
       {9, 1, 5, 5}},
      {"notes going on after the last line take pages of their own",
       [](NotesFixture& f) {
         f.lines(1);
         f.cite(90);
       },
       3,
       {1},
       {1, 0, 0}},
      // Line 40 has room below it for 3 of its note's 4 lines: it keeps its page, and the
      // last note line goes on on the next, above which 5 lines fit.
      {"a line keeps its page where its note begins below it",
       [](NotesFixture& f) {
         f.lines(40);
         f.cite(4);
         f.lines(5);
       },
       2,
       {1},
       {40, 5}},
      // Line 40 cites two notes: the first fits whole below it, the second has not even its
      // first line's room.
      {"a line whose notes cannot all begin below it goes to the next page",
       [](NotesFixture& f) {
         f.lines(40);
         f.cite(3);
         f.cite(2);
         f.lines(5);
       },
       2,
       {2, 2},
       {39, 6}},
      // Line 43, beside a shape wrapped square on the page's right, has not even its note's
      // first line's room below the 42 lines before it: it goes to the next page.
      {"lines set round a shape stop above the notes too",
       [](NotesFixture& f) {
         f.lines(43);
         f.cite(4);
         f.lines(5);
         auto shape = std::make_shared<model::Shape>();
         shape->left = 300;
         shape->width = 100;
         shape->height = 680;
         shape->wrapType = 0;
         f.document->addShape(shape, model::TextAnchor(f.document->mainStory(), 0, 0));
       },
       2,
       {2},
       {42, 6}},
      // The notes going on come first, then those the page's own lines cite.
      {"a page's own notes follow those going on",
       [](NotesFixture& f) {
         f.lines(1);
         f.cite(50);
         f.lines(3);
         f.cite(2);
       },
       2,
       {1, 2},
       {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotesFixture f;
    c.build(f);
    EXPECT_EQ(f.sel.information(wdNumberOfPagesInDocument).toInt(), c.pages);
    std::vector<int> referencePages;
    for (const int pos : f.references) referencePages.push_back(f.pageOf(pos));
    EXPECT_EQ(referencePages, c.referencePages);
    std::vector<int> bodyLines;
    for (int page = 1; page <= c.pages; ++page) bodyLines.push_back(f.bodyLines(page));
    EXPECT_EQ(bodyLines, c.bodyLines);
    expectNotesInPlace(f);
  }
}

// Typing and deleting before a citing line moves it, and its notes, across pages: the kept
// layout places them as a fresh one does.
// In two columns each column's notes stand at its own foot, broken for its width, under a rule
// of their own: a note cited in the left column takes no room from the right one.
TEST(FootnotePagesTest, InColumnsEachColumnsNotesStandAtItsFoot) {
  NotesFixture f;
  model::SectionColumns two;
  two.count = 2;
  f.document->pageSetup.columns = two;
  // Two columns half an inch apart are 189.65 pt wide (18 full-width characters).
  const double width = 189.65;
  const double second = 90 + width + 36;
  f.lines(1);
  f.cite(3);
  // 697.9 - 12 - 3 × 15.75 leaves the left column 40 lines; the right column's tenth line cites
  // a note of 30 characters, two lines of a column, which leaves it 41.
  f.lines(49);
  citeFootnote(*f.document, f.document->mainStory()->length() - 1, QString(30, QChar(0x4E00)));
  f.lines(40);
  EXPECT_EQ(f.bodyLines(1), 81);
  const model::PageNotes notes = f.layout().notesOfPage(1);
  const double foot = 72 + 697.9;
  const struct {
    int lines;
    double left;
  } columns[] = {{3, 90}, {2, second}};
  ASSERT_EQ(notes.parts.size(), 2u);
  ASSERT_EQ(notes.rules.size(), 2u);
  EXPECT_EQ(notes.parts[0].key,
            f.document->footnoteAt(*f.document->mainStory(), f.references[0]).get());
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const model::NotePart& part = notes.parts[k];
    EXPECT_EQ(part.first, 0);
    EXPECT_EQ(part.count, columns[k].lines);
    EXPECT_NEAR(part.top, foot - columns[k].lines * kNoteLine, 0.01);
    EXPECT_NEAR(part.left, columns[k].left, 0.01);
    EXPECT_NEAR(notes.rules[k].x1(), columns[k].left, 0.01);
    EXPECT_NEAR(notes.rules[k].dx(), width / 4, 0.01);
    EXPECT_NEAR(notes.rules[k].y1(), part.top - model::kNoteSeparatorRoom / 2, 0.01);
  }
}

// A note too long for the room left under its column goes on at the foot of the next column,
// under a rule across that column; past the last column, at the foot of the next page's first.
TEST(FootnotePagesTest, InColumnsANoteGoesOnInTheNextColumn) {
  const double width = 189.65;
  const double second = 90 + width + 36;
  const double foot = 72 + 697.9;
  struct Part {
    int page;
    int first;
    int count;
    double left;
    bool continued;
  };
  const struct {
    const char* name;
    int linesBefore;  // 44 fill a column
    int pages;
    std::vector<Part> parts;
  } cases[] = {
      // Below the 30th line 697.9 - 30 × 15.75 - 12 leaves 13 of the note's 20 lines.
      {"from the first column to the second",
       30,
       1,
       {{1, 0, 13, 90, false}, {1, 13, 7, second, true}}},
      {"from the last column to the next page",
       44 + 30,
       2,
       {{1, 0, 13, second, false}, {2, 13, 7, 90, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NotesFixture f;
    model::SectionColumns two;
    two.count = 2;
    f.document->pageSetup.columns = two;
    f.lines(c.linesBefore);
    f.cite(20);
    f.lines(10);
    ASSERT_EQ(f.layout().pageCount(), c.pages);
    const auto key = f.document->footnoteAt(*f.document->mainStory(), f.references[0]).get();
    std::vector<Part> parts;
    for (int page = 1; page <= c.pages; ++page) {
      const model::PageNotes notes = f.layout().notesOfPage(page);
      ASSERT_EQ(notes.rules.size(), notes.parts.size());
      for (size_t k = 0; k < notes.parts.size(); ++k) {
        const model::NotePart& part = notes.parts[k];
        EXPECT_EQ(part.key, key);
        EXPECT_NEAR(part.top, foot - part.count * kNoteLine, 0.01);
        EXPECT_NEAR(notes.rules[k].x1(), part.left, 0.01);
        const bool continued = std::abs(notes.rules[k].dx() - width) < 0.01;
        parts.push_back({page, part.first, part.count, part.left, continued});
      }
    }
    ASSERT_EQ(parts.size(), c.parts.size());
    for (size_t k = 0; k < parts.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(parts[k].page, c.parts[k].page);
      EXPECT_EQ(parts[k].first, c.parts[k].first);
      EXPECT_EQ(parts[k].count, c.parts[k].count);
      EXPECT_NEAR(parts[k].left, c.parts[k].left, 0.01);
      EXPECT_EQ(parts[k].continued, c.parts[k].continued);
    }
  }
}

TEST(FootnotePagesTest, EditsMoveNotesAsAFreshLayoutPlacesThem) {
  NotesFixture f;
  f.lines(20);
  f.cite(20);  // fits below line 20, not below line 24
  f.lines(20);
  for (int i = 0; i < 10; ++i) f.cite(2);
  f.lines(20);
  f.cite(60);  // longer than a page
  f.lines(40);
  f.layout().pageCount();
  const auto fresh = [&] {
    const model::PageSetup& p = f.document->pageSetup;
    return std::make_unique<model::Layout>(
        f.document->mainStory(),
        [&] {
          return model::LayoutFrame{p.pageWidth - p.leftMargin - p.rightMargin,
                                    p.pageHeight - p.topMargin - p.bottomMargin, p.leftMargin,
                                    p.topMargin};
        },
        f.document->measurer, &f.document->defaultTabStop,
        model::extentsOf(&f.document->inlineObjects), model::ListNumbers{}, model::FloatingShapes{},
        model::FloatsRevision{}, model::SectionEnds{},
        [&](const model::Story& s, int pos, double) {
          std::optional<model::FootNote> n;
          if (const auto note = f.document->footnoteAt(s, pos))
            n = model::FootNote{note.get(), std::vector<double>(note->paragraphCount(), kNoteLine)};
          return n;
        });
  };
  const std::function<void()> edits[] = {
      [&] { f.sel.typeText(u"行\r"_s.repeated(4)); },  // the first citing line moves down
      [&] { f.sel.typeText(u"行"_s); },                // inside a line: nothing moves
      [&] { f.sel.remove(wdCharacter, 20); },          // it moves back up
      [&] { f.sel.typeText(u"\r"_s.repeated(31)); },   // and over a page down
  };
  for (size_t round = 0; round < std::size(edits); ++round) {
    SCOPED_TRACE(round);
    f.sel.homeKey(wdStory);
    f.sel.moveDown(wdLine, 5);
    edits[round]();
    const auto other = fresh();
    const int pages = other->pageCount();
    ASSERT_EQ(f.layout().pageCount(), pages);
    for (int page = 1; page <= pages; ++page) {
      EXPECT_EQ(f.layout().notesOfPage(page), other->notesOfPage(page)) << page;
      EXPECT_EQ(f.layout().linesOfPage(page).size(), other->linesOfPage(page).size()) << page;
    }
    // References were inserted last to first position: look them up again.
    f.references.clear();
    const model::Story& main = *f.document->mainStory();
    for (int pos = 0; pos < main.length(); ++pos) {
      if (f.document->footnoteAt(main, pos)) f.references.push_back(pos);
    }
    expectNotesInPlace(f);
  }
}

}  // namespace
}  // namespace word
