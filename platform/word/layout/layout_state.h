#pragma once

// The state a Layout keeps, shared by the files that each lay out one part of it: the lines
// of paragraphs, the rows of tables, the floating shapes and the pages.

#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/word/layout/layout.h"
#include "platform/word/text/fields.h"

namespace word::model {

// The parts of the layout's state. Named, not anonymous: Layout::State, which has external
// linkage, holds them.
namespace laid_out {

struct Unit {
  int offset;        // from the paragraph's start
  double x;          // from the text area's left edge
  double below = 0;  // an inline object: its bottom edge below the baseline
  int leader = 0;    // a tab: the leader of the stop it reaches
};

// Lines [first, first + count) of the footnote `key` at the foot of a page, `height` tall.
struct NoteLines {
  const void* key = nullptr;
  int first = 0;
  int count = 0;
  double height = 0;
  bool operator==(const NoteLines&) const = default;
};

// The lines of footnote `key` from `first` on, which no column has room for yet: they go on
// at the foot of the next column, or of the next page's first.
struct NoteRest {
  const void* key = nullptr;
  int first = 0;
  std::vector<double> lines;  // all the note's, as FootNote has them
  bool operator==(const NoteRest&) const = default;
};

struct Line {
  int start = 0;  // offsets from the paragraph's start
  int end = 0;    // just past the last unit (past the mark on the last line)
  int seen = 0;   // just past the last unit its break looked at
  double height = 0;
  double baseline = 0;  // from the line's top
  double endX = 0;
  std::optional<double> numberX;  // a list paragraph's first line
  bool pageBreakAfter = false;
  bool columnBreakAfter = false;
  bool besidePrevious = false;  // stands right of the line before it, in the same row
  bool displayed = false;       // holds an equation set on a line of its own, which it places
  std::vector<Unit> units;
  std::vector<double> bars;  // where its paragraph's bar tab stops draw their lines
  int page = 1;
  int column = 0;      // of its section on the page
  int lineOnPage = 1;  // counted from the top of its column
  double y = 0;
  // The footnotes it cites, as far as they begin on its page.
  std::vector<NoteLines> notes;
};

// Where pagination stands after a paragraph: the page, the column of its section the text goes
// on in, the top of that section's columns on the page and the lowest any of them reached.
struct PageState {
  int page = 1;
  int column = 0;
  int nextLine = 1;
  double y = 0;
  double top = 0;
  double deepest = 0;
  bool breakPending = false;
  bool columnBreakPending = false;
  int autoNumbers = 0;               // AUTONUM fields up to here
  double notes = 0;                  // the room the page's footnotes take at its foot
  std::vector<NoteRest> notesAhead;  // footnote lines that go on in the next column or page
  bool operator==(const PageState&) const = default;
};

// What edits inside a paragraph, leaving its mark alone, changed since it
// was broken: offsets [from, to) hold new text, and what follows `to` is
// what followed `to - shift` before.
struct Change {
  int from = 0;
  int to = 0;
  int shift = 0;
};

// A table row as paginated: its page, top (from the text area's), height and column.
struct RowBox {
  int page = 1;
  double top = 0;
  double height = 0;
  int column = 0;
};

// A cell of a table inside a cell, a part a page as its row's parts cut it.
struct InnerCell {
  std::uint32_t cell = 0;
  RowBox part;
};

// A cell of a row being laid out: its lines, each with its top from the row's top and its
// paragraph, the room above its text, and where it ends.
struct StackedCell {
  struct Stacked {
    double top;
    int para;
    Line* line;
  };
  std::vector<Stacked> lines;
  double marginTop = 0;
  double bottom = 0;
  bool spans = false;  // merged with the row below, its text set down into it
};

// The frame of a cell of a table inside a cell of a row being laid out, from the row's top:
// the paragraph it begins at, and the row's cell it stands in.
struct InnerFrame {
  int para = 0;
  std::uint32_t cell = 0;
  size_t rowCell = 0;
  double top = 0;
  double height = 0;
};

// A floating shape as the layout keeps it: what it says, with its anchor counted from its
// paragraph's start where its place follows the anchor's line or character (and 0 elsewhere,
// so that typing before it in its paragraph changes nothing).
struct Float {
  FloatingShape shape;
  int para = 0;
  bool operator==(const Float&) const = default;
};

// A shape where its paragraph placed it: its page, the point its place counts from and the
// room it keeps free of text, in the text area's coordinates.
struct PlacedFloat {
  const void* key = nullptr;
  int page = 1;
  double x = 0;
  double y = 0;
  std::optional<WrapArea> area;
};

struct ParagraphLayout {
  bool broken = false;
  // Its first lines were broken beside a drop cap.
  bool besideCap = false;
  // Its first line was broken to go on the last line of a paragraph before it.
  bool joined = false;
  // A paragraph in a table: the row it stands in, a part a page where the row goes on over
  // pages.
  std::vector<RowBox> rowParts;
  // The first paragraph of a row that starts a page of its table, or goes on on one: the
  // table's header rows, paragraphs [first, last], drawn again at the page's top, `shift`
  // below where they stand.
  struct HeaderCopy {
    int page = 1;
    double shift = 0;
    int first = 0;
    int last = 0;
    int column = 0;
  };
  std::vector<HeaderCopy> headerCopies;
  // The cells of tables inside its row's cells that begin at this paragraph, outermost first.
  std::vector<InnerCell> innerCells;
  // The first paragraph of a cell merged with the rows below: how far below its row's top its
  // text reaches.
  double reach = 0;
  // Its lines were set round shapes, for the place the paragraph had then.
  bool wrapped = false;
  // The last paragraph of a floating table: the room the table keeps free of text on its page.
  std::optional<WrapArea> tableArea;
  // The first paragraph of a floating table: where pagination stood where the table began, which
  // the text after the table goes on from.
  std::optional<PageState> flow;
  // Where the paragraph starts before shapes move its lines, and the shapes it anchors.
  int topPage = 1;
  int topColumn = 0;
  double topY = 0;
  std::vector<PlacedFloat> floats;
  std::optional<Change> changed;  // of a broken paragraph: its lines are out of date
  double width = 0;               // of the column its lines were broken for
  std::vector<Line> lines;
  std::vector<int> fieldBegins;  // offsets of its fields, as its lines have them
  PageState after;
  // The AUTONUM fields the paragraph holds and the count before it when it
  // was broken: their numbers, and so their widths, follow from these.
  int autoNumbers = 0;
  int autoNumbersBefore = 0;
};

}  // namespace laid_out

struct Layout::State {
  using Line = laid_out::Line;
  using Unit = laid_out::Unit;
  using PageState = laid_out::PageState;
  using Change = laid_out::Change;
  using Float = laid_out::Float;
  using ParagraphLayout = laid_out::ParagraphLayout;

