#include "platform/word/files/docx_alignment.h"

#include <optional>

namespace word::docx {

namespace {

// The model's frames (relativeHorizontalPosition, relativeVerticalPosition).
constexpr int kPage = 1;
constexpr int kParagraph = 2;     // vertically; horizontally the column
constexpr int kCharacter = 3;     // horizontally; vertically the line
constexpr int kBeforeMargin = 4;  // the left or top margin area
constexpr int kAfterMargin = 5;   // the right or bottom margin area
constexpr int kInsideMargin = 6;
constexpr int kOutsideMargin = 7;

// A span of the page along one direction, and where the layout measures offsets in it from.
struct Span {
  double from = 0;
  double length = 0;
  double origin = 0;
};

// The offset from `span.origin` of a shape `size` long aligned `how` in `span`, whose sides are
// `near` and `far` ("left" and "right", or "top" and "bottom"); nullopt for an alignment we do
// not know. Inside and outside are the near and far sides, as on an odd page.
std::optional<double> alignedIn(const QString& how, QStringView near, QStringView far,
                                const Span& span, double size) {
  double start = 0;
  if (how == near || how == u"inside") {
    start = span.from;
  } else if (how == u"center") {
    start = span.from + (span.length - size) / 2;
  } else if (how == far || how == u"outside") {
    start = span.from + span.length - size;
  } else {
    return std::nullopt;
  }
  return start - span.origin;
}

// How a shape aligned `how` on its line stands on it; nullopt for an alignment we do not know.
// Inside and outside are the top and the bottom, as on an odd page.
std::optional<LineAlignment> onLine(const QString& how) {
  if (how == u"top" || how == u"inside") return LineAlignment::Top;
  if (how == u"center") return LineAlignment::Center;
  if (how == u"bottom" || how == u"outside") return LineAlignment::Bottom;
  return std::nullopt;
}

// The span of `frame` along a page `length` long with margins `before` and `after`; the frame
// of inside or outside margins becomes the page.
Span spanOf(int& frame, double length, double before, double after) {
  switch (frame) {
    case kPage:
      return {0, length, 0};
    case kBeforeMargin:
      return {0, before, 0};
    case kAfterMargin:
      return {length - after, after, length - after};
    case kInsideMargin:
      frame = kPage;
      return {0, before, 0};
    case kOutsideMargin:
      frame = kPage;
      return {length - after, after, 0};
    default:  // the margin, and the column
      return {before, length - before - after, before};
  }
}

}  // namespace

void placeAligned(model::Shape& shape, const Alignment& alignment, const model::PageSetup& page) {
  double dx = 0;
  double dy = 0;
  if (!alignment.horizontal.isEmpty()) {
    int frame = shape.relativeHorizontalPosition;
    // At the character: its place is the only span there is.
    const Span span = frame == kCharacter
                          ? Span{}
                          : spanOf(frame, page.pageWidth, page.leftMargin, page.rightMargin);
    if (const auto x = alignedIn(alignment.horizontal, u"left", u"right", span, shape.width)) {
      dx = *x - shape.left;
      shape.relativeHorizontalPosition = frame;
    }
  }
  std::optional<LineAlignment> line;
  if (!alignment.vertical.isEmpty()) {
    int frame = shape.relativeVerticalPosition;
    if (frame == kCharacter) {
      // A line's height is known only once it is laid out: the layout places the shape on it.
      line = onLine(alignment.vertical);
      if (line) dy = -shape.top;
    } else {
      // A paragraph's height is not known when reading: aligned in one, the shape stands at
      // its top.
      const bool inText = frame == kParagraph;
      const Span span =
          inText ? Span{} : spanOf(frame, page.pageHeight, page.topMargin, page.bottomMargin);
      const double size = inText ? 0 : shape.height;
      if (const auto y = alignedIn(alignment.vertical, u"top", u"bottom", span, size)) {
        dy = *y - shape.top;
        shape.relativeVerticalPosition = frame;
      }
    }
  }
  shape.moveBy(dx, dy);
  if (line) shape.lineAlignment = *line;
}

}  // namespace word::docx
