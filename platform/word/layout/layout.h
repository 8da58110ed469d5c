#pragma once

#include <QLineF>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/word/layout/text_wrap.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/section_setup.h"
#include "platform/word/text/story.h"
#include "platform/word/text/table_cells.h"
#include "platform/word/text/text_measurer.h"

namespace word::model {

// The area a story is laid out in: the width of a line and the height of a
// page's text, in points, and where that area sits on the page; the page's
// size, how the section laid out in it begins and the columns it sets its text in.
struct LayoutFrame {
  double width = 415.3;
  double height = 697.9;
  double left = 90;
  double top = 72;
  // With a document grid, each line is a whole number of this pitch tall,
  // unless its paragraph leaves the grid; 0 without one.
  double linePitch = 0;
  // With a character grid, the room each East Asian character takes a whole number of, unless
  // its paragraph or its text leaves the grid; 0 without one.
  double charPitch = 0;
  double pageWidth = 595.3;
  double pageHeight = 841.9;
  SectionStart start = SectionStart::NextPage;
  SectionColumns columns = {};
  // Its text runs down the page, its lines from right to left: laid out as across, in a frame
  // whose width is the text area's height and whose height its width, and turned onto the page.
  bool vertical = false;
  // The lines round the section's pages and its line numbers (SectionSetup's).
  KeptId pageBorders = 0;
  KeptId lineNumbers = 0;
  bool operator==(const LayoutFrame&) const = default;
};

// The frame of a section's pages, on a document grid of `linePitch` (0 for none): the frame its
// lines are laid in, turned for a section whose text runs down.
LayoutFrame sectionFrame(const SectionSetup& section, double linePitch);
// The frame of the page such a frame lays lines on, as the page stands.
LayoutFrame asOnPage(const LayoutFrame& laid);

// The narrowest a column is set, in points; columns that would be narrower lose the room
// between them first.
constexpr double kLeastColumn = 18;

// How many columns a frame's text is set in, and where column `column` (0-based) stands across
// its text area: from the area's left edge, in points. Columns of equal width share what the room
// between them leaves; columns of their own widths keep them, all narrowed alike where they and
// the room after them reach past the area.
int columnCount(const LayoutFrame& frame);
Span columnPlace(const LayoutFrame& frame, int column);

// The page set-up of the section paragraph `paragraph` ends, if it ends one. The paragraphs
// after the last such end are laid out in the frame the layout is given.
using SectionEnds = std::function<std::optional<SectionSetup>(const Story&, int paragraph)>;

// Where a position stands: page, line on the page and column (all 1-based;
// a column counts the characters before it on its line, a field showing its
// result as one), and its point on the page.
struct Place {
  int page = 1;
  int line = 1;
  int column = 1;
  double x = 0;  // from the page's left edge
  double y = 0;  // from the page's top edge
};

struct Picture;

// The number a list puts before the first line of one of its paragraphs,
// in its own format, and what follows it: 0 a tab, 1 a blank, 2 nothing;
// or the picture that stands in its place, `pictureSize` points large.
// The number stands left of, centred on or right of (alignment 0, 1, 2)
// where the line starts; a tab after it reaches `tabPosition`, or the
// hanging indent, whichever comes first.
struct ListNumber {
  QString text;
  CharFormat format;
  int alignment = 0;
  int trailing = 0;
  double tabPosition = 0;
  std::shared_ptr<const Picture> picture{};
  QSizeF pictureSize{};
  // How wide it stands on the line, as `measurer` measures its text.
  double width(const TextMeasurer& measurer) const;
};

// One line as it is drawn: the story positions [start, end) it holds, its
// page, top, height and baseline, and where each unit (a character, or a
// field showing its result) starts; points from the page's top-left corner.
// An inline object's unit also says how far its bottom edge stands below
// the baseline, as the paragraph's baseline alignment places it; a tab's
// unit the leader of the tab stop it reaches. The first line of a list
// paragraph carries its number and where it is drawn.
struct LineBox {
  struct Unit {
    int pos;
    double x;
    double below = 0;
    int leader = 0;
  };
  int start = 0;
  int end = 0;
  int page = 1;
  double top = 0;
  double height = 0;
  double baseline = 0;
  std::vector<Unit> units;
  std::optional<ListNumber> number;
  double numberX = 0;
  std::vector<double> bars;  // where its paragraph's bar tab stops draw lines down it
  Span column = {};          // the column it stands in, across the page
  // Where its paragraph's area (the text's, or its cell's) begins and ends across the page,
  // before the paragraph's indents: its borders and shading are drawn from there.
  double areaLeft = 0;
  double areaRight = 0;
  // A line of a cell whose text runs down or up: laid out across as any line, then turned onto
  // the page by `turn`; East Asian characters stand `upright` in text that runs down.
  std::optional<QTransform> turn{};
  bool upright = false;
};

// A table cell as it stands on a page: its frame, in points from the
// page's top-left corner, how its sides, lines from corner to corner and fill are drawn, and the
// text it holds.
struct CellBox {
  QRectF rect;
  CellGeometry frame;
  CellText text;
  CellDiagonals diagonals = {};
};

// The room above a page's footnotes for the line that parts them from the
// text, in points.
constexpr double kNoteSeparatorRoom = 12;

// A footnote cited in the text: its story, which names it, and the room each
// of its lines takes, from its top to the next line's top (the last: its height).
struct FootNote {
  const void* key = nullptr;
  std::vector<double> lines;
};

// The footnote the character at `pos` cites, if it is a footnote's reference, its lines broken
// for a column `width` wide: the one citing it.
using FootNotes = std::function<std::optional<FootNote>(const Story&, int pos, double width)>;

// Lines [first, first + count) of the footnote `key`, drawn at the foot of a
// column with the top of line `first` at `top`, points from the page's top edge,
// and their left edge at `left`, points from the page's left edge.
struct NotePart {
  const void* key = nullptr;
  int first = 0;
  int count = 0;
  double top = 0;
  double left = 0;
  bool operator==(const NotePart&) const = default;
};

// The footnotes at the foot of a page, column by column (the text area's one in a section of
// one column), each column's top to bottom: first the lines going on from the page before, then
// the notes cited in the column. The line that parts a column's from the text stands above them,
// across the column when they begin with lines going on, else a short one (`rules`).
struct PageNotes {
  std::vector<NotePart> parts;
  std::vector<QLineF> rules;
  bool operator==(const PageNotes&) const = default;
};

// The tab stop of a new document, in points: two characters of body text.
constexpr double kDefaultTabStop = 21;

// The room an object standing in the text (the character at `pos`) takes;
// nullopt for characters that are measured as text.
using ObjectExtents = std::function<std::optional<Extent>(const Story&, int pos)>;

// The number of paragraph `paragraph`, if it is in a list.
using ListNumbers = std::function<std::optional<ListNumber>(const Story&, int paragraph)>;

// Where a floating shape's place counts from: its page, and the point its Left and Top are
// measured from, in points from the page's top-left corner.
struct FloatOrigin {
  int page = 1;
  double x = 0;
  double y = 0;
  // Where its column starts and the top of its anchor's paragraph, alike from the page's
  // corner: a place measured from its character or line is measured from those as well.
  double columnX = 0;
  double paragraphY = 0;
};

// A count that changes whenever the floating shapes may have changed. While it and the story
// stay as they were, the layout takes the shapes to be those it was given last and does not ask
// for them again; without one it asks at every question.
using FloatsRevision = std::function<std::uint64_t()>;

// How wide the text of paragraph `paragraph` is when nothing breaks it.
double unbrokenWidth(const Story& story, int paragraph, const TextMeasurer& measurer);

// Breaks a story into lines, columns and pages. Work is done lazily and kept: an edit
// throws away only the paragraphs it touched and the pagination after them,
// so typing at the end of a long document does not lay it out again. Inside
// a paragraph an edit breaks again only the lines it can move, and leaves
// the pages after it as they were when the paragraph still ends where it did.
//
// Each section is laid out in its own frame: a section begins a new page (an even or odd one
// when it says so, leaving a blank page between) unless it continues the page before it, and
// each page has the size and margins of the section that begins it.
//
// A section of columns fills a column to its foot, then the next, then the next page; a column
// break goes on in the next column (on the next page after the last). A section that continues
// the page before starts below the lowest column of the text before it, and the columns of a
// section that such a section follows are balanced on their last page: they are laid as short
// as lets all their text stand on that page, so that they end at about the same height.
//
// Text makes room for the floating shapes anchored in the story that wrap it. A shape is
// placed when its anchor's paragraph is: from the top of the page that paragraph starts on, or
// from where the paragraph starts before any shape moves its lines. The lines from there on
// keep out of the room it takes on its page: a line that would cross a top-and-bottom shape
// goes below it, one beside a square shape is shortened to the sides its wrap names, and a row
// with room on both sides of a shape holds a line on each. A shape whose room reaches lines
// before its paragraph on its page has the page laid out again with it known from the top, and
// stays where it was placed. A change of the shapes lays out again the paragraphs from the
// first whose shapes changed.
//
// On a document grid, lines take whole line pitches and East Asian characters whole character
// pitches. A section whose text runs down lays its lines out as across and turns them onto its
// pages, the first at the text area's right. A floating table takes no room in the flow: it
// stands where its place puts it, and the text after it wraps round it as round a square shape.
//
// The footnotes a page's lines cite stand at the foot of its text area, and its lines stop
// above them. A line whose notes do not all fit below it keeps its page where they begin there
// (the last one's first line, and the others whole), or where it is the first line of its page:
// the lines that do not fit go on at the foot of the next page (or pages: a page may hold
// nothing but a long note), before that page's own notes. Otherwise it goes to the next page.
class Layout {
 public:
  Layout(std::shared_ptr<Story> story, std::function<LayoutFrame()> frame,
         std::shared_ptr<const TextMeasurer> measurer, const double* defaultTabStop,
         ObjectExtents objects = {}, ListNumbers numbers = {}, FloatingShapes floating = {},
         FloatsRevision floatsRevision = {}, SectionEnds sections = {}, FootNotes notes = {});
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  // The page a header or footer is laid out for: its PAGE, NUMPAGES and SECTIONPAGES fields
  // show that page's numbers. Until it is given they show the results they keep.
  void setShownPage(const PageNumbers& page);