  std::shared_ptr<Story> story;
  std::function<LayoutFrame()> frameOf;
  std::shared_ptr<const TextMeasurer> measurer;
  const double* defaultTabStop;
  ObjectExtents objects;
  ListNumbers numbers;
  FloatingShapes floating;
  FloatsRevision floatsRevision;
  SectionEnds sectionEnds;
  FootNotes footNotes;
  // The count floatsRevision gave when `floats` was last taken; unset after an edit of the
  // story, which moves the shapes' anchors.
  std::optional<std::uint64_t> floatsSeen;

  std::vector<ParagraphLayout> paras;
  // The floating shapes anchored in the story, by paragraph.
  std::vector<Float> floats;
  // The room the shapes placed so far on page `areasPage` keep free, as pagination stands
  // before paragraph `areasNext`: the areas a line is fitted round.
  std::vector<WrapArea> pageAreas;
  int areasPage = 0;
  int areasNext = -1;
  // Shapes whose room reaches lines of paragraphs before theirs on their page. The page is laid
  // out again with them known from its top, and they stay where they stood then (as the lines
  // they move would move them again).
  struct Ahead {
    const void* key;
    int para;  // the paragraph it hangs from
    int page;
    double x;
    double y;
    WrapArea area;
  };
  std::vector<Ahead> ahead;
  int paginated = 0;  // paragraphs [0, paginated) have pages
  // Lines that begin a column, unless they would anyway, so that paragraphs go over pages as
  // their formats ask (keep_rules.cpp): line `line` of paragraph `para`. Each is found by
  // pagination from what it laid out at and after that paragraph, and lays it out again from
  // there; those of paragraphs pagination comes to again otherwise are found anew.
  struct Push {
    int para;
    size_t line;
    PageState from;  // where pagination stood before the paragraph when it was found
  };
  std::vector<Push> pushes;
  // The pages of paragraphs (edited, until) were right before an edit inside
  // paragraph `edited`, and still are if it ends where it did.
  struct KeptPages {
    int edited;
    int until;
  };
  std::optional<KeptPages> keptPages;
  // The frame the layout was given last (that of the story's last section), and the frame of
  // the paragraph being laid out.
  LayoutFrame given;
  LayoutFrame frame;
  int section = 0;  // whose frame `frame` is
  // The column lines are laid in, across the text area of `frame`.
  Span column;
  // The foot the columns of a section are balanced to on the last page they have: pagination
  // sets them no lower there.
  struct Balance {
    int section = 0;
    int page = 0;
    double foot = 0;
  };
  std::vector<Balance> balances;
  bool balancing = false;  // a section's columns are being balanced
  // The frames of the sections, the section of each paragraph (found anew after an edit) and
  // the frame of each page as pagination reached it.
  std::vector<LayoutFrame> sectionFrames;
  std::vector<int> sectionOf;
  std::vector<int> sectionLast;  // the last paragraph of each section
  // Paragraphs edited since the sections were found, which may have gained or lost a section's end.
  std::vector<int> sectionsTouched;
  bool sectionsKnown = false;
  std::vector<LayoutFrame> pageFrames;
  // Footnote lines going on from the column or page before, at the foot of column `column` of
  // section `section`, `at` across the page.
  struct NotesGoingOn {
    int section = 0;
    int column = 0;
    Span at;
    std::vector<laid_out::NoteLines> parts;
  };
  // Those of each page, as pagination reached it.
  std::vector<std::vector<NotesGoingOn>> notesGoingOn;
  ViewOptions view;
  double tabStop = 0;
  // The page a header or footer is laid out for, whose numbers its page fields show.
  std::optional<PageNumbers> shownPage;
  // While a paragraph is broken: where its AUTONUM fields begin and how many
  // come before it.
  std::vector<int> autoNumberAt;
  int autoNumbersBefore = 0;
  // The width of a character depends on nothing but the character and its
  // format, and measuring one means shaping it: each pair is measured once,
  // however often it recurs. Keyed by format id and character.
  std::unordered_map<std::uint64_t, double> charWidths;

