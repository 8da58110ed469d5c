#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <vector>

#include "platform/word/text/shape_model.h"
#include "platform/word/text/text_measurer.h"

namespace word::model {

// Pictures are drawn at 96 dots per inch: 4/3 pixels to a point.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// A picture that stands in the document for a drawing or for text is drawn
// this many times finer: at 672 dots per inch, so that it prints as sharply as
// what it shows, with a whole number of its pixels to each of the screen's,
// so that it covers the same points as the screen's picture.
constexpr int kPrintDetail = 7;

// The most pixels a picture standing in the document for text or drawings holds: a page's text
// near 300 dots per inch, sharp in print, in a picture every image reader takes and a paper of
// pictured pages that stays a file one can send.
constexpr double kMostPicturePixels = 6e6;

// How many pixels to the point a picture `points` large is drawn with: at print resolution
// (kPrintDetail times the screen's), unless that takes more than kMostPicturePixels; then as
// finely as they allow, in whole dots an inch (the resolution a picture's file keeps).
double printResolution(const QSizeF& points);

// The outline of a line or freeform through its vertices. A curved segment
// leaves and reaches its vertices along the line joining their neighbours,
// so a run of curved segments makes one smooth curve through every vertex.
// Files take it as it is, so that other programs draw the same curve.
QPainterPath nodePath(const Shape& shape);

// The pen a shape's line is drawn with; none where it has no line.
QPen penOf(const LineFormat& line);

// The brush a shape's fill paints `box` with: its colour, its radial shade or the gradient a file
// gave it; none where it has no fill.
QBrush brushOf(const FillFormat& fill, const QRectF& box);

// The brush the letters of text in `format` are filled with over `box` (a gradient spreads
// across it) and the pen they are outlined with: the text's own fill and outline where it has them
// (text effects), else `otherwise`.
QBrush letterBrush(const CharFormat& format, const QRectF& box, const QBrush& otherwise);
QPen letterPen(const CharFormat& format, const QPen& otherwise);

// A font whose size is in the painter's units, which are points here.
QFont pointFont(const QString& name, double size, bool bold, bool italic, const QPainter& p);

// Paints a picture into `box`, smoothly scaled: a picture drawn at print
// resolution is many pixels to each of the screen's.
void paintPicture(QPainter& painter, const QRectF& box, const Picture& picture);

// Paints a shape's own drawing (its outline and fill, a picture, a text
// effect) in point coordinates: not a group's members, nor a box's text.
void paintOutline(QPainter& painter, const Shape& shape);

// Paints a shape (a group with its members) in point coordinates, with the
// inline objects its text boxes hold in `objects`. A box's text is laid out
// with the installed fonts' metrics, as the document window lays it out,
// so that it stands where the window shows it.
void paintShape(QPainter& painter, const Shape& shape, const InlineObjects* objects = nullptr);

// How far past its box a line's characters or a text box's text may be drawn, in points: what
// repaints a part of a page paints what lies this near it.
constexpr double kInkReach = 36;

// What painting a shape may cover, in the frame its Left and Top are given in: what it draws with
// its line and arrowheads round it, its box with `reach` all round where it holds text, or its
// members' when it is a group; about the centre a turn or a mirror takes that anywhere as far
// from it.
QRectF inkOf(const Shape& shape, double reach);

// The part of a shape's box its text frame's margins are taken from: the shaft of a
// block arrow, the rectangle inside an ellipse, the whole box of other shapes.
QRectF textArea(const Shape& shape);

// The width a text box's text is laid out in.
double textBoxWidth(const Shape& shape, const TextMeasurer& measurer);

// Where a text box's text is painted, laid out `textWidth` wide, before the box is turned: the
// box, made as wide as the text where the text is wider (as long, where it runs down the box).
QRectF textClip(const Shape& shape, double textWidth);

// What painting a text box covers, its text painted within `clip`: its outline's ink and the
// clip, turned as the box is. Unlike inkOf, which has to allow for text not yet measured, no
// more than the box and its text take.
QRectF textBoxInk(const Shape& shape, const QRectF& clip);

// What a picture of the shapes covers, in their points: their boxes, turned
// as they are, with room round those whose ink reaches out of them (lines,
// line ends, arrowheads). Never empty, even for a single straight line.
QRectF drawingFrame(const std::vector<const Shape*>& shapes);

// The size in points of renderShapes' picture, without drawing it.
QSizeF pictureSize(const std::vector<const Shape*>& shapes);

// The shapes drawn into a picture of their frame, on a transparent ground,
// with the inline objects their text boxes hold in `objects`, `detail` times
// finer than 96 dots per inch; the picture holds its resolution.
QImage renderShapes(const std::vector<const Shape*>& shapes, const InlineObjects* objects = nullptr,
                    int detail = 1);

// A picture of a template entry's text as the window draws it, with the inline pictures and
// drawings that `objects` holds: each paragraph on one line starting at the picture's left edge,
// `detail` times finer than 96 dots per inch. (Text that stands on a page is pictured as its page
// shows it: DocumentRenderer::renderRange.)
QImage renderText(const Story& story, int start, int end, const TextMeasurer& measurer,
                  const InlineObjects* objects, int detail = 1);

// The size in points of a picture, from the resolution it holds.
QSizeF pointsOf(const QImage& picture);
// Gives a picture its resolution. Pictures hold it, so that fonts are sized
// for it whether or not a windowing system sets a default, and so that a
// picture drawn at print resolution takes the room of what it shows.
void setResolution(QImage& image, double pixelsPerPoint = kPixelsPerPoint);

}  // namespace word::model
