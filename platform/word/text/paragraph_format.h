#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <deque>

#include "platform/word/text/change_id.h"
#include "platform/word/text/kept_id.h"

namespace word::model {

struct TabStop {
  double position = 0;
  int alignment = 0;  // wdAlignTabLeft 0 ... wdAlignTabList 6
  int leader = 0;     // wdTabLeaderSpaces 0, wdTabLeaderDots 1 ...
  bool operator==(const TabStop&) const = default;
};

// How a tab stop aligns the text after it (wdAlignTab...): its start at the stop, centred on
// it, its end at it, its decimal point at it; a bar stop is no stop but a line drawn down
// the paragraph.
constexpr int kAlignTabLeft = 0;
constexpr int kAlignTabCenter = 1;
constexpr int kAlignTabRight = 2;
constexpr int kAlignTabDecimal = 3;
constexpr int kAlignTabBar = 4;

// Where objects taller than the text stand against it (wdBaselineAlign...).
constexpr int kBaselineAlignTop = 0;
constexpr int kBaselineAlignCenter = 1;
constexpr int kBaselineAlignBaseline = 2;
constexpr int kBaselineAlignBottom = 3;
constexpr int kBaselineAlignAuto = 4;

// How a paragraph's lines are spaced (wdLineSpace...): single, one and a
// half or double lines, at least or exactly `lineSpacing` points, or
// `lineSpacing` / 12 lines.
constexpr int kLineSpaceSingle = 0;
constexpr int kLineSpace1pt5 = 1;
constexpr int kLineSpaceDouble = 2;
constexpr int kLineSpaceAtLeast = 3;
constexpr int kLineSpaceExactly = 4;
constexpr int kLineSpaceMultiple = 5;

// The format of one paragraph, kept on its paragraph mark. Indents are in
// points; a character-unit indent, when set, wins over its point value.
struct ParagraphFormat {
  int alignment = 0;  // wdAlignParagraphLeft 0, centre 1, right 2, justify 3
  double leftIndent = 0;
  double rightIndent = 0;
  double firstLineIndent = 0;
  double characterUnitLeftIndent = 0;
  double characterUnitFirstLineIndent = 0;
  double spaceBefore = 0;
  double spaceAfter = 0;
  // Its space before and after is left out beside a paragraph of the same style.
  bool contextualSpacing = false;
  int lineSpacingRule = kLineSpaceSingle;
  double lineSpacing = 12;
  bool disableLineHeightGrid = false;
  // How its lines go over pages: it stays on the page or column the paragraph after it begins
  // on, keeps all its lines on one, begins a page, and leaves none of its lines alone at a
  // page's foot or top. Widow control is on where nothing states it, as Word reads a file.
  bool keepWithNext = false;
  bool keepTogether = false;
  bool pageBreakBefore = false;
  bool widowControl = true;
  int baseLineAlignment = kBaselineAlignAuto;
  QList<TabStop> tabStops;  // sorted by position
  int listId = 0;           // 0: not in a list
  int listLevel = 1;
  std::uint32_t tableCell = 0;  // the cell it stands in (see TableStore); 0 outside tables
  // The lines round it and its shading (w:pBdr, w:shd), and the frame it stands in (w:framePr: a
  // drop cap's, or a positioned one), as the file gave them.
  KeptId borders = 0;
  KeptId shading = 0;
  KeptId frame = 0;
  // The properties it states that the format has no field for, as the file gave them.
  KeptId kept = 0;
  // The id of the paragraph style it has ("" the default one): the properties above are what
  // the paragraph shows, its styles included, and a file states only those that differ.
  QString style{};
  // The properties the paragraph's own formatting states, a file's or set on it (a bit for each
  // ParagraphProperty): a file states them again even where its styles give the same, and a
  // list paragraph that states no indents of its own takes its level's.
  std::uint32_t stated = 0;
  // Tracked changes of its properties and of its numbering (revision_marks.h), 0 for none.
  ChangeId change = 0;
  ChangeId numberingChange = 0;

  bool operator==(const ParagraphFormat&) const = default;
};

// What the room between paragraph `above` and `below`, the one after it in the same flow, adds
// to `above`'s space after, already counted. The room is the larger of `above`'s space after
// and `below`'s space before, as Word sets them, not their sum; contextual spacing leaves out
// either paragraph's space beside one of the same style.
double spaceAddedBetween(const ParagraphFormat& above, const ParagraphFormat& below);

// How tall a line of `single` points is under `f`'s line spacing.
double spacedLineHeight(const ParagraphFormat& f, double single);

// The first of the paragraph's tab stops past `x` that a tab goes to (bar stops are none), or
// null.
const TabStop* tabStopAfter(const ParagraphFormat& f, double x);
// Where a tab at `x` ends and the leader it shows: the paragraph's next tab
// stop, else the next default stop of those every `interval` points.
TabStop tabEnd(const ParagraphFormat& f, double x, double interval);

size_t qHash(const TabStop& t, size_t seed = 0);
size_t qHash(const ParagraphFormat& f, size_t seed = 0);

using ParagraphFormatId = std::uint32_t;

// Interns paragraph formats, as FormatTable does character formats.
class ParagraphFormatTable {
 public:
  ParagraphFormatTable();  // id 0 is the default format
  ParagraphFormatId intern(const ParagraphFormat& f);
  const ParagraphFormat& at(ParagraphFormatId id) const { return formats_[id]; }

 private:
  std::deque<ParagraphFormat> formats_;
  QHash<ParagraphFormat, ParagraphFormatId> ids_;
};

}  // namespace word::model