  // Edits, settings and finding a position's line (layout.cpp).
  void onEdit(const StoryEdit& e);
  void noteChange(int p, const StoryEdit& e);
  // Lays out anew what a change of the frame, the view, the default tab stop or the shapes
  // touches; each question the layout answers asks this once.
  void checkSettings();
  // Breaks every paragraph again and paginates from the start.
  void layOutAnew();
  // The paragraph and line that hold `pos`, laid out and paginated.
  std::pair<int, int> lineAt(int pos);
  // The first paragraph that may have lines on page `page`: what comes before it ends on
  // earlier pages, so that what a page holds is found without walking the story from its start.
  int firstReaching(int page);
  Line& line(std::pair<int, int> at) { return paras[at.first].lines[at.second]; }
  int base(int p) const { return story->paragraphStartByIndex(p); }
  std::pair<int, int> step(std::pair<int, int> at, int count);

  // Breaking a paragraph into lines (paragraph_lines.cpp).
  void findFields(int p, const std::optional<Change>& change);
  void breakParagraph(int p);
  // The line starting at `pos`, within `span` across the text area when given.
  Line breakLine(int p, int pos, std::optional<Span> span = std::nullopt);
  // The room a unit other than a tab takes.
  double unitWidth(int pos);
  // Where the unit after the one at `pos` of a paragraph whose mark is at `mark` starts. A
  // field showing a result it keeps is laid out as that result: its begin is a unit that hides
  // its code, its result is text, its end a unit of no room. A field showing a result worked
  // out, or its code, is as one character is for the caret.
  int unitAfter(int pos, int mark) const;
  // Where the units of a paragraph starting at `pos` start: past what a field it begins inside
  // hides (its code, a result it does not show, or all of a field drawn as one unit).
  int shownFrom(int pos, int mark) const;
  // Whether the field showing its result draws one worked out, as one unit.
  bool worksOut(const FieldSpan& field) const;
  // Whether the unit at `pos` shows nothing and takes no room, not even in its line's height:
  // the begin or the end of a field laid out as the result it keeps.
  bool showsNothing(int pos) const;
  // Whether the character at `pos` is a tab the view shows, which goes to a stop.
  bool isTab(int pos) const;
  // Where a tab at `pos`, standing at `x` in a paragraph whose mark is at `mark`, goes.
  struct TabReach {
    double width = 0;  // the tab's own
    int leader = 0;
    double stop = 0;   // where its stop stands
    double text = 0;   // how wide the text after it is, up to the next tab or the line's end
    int lookedTo = 0;  // the position past that text
  };
  TabReach tabReach(int pos, int mark, double x, double areaLeft, const ParagraphFormat& pf);
  // The position tab the object at `pos` is, if it is one, and the stop it goes to, counted
  // from the paragraph's area as stops are (position_tabs.cpp).
  std::optional<PositionTab> positionTab(int pos) const;
  TabStop positionStop(const PositionTab& tab, const ParagraphFormat& pf) const;
  // What a field showing a result worked out is measured as.
  QString fieldText(const FieldSpan& field) const;
  // The default stops' interval.
  double tabInterval() const { return tabStop > 0 ? tabStop : kDefaultTabStop; }
  // Where the text after a list number at `x` starts.
  double afterNumber(double x, const ListNumber& n, const ParagraphFormat& pf) const;
  double charWidth(int pos);
  // The room a character `width` wide takes on the section's character grid.
  double onCharGrid(int pos, double width) const;
  // The room the character at `pos`, `width` wide, takes where punctuation is compressed.
  double compressed(int pos, double width) const;
  // The room a character of text fitted to a width (w:fitText) takes past its own, so that its
  // run fills that width: shared between the gaps after its characters but the last
  // (fitted_text.cpp).
  double fittedExtra(int pos);
  // The room a phonetic guide whose base ends at `last` needs past its base.
  double rubyOverhang(int last);
  // The room of a unit drawn as a whole (an inline object, a field the
  // measurer knows), if it is one.
  std::optional<Extent> drawnExtent(int pos) const;
  // How the object at `pos` stands on a line of its own, if it is set on one.
  std::optional<int> ownLine(int pos) const;
  void align(Line& line, const ParagraphFormat& pf, int start, double maxX) const;
  void measureHeight(Line& line, const ParagraphFormat& pf, int start, int mark) const;

