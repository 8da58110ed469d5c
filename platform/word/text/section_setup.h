#pragma once

#include "platform/word/text/kept_id.h"

namespace word::model {

// How a section begins after the one before it: on a new page, on the same page, or on the next
// even or odd page (leaving a blank page between when the parity does not match).
enum class SectionStart { NextPage, Continuous, EvenPage, OddPage };

// The page a section lays its text on, in points, and how the section begins.
struct SectionSetup {
  double pageWidth = 595.3;
  double pageHeight = 841.9;
  double topMargin = 72;
  double bottomMargin = 72;
  double leftMargin = 90;
  double rightMargin = 90;
  SectionStart start = SectionStart::NextPage;
  // The lines round its pages (w:pgBorders) and its line numbers (w:lnNumType), as the file gave
  // them.
  KeptId pageBorders = 0;
  KeptId lineNumbers = 0;
  bool operator==(const SectionSetup&) const = default;
};

}  // namespace word::model