  Place place(int pos);
  int pageCount();
  // The frame of page `page` (clamped to the pages there are): its size and margins are those
  // of the section that begins it.
  LayoutFrame pageFrame(int page);
  // The size of every page, in points, first to last.
  std::vector<QSizeF> pageSizes();
  // The first position of page `page` (clamped to the pages there are).
  int pageStart(int page);
  // Start and end of the line holding `pos`; a paragraph's last line ends
  // before its paragraph mark.
  int lineStart(int pos);
  int lineEnd(int pos);
  // The start of the line `count` lines after (before, when negative) the
  // one holding `pos`, stopping at the first and last lines.
  int lineStartFrom(int pos, int count);
  // The position on the line `count` lines away that is nearest to the
  // horizontal place of `pos`; `pos` itself when there is no such line.
  int verticalMove(int pos, int count);
  // The lines of page `page`, top to bottom (lines side by side in one row, left to right),
  // for drawing it.
  std::vector<LineBox> linesOfPage(int page);
  // Those of its lines that reach into [from, to], points from the page's top edge.
  std::vector<LineBox> linesOfPage(int page, double from, double to);
  // The top of the first line of page `page` and the bottom of its lowest; nullopt for a page
  // without lines.
  std::optional<std::pair<double, double>> reachOfPage(int page);
  // The footnotes at the foot of page `page`, as the page's text left room for them.
  PageNotes notesOfPage(int page);
  // The lines standing between columns that the section's set-up asks for on page `page`: in
  // the middle of the room between a column and the next that holds text, from the top of the
  // columns to the foot of their lowest text. Points from the page's top-left corner.
  std::vector<QLineF> columnRulesOfPage(int page);
  // The table cells on page `page`, for drawing their grid.
  std::vector<CellBox> cellsOfPage(int page);
  // Where the floating shape known by `key` (FloatingShape::key), anchored in the story, is
  // placed from; nullopt for a shape the story does not anchor.
  std::optional<FloatOrigin> floatOrigin(const void* key);
  // The floating shapes placed on page `page`, by key, and where each is placed from.
  std::vector<std::pair<const void*, FloatOrigin>> floatsOfPage(int page);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace word::model