  // Sections (sections.cpp).
  // Finds the section of each paragraph, laying out anew when a paragraph's section changed.
  void findSections();
  // The frame of a section that paragraph ends, set up as `section` says.
  LayoutFrame endedFrame(const SectionSetup& section) const;
  // Takes paragraph `p`'s frame as the one lines are laid in, and starts its section's page
  // when it is the first of a section.
  void enterParagraph(int p, PageState& st);
  const LayoutFrame& pageFrameOf(int page) const;
  const LayoutFrame& paraFrame(int p) const { return sectionFrames[sectionOf[p]]; }

  // Columns (columns.cpp).
  // How far pagination goes to place paragraph `p`: past the end of its section when its columns
  // are balanced, which the section after it sets off.
  int balancedThrough(int p) const;
  // Where pagination stands before paragraph `p`: after the paragraph before, once the columns
  // of a section that a continuous one follows are balanced.
  PageState stateBefore(int p);
  // Balances the columns of the section that ends before paragraph `p` on its last page.
  void balanceBefore(int p);
  // Goes on in the next column of the page, or on the next page after its last column or a page
  // break.
  void nextColumn(PageState& st);
  // Takes column `c` of the frame as the one lines are laid in.
  void enterColumn(int c) { column = columnPlace(frame, c); }
  // How far down the column pagination stands in may be filled: the text area's foot, or where
  // its section's columns are balanced to.
  double columnFoot(const PageState& st) const;
  // The column `c` of paragraph `p`'s section, across the page: from the page's left edge.
  Span pageColumn(int p, int c) const;

