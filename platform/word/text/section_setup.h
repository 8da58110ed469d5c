#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/word/text/kept_id.h"

namespace word::model {

// How a section begins after the one before it: on a new page, on the same page, or on the next
// even or odd page (leaving a blank page between when the parity does not match).
enum class SectionStart { NextPage, Continuous, EvenPage, OddPage };

// A column of a section whose columns differ: its width and the room after it, in points.
struct TextColumn {
  double width = 0;
  double spaceAfter = 0;
  bool operator==(const TextColumn&) const = default;
};

// The most columns a section has.
constexpr int kMostColumns = 45;

// How a section sets its text in columns: how many of equal width and the room between them,
// or each column's own width and room after it; and whether a line stands between them.
struct SectionColumns {
  int count = 1;
  double spacing = 36;  // half an inch, as a file that states none
  bool evenlySpaced = true;
  std::vector<TextColumn> columns;  // when not evenly spaced, one for each of `count`
  bool lineBetween = false;
  bool operator==(const SectionColumns&) const = default;
};

// The page a section lays its text on, in points, how the section begins, its columns, and how
// its headers and footers stand on its pages.
struct SectionSetup {
  double pageWidth = 595.3;
  double pageHeight = 841.9;
  double topMargin = 72;
  double bottomMargin = 72;
  double leftMargin = 90;
  double rightMargin = 90;
  SectionStart start = SectionStart::NextPage;
  // Whether its first page shows the first-page header and footer.
  bool differentFirstPageHeaderFooter = false;
  // From the page's top edge to the header's, and from the bottom edge to the footer's.
  double headerDistance = 42.55;
  double footerDistance = 49.6;
  // The number of its first page; unset, its pages go on counting from the section before.
  std::optional<int> pageNumberStart = std::nullopt;
  // The format its page numbers are shown in, as w:pgNumType's w:fmt names it; "" for Arabic
  // digits.
  QString pageNumberFormat;
  SectionColumns columns = {};
  // Its text runs down the page, its lines from right to left (w:textDirection tbRl).
  bool vertical = false;
  // The lines round its pages (w:pgBorders) and its line numbers (w:lnNumType), as the file gave
  // them.
  KeptId pageBorders = 0;
  KeptId lineNumbers = 0;
  bool operator==(const SectionSetup&) const = default;
};

}  // namespace word::model
