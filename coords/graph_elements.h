#pragma once

#include <QString>

namespace coords {

// The graph-element palette of the line page: what each of its 41 pictures drops.
constexpr int kGraphElementCount = 41;
// The element that draws a base line of the user's vertex count instead of inserting an entry.
constexpr int kBaseLineElement = 40;

// The frame of the page that holds an element.
enum class ElementFrame { Axes, Curves, Marks };  // Frame7, Frame13, Frame9

struct GraphElement {
  ElementFrame frame;
  const char* tip;  // UTF-8; empty for none
  bool curve;       // each dropped copy becomes the curve panel's current curve
  bool thinLine;    // dropped with a 0.5 pt line
  double offsetX;   // points added to each placement
  double offsetY;
  int widthTwips;  // of the picture on the page
  int heightTwips;
};

// Element `index`, 0 to 40.
const GraphElement& graphElement(int index);
// "zuobiao" followed by the index.
QString graphEntryName(int index);

// The base-line inputs, checked before anything is stored: a count below 2 or beyond a 32-bit
// integer and a spacing below 0.5 pt give their warning, and so does a line longer than the
// word processor can hold (which would otherwise fail at the drop, after building every vertex);
// then nothing is written.
struct BaseLineInputs {
  QString warning;  // empty when both are valid
  qint32 count = 0;
  double spacing = 0;
};
BaseLineInputs CheckBaseLineInputs(const QString& countText, const QString& spacingText);

inline const char* const kTooFewVertices = "顶点总数不能少于2个!";
inline const char* const kVerticesTooClose = "顶点间距离不能少于0.5个单位!";
inline const char* const kBaseLineTooLong = "基线总长(顶点距离×(顶点总数-1))不能超过3168磅!";

}  // namespace coords