  // How paragraphs go over pages (keep_rules.cpp).
  const ParagraphFormat& paraFormat(int p) const {
    return story->paragraphFormatAt(story->markPosition(p));
  }
  // Whether paragraph `p`, outside tables, keeps with the paragraph after it.
  bool keepsWithNext(int p) const;
  // The first paragraph whose lines an edit of paragraph `p` may move: the first of those
  // before it (or before its row) that keep with the next, one after another.
  int keptFrom(int p) const;
  // Lays out again from paragraph `p`, finding anew the pushes of paragraphs [p, until].
  void layOutFrom(int p, int until = std::numeric_limits<int>::max());
  // Forgets the pushes of paragraph `p` found where pagination stood elsewhere than at `st`
  // before it.
  void forgetPushes(int p, const PageState& st);
  bool pushed(int p, size_t line) const;
  // Whether the paragraph standing at `st` begins a page: nothing stands above it on the page.
  static bool atPageTop(const PageState& st);
  // The line of paragraph `p`, as placed, that must begin a column for the paragraph to keep
  // its lines together and leave no single line at a column's foot or top, as its format asks;
  // nullopt where it does.
  std::optional<size_t> splitRule(int p) const;
  // The paragraph and line that must begin a column for the paragraphs before paragraph (or row)
  // `q` that keep with the next to stand in the column `q` begins in; nullopt where they do, or
  // cannot.
  std::optional<std::pair<int, size_t>> keepRule(int q) const;
  // Goes back to lay out again from paragraph `p`, line `line` of it beginning a column.
  void push(int p, size_t line);

  // Pages (pages.cpp).
  void paginateThrough(int p);
  void paginateTo(int p);
  // Whether what comes next, `height` tall, starts a new page: after a page break, or when it
  // does not fit below what the page already holds.
  bool needsNewPage(const PageState& st, double height) const;
  // Whether line `line` of paragraph `p`, `height` tall, goes on in the next column: it needs a
  // new page, or a keep rule pushed it to begin one and the column already holds a line.
  bool movesOn(const PageState& st, int p, size_t line, double height) const;
  // What pagination, standing at `st`, adds before paragraph `p` for the space between it and
  // the paragraph before.
  double spaceBetween(int p, const PageState& st) const;
  // The footnotes line `l` of paragraph `p` cites, in order.
  std::vector<FootNote> citedNotes(int p, const laid_out::Line& l) const;
  // Places at the page's foot the footnotes line `l` of paragraph `p` cites, the line's
  // bottom standing `bottom` below the text area's top: all of them where they fit, else the
  // lines that fit, the others going on on the next page. Where not even the notes' beginning
  // fits (every note but the last whole, and the last's first line), nothing when `split` is
  // false (and false is returned).
  bool placeNotes(int p, laid_out::Line& l, double bottom, PageState& st, bool split);
  // Starts the next page, with the footnote lines going on at its foot; a page they fill is
  // followed by another.
  void newPage(PageState& st);
  // Places at the foot of the column pagination has just entered the footnote lines going on
  // from the column or page before.
  void continueNotes(PageState& st);
  // Forgets the footnote lines a pagination before placed on page `page` in the columns of
  // section `s` past column `c`, which this one has left behind.
  void leaveColumnsAfter(int page, int s, int c);
  // Calls `visit(p, paragraph)` for each paragraph, paginated, that may have lines on page
  // `page`, in order.
  template <class Visit>
  void paragraphsOf(int page, Visit visit) {
    for (int p = firstReaching(page); p < int(paras.size()); ++p) {
      paginateThrough(p);
      const ParagraphLayout& para = paras[p];
      const int starts =
          para.rowParts.empty() ? para.lines.front().page : para.rowParts.front().page;
      if (starts > page) break;
      visit(p, para);
    }
  }
  // Gives paragraph `p`'s lines from its line `from` on their pages and places, fitting them
  // round the shapes.
  void placeLines(int p, PageState& st, size_t from = 0);

  // Tables (table_rows.cpp).
  // Where the lines of a paragraph of this format are laid: the column it is laid in, or its
  // cell's area, from the column's left edge and how wide; in a column `width` wide.
  std::pair<double, double> textArea(const ParagraphFormat& pf) const;
  std::pair<double, double> textArea(const ParagraphFormat& pf, double width) const;
  // Cells whose text runs down or up (vertical_cells.cpp): how long their lines may be, how far
  // the text of paragraphs [first, last] of one reaches along its run, and how a line of
  // paragraph `p` laid on `page` is turned onto it (or onto the page, in a section whose text
  // runs down); nullopt for text that runs across.
  std::optional<double> runLength(std::uint32_t cell) const;
  std::optional<double> textAlong(int first, int last) const;
  std::optional<QTransform> turnOf(int p, int page, double shift) const;
  // How a line of paragraph `p` laid on `page` of a section whose text runs down is turned onto
  // the page; nullopt in a section whose text runs across.
  std::optional<QTransform> sectionTurn(int p, int page) const;
  // Whether the text at `pos` runs down: in a cell that says so, or a section.
  bool runsDown(int pos) const;
  // How far along its line a line of paragraph `p` moves in its row's part `part`: its
  // alignment put it along the run it was broken for, the row's own length moves it.
  double alignedAlong(int p, const laid_out::RowBox& part) const;
  // Where a line of that area starts and how far it may reach, as the paragraph's indents say.
  std::pair<double, double> indented(double areaLeft, double areaWidth, const ParagraphFormat& pf,
                                     bool firstLine) const;
  std::uint32_t cellOf(int p) const {
    return story->paragraphFormatAt(story->markPosition(p)).tableCell;
  }
  // The cell of a table in the text itself that paragraph `p` stands in, directly or in a table
  // inside it; 0 outside tables.
  std::uint32_t outerCellOf(int p) const { return story->context().tables.outerAt(cellOf(p), 1); }
  // Whether paragraphs `a` and `b` stand in one row of a table in the text itself.
  bool sameRow(int a, int b) const;
  // How far right of where its grid and indent put it the table of `cell` stands in a text area
  // `areaWidth` wide: a centred or right-aligned table's shift, and a table placed as Word 2010
  // placed it; the tables inside its cells move with it.
  double tableShift(std::uint32_t cell, double areaWidth) const;
  // Starts the next page of the table whose row begins at paragraph `first`, with the table's
  // header rows drawn again at its top unless that row is one of them.
  void continueTable(int first, PageState& st);
  // Stacks the lines of paragraphs [from, to], which stand in `cell` or in tables inside it,
  // from `y` down into `out`: its own paragraphs one below the other, and each row of a table
  // inside it as tall as its tallest cell, or as its row height says, with the row's cells
  // side by side. Returns where the last ends; the frames of the inner tables' cells go into
  // `frames`, as those of the row's cell `rowCell`.
  double stackCell(int from, int to, std::uint32_t cell, double y, size_t rowCell,
                   laid_out::StackedCell& out, std::vector<laid_out::InnerFrame>& frames);
  // Whether a page cuts part `part` of the row of paragraph `p` above it and below it: a
  // vertically merged cell shows its lines there.
  std::pair<bool, bool> cutsOfRow(int p, size_t part);
  // Lays out and places the row of a table whose first paragraph is
  // `first`, its cells side by side; returns the paragraph after it.
  int paginateRow(int first);

  // Floating tables (floating_tables.cpp).
  // Where the table paragraph `p` stands in floats, if it floats.
  const TablePlacement* floatingPlacement(int p) const;
  // The first and last paragraphs of the table paragraph `p` stands in.
  std::pair<int, int> tableParagraphs(int p) const;
  // Where the left edge of floating table `t` stands from the left of the column it is laid in,
  // `areaWidth` wide.
  double floatingLeft(const Table& t, double areaWidth) const;
  // Puts the first row of a floating table, whose first paragraph is `first`, where its place
  // says, pagination standing at `st` where the table begins.
  void startFloatingRow(int first, PageState& st);
  // Once the row of paragraphs [rowFirst, rowLast] is laid out, pagination standing at `st`
  // after it: at the end of a floating table, notes the room the table keeps from text and has
  // pagination go on from where the table began.
  void endFloatingTable(int rowFirst, int rowLast, PageState& st);

  // Drop caps (drop_caps.cpp).
  // Whether paragraph `p` is a drop cap standing beside the first lines of the paragraph after
  // it (in the same flow), rather than in the flow itself.
  bool isDropCap(int p) const;
  // The room line `line` of paragraph `p` keeps free for a drop cap before it; nullopt for none.
  std::optional<Span> besideDropCap(int p, size_t line) const;
  // Places the lines of drop cap `p` beside the first lines of the paragraph after it, taking no
  // room of its own; false when `p` is no drop cap.
  bool placeDropCap(int p, PageState& st);
  // How far right of where they were broken the lines of paragraph `p` stand: a drop cap in the
  // margin stands left of the text.
  double dropCapShift(int p) const;

  // Hidden paragraph marks (hidden_paragraphs.cpp).
  // Whether paragraph `p`'s mark is hidden as the view shows it, which runs the paragraph into
  // the one after it in the same flow (outside tables, in the same section).
  bool joinsNext(int p) const;
  // Whether paragraph `p` is hidden whole, its mark too: it takes no room at all.
  bool vanishes(int p) const { return joinsNext(p) && concealedWhole(p); }
  // Whether all of paragraph `p`'s text before its mark is concealed as the view shows it.
  bool concealedWhole(int p) const;
  // The paragraph whose last line the first line of paragraph `p` goes on: the nearest before it
  // not hidden whole, when its mark runs it into what follows; -1 for none.
  int joinedFrom(int p) const;
  // Places the lines of paragraph `p`, hidden whole, where pagination stands, taking no room.
  void hideLines(int p, PageState& st);
  // Places the first line of paragraph `p` beside the last line of paragraph `q`, the two one
  // row on one baseline, and its other lines below it.
  void placeJoined(int p, int q, PageState& st);
  // While a paragraph whose first line goes on another's is broken: where that line starts.
  std::optional<double> joinedX;

  // Floating shapes (floating_shapes.cpp).
  void refreshFloats();
  // Forgets the shapes known ahead that hang from paragraph `p` on, which pagination from there
  // finds again, and has the lines they moved laid out again without them.
  void dropAhead(int p);
  // Whether `area` stands across some of line `l`'s column.
  bool across(const laid_out::Line& l, const WrapArea& area) const;
  // The first paragraph before `p` with a line on page `page` in `area`'s rows; -1 for none.
  int firstReached(int p, int page, const WrapArea& area) const;
  // The first paragraph before `p` laid out with a line on page `page` that `area` may have
  // moved: any reaching below its top, as rows round it, and lines sent below it, do; -1 for none.
  int firstMovedBy(int p, int page, const WrapArea& area) const;
  // Places the shapes paragraph `p` anchors, from where it starts; false when one reaches lines
  // before the paragraph, and pagination goes back to them.
  bool placeFloats(int p);
  // Places the shapes hung from paragraph `p` of a table's cell, once its row is laid out.
  void placeCellFloats(int p);
  // The line of `para` that holds its offset `anchor`, and where on `line` the character at
  // `anchor` starts (its end, past the last).
  static size_t anchorLine(const ParagraphLayout& para, int anchor);
  static double anchorX(const Line& line, int anchor);
  // Where a shape's frames start in the text area: its column's left, its paragraph's and its
  // line's tops, its character's left.
  struct AnchorPlaces {
    double column = 0;
    double paragraph = 0;
    double line = 0;
    double character = 0;
    double lineHeight = 0;
  };
  // Where a shape's place counts from, by the frames it names (FloatingShape::relative...).
  std::pair<double, double> frameOrigin(const FloatingShape& f, const AnchorPlaces& at) const;
  // Breaks paragraph `p` again from its line `from` on, row by row round the shapes.
  void wrapLines(int p, size_t from, PageState& st);
};

}  // namespace word::model
