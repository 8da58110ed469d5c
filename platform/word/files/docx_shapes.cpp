#include "platform/word/files/docx_shapes.h"

#include <QRegularExpression>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "platform/word/base/constants.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_chart_part.h"
#include "platform/word/files/docx_diagram_drawing.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_graphic_frames.h"
#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_stacking.h"
#include "platform/word/files/docx_vml_writer.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/files/image_types.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/render/sign_strokes.h"

namespace word::docx {
namespace {

using model::Shape;

constexpr double kEmuPerPoint = 12700;
constexpr double kAngleUnits = 60000;  // per degree
// Beyond these, a file is hostile or damaged, not a drawing.
constexpr int kMaxGroupDepth = 32;
constexpr int kMaxStoryDepth = 4;
constexpr double kMaxEmu = 1e15;

const QString kUriShape =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingShape");
const QString kUriGroup =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingGroup");
const QString kUriPicture =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// Names of the model's numbers in DrawingML; a value without one is kept in
// our namespace.
constexpr EnumName kHorizontalFrames[] = {
    {0, u"margin"},     {1, u"page"},        {2, u"column"},       {3, u"character"},
    {4, u"leftMargin"}, {5, u"rightMargin"}, {6, u"insideMargin"}, {7, u"outsideMargin"}};
constexpr EnumName kVerticalFrames[] = {
    {0, u"margin"},    {1, u"page"},         {2, u"paragraph"},    {3, u"line"},
    {4, u"topMargin"}, {5, u"bottomMargin"}, {6, u"insideMargin"}, {7, u"outsideMargin"}};
constexpr EnumName kWraps[] = {{0, u"wrapSquare"},
                               {1, u"wrapTight"},
                               {2, u"wrapThrough"},
                               {3, u"wrapNone"},
                               {4, u"wrapTopAndBottom"}};
constexpr EnumName kWrapSides[] = {{0, u"bothSides"}, {1, u"left"}, {2, u"right"}, {3, u"largest"}};
constexpr EnumName kAutoShapes[] = {
    {1, u"rect"},       {2, u"parallelogram"},   {3, u"trapezoid"},  {4, u"diamond"},
    {5, u"roundRect"},  {6, u"octagon"},         {7, u"triangle"},   {8, u"rtTriangle"},
    {9, u"ellipse"},    {33, u"rightArrow"},     {34, u"leftArrow"}, {35, u"upArrow"},
    {36, u"downArrow"}, {37, u"leftRightArrow"}, {167, u"mathEqual"}};
constexpr EnumName kDashes[] = {{1, u"solid"},         {2, u"sysDot"},    {3, u"sysDash"},
                                {4, u"dash"},          {5, u"dashDot"},   {6, u"lgDashDotDot"},
                                {7, u"lgDash"},        {8, u"lgDashDot"}, {9, u"sysDashDot"},
                                {10, u"sysDashDotDot"}};
constexpr EnumName kArrowheads[] = {{1, u"none"},    {2, u"triangle"}, {3, u"arrow"},
                                    {4, u"stealth"}, {5, u"diamond"},  {6, u"oval"}};
constexpr EnumName kArrowSizes[] = {{1, u"sm"}, {2, u"med"}, {3, u"lg"}};
constexpr EnumName kOrientations[] = {
    {1, u"horz"}, {2, u"vert270"}, {3, u"vert"}, {4, u"eaVert"}, {5, u"wordArtVert"}};
constexpr EnumName kTextAnchors[] = {{int(model::TextFrameAnchor::Top), u"t"},
                                     {int(model::TextFrameAnchor::Middle), u"ctr"},
                                     {int(model::TextFrameAnchor::Bottom), u"b"}};

double finite(double v) { return std::isfinite(v) ? std::clamp(v, -kMaxEmu, kMaxEmu) : 0; }
qint64 emu(double points) { return std::llround(finite(points * kEmuPerPoint)); }

// Attribute `name` in EMU; the exact points follow in our namespace when
// the EMU lose part of the value (or `shown` differs from it).
void writeLength(QXmlStreamWriter& xml, const QString& name, double points, double shown) {
  const qint64 units = emu(shown);
  xml.writeAttribute(name, QString::number(units));
  if (units / kEmuPerPoint != points) xml.writeAttribute(kCv, name, number(points));
}

// The exact points of attribute `name` when our namespace has them.
std::optional<double> exactLength(const QXmlStreamAttributes& a, const QString& name) {
  bool ok = false;
  const double v = a.value(kCv, name).toDouble(&ok);
  if (ok && std::isfinite(v)) return v;
  return std::nullopt;
}

// The number `text` gives, held within the lengths a file may give; `fallback` for none.
double numberOf(QStringView text, double fallback) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  return ok && std::isfinite(v) ? std::clamp(v, -kMaxEmu, kMaxEmu) : fallback;
}

double rawNumber(const QXmlStreamAttributes& a, const QString& name, double fallback = 0) {
  return numberOf(a.value(name), fallback);
}

// A place, size, margin or line weight of a shape as the file gives it, in points, within what
// a page can hold (the range the shape's properties take): a shape or a line miles wide would
// cover the page with black.
double withinPage(double points, ValueRange range = kExtentRange) {
  return fileLength(points, range).value_or(0);
}

// An unqualified attribute naming `value`; a value without a name gets the
// first name and the number in our namespace.
void writeEnumAttribute(QXmlStreamWriter& xml, const QString& name, int value,
                        std::span<const EnumName> names) {
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const EnumName& n) { return n.value == value; });
  xml.writeAttribute(name, (it != names.end() ? it->name : names.front().name).toString());
  if (it == names.end()) xml.writeAttribute(kCv, name, QString::number(value));
}

}  // namespace

int presetShapeNumber(QStringView prst) {
  const auto it = std::find_if(std::begin(kAutoShapes), std::end(kAutoShapes),
                               [&](const EnumName& n) { return n.name == prst; });
  return it != std::end(kAutoShapes) ? it->value : model::kRectangleShape;
}

namespace {

// `ns`: the namespace the attribute is qualified with, none when empty.
int readEnumAttribute(const QXmlStreamAttributes& a, const QString& name,
                      std::span<const EnumName> names, int fallback, const QString& ns = {}) {
  bool ok = false;
  if (const int exact = a.value(kCv, name).toInt(&ok); ok) return exact;
  const QStringView text = ns.isEmpty() ? a.value(name) : a.value(ns, name);
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const EnumName& n) { return n.name == text; });
  return it != names.end() ? it->value : fallback;
}

int readInt(const QXmlStreamAttributes& a, const QString& ns, const QString& name, int fallback) {
  bool ok = false;
  const int v = a.value(ns, name).toInt(&ok);
  return ok ? v : fallback;
}

bool isOnText(QStringView v) { return v == u"1" || v == u"true" || v == u"on"; }

bool readBool(const QXmlStreamAttributes& a, const QString& name) {
  return isOnText(a.value(name));
}

bool isIn(const QXmlStreamReader& xml, const QString& ns, QStringView name) {
  return xml.namespaceUri() == ns && xml.name() == name;
}

// ---------------------------------------------------------------- writing

QString rgbText(int bgr) {
  return QStringLiteral("%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar(u'0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar(u'0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar(u'0'))
      .toUpper();
}

// A fraction in the hundred-thousandths DrawingML counts in.
QString fraction(double f) { return QString::number(std::llround(finite(f * 100000))); }

// A BGR colour with its transparency; automatic and theme numbers, which have no RGB, are
// kept in our namespace.
void writeColour(QXmlStreamWriter& xml, int bgr, double transparency, double lumMod = 1,
                 double lumOff = 0) {
  xml.writeStartElement(kA, QStringLiteral("srgbClr"));
  const bool rgb = bgr >= 0 && bgr <= 0xFFFFFF;
  xml.writeAttribute(QStringLiteral("val"), rgbText(rgb ? bgr : 0));
  if (!rgb) xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(bgr));
  if (transparency != 0) {
    xml.writeEmptyElement(kA, QStringLiteral("alpha"));
    const qint64 alpha = std::llround(finite((1 - transparency) * 100000));
    xml.writeAttribute(QStringLiteral("val"), QString::number(alpha));
    if (1 - alpha / 100000.0 != transparency)
      xml.writeAttribute(kCv, QStringLiteral("val"), number(transparency));
  }
  if (lumMod != 1) {
    xml.writeEmptyElement(kA, QStringLiteral("lumMod"));
    xml.writeAttribute(QStringLiteral("val"), fraction(lumMod));
  }
  if (lumOff != 0) {
    xml.writeEmptyElement(kA, QStringLiteral("lumOff"));
    xml.writeAttribute(QStringLiteral("val"), fraction(lumOff));
  }
  xml.writeEndElement();
}

void writeSolidFill(QXmlStreamWriter& xml, int bgr, double transparency) {
  xml.writeStartElement(kA, QStringLiteral("solidFill"));
  writeColour(xml, bgr, transparency);
  xml.writeEndElement();
}

// No fill; the colour the fill would have is kept in our namespace, and
// whether it is shown where we show it and others must not.
void writeNoFill(QXmlStreamWriter& xml, int bgr, double transparency, bool shown = false) {
  xml.writeEmptyElement(kA, QStringLiteral("noFill"));
  xml.writeAttribute(kCv, QStringLiteral("color"), QString::number(bgr));
  if (transparency != 0)
    xml.writeAttribute(kCv, QStringLiteral("transparency"), number(transparency));
  if (shown) xml.writeAttribute(kCv, QStringLiteral("shown"), QStringLiteral("1"));
}

void writeGradientStop(QXmlStreamWriter& xml, int position, int bgr, double transparency) {
  xml.writeStartElement(kA, QStringLiteral("gs"));
  xml.writeAttribute(QStringLiteral("pos"), QString::number(position));
  writeColour(xml, bgr, transparency);
  xml.writeEndElement();
}

// A radial fill: the spot's colour at the first stop, the rim's at the last, on a circular
// path round the spot, which other readers draw alike.
void writeRadialFill(QXmlStreamWriter& xml, const model::FillFormat& f) {
  xml.writeStartElement(kA, QStringLiteral("gradFill"));
  xml.writeAttribute(QStringLiteral("rotWithShape"), QStringLiteral("1"));
  xml.writeStartElement(kA, QStringLiteral("gsLst"));
  writeGradientStop(xml, 0, f.shade, f.transparency);
  writeGradientStop(xml, 100000, f.color, f.transparency);
  xml.writeEndElement();
  xml.writeStartElement(kA, QStringLiteral("path"));
  xml.writeAttribute(QStringLiteral("path"), QStringLiteral("circle"));
  xml.writeEmptyElement(kA, QStringLiteral("fillToRect"));
  xml.writeAttribute(QStringLiteral("l"), fraction(model::kShadeSpotX));
  xml.writeAttribute(QStringLiteral("t"), fraction(model::kShadeSpotY));
  xml.writeAttribute(QStringLiteral("r"), fraction(1 - model::kShadeSpotX));
  xml.writeAttribute(QStringLiteral("b"), fraction(1 - model::kShadeSpotY));
  xml.writeEndElement();
  xml.writeEndElement();
}

// A gradient as the file gave it.
void writeGradientFill(QXmlStreamWriter& xml, const model::Gradient& g) {
  xml.writeStartElement(kA, QStringLiteral("gradFill"));
  if (g.rotateWithShape)
    xml.writeAttribute(QStringLiteral("rotWithShape"), QString::number(int(*g.rotateWithShape)));
  xml.writeStartElement(kA, QStringLiteral("gsLst"));
  for (const model::GradientStop& stop : g.stops) {
    xml.writeStartElement(kA, QStringLiteral("gs"));
    xml.writeAttribute(QStringLiteral("pos"), fraction(stop.position));
    writeColour(xml, stop.color, stop.transparency, stop.lumMod, stop.lumOff);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  if (g.path == model::Gradient::Path::Linear) {
    if (g.angle || g.scaled) {
      xml.writeEmptyElement(kA, QStringLiteral("lin"));
      if (g.angle)
        xml.writeAttribute(QStringLiteral("ang"),
                           QString::number(std::llround(finite(*g.angle * kAngleUnits))));
      if (g.scaled) xml.writeAttribute(QStringLiteral("scaled"), QString::number(int(*g.scaled)));
    }
  } else {
    xml.writeStartElement(kA, QStringLiteral("path"));
    xml.writeAttribute(QStringLiteral("path"),
                       g.path == model::Gradient::Path::Rectangle ? QStringLiteral("rect")
                       : g.path == model::Gradient::Path::Shape   ? QStringLiteral("shape")
                                                                  : QStringLiteral("circle"));
    if (g.focus) {
      xml.writeEmptyElement(kA, QStringLiteral("fillToRect"));
      const auto& [l, t, r, b] = *g.focus;
      xml.writeAttribute(QStringLiteral("l"), fraction(l));
      xml.writeAttribute(QStringLiteral("t"), fraction(t));
      xml.writeAttribute(QStringLiteral("r"), fraction(r));
      xml.writeAttribute(QStringLiteral("b"), fraction(b));
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

// `hidden`: the fill is ours to show only.
void writeFill(QXmlStreamWriter& xml, const model::FillFormat& f, bool hidden = false) {
  if (const model::Gradient* g = f.shownGradient(); g && !hidden) {
    writeGradientFill(xml, *g);
  } else if (f.visible && !hidden && f.radial()) {
    writeRadialFill(xml, f);
  } else if (f.visible && !hidden) {
    writeSolidFill(xml, f.color, f.transparency);
  } else {
    writeNoFill(xml, f.color, f.transparency, f.visible);
  }
}

void writeArrowhead(QXmlStreamWriter& xml, const QString& element, int style, int width,
                    int length) {
  xml.writeEmptyElement(kA, element);
  writeEnumAttribute(xml, QStringLiteral("type"), style, kArrowheads);
  writeEnumAttribute(xml, QStringLiteral("w"), width, kArrowSizes);
  writeEnumAttribute(xml, QStringLiteral("len"), length, kArrowSizes);
}

void writeLine(QXmlStreamWriter& xml, const model::LineFormat& l, bool hidden = false) {
  xml.writeStartElement(kA, QStringLiteral("ln"));
  writeLength(xml, QStringLiteral("w"), l.weight, std::max(0.0, l.weight));
  if (l.visible && !hidden) {
    writeSolidFill(xml, l.color, 0);
  } else {
    writeNoFill(xml, l.color, 0, l.visible);
  }
  xml.writeEmptyElement(kA, QStringLiteral("prstDash"));
  writeEnumAttribute(xml, QStringLiteral("val"), l.dashStyle, kDashes);
  writeArrowhead(xml, QStringLiteral("headEnd"), l.beginArrowheadStyle, l.beginArrowheadWidth,
                 l.beginArrowheadLength);
  writeArrowhead(xml, QStringLiteral("tailEnd"), l.endArrowheadStyle, l.endArrowheadWidth,
                 l.endArrowheadLength);
  xml.writeEndElement();
}

void writeBodyProperties(QXmlStreamWriter& xml, const Shape& s) {
  const model::TextFrameFormat& f = s.textFrame;
  xml.writeStartElement(kWps, QStringLiteral("bodyPr"));
  writeEnumAttribute(xml, QStringLiteral("vert"), f.orientation, kOrientations);
  // A text effect's text fills its box, unwrapped, with no margins.
  const bool effect = s.type == model::kTextEffect;
  xml.writeAttribute(QStringLiteral("wrap"),
                     f.autoSize || effect ? QStringLiteral("none") : QStringLiteral("square"));
  const auto inset = [&](const QString& name, double points) {
    writeLength(xml, name, points, effect ? 0 : points);
  };
  inset(QStringLiteral("lIns"), f.marginLeft);
  inset(QStringLiteral("tIns"), f.marginTop);
  inset(QStringLiteral("rIns"), f.marginRight);
  inset(QStringLiteral("bIns"), f.marginBottom);
  writeEnumAttribute(xml, QStringLiteral("anchor"), int(f.anchor), kTextAnchors);
  if (s.type == model::kTextEffect) {
    // The look of a text effect is ours; other programs show its text plainly.
    const model::TextEffectFormat& e = s.textEffect;
    xml.writeStartElement(kA, QStringLiteral("prstTxWarp"));
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("textPlain"));
    xml.writeAttribute(kCv, QStringLiteral("text"), toHex(e.text));
    xml.writeAttribute(kCv, QStringLiteral("font"), toHex(e.fontName));
    xml.writeAttribute(kCv, QStringLiteral("size"), number(e.fontSize));
    xml.writeAttribute(kCv, QStringLiteral("bold"), QString::number(int(e.bold)));
    xml.writeAttribute(kCv, QStringLiteral("italic"), QString::number(int(e.italic)));
    xml.writeAttribute(kCv, QStringLiteral("effect"), QString::number(e.presetTextEffect));
    xml.writeAttribute(kCv, QStringLiteral("shape"), QString::number(e.presetShape));
    xml.writeAttribute(kCv, QStringLiteral("tracking"), number(e.tracking));
    xml.writeAttribute(kCv, QStringLiteral("vertical"), QString::number(int(e.vertical)));
    xml.writeEmptyElement(kA, QStringLiteral("avLst"));
    xml.writeEndElement();
  } else if (s.textWarp) {
    writeKept(xml, *s.textWarp);
  }
  xml.writeEmptyElement(kA, f.autoSize ? QStringLiteral("spAutoFit") : QStringLiteral("noAutofit"));
  xml.writeEndElement();
}

// The nodes of a line or freeform, exactly: x y segment editing, by ";".
QString nodesText(const std::vector<model::ShapeNode>& nodes) {
  QStringList out;
  for (const model::ShapeNode& n : nodes) {
    out << QStringLiteral("%1 %2 %3 %4")
               .arg(number(n.x), number(n.y))
               .arg(n.segmentType)
               .arg(n.editingType);
  }
  return out.join(u';');
}

// Opens a custom geometry of one path in the shape's own box, carrying our
// private attribute `name` (what the path alone would not say), up to the
// path's first point; closePath ends it.
void openPath(QXmlStreamWriter& xml, const Shape& s, const QString& name, const QString& value) {
  xml.writeStartElement(kA, QStringLiteral("custGeom"));
  xml.writeAttribute(kCv, name, value);
  for (const auto* empty : {u"avLst", u"gdLst", u"ahLst", u"cxnLst"})
    xml.writeEmptyElement(kA, QString::fromUtf16(empty));
  xml.writeEmptyElement(kA, QStringLiteral("rect"));
  for (const auto* side : {u"l", u"t", u"r", u"b"})
    xml.writeAttribute(QString::fromUtf16(side), QStringLiteral("0"));
  xml.writeStartElement(kA, QStringLiteral("pathLst"));
  xml.writeStartElement(kA, QStringLiteral("path"));
  xml.writeAttribute(QStringLiteral("w"), QString::number(std::max<qint64>(1, emu(s.width))));
  xml.writeAttribute(QStringLiteral("h"), QString::number(std::max<qint64>(1, emu(s.height))));
}

// A point of the path, relative to the shape's box, in EMU; a vertex is
// kept inside the box, a curve's control point may lie outside it.
void writePoint(QXmlStreamWriter& xml, const Shape& s, QPointF p, bool inside) {
  const qint64 w = std::max<qint64>(1, emu(s.width));
  const qint64 h = std::max<qint64>(1, emu(s.height));
  const qint64 x = emu(p.x() - s.left);
  const qint64 y = emu(p.y() - s.top);
  xml.writeEmptyElement(kA, QStringLiteral("pt"));
  xml.writeAttribute(QStringLiteral("x"),
                     QString::number(inside ? std::clamp<qint64>(x, 0, w) : x));
  xml.writeAttribute(QStringLiteral("y"),
                     QString::number(inside ? std::clamp<qint64>(y, 0, h) : y));
}

void pathPoint(QXmlStreamWriter& xml, const Shape& s, QPointF p, bool first) {
  xml.writeStartElement(kA, first ? QStringLiteral("moveTo") : QStringLiteral("lnTo"));
  writePoint(xml, s, p, true);
  xml.writeEndElement();
}

// A cubic segment to `to` by its two control points.
void pathCurve(QXmlStreamWriter& xml, const Shape& s, QPointF c1, QPointF c2, QPointF to) {
  xml.writeStartElement(kA, QStringLiteral("cubicBezTo"));
  writePoint(xml, s, c1, false);
  writePoint(xml, s, c2, false);
  writePoint(xml, s, to, true);
  xml.writeEndElement();
}

void closePath(QXmlStreamWriter& xml) {
  xml.writeEndElement();  // path
  xml.writeEndElement();  // pathLst
  xml.writeEndElement();  // custGeom
}

// A freeform's outline through its nodes: the very path the window draws,
// its curved segments as cubic curves.
void writeCustomGeometry(QXmlStreamWriter& xml, const Shape& s) {
  openPath(xml, s, QStringLiteral("nodes"), nodesText(s.nodes));
  const QPainterPath path = model::nodePath(s);
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isCurveTo() && i + 2 < path.elementCount()) {
      pathCurve(xml, s, e, path.elementAt(i + 1), path.elementAt(i + 2));
      i += 2;
    } else {
      pathPoint(xml, s, e, e.isMoveTo());
    }
  }
  closePath(xml);
}

// A sign's strokes as an unfilled outline: the presets of those names are
// drawn as other things elsewhere (hollow bars, a block arrow). Our preset
// number goes with it, so the shape reads back as the sign it is.
void writeSignGeometry(QXmlStreamWriter& xml, const Shape& s,
                       const std::vector<QPolygonF>& strokes) {
  openPath(xml, s, QStringLiteral("prst"), QString::number(s.autoShapeType));
  xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
  for (const QPolygonF& stroke : strokes) {
    bool first = true;
    for (const QPointF& p : stroke) {
      pathPoint(xml, s, p, first);
      first = false;
    }
  }
  closePath(xml);
}

void writeGeometry(QXmlStreamWriter& xml, const Shape& s) {
  if (s.type == model::kFreeform) {
    writeCustomGeometry(xml, s);
    return;
  }
  if (const std::vector<QPolygonF> strokes = model::signStrokes(s); !strokes.empty()) {
    writeSignGeometry(xml, s, strokes);
    return;
  }
  if (s.geometry && s.type != model::kLine &&
      presetShapeNumber(s.geometry->attribute(QStringLiteral("prst"))) == s.autoShapeType) {
    writeKept(xml, *s.geometry);
    return;
  }
  xml.writeStartElement(kA, QStringLiteral("prstGeom"));
  if (s.type == model::kLine) {
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("line"));
    xml.writeAttribute(kCv, QStringLiteral("nodes"), nodesText(s.nodes));
  } else {
    writeEnumAttribute(xml, QStringLiteral("prst"), s.autoShapeType, kAutoShapes);
  }
  xml.writeEmptyElement(kA, QStringLiteral("avLst"));
  xml.writeEndElement();
}

// Whether a line runs from lower left to upper right. Other programs draw a line preset from
// its box's top-left to its bottom-right unless it is flipped, so such a line is written
// flipped; our own nodes keep the direction, and reading takes the flip back off.
bool lineRises(const Shape& s) {
  if (s.type != model::kLine || s.nodes.size() != 2) return false;
  return (s.nodes[1].x - s.nodes[0].x) * (s.nodes[1].y - s.nodes[0].y) < 0;
}

// Other readers measure text a little wider than we do at times, and break a
// line that our metrics say fits: a condition's "浓H2SO4", an axis's "10" or
// a ring's "NO₂" would lose its end. A group member that shows nothing but its
// unwrapped text (no fill, no outline) is shown to them wider, on the side its
// text grows to: to the right of left-aligned text, to the left of
// right-aligned text, on both sides alike of centred text, so that its text
// keeps its one line where we draw it. Others would move a group to take in a
// member beyond its frame, so the room comes from the group's frame first; a
// label at its edge, with less room there than it wants, gets the frame shown
// to others wider by what it lacks, up the chain of groups to the drawing's
// anchor or inline extent. The frame maps onto its members one to one, so
// they keep their places; our own reader takes the exact boxes.
struct Widening {
  double left = 0;    // how far the box starts further left
  double width = 0;   // how much wider it is
  double top = 0;     // how far it starts higher
  double height = 0;  // how much taller it is
};

// Whether `s` is such a label.
bool widensForOthers(const Shape& s) {
  return s.type == model::kTextBox && s.text && s.textFrame.autoSize &&
         s.textFrame.orientation == 1 && !s.fill.visible && !s.line.visible && s.rotation == 0 &&
         !s.flipH;
}

// Whether a group's members may widen: turned or mirrored, its frame's
// centre and sides place them, and must stay as they are.
bool groupLetsMembersWiden(const Shape& group) { return !group.flipH && group.rotation == 0; }

// The room a label wants beyond its box: as wide again, half on each side of centred text.
Widening wantedRoom(const Shape& s) {
  switch (s.text->paragraphFormatAt(0).alignment) {
    case 0:
      return {0, s.width};
    case 1:
      return {s.width / 2, s.width};
    case 2:
      return {s.width, s.width};
  }
  return {};
}

// The box other readers bound a member by when they take in a group: its
// box turned about its centre.
QRectF boundsForOthers(const Shape& s, Widening wider) {
  const double w = s.width + wider.width;
  const double h = s.height + wider.height;
  const double turn = qDegreesToRadians(s.rotation);
  const double c = std::abs(std::cos(turn));
  const double n = std::abs(std::sin(turn));
  const QPointF centre(s.left - wider.left + w / 2, s.top - wider.top + h / 2);
  const QSizeF bound(w * c + h * n, w * n + h * c);
  return {centre - QPointF(bound.width() / 2, bound.height() / 2), bound};
}

}  // namespace

// A group's frame as others are shown it: its own, widened where a label
// at its edge or a member group's shown frame wants more, and `raised` (for
// an inline drawing that must stand as tall as its line).
//
// Others do not trust a group's frame: they take in what its members cover
// and stretch that to the frame. A turned member (a coordinate system's grid
// lines stand on end, turned a quarter) covers other ground than its box, and
// a raised frame is not covered at all, so their drawing would come out
// stretched, its labels off their lines; a group
// whose members fall short of its frame gets an invisible member that covers
// the frame exactly, which our reader leaves out.
struct DrawingWriter::ShownFrame {
  double left = 0, right = 0, top = 0, bottom = 0;
  double raised = 0;
  bool widens = false;  // whether members may widen at all
  bool needsKeeper = false;

  explicit ShownFrame(const Shape& group, double raise = 0)
      : left(group.left),
        right(group.left + group.width),
        top(group.top - raise),
        bottom(group.top + group.height),
        raised(raise),
        widens(groupLetsMembersWiden(group)) {
    // The member groups' shown frames, in their order, each worked out once.
    std::vector<QRectF> innerFrames;
    for (const auto& member : group.items)
      if (member->type == model::kGroup) innerFrames.push_back(ShownFrame(*member).rect());
    if (widens) {
      auto inner = innerFrames.cbegin();
      for (const auto& member : group.items) {
        if (member->type == model::kGroup) {
          left = std::min(left, inner->left());
          right = std::max(right, inner->right());
          ++inner;
        } else if (widensForOthers(*member)) {
          const Widening want = wantedRoom(*member);
          left = std::min(left, member->left - want.left);
          right = std::max(right, member->left + member->width - want.left + want.width);
        }
      }
    }
    const QRectF frame = rect();
    if (frame.width() <= 0 || frame.height() <= 0) return;
    QRectF covered;
    auto inner = innerFrames.cbegin();
    for (const auto& member : group.items) {
      const QRectF b = member->type == model::kGroup
                           ? *inner++
                           : boundsForOthers(*member, this->member(*member));
      if (b.width() > 0 && b.height() > 0) covered = covered.isNull() ? b : covered.united(b);
    }
    constexpr double kSlack = 0.01;  // points; less than others can tell
    needsKeeper = covered.isNull() || covered.left() > left + kSlack ||
                  covered.right() < right - kSlack || covered.top() > top + kSlack ||
                  covered.bottom() < bottom - kSlack;
  }
  QRectF rect() const { return {left, top, right - left, bottom - top}; }

  // How a group with this frame is shown wider than `group`.
  Widening of(const Shape& group) const {
    return {group.left - left, right - left - group.width, raised, raised};
  }

  // How the label `s` in this frame is shown wider.
  Widening member(const Shape& s) const {
    if (!widens || !widensForOthers(s)) return {};
    const double roomLeft = std::clamp(s.left - left, 0.0, s.width);
    const double roomRight = std::clamp(right - (s.left + s.width), 0.0, s.width);
    switch (s.text->paragraphFormatAt(0).alignment) {
      case 0:
        return {0, roomRight};
      case 1: {
        const double side = std::min(roomLeft, roomRight);
        return {side, 2 * side};
      }
      case 2:
        return {roomLeft, roomLeft};
    }
    return {};
  }
};

namespace {

// a:xfrm: placed at `left`, `top` of the parent's frame (a top-level shape
// is placed by its anchor and sits at 0, 0 of its own); other readers are
// shown it `wider`, a group's child frame alike.
void writeTransform(QXmlStreamWriter& xml, const Shape& s, bool top, bool group,
                    Widening wider = {}) {
  xml.writeStartElement(kA, QStringLiteral("xfrm"));
  const qint64 rot = std::llround(finite(s.rotation * kAngleUnits));
  if (rot != 0) xml.writeAttribute(QStringLiteral("rot"), QString::number(rot));
  if (rot / kAngleUnits != s.rotation)
    xml.writeAttribute(kCv, QStringLiteral("rot"), number(s.rotation));
  if (s.flipH) xml.writeAttribute(QStringLiteral("flipH"), QStringLiteral("1"));
  if (s.flipV != lineRises(s)) xml.writeAttribute(QStringLiteral("flipV"), QStringLiteral("1"));
  const auto point = [&](const QString& name, double x, double y, double shownX, double shownY) {
    xml.writeEmptyElement(kA, name);
    writeLength(xml, QStringLiteral("x"), x, shownX);
    writeLength(xml, QStringLiteral("y"), y, shownY);
  };
  const auto size = [&](const QString& name) {
    xml.writeEmptyElement(kA, name);
    writeLength(xml, QStringLiteral("cx"), s.width, std::max(0.0, s.width + wider.width));
    writeLength(xml, QStringLiteral("cy"), s.height, std::max(0.0, s.height + wider.height));
  };
  if (top) {
    point(QStringLiteral("off"), 0, 0, 0, 0);
  } else {
    point(QStringLiteral("off"), s.left, s.top, s.left - wider.left, s.top - wider.top);
  }
  size(QStringLiteral("ext"));
  if (group) {
    // Members are placed in the model's own frame.
    point(QStringLiteral("chOff"), s.left, s.top, s.left - wider.left, s.top - wider.top);
    size(QStringLiteral("chExt"));
  }
  xml.writeEndElement();
}

void writeNonVisual(QXmlStreamWriter& xml, const QString& ns, const QString& element,
                    const Shape& s, int drawingId) {
  xml.writeEmptyElement(ns, element);
  xml.writeAttribute(QStringLiteral("id"), QString::number(drawingId));
  writeExactText(xml, QString(), QStringLiteral("name"), s.name);
  if (!s.visible) xml.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
  if (s.id != drawingId) xml.writeAttribute(kCv, QStringLiteral("id"), QString::number(s.id));
}

// A drawing's wp:cNvGraphicFramePr, locking the frame's proportions when `locked`.
void writeFrameLocks(QXmlStreamWriter& xml, bool locked) {
  if (!locked) {
    xml.writeEmptyElement(kWp, QStringLiteral("cNvGraphicFramePr"));
    return;
  }
  xml.writeStartElement(kWp, QStringLiteral("cNvGraphicFramePr"));
  xml.writeEmptyElement(kA, QStringLiteral("graphicFrameLocks"));
  xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
  xml.writeEndElement();
}

// What wp:anchor says of a top-level shape; for group members, which have
// no anchor of their own, our namespace keeps it.
void writeMemberPlacement(QXmlStreamWriter& xml, const Shape& s) {
  xml.writeAttribute(kCv, QStringLiteral("relH"), QString::number(s.relativeHorizontalPosition));
  xml.writeAttribute(kCv, QStringLiteral("relV"), QString::number(s.relativeVerticalPosition));
  xml.writeAttribute(kCv, QStringLiteral("wrap"), QString::number(s.wrapType));
  xml.writeAttribute(kCv, QStringLiteral("z"), QString::number(s.zOrder));
  xml.writeAttribute(kCv, QStringLiteral("behind"), QString::number(int(s.behindText)));
}

// How much of a picture each side cuts away, in thousandths of a percent of its size.
constexpr double kCropUnits = 100000;
constexpr std::pair<const char16_t*, double model::Picture::*> kCropSides[] = {
    {u"l", &model::Picture::cropLeft},
    {u"t", &model::Picture::cropTop},
    {u"r", &model::Picture::cropRight},
    {u"b", &model::Picture::cropBottom}};

void writeCrop(QXmlStreamWriter& xml, const model::Picture& p) {
  xml.writeEmptyElement(kA, QStringLiteral("srcRect"));
  for (const auto& [side, field] : kCropSides) {
    if (p.*field != 0)
      xml.writeAttribute(QString::fromUtf16(side),
                         QString::number(std::lround(p.*field * kCropUnits)));
  }
}

void readCrop(const QXmlStreamAttributes& a, model::Picture& p) {
  for (const auto& [side, field] : kCropSides)
    p.*field = std::clamp(rawNumber(a, QString::fromUtf16(side)) / kCropUnits, -1.0, 0.99);
}

QString extensionOf(const model::Picture& p) {
  static const QRegularExpression kSafe(QStringLiteral("^[a-z0-9]{1,8}$"));
  const QString format = p.format.toLower();
  return kSafe.match(format).hasMatch() ? format : QStringLiteral("bin");
}

// The height of the one line of a text box that fits it: other readers
// leave a larger paragraph mark out of the line, and would set a smaller
// text (a condition's "加热") higher in its box than we draw it. 0 where the
// box holds more lines or does not fit them.
double fittedLineHeight(const Shape& s) {
  if (!s.text || !s.textFrame.autoSize || s.text->paragraphCount() != 1 ||
      s.textFrame.orientation != 1)
    return 0;
  const model::Story& text = *s.text;
  for (int i = 0; i < text.length(); ++i) {
    if (text.charAt(i) == model::kLineBreak) return 0;
  }
  return std::max(0.0, s.height - s.textFrame.marginTop - s.textFrame.marginBottom);
}

}  // namespace

QString PackageMedia::partFor(const model::Picture& picture, const QString& preferred) {
  const auto it = parts_.constFind(picture.bytes);
  if (it != parts_.constEnd() && it->endsWith(u'.' + extensionOf(picture))) return *it;
  const QString extension = extensionOf(picture);
  const bool keepsName = preferred.startsWith(QStringLiteral("word/media/")) &&
                         preferred.endsWith(u'.' + extension) &&
                         package_.freeName(preferred) == preferred;
  // Parts kept from the file read may hold a name of this kind already.
  const QString name =
      keepsName
          ? preferred
          : package_.freeName(
                QStringLiteral("word/media/image%1.%2").arg(parts_.size() + 1).arg(extension));
  package_.add(name, imageType(extension), picture.bytes);
  parts_.insert(picture.bytes, name);
  return name;
}

QString DrawingWriter::pictureRelation(const model::Picture& picture, const QString& preferred) {
  const QString media = media_.partFor(picture, preferred);
  auto& id = relations_[media];
  if (id.isEmpty()) id = media_.package().relate(part_, kRelImage, media);
  return id;
}

QString DrawingWriter::linkRelation(const QString& url) {
  auto& id = links_[url];
  if (id.isEmpty()) id = media_.package().relateExternal(part_, kRelHyperlink, url);
  return id;
}

// An invisible member covering `frame`, so that others see the whole frame
// of its group; our reader leaves it out.
void DrawingWriter::writeFrameKeeper(QXmlStreamWriter& xml, QRectF frame) {
  xml.writeStartElement(kWps, QStringLiteral("wsp"));
  xml.writeAttribute(kCv, QStringLiteral("keeper"), QStringLiteral("1"));
  xml.writeEmptyElement(kWps, QStringLiteral("cNvPr"));
  xml.writeAttribute(QStringLiteral("id"), QString::number(media_.nextDrawingId()));
  xml.writeAttribute(QStringLiteral("name"), QString());
  xml.writeEmptyElement(kWps, QStringLiteral("cNvSpPr"));
  xml.writeStartElement(kWps, QStringLiteral("spPr"));
  xml.writeStartElement(kA, QStringLiteral("xfrm"));
  xml.writeEmptyElement(kA, QStringLiteral("off"));
  xml.writeAttribute(QStringLiteral("x"), QString::number(emu(frame.left())));
  xml.writeAttribute(QStringLiteral("y"), QString::number(emu(frame.top())));
  xml.writeEmptyElement(kA, QStringLiteral("ext"));
  xml.writeAttribute(QStringLiteral("cx"), QString::number(emu(frame.width())));
  xml.writeAttribute(QStringLiteral("cy"), QString::number(emu(frame.height())));
  xml.writeEndElement();  // xfrm
  xml.writeStartElement(kA, QStringLiteral("prstGeom"));
  xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
  xml.writeEmptyElement(kA, QStringLiteral("avLst"));
  xml.writeEndElement();
  xml.writeEmptyElement(kA, QStringLiteral("noFill"));
  xml.writeStartElement(kA, QStringLiteral("ln"));
  xml.writeEmptyElement(kA, QStringLiteral("noFill"));
  xml.writeEndElement();
  xml.writeEndElement();  // spPr
  xml.writeEmptyElement(kWps, QStringLiteral("bodyPr"));
  xml.writeEndElement();  // wsp
}

void DrawingWriter::writeShape(QXmlStreamWriter& xml, const Shape& s, const ShownFrame* in,
                               double raise) {
  const bool top = !in;
  const int drawingId = media_.nextDrawingId();
  if (s.type == model::kGroup) {
    const ShownFrame shown(s, raise);
    xml.writeStartElement(kWpg, top ? QStringLiteral("wgp") : QStringLiteral("grpSp"));
    if (!top) {
      writeMemberPlacement(xml, s);
      writeNonVisual(xml, kWpg, QStringLiteral("cNvPr"), s, drawingId);
    }
    xml.writeStartElement(kWpg, QStringLiteral("cNvGrpSpPr"));
    if (s.lockAspectRatio) {
      xml.writeEmptyElement(kA, QStringLiteral("grpSpLocks"));
      xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    }
    xml.writeEndElement();
    xml.writeStartElement(kWpg, QStringLiteral("grpSpPr"));
    writeTransform(xml, s, top, true, shown.of(s));
    writeFill(xml, s.fill);
    xml.writeEndElement();
    if (shown.needsKeeper) writeFrameKeeper(xml, shown.rect());
    for (const auto& member : s.items) writeShape(xml, *member, &shown);
    // A group's own line and text frame have no place in a group's markup.
    xml.writeStartElement(kCv, QStringLiteral("groupFormat"));
    writeLine(xml, s.line);
    writeBodyProperties(xml, s);
    xml.writeEndElement();
    xml.writeEndElement();
    return;
  }
  if (s.type == model::kPicture) {
    xml.writeStartElement(kPic, QStringLiteral("pic"));
    if (!top) writeMemberPlacement(xml, s);
    xml.writeStartElement(kPic, QStringLiteral("nvPicPr"));
    writeNonVisual(xml, kPic, QStringLiteral("cNvPr"), s, drawingId);
    xml.writeStartElement(kPic, QStringLiteral("cNvPicPr"));
    if (s.lockAspectRatio) {
      xml.writeEmptyElement(kA, QStringLiteral("picLocks"));
      xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    }
    xml.writeEndElement();
    xml.writeEndElement();  // nvPicPr
    xml.writeStartElement(kPic, QStringLiteral("blipFill"));
    if (s.picture) {
      xml.writeEmptyElement(kA, QStringLiteral("blip"));
      xml.writeAttribute(kR, QStringLiteral("embed"), pictureRelation(*s.picture));
      if (extensionOf(*s.picture) != s.picture->format)
        xml.writeAttribute(kCv, QStringLiteral("format"), toHex(s.picture->format));
      if (s.picture->cropped()) writeCrop(xml, *s.picture);
    }
    xml.writeStartElement(kA, QStringLiteral("stretch"));
    xml.writeEmptyElement(kA, QStringLiteral("fillRect"));
    xml.writeEndElement();
    xml.writeEndElement();  // blipFill
    xml.writeStartElement(kPic, QStringLiteral("spPr"));
    writeTransform(xml, s, top, false);
    writeGeometry(xml, s);
    writeFill(xml, s.fill);
    writeLine(xml, s.line);
    xml.writeEndElement();
    xml.writeEndElement();  // pic
    return;
  }
  xml.writeStartElement(kWps, QStringLiteral("wsp"));
  if (!top) writeMemberPlacement(xml, s);
  const bool knownKind = s.type == model::kAutoShape || s.type == model::kFreeform ||
                         s.type == model::kLine || s.type == model::kTextEffect ||
                         s.type == model::kTextBox;
  if (!knownKind) xml.writeAttribute(kCv, QStringLiteral("type"), QString::number(s.type));
  if (!top) writeNonVisual(xml, kWps, QStringLiteral("cNvPr"), s, drawingId);
  xml.writeStartElement(kWps, QStringLiteral("cNvSpPr"));
  if (s.type == model::kTextBox) xml.writeAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
  if (s.lockAspectRatio) {
    xml.writeEmptyElement(kA, QStringLiteral("spLocks"));
    xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
  }
  xml.writeEndElement();
  xml.writeStartElement(kWps, QStringLiteral("spPr"));
  writeTransform(xml, s, top, false, top ? Widening{} : in->member(s));
  writeGeometry(xml, s);
  // A text effect's fill colours its letters, and it has no outline: others
  // would fill and outline its box, so they get neither, and the letters
  // take the fill's colour.
  const bool effect = s.type == model::kTextEffect;
  writeFill(xml, s.fill, effect);
  writeLine(xml, s.line, effect);
  xml.writeEndElement();
  if (s.text || effect) {
    xml.writeStartElement(kWps, QStringLiteral("txbx"));
    xml.writeStartElement(kW, QStringLiteral("txbxContent"));
    if (s.text) {
      writeStory(xml, *s.text, *this, {}, fittedLineHeight(s));
    } else {
      // A text effect's text as paragraphs others can show; vertical text
      // stands its characters one under another, a paragraph each, as
      // not every reader stacks East Asian vertical text.
      model::Story text(std::make_shared<model::StoryContext>());
      model::CharFormat f;
      model::writeFont(f, model::FontProperty::Name, s.textEffect.fontName);
      f.size = s.textEffect.fontSize;
      f.bold = s.textEffect.bold;
      f.italic = s.textEffect.italic;
      if (s.fill.visible) f.color = s.fill.color;
      QString shown =
          QString(s.textEffect.text).replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
      if (s.textEffect.vertical) {
        QStringList stacked;
        for (const uint code : shown.remove(u'\n').remove(u'\r').toUcs4())
          stacked << QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        shown = stacked.join(u'\r');
      }
      text.insert(0, shown, text.formats().intern(f));
      // Its lines share the box's height, as we stretch them to it.
      const qsizetype rows = shown.count(u'\r') + 1;
      writeStory(xml, text, *this, {}, s.height > 0 ? s.height / double(rows) : 0);
    }
    xml.writeEndElement();
    xml.writeEndElement();
  }
  writeBodyProperties(xml, s);
  xml.writeEndElement();  // wsp
}

void DrawingWriter::writeFloating(QXmlStreamWriter& xml, const AnchoredShape& anchored) {
  const Shape& s = *anchored.shape;
  if (s.vml && vmlWritable(s, *s.vml)) {
    // Its place among the floating shapes rides on the run holding it, in our namespace, so that
    // the shapes keep their order through a save whatever markup each is in.
    xml.writeAttribute(kCv, QStringLiteral("order"), QString::number(anchored.order));
    writeVml(xml, *s.vml, &s, *this);
    return;
  }
  const bool alternate = openAlternate(xml, s);
  xml.writeStartElement(kW, QStringLiteral("drawing"));
  xml.writeStartElement(kWp, QStringLiteral("anchor"));
  const std::pair<const char16_t*, double> distances[] = {{u"distT", s.wrapDistanceTop},
                                                          {u"distB", s.wrapDistanceBottom},
                                                          {u"distL", s.wrapDistanceLeft},
                                                          {u"distR", s.wrapDistanceRight}};
  for (const auto& [side, points] : distances)
    writeLength(xml, QString::fromUtf16(side), points, std::max(0.0, points));
  xml.writeAttribute(QStringLiteral("simplePos"), QStringLiteral("0"));
  // relativeHeight is unsigned: a z-order below the base's reach says itself in our namespace.
  const qint64 height = std::clamp<qint64>(stackingOf(s.zOrder), 0, 0xFFFFFFFF);
  xml.writeAttribute(QStringLiteral("relativeHeight"), QString::number(height));
  if (zOrderOf(height) != s.zOrder)
    xml.writeAttribute(kCv, QStringLiteral("z"), QString::number(s.zOrder));
  // Others read "behind text" as no wrap behind the document.
  const bool behind = s.behindText || s.wrapType == 5;
  xml.writeAttribute(QStringLiteral("behindDoc"),
                     behind ? QStringLiteral("1") : QStringLiteral("0"));
  xml.writeAttribute(QStringLiteral("locked"),
                     s.lockAnchor ? QStringLiteral("1") : QStringLiteral("0"));
  xml.writeAttribute(QStringLiteral("layoutInCell"), QStringLiteral("1"));
  xml.writeAttribute(QStringLiteral("allowOverlap"), QStringLiteral("1"));
  xml.writeAttribute(kCv, QStringLiteral("order"), QString::number(anchored.order));
  xml.writeEmptyElement(kWp, QStringLiteral("simplePos"));
  xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
  xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
  // `shownFrame`: the frame others are shown it in, which our namespace says when the model's
  // `frame` is another.
  const auto position = [&](const QString& element, int frame, int shownFrame,
                            std::span<const EnumName> frames, double points, double shown,
                            double moved) {
    xml.writeStartElement(kWp, element);
    writeEnumAttribute(xml, QStringLiteral("relativeFrom"), shownFrame, frames);
    if (shownFrame != frame)
      xml.writeAttribute(kCv, QStringLiteral("relativeFrom"), QString::number(frame));
    if (shownFrame != frame) {
      xml.writeAttribute(kCv, QStringLiteral("posOffset"), number(points));
      // How far the frame shown lies from the model's: a group's members are placed in the
      // model's.
      xml.writeAttribute(kCv, QStringLiteral("moved"), number(moved));
    } else if (emu(shown) / kEmuPerPoint != points) {
      xml.writeAttribute(kCv, QStringLiteral("posOffset"), number(points));
    }
    xml.writeTextElement(kWp, QStringLiteral("posOffset"), QString::number(emu(shown)));
    xml.writeEndElement();
  };
  // A group whose labels want room beyond its frame is placed where its wider frame starts; its
  // effect extent takes that room back out, so that text wraps round the group as before.
  const Widening wider = s.type == model::kGroup ? ShownFrame(s).of(s) : Widening{};
  // A shape placed by its character or line is shown placed by its column and paragraph.
  const QPointF place = anchored.byColumnAndParagraph.value_or(QPointF(s.left, s.top));
  const bool byColumn = anchored.byColumnAndParagraph &&
                        s.relativeHorizontalPosition == wdRelativeHorizontalPositionCharacter;
  const bool byParagraph =
      anchored.byColumnAndParagraph && s.relativeVerticalPosition == wdRelativeVerticalPositionLine;
  position(QStringLiteral("positionH"), s.relativeHorizontalPosition,
           byColumn ? wdRelativeHorizontalPositionColumn : s.relativeHorizontalPosition,
           kHorizontalFrames, s.left, place.x() - wider.left, place.x() - s.left);
  const bool onItsLine = s.lineAlignment != LineAlignment::None &&
                         s.relativeVerticalPosition == wdRelativeVerticalPositionLine;
  if (onItsLine && s.top == 0) {
    // Aligned on its line, as read: every reader places it on the line it lays out.
    xml.writeStartElement(kWp, QStringLiteral("positionV"));
    writeEnumAttribute(xml, QStringLiteral("relativeFrom"), s.relativeVerticalPosition,
                       kVerticalFrames);
    const char16_t* const names[] = {u"", u"top", u"center", u"bottom"};
    xml.writeTextElement(kWp, QStringLiteral("align"),
                         QString::fromUtf16(names[int(s.lineAlignment)]));
    xml.writeEndElement();
  } else if (onItsLine) {
    // Moved off its alignment: it stands where it was laid out, by its paragraph.
    position(QStringLiteral("positionV"), wdRelativeVerticalPositionParagraph,
             wdRelativeVerticalPositionParagraph, kVerticalFrames, place.y(), place.y(), 0);
  } else {
    position(QStringLiteral("positionV"), s.relativeVerticalPosition,
             byParagraph ? wdRelativeVerticalPositionParagraph : s.relativeVerticalPosition,
             kVerticalFrames, s.top, place.y(), place.y() - s.top);
  }
  xml.writeEmptyElement(kWp, QStringLiteral("extent"));
  writeLength(xml, QStringLiteral("cx"), s.width, std::max(0.0, s.width + wider.width));
  writeLength(xml, QStringLiteral("cy"), s.height, std::max(0.0, s.height));
  xml.writeEmptyElement(kWp, QStringLiteral("effectExtent"));
  xml.writeAttribute(QStringLiteral("l"), QString::number(emu(-wider.left)));
  xml.writeAttribute(QStringLiteral("t"), QStringLiteral("0"));
  xml.writeAttribute(QStringLiteral("r"), QString::number(emu(wider.left - wider.width)));
  xml.writeAttribute(QStringLiteral("b"), QStringLiteral("0"));
  const auto wrap = std::find_if(std::begin(kWraps), std::end(kWraps),
                                 [&](const EnumName& n) { return n.value == s.wrapType; });
  if (wrap == std::end(kWraps) || (s.wrapType == 3 && behind)) {
    // Behind text, and any type without an element of its own, is no wrap; the type the model
    // had comes back from our namespace unless no wrap behind the document already says it.
    xml.writeEmptyElement(kWp, QStringLiteral("wrapNone"));
    if (s.wrapType != (behind ? 5 : 3))
      xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(s.wrapType));
  } else {
    xml.writeStartElement(kWp, wrap->name.toString());
    if (s.wrapType != 3 && s.wrapType != 4)
      writeEnumAttribute(xml, QStringLiteral("wrapText"), s.wrapSide, kWrapSides);
    if (s.wrapType == 1 || s.wrapType == 2) {
      // Tight and through wrapping follow an outline: the shape's box.
      xml.writeStartElement(kWp, QStringLiteral("wrapPolygon"));
      xml.writeAttribute(QStringLiteral("edited"), QStringLiteral("0"));
      const int corners[][2] = {{0, 0}, {0, 21600}, {21600, 21600}, {21600, 0}, {0, 0}};
      for (const auto& c : corners) {
        xml.writeEmptyElement(kWp,
                              &c == corners ? QStringLiteral("start") : QStringLiteral("lineTo"));
        xml.writeAttribute(QStringLiteral("x"), QString::number(c[0]));
        xml.writeAttribute(QStringLiteral("y"), QString::number(c[1]));
      }
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  writeNonVisual(xml, kWp, QStringLiteral("docPr"), s, media_.nextDrawingId());
  writeFrameLocks(xml, s.frameLocksAspect);
  xml.writeStartElement(kA, QStringLiteral("graphic"));
  if (s.graphic) {
    writeKeptGraphic(xml, s, kept_);
  } else {
    xml.writeStartElement(kA, QStringLiteral("graphicData"));
    xml.writeAttribute(QStringLiteral("uri"), s.type == model::kGroup     ? kUriGroup
                                              : s.type == model::kPicture ? kUriPicture
                                                                          : kUriShape);
    writeShape(xml, s, nullptr);
    xml.writeEndElement();  // graphicData
  }
  xml.writeEndElement();  // graphic
  xml.writeEndElement();  // anchor
  xml.writeEndElement();  // drawing
  if (alternate) closeAlternate(xml, s);
}

namespace {

struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A drawing's box holds its shapes' frame, room for line ends included,
// scaled to the box. Others stretch the group to the extent, so the room
// round the members goes out as the drawing's effect extent and the extent
// is the members' bounds: the shapes keep their size and place. A group
// frame shown `wider` takes its room out of the effect extent, which turns
// negative where the room is not enough, so the object keeps its size in
// the line.
Margins inkMargins(const model::InlineObject& o, const Shape& members, Widening wider) {
  if (o.drawing.empty()) return {};
  std::vector<const Shape*> shapes;
  for (const auto& s : o.drawing) shapes.push_back(s.get());
  const QRectF frame = model::drawingFrame(shapes);
  if (frame.width() <= 0 || frame.height() <= 0) return {};
  const double fx = o.width / frame.width();
  const double fy = o.height / frame.height();
  return {std::max(0.0, (members.left - frame.left()) * fx) - wider.left * fx,
          std::max(0.0, (members.top - frame.top()) * fy),
          std::max(0.0, (frame.right() - members.left - members.width) * fx) -
              (wider.width - wider.left) * fx,
          std::max(0.0, (frame.bottom() - members.top - members.height) * fy)};
}

// Whether others make a text frame of some shape among `shapes`.
bool holdsText(const std::vector<std::shared_ptr<Shape>>& shapes) {
  return std::any_of(shapes.begin(), shapes.end(), [](const std::shared_ptr<Shape>& s) {
    return s->text || s->type == model::kTextEffect || holdsText(s->items);
  });
}

}  // namespace

double DrawingWriter::inlineHeight(std::uint32_t id) const {
  const auto it = objects_.find(int(id));
  return it != objects_.end() ? it->second.height : 0;
}

void DrawingWriter::writeInline(QXmlStreamWriter& xml, std::uint32_t id, double lineHeight) {
  const model::InlineObject& o = objects_.at(int(id));
  // A drawing of the older markup in line can only be sized; one floating from here only comes
  // as read.
  if (o.vml && o.floating) {
    writeVml(xml, *o.vml, o.floating.get(), *this);
    return;
  }
  if (o.vml) {
    writeVml(xml, *o.vml, o.drawing.empty() ? o.vml->asRead.get() : o.drawing.front().get(), *this,
             QSizeF(o.width, o.height));
    return;
  }
  const Shape* single = o.drawing.size() == 1 ? o.drawing.front().get() : nullptr;
  const bool alternate = single && openAlternate(xml, *single);
  writeInlineDrawing(xml, o, lineHeight);
  if (alternate) closeAlternate(xml, *single);
}

void DrawingWriter::writeInlineDrawing(QXmlStreamWriter& xml, const model::InlineObject& o,
                                       double lineHeight) {
  // One drawing kept as read (a chart) goes out as its markup at its size, named as read.
  const Shape* kept =
      o.drawing.size() == 1 && o.drawing.front()->graphic ? o.drawing.front().get() : nullptr;
  const bool picture = o.drawing.empty() && o.picture;
  xml.writeStartElement(kW, QStringLiteral("drawing"));
  xml.writeStartElement(kWp, QStringLiteral("inline"));
  for (const auto* side : {u"distT", u"distB", u"distL", u"distR"})
    xml.writeAttribute(QString::fromUtf16(side), QStringLiteral("0"));
  if (!kept && o.type != (picture ? model::kInlinePicture : model::kInlineEmbeddedObject))
    xml.writeAttribute(kCv, QStringLiteral("type"), QString::number(o.type));
  // Any other object as one shape of its size: a picture, or a group of the
  // drawing's shapes, which keep the places they had in the drawing.
  Shape frame;
  frame.width = o.width;
  frame.height = o.height;
  frame.fill.visible = false;
  frame.line.visible = false;
  if (picture) {
    frame.type = model::kPicture;
    frame.picture = o.picture;
  } else if (!kept) {
    frame.type = model::kGroup;
    frame.items = o.drawing;
    frame.fitToContent();  // the members' frame: their bounds
  }
  const Margins around =
      picture || kept ? Margins{} : inkMargins(o, frame, ShownFrame(frame).of(frame));
  // Others set the text boxes of an inline drawing's shapes at the top of
  // its paragraph, as if the drawing's frame began at the top of its line:
  // next to a taller object, or below ink of its own, a ring's "HO" would
  // rise off its bond. A drawing with text is shown to them as tall as the
  // tallest object of its paragraph, its frame raised to the line's top; the
  // effect extent takes the height back out for readers that honour it, and
  // our reader takes the exact size. Lines after a paragraph's first stay
  // beyond reach: others still set such text at the paragraph's top.
  const double height = std::max(0.0, o.height - around.top - around.bottom);
  double raise = 0;  // in the extent's points
  double raiseInFrame = 0;
  if (!picture && !kept && holdsText(o.drawing) && height > 0 && frame.height > 0) {
    raise = std::max(0.0, lineHeight - o.height + around.top);
    raiseInFrame = raise * frame.height / height;
  }
  xml.writeEmptyElement(kWp, QStringLiteral("extent"));
  writeLength(xml, QStringLiteral("cx"), o.width,
              std::max(0.0, o.width - around.left - around.right));
  writeLength(xml, QStringLiteral("cy"), o.height, height + raise);
  if (!kept) {
    xml.writeEmptyElement(kWp, QStringLiteral("effectExtent"));
    xml.writeAttribute(QStringLiteral("l"), QString::number(emu(around.left)));
    xml.writeAttribute(QStringLiteral("t"), QString::number(emu(around.top - raise)));
    xml.writeAttribute(QStringLiteral("r"), QString::number(emu(around.right)));
    xml.writeAttribute(QStringLiteral("b"), QString::number(emu(around.bottom)));
  }
  const int drawingId = media_.nextDrawingId();
  if (kept) {
    writeNonVisual(xml, kWp, QStringLiteral("docPr"), *kept, drawingId);
  } else {
    xml.writeEmptyElement(kWp, QStringLiteral("docPr"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(drawingId));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Object %1").arg(drawingId));
  }
  writeFrameLocks(xml, o.frameLocksAspect);
  xml.writeStartElement(kA, QStringLiteral("graphic"));
  if (kept) {
    writeKeptGraphic(xml, *kept, kept_);
  } else {
    xml.writeStartElement(kA, QStringLiteral("graphicData"));
    xml.writeAttribute(QStringLiteral("uri"), picture ? kUriPicture : kUriGroup);
    writeShape(xml, frame, nullptr, raiseInFrame);
    xml.writeEndElement();  // graphicData
  }
  xml.writeEndElement();  // graphic
  xml.writeEndElement();  // inline
  xml.writeEndElement();  // drawing
}

bool DrawingWriter::openAlternate(QXmlStreamWriter& xml, const Shape& s) {
  if (!s.alternate || s.alternate->children.size() != 2) return false;
  const model::KeptXml& alternate = *s.alternate;
  const model::KeptXml& choice = alternate.children.front();
  xml.writeStartElement(alternate.ns, alternate.name);
  writeKeptAttributes(xml, alternate);
  xml.writeStartElement(choice.ns, choice.name);
  writeKeptAttributes(xml, choice);
  return true;
}

void DrawingWriter::closeAlternate(QXmlStreamWriter& xml, const Shape& s) {
  xml.writeEndElement();  // mc:Choice
  const model::KeptXml& fallback = s.alternate->children.back();
  if (kept_) {
    kept_->write(xml, fallback);
  } else {
    writeKept(xml, fallback);
  }
  xml.writeEndElement();  // mc:AlternateContent
}

// ---------------------------------------------------------------- reading

struct DrawingReader::Frame {
  // Maps a member's coordinates to the model's frame, in EMU.
  double sx = 1, sy = 1, dx = 0, dy = 0;
};

struct DrawingReader::Box {
  double x = 0, y = 0, cx = 0, cy = 0;  // EMU in the model's frame
};

namespace {

// What a shape's properties say about its geometry, before it is placed.
struct Geometry {
  double offX = 0, offY = 0, extX = 0, extY = 0;          // EMU of its parent's frame
  double chOffX = 0, chOffY = 0, chExtX = 0, chExtY = 0;  // a group's frame for its members
  std::optional<double> left, top, width, height;         // exact points
  bool line = false;
  bool custom = false;
  bool textWarp = false;
  std::optional<QString> nodes;  // exact nodes
  double pathW = 0, pathH = 0;
  std::vector<std::pair<QPointF, int>> path;  // vertices with the type of the segment they start
};

// Attribute `name` of a fill's or a line's element, in the namespace its spelling qualifies them
// with.
QStringView valueIn(const QXmlStreamAttributes& a, const FillSpelling& spelling,
                    const QString& name) {
  return spelling.attributes.isEmpty() ? a.value(name) : a.value(spelling.attributes, name);
}

bool hasIn(const QXmlStreamAttributes& a, const FillSpelling& spelling, const QString& name) {
  return spelling.attributes.isEmpty() ? a.hasAttribute(name)
                                       : a.hasAttribute(spelling.attributes, name);
}

double numberIn(const QXmlStreamAttributes& a, const FillSpelling& spelling, const QString& name,
                double fallback = 0) {
  return numberOf(valueIn(a, spelling, name), fallback);
}

std::optional<int> rgbColor(const QXmlStreamAttributes& a, const FillSpelling& spelling) {
  bool ok = false;
  if (const int exact = a.value(kCv, QStringLiteral("val")).toInt(&ok); ok) return exact;
  const QStringView text = valueIn(a, spelling, QStringLiteral("val"));
  const int rgb = text.toInt(&ok, 16);
  if (!ok || text.size() != 6) return std::nullopt;
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Reads an srgbClr element through its end; `stop` takes its luminance changes.
void readColour(QXmlStreamReader& xml, const FillSpelling& spelling, int& color,
                double* transparency, model::GradientStop* stop = nullptr) {
  if (const auto c = rgbColor(xml.attributes(), spelling)) color = *c;
  const QString& ns = spelling.elements;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    if (isIn(xml, ns, u"alpha") && transparency) {
      *transparency =
          exactLength(a, QStringLiteral("val"))
              .value_or(1 - numberIn(a, spelling, QStringLiteral("val"), 100000) / 100000);
    } else if (isIn(xml, ns, u"lumMod") && stop) {
      stop->lumMod = numberIn(a, spelling, QStringLiteral("val"), 100000) / 100000;
    } else if (isIn(xml, ns, u"lumOff") && stop) {
      stop->lumOff = numberIn(a, spelling, QStringLiteral("val")) / 100000;
    }
    xml.skipCurrentElement();
  }
}

std::optional<bool> optionalBool(const QXmlStreamAttributes& a, const FillSpelling& spelling,
                                 const QString& name) {
  if (!hasIn(a, spelling, name)) return std::nullopt;
  return isOnText(valueIn(a, spelling, name));
}

// Reads the stops of an a:gradFill through its end into `gradient`, and its summary: `color` the
// last stop's, `transparency` the first's, `shade` the first stop's colour of a path gradient
// (the spot a radial fill spreads from). A gradient whose stops are not all plain colours is
// only summed up.
void readGradientFill(QXmlStreamReader& xml, const FillSpelling& spelling, int& color,
                      double* transparency, int* shade, std::optional<model::Gradient>* gradient) {
  model::Gradient g;
  bool plain = true;
  const QString& ns = spelling.elements;
  g.rotateWithShape = optionalBool(xml.attributes(), spelling, QStringLiteral("rotWithShape"));
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    if (isIn(xml, ns, u"gsLst")) {
      while (xml.readNextStartElement()) {
        if (!isIn(xml, ns, u"gs")) {
          xml.skipCurrentElement();
          continue;
        }
        model::GradientStop stop;
        stop.position = std::clamp(
            numberIn(xml.attributes(), spelling, QStringLiteral("pos")) / 100000, 0.0, 1.0);
        bool coloured = false;
        while (xml.readNextStartElement()) {
          if (isIn(xml, ns, u"srgbClr") && !coloured) {
            stop.color = g.stops.empty() ? color : g.stops.back().color;
            readColour(xml, spelling, stop.color, &stop.transparency, &stop);
            coloured = true;
            continue;
          }
          plain = false;
          xml.skipCurrentElement();
        }
        plain = plain && coloured;
        if (coloured) g.stops.push_back(stop);
      }
      continue;
    }
    if (isIn(xml, ns, u"lin")) {
      if (hasIn(a, spelling, QStringLiteral("ang")))
        g.angle = numberIn(a, spelling, QStringLiteral("ang")) / kAngleUnits;
      g.scaled = optionalBool(a, spelling, QStringLiteral("scaled"));
    } else if (isIn(xml, ns, u"path")) {
      const QStringView kind = valueIn(a, spelling, QStringLiteral("path"));
      g.path = kind == u"rect"    ? model::Gradient::Path::Rectangle
               : kind == u"shape" ? model::Gradient::Path::Shape
                                  : model::Gradient::Path::Circle;
      while (xml.readNextStartElement()) {
        if (isIn(xml, ns, u"fillToRect")) {
          const QXmlStreamAttributes r = xml.attributes();
          const auto inset = [&](const char16_t* side) {
            return numberIn(r, spelling, QString::fromUtf16(side)) / 100000;
          };
          g.focus = std::array<double, 4>{inset(u"l"), inset(u"t"), inset(u"r"), inset(u"b")};
        }
        xml.skipCurrentElement();
      }
      continue;
    } else if (!isIn(xml, ns, u"tileRect") || !a.isEmpty()) {
      plain = false;  // what the model does not hold; an empty tile rectangle says the default
    }
    xml.skipCurrentElement();
  }
  if (g.stops.empty()) return;
  color = g.stops.back().color;
  if (transparency) *transparency = g.stops.front().transparency;
  if (shade && g.path != model::Gradient::Path::Linear) *shade = g.stops.front().color;
  if (!gradient || !plain) return;
  g.color = color;
  g.transparency = transparency ? *transparency : 0;
  *gradient = std::move(g);
}

// Reads a fill element (a:noFill, a:solidFill, a:gradFill or another kind) through its end;
// `shade` takes a radial fill's spot colour, -1 for any other fill; `gradient` a gradient's stops
// and course, nothing for any other fill.
void readFillElement(QXmlStreamReader& xml, const FillSpelling& spelling, bool& visible, int& color,
                     double* transparency, int* shade = nullptr,
                     std::optional<model::Gradient>* gradient = nullptr) {
  const QXmlStreamAttributes a = xml.attributes();
  if (shade) *shade = -1;
  if (gradient) gradient->reset();
  if (xml.name() == u"noFill") {
    visible = readInt(a, kCv, QStringLiteral("shown"), 0) != 0;
    color = readInt(a, kCv, QStringLiteral("color"), color);
    if (transparency) *transparency = exactLength(a, QStringLiteral("transparency")).value_or(0);
    xml.skipCurrentElement();
    return;
  }
  visible = true;
  if (xml.name() == u"gradFill") {
    readGradientFill(xml, spelling, color, transparency, shade, gradient);
    return;
  }
  if (xml.name() != u"solidFill") {
    xml.skipCurrentElement();
    return;
  }
  while (xml.readNextStartElement()) {
    if (isIn(xml, spelling.elements, u"srgbClr")) {
      readColour(xml, spelling, color, transparency);
      continue;
    }
    xml.skipCurrentElement();
  }
}

}  // namespace

const FillSpelling& drawingFillSpelling() {
  static const FillSpelling spelling{kA, {}};
  return spelling;
}

const FillSpelling& textEffectSpelling() {
  static const FillSpelling spelling{kW14, kW14};
  return spelling;
}

void readFill(QXmlStreamReader& xml, model::FillFormat& f, const FillSpelling& spelling) {
  readFillElement(xml, spelling, f.visible, f.color, &f.transparency, &f.shade, &f.gradient);
}

bool isFill(const QXmlStreamReader& xml, const FillSpelling& spelling) {
  if (xml.namespaceUri() != spelling.elements) return false;
  const QStringView n = xml.name();
  return n == u"noFill" || n == u"solidFill" || n == u"gradFill" || n == u"blipFill" ||
         n == u"pattFill" || n == u"grpFill";
}

void readLine(QXmlStreamReader& xml, model::LineFormat& l, const FillSpelling& spelling) {
  const QXmlStreamAttributes a = xml.attributes();
  if (hasIn(a, spelling, QStringLiteral("w")))
    l.weight = withinPage(exactLength(a, QStringLiteral("w"))
                              .value_or(numberIn(a, spelling, QStringLiteral("w")) / kEmuPerPoint));
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes e = xml.attributes();
    if (isFill(xml, spelling)) {
      readFillElement(xml, spelling, l.visible, l.color, nullptr);
      continue;
    }
    if (isIn(xml, spelling.elements, u"prstDash")) {
      l.dashStyle = readEnumAttribute(e, QStringLiteral("val"), kDashes, 1, spelling.attributes);
    } else if (isIn(xml, kA, u"headEnd") || isIn(xml, kA, u"tailEnd")) {
      const bool head = xml.name() == u"headEnd";
      (head ? l.beginArrowheadStyle : l.endArrowheadStyle) =
          readEnumAttribute(e, QStringLiteral("type"), kArrowheads, 1);
      (head ? l.beginArrowheadWidth : l.endArrowheadWidth) =
          readEnumAttribute(e, QStringLiteral("w"), kArrowSizes, 2);
      (head ? l.beginArrowheadLength : l.endArrowheadLength) =
          readEnumAttribute(e, QStringLiteral("len"), kArrowSizes, 2);
    }
    xml.skipCurrentElement();
  }
}

namespace {

// The warps drawn, by their names in DrawingML; another is drawn plain.
using WarpPreset = model::TextWarp::Preset;
constexpr std::pair<QStringView, WarpPreset> kTextWarps[] = {
    {u"textArchUp", WarpPreset::ArchUp},
    {u"textArchDown", WarpPreset::ArchDown},
    {u"textCircle", WarpPreset::Circle},
    {u"textWave1", WarpPreset::Wave1},
    {u"textWave2", WarpPreset::Wave2},
    {u"textDoubleWave1", WarpPreset::DoubleWave1},
    {u"textInflate", WarpPreset::Inflate},
    {u"textDeflate", WarpPreset::Deflate},
    {u"textSlantUp", WarpPreset::SlantUp},
    {u"textSlantDown", WarpPreset::SlantDown},
    {u"textTriangle", WarpPreset::Triangle},
    {u"textTriangleInverted", WarpPreset::TriangleInverted},
    {u"textChevron", WarpPreset::Chevron},
    {u"textChevronInverted", WarpPreset::ChevronInverted},
    {u"textCanUp", WarpPreset::CanUp},
    {u"textCanDown", WarpPreset::CanDown},
    {u"textFadeUp", WarpPreset::FadeUp},
    {u"textFadeDown", WarpPreset::FadeDown},
    {u"textFadeLeft", WarpPreset::FadeLeft},
    {u"textFadeRight", WarpPreset::FadeRight},
};

// The adjust value named `name` among a warp's guides, as its formula "val N" gives it.
std::optional<double> warpAdjust(const model::KeptXml& warp, QStringView name) {
  for (const model::KeptXml& list : warp.children) {
    if (list.name != u"avLst") continue;
    for (const model::KeptXml& guide : list.children) {
      if (guide.name != u"gd" || guide.attribute(QStringLiteral("name")) != name) continue;
      const QString formula = guide.attribute(QStringLiteral("fmla")).simplified();
      if (!formula.startsWith(u"val ")) return std::nullopt;
      bool ok = false;
      const double value = formula.mid(4).toDouble(&ok);
      if (ok && std::isfinite(value)) return value;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A warp as it is drawn: its preset, and its adjust values in the units drawing takes. An arc's
// first is an angle, in 60000ths of a degree; every other is a fraction, in 100000ths.
model::TextWarp decodedWarp(const model::KeptXml& warp) {
  model::TextWarp w;
  const QString name = warp.attribute(QStringLiteral("prst"));
  for (const auto& [presetName, preset] : kTextWarps) {
    if (presetName == name) w.preset = preset;
  }
  std::optional<double> first = warpAdjust(warp, u"adj");
  if (!first) first = warpAdjust(warp, u"adj1");
  if (first) w.adjust[0] = *first / (w.arcs() ? kAngleUnits : 100000);
  if (const auto second = warpAdjust(warp, u"adj2")) w.adjust[1] = *second / 100000;
  return w;
}

void readBodyProperties(QXmlStreamReader& xml, Shape& s, Geometry& g) {
  const QXmlStreamAttributes a = xml.attributes();
  model::TextFrameFormat& f = s.textFrame;
  f.orientation = readEnumAttribute(a, QStringLiteral("vert"), kOrientations, 1);
  const auto inset = [&](const QString& name, double& field) {
    if (a.hasAttribute(name))
      field = withinPage(exactLength(a, name).value_or(rawNumber(a, name) / kEmuPerPoint));
  };
  inset(QStringLiteral("lIns"), f.marginLeft);
  inset(QStringLiteral("tIns"), f.marginTop);
  inset(QStringLiteral("rIns"), f.marginRight);
  inset(QStringLiteral("bIns"), f.marginBottom);
  f.anchor = model::TextFrameAnchor(
      readEnumAttribute(a, QStringLiteral("anchor"), kTextAnchors, int(f.anchor)));
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes e = xml.attributes();
    if (isIn(xml, kA, u"spAutoFit")) {
      f.autoSize = true;
    } else if (isIn(xml, kA, u"prstTxWarp") && !e.hasAttribute(kCv, QStringLiteral("text"))) {
      // Word gives every shape a warp; "no shape" leaves its text as a text frame's. Another
      // warp makes it WordArt, its text still the text frame's.
      ReadBudget unbudgeted;  // a preset's name and a few adjust values
      model::KeptXml warp = readKept(xml, unbudgeted, {16, 4});
      if (warp.attribute(QStringLiteral("prst")) != u"textNoShape") {
        s.warp = decodedWarp(warp);
        s.textWarp = std::make_shared<const model::KeptXml>(std::move(warp));
      }
      continue;
    } else if (isIn(xml, kA, u"prstTxWarp")) {
      // One of our own text effects.
      g.textWarp = true;
      if (const auto text = fromHex(e.value(kCv, QStringLiteral("text")))) {
        model::TextEffectFormat& t = s.textEffect;
        t.text = *text;
        t.fontName = fontName(fromHex(e.value(kCv, QStringLiteral("font"))).value_or(QString()));
        t.fontSize = exactLength(e, QStringLiteral("size")).value_or(t.fontSize);
        t.bold = readInt(e, kCv, QStringLiteral("bold"), 0) != 0;
        t.italic = readInt(e, kCv, QStringLiteral("italic"), 0) != 0;
        t.presetTextEffect = readInt(e, kCv, QStringLiteral("effect"), 0);
        t.presetShape = readInt(e, kCv, QStringLiteral("shape"), 1);
        t.tracking = exactLength(e, QStringLiteral("tracking")).value_or(1);
        t.vertical = readInt(e, kCv, QStringLiteral("vertical"), 0) != 0;
      }
    }
    xml.skipCurrentElement();
  }
}

std::vector<model::ShapeNode> parseNodes(const QString& text) {
  std::vector<model::ShapeNode> nodes;
  for (const QString& item : text.split(u';', Qt::SkipEmptyParts)) {
    const QStringList f = item.split(u' ');
    if (f.size() != 4) return {};
    bool ok[4] = {};
    model::ShapeNode n{f[0].toDouble(&ok[0]), f[1].toDouble(&ok[1]), f[2].toInt(&ok[2]),
                       f[3].toInt(&ok[3])};
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || !std::isfinite(n.x) || !std::isfinite(n.y))
      return {};
    nodes.push_back(n);
  }
  return nodes;
}

void readPath(QXmlStreamReader& xml, Geometry& g) {
  while (xml.readNextStartElement()) {
    if (!isIn(xml, kA, u"pathLst")) {
      xml.skipCurrentElement();
      continue;
    }
    while (xml.readNextStartElement()) {  // a:path: the first one gives the nodes
      if (!g.path.empty() || !isIn(xml, kA, u"path")) {
        xml.skipCurrentElement();
        continue;
      }
      g.pathW = rawNumber(xml.attributes(), QStringLiteral("w"));
      g.pathH = rawNumber(xml.attributes(), QStringLiteral("h"));
      // A vertex per element; a curve's control points are left to the
      // model's smoothing, and the segment from the vertex before it curves.
      while (xml.readNextStartElement()) {
        const bool curve = xml.name() == u"cubicBezTo" || xml.name() == u"quadBezTo";
        std::optional<QPointF> end;
        while (xml.readNextStartElement()) {
          if (isIn(xml, kA, u"pt")) {
            const QXmlStreamAttributes p = xml.attributes();
            end = QPointF(rawNumber(p, QStringLiteral("x")), rawNumber(p, QStringLiteral("y")));
          }
          xml.skipCurrentElement();
        }
        if (!end) continue;
        if (curve && !g.path.empty()) g.path.back().second = 1;
        g.path.push_back({*end, 0});
      }
    }
  }
}

void readTransform(QXmlStreamReader& xml, Shape& s, Geometry& g) {
  const QXmlStreamAttributes a = xml.attributes();
  s.rotation = exactLength(a, QStringLiteral("rot"))
                   .value_or(rawNumber(a, QStringLiteral("rot")) / kAngleUnits);
  s.flipH = readBool(a, QStringLiteral("flipH"));
  s.flipV = readBool(a, QStringLiteral("flipV"));
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes e = xml.attributes();
    const QStringView n = xml.name();
    if (n == u"off") {
      g.offX = rawNumber(e, QStringLiteral("x"));
      g.offY = rawNumber(e, QStringLiteral("y"));
      g.left = exactLength(e, QStringLiteral("x"));
      g.top = exactLength(e, QStringLiteral("y"));
    } else if (n == u"ext") {
      g.extX = rawNumber(e, QStringLiteral("cx"));
      g.extY = rawNumber(e, QStringLiteral("cy"));
      g.width = exactLength(e, QStringLiteral("cx"));
      g.height = exactLength(e, QStringLiteral("cy"));
    } else if (n == u"chOff") {
      g.chOffX = rawNumber(e, QStringLiteral("x"));
      g.chOffY = rawNumber(e, QStringLiteral("y"));
    } else if (n == u"chExt") {
      g.chExtX = rawNumber(e, QStringLiteral("cx"));
      g.chExtY = rawNumber(e, QStringLiteral("cy"));
    }
    xml.skipCurrentElement();
  }
}

// Reads a:spPr, pic:spPr or wpg:grpSpPr through its end.
void readShapeProperties(QXmlStreamReader& xml, Shape& s, Geometry& g) {
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    if (isIn(xml, kA, u"xfrm")) {
      readTransform(xml, s, g);
      continue;
    }
    if (isFill(xml)) {
      readFill(xml, s.fill);
      continue;
    }
    if (isIn(xml, kA, u"ln")) {
      readLine(xml, s.line);
      continue;
    }
    if (isIn(xml, kA, u"prstGeom")) {
      g.line = a.value(QStringLiteral("prst")) == u"line" ||
               a.value(QStringLiteral("prst")) == u"straightConnector1";
      s.autoShapeType = readEnumAttribute(a, QStringLiteral("prst"), kAutoShapes, 1);
      if (a.hasAttribute(kCv, QStringLiteral("nodes")))
        g.nodes = a.value(kCv, QStringLiteral("nodes")).toString();
      const QStringView prst = a.value(QStringLiteral("prst"));
      const bool named = std::any_of(std::begin(kAutoShapes), std::end(kAutoShapes),
                                     [&](const EnumName& n) { return n.name == prst; });
      ReadBudget unbudgeted;  // an outline's name and a few adjust values
      model::KeptXml geometry = readKept(xml, unbudgeted, {16, 4});
      // An outline the model has no number for, or one its file adjusts, is kept as given.
      const model::KeptXml* adjusted = childNamed(geometry, u"avLst");
      if (!g.line && (!named || (adjusted && !adjusted->children.empty())))
        s.geometry = std::make_shared<const model::KeptXml>(std::move(geometry));
      continue;
    } else if (isIn(xml, kA, u"custGeom") && a.hasAttribute(kCv, QStringLiteral("prst"))) {
      // One of our signs, drawn as its outline for others.
      s.autoShapeType = readInt(a, kCv, QStringLiteral("prst"), s.autoShapeType);
    } else if (isIn(xml, kA, u"custGeom")) {
      g.custom = true;
      if (a.hasAttribute(kCv, QStringLiteral("nodes")))
        g.nodes = a.value(kCv, QStringLiteral("nodes")).toString();
      readPath(xml, g);
      continue;
    }
    xml.skipCurrentElement();
  }
}

void readNonVisual(const QXmlStreamAttributes& a, Shape& s) {
  s.name = readExactText(a, QString(), QStringLiteral("name"));
  s.id = readInt(a, kCv, QStringLiteral("id"), readInt(a, QString(), QStringLiteral("id"), 0));
  s.visible = !readBool(a, QStringLiteral("hidden"));
}

void readLocks(QXmlStreamReader& xml, Shape& s) {
  while (xml.readNextStartElement()) {
    if (xml.namespaceUri() == kA && readBool(xml.attributes(), QStringLiteral("noChangeAspect")))
      s.lockAspectRatio = true;
    xml.skipCurrentElement();
  }
}

// Whether a wp:cNvGraphicFramePr, read through its end, locks the frame's proportions.
bool readFrameLocks(QXmlStreamReader& xml) {
  bool locked = false;
  while (xml.readNextStartElement()) {
    locked = locked || (isIn(xml, kA, u"graphicFrameLocks") &&
                        readBool(xml.attributes(), QStringLiteral("noChangeAspect")));
    xml.skipCurrentElement();
  }
  return locked;
}

// What wp:anchor would say, kept on a group member.
void readMemberPlacement(const QXmlStreamAttributes& a, Shape& s) {
  s.relativeHorizontalPosition =
      readInt(a, kCv, QStringLiteral("relH"), s.relativeHorizontalPosition);
  s.relativeVerticalPosition = readInt(a, kCv, QStringLiteral("relV"), s.relativeVerticalPosition);
  s.wrapType = readInt(a, kCv, QStringLiteral("wrap"), s.wrapType);
  s.zOrder = readInt(a, kCv, QStringLiteral("z"), s.zOrder);
  s.behindText = readInt(a, kCv, QStringLiteral("behind"), 0) != 0;
}

// The nodes a line or freeform had, from our exact list or else its outline.
void placeNodes(Shape& s, const Geometry& g) {
  if (g.nodes) {
    s.nodes = parseNodes(*g.nodes);
    if (lineRises(s)) s.flipV = !s.flipV;
    return;
  }
  if (s.type == model::kLine) {
    const double x0 = s.flipH ? s.left + s.width : s.left;
    const double y0 = s.flipV ? s.top + s.height : s.top;
    s.nodes = {{x0, y0}, {2 * s.left + s.width - x0, 2 * s.top + s.height - y0}};
    return;
  }
  for (const auto& [p, segment] : g.path) {
    const double fx = g.pathW > 0 ? s.width / g.pathW : 1 / kEmuPerPoint;
    const double fy = g.pathH > 0 ? s.height / g.pathH : 1 / kEmuPerPoint;
    s.nodes.push_back({s.left + p.x() * fx, s.top + p.y() * fy, segment, 0});
  }
}

}  // namespace

DrawingReader::DrawingReader(const ooxml::Package& package, const QString& part,
                             StoryReaderFn readStory, ReadBudget& budget)
    : package_(package),
      rels_(ooxml::readRelationships(package, part)),
      external_(ooxml::readExternalTargets(package, part)),
      readStory_(std::move(readStory)),
      budget_(budget) {}

std::optional<QString> DrawingReader::externalTarget(const QString& relationId) const {
  const auto it = external_.find(relationId);
  if (it == external_.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<const model::ChartData> DrawingReader::chartOf(const model::KeptXml& data) const {
  for (const model::KeptXml& c : data.children) {
    for (const model::KeptXml::Attribute& a : c.attributes) {
      if (a.ns != kR || a.name != u"id") continue;
      const auto rel = rels_.find(a.value);
      const QByteArray* part = rel == rels_.end() ? nullptr : package_.part(rel->second.target);
      if (!part) return nullptr;
      std::optional<model::ChartData> chart = readChartPart(*part);
      return chart ? std::make_shared<const model::ChartData>(std::move(*chart)) : nullptr;
    }
  }
  return nullptr;
}

std::vector<std::shared_ptr<Shape>> DrawingReader::diagramOf(const model::KeptXml& data) {
  // Its data part names, by the part's own relationship, the drawing Word caches of it.
  const auto partOf = [&](const QString& relation) -> const QByteArray* {
    const auto rel = rels_.find(relation);
    return rel == rels_.end() ? nullptr : package_.part(rel->second.target);
  };
  for (const model::KeptXml& ids : data.children) {
    const QByteArray* dataPart = partOf(ids.attribute(QStringLiteral("dm")));
    if (!dataPart) continue;
    QXmlStreamReader xml(*dataPart);
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement() || xml.name() != u"dataModelExt") continue;
      const QByteArray* drawing =
          partOf(xml.attributes().value(QStringLiteral("relId")).toString());
      if (!drawing || storyDepth_ >= kMaxStoryDepth) return {};
      ++storyDepth_;
      auto shapes = readDiagramDrawing(*drawing, readStory_);
      --storyDepth_;
      return shapes;
    }
  }
  return {};
}

void DrawingReader::readCanvas(Shape& canvas) {
  if (canvas.graphic->children.empty()) return;
  // The canvas stays kept as read, to be written back so; what it holds is read again from that
  // by the readers of every other drawing, so that it is drawn as they are.
  QByteArray markup;
  {
    QXmlStreamWriter out(&markup);
    writeKept(out, canvas.graphic->children.front());
  }
  QXmlStreamReader xml(markup);
  if (!xml.readNextStartElement() || !isIn(xml, kWpc, u"wpc")) return;
  while (xml.readNextStartElement()) {
    if (isIn(xml, kWpc, u"bg")) {
      while (xml.readNextStartElement()) {
        if (isFill(xml)) {
          readFillElement(xml, drawingFillSpelling(), canvas.fill.visible, canvas.fill.color,
                          &canvas.fill.transparency, &canvas.fill.shade);
          continue;
        }
        xml.skipCurrentElement();
      }
      continue;
    }
    if (isIn(xml, kWpc, u"whole")) {
      while (xml.readNextStartElement()) {
        if (isIn(xml, kA, u"ln")) {
          canvas.line.visible = true;
          readLine(xml, canvas.line);
          continue;
        }
        xml.skipCurrentElement();
      }
      continue;
    }
    // Members are placed from the canvas's top left corner, unscaled.
    if (auto member = readShape(xml, Frame{}, nullptr, false, 0)) {
      member->parent = &canvas;
      canvas.items.push_back(std::move(member));
    }
  }
}

std::optional<model::Picture> DrawingReader::picture(const QString& relationId) const {
  const auto rel = rels_.find(relationId);
  if (rel == rels_.end()) return std::nullopt;
  const QByteArray* bytes = package_.part(rel->second.target);
  if (!bytes) return std::nullopt;
  model::Picture p;
  p.bytes = *bytes;
  p.format = rel->second.target.section(u'.', -1).toLower();
  return p;
}

std::shared_ptr<Shape> DrawingReader::readGraphic(QXmlStreamReader& xml, const Box* place,
                                                  bool membersAsIs) {
  std::shared_ptr<Shape> shape;
  while (xml.readNextStartElement()) {
    if (shape || !isIn(xml, kA, u"graphicData")) {
      xml.skipCurrentElement();
      continue;
    }
    model::KeptXml data = keptStart(xml);
    while (xml.readNextStartElement()) {
      if (shape) {
        xml.skipCurrentElement();
        continue;
      }
      // What the model does not draw as shapes is kept as the file gave it.
      const model::KeptKind kind =
          graphicKindOf(data.attribute(QStringLiteral("uri")), xml.namespaceUri());
      if (kind != model::KeptKind::Other) {
        shape = readKeptGraphic(xml, std::move(data), kind, budget_);
        if (kind == model::KeptKind::Chart) shape->chart = chartOf(*shape->graphic);
        if (kind == model::KeptKind::Diagram) {
          for (auto& member : diagramOf(*shape->graphic)) {
            member->parent = shape.get();
            shape->items.push_back(std::move(member));
          }
        }
        if (kind == model::KeptKind::Canvas) readCanvas(*shape);
        break;
      }
      shape = readShape(xml, Frame{}, place, membersAsIs, 0);
    }
  }
  return shape;
}

std::shared_ptr<Shape> DrawingReader::readShape(QXmlStreamReader& xml, const Frame& frame,
                                                const Box* place, bool membersAsIs, int depth) {
  const bool group = isIn(xml, kWpg, u"wgp") || isIn(xml, kWpg, u"grpSp");
  const bool pic = isIn(xml, kPic, u"pic");
  if (!(group || pic || isIn(xml, kWps, u"wsp")) || depth > kMaxGroupDepth) {
    xml.skipCurrentElement();
    return nullptr;
  }
  if (xml.attributes().value(kCv, QStringLiteral("keeper")) == u"1") {
    xml.skipCurrentElement();  // shown to others only
    return nullptr;
  }
  // Counted as they are read: a drawing of a million members is refused at once, not after
  // minutes and gigabytes.
  if (++drawingMembers_ > limits::kMaxDrawingMembers) {
    throw ooxml::PackageError(ooxml::PackageError::Kind::TooLarge, limits::drawingTooLarge());
  }
  if (++partShapes_ > limits::kMaxPartShapes) {
    throw ooxml::PackageError(ooxml::PackageError::Kind::TooLarge, limits::tooManyShapes());
  }
  auto s = std::make_shared<Shape>();
  if (pic) {
    // A picture says so when it has an outline or a background.
    s->line.visible = false;
    s->fill.visible = false;
  }
  const QXmlStreamAttributes attrs = xml.attributes();
  readMemberPlacement(attrs, *s);
  Geometry g;
  bool textBox = false;
  // Where the shape sits in the model's frame, in EMU; known once its
  // properties are read.
  const auto box = [&] {
    if (place) return *place;
    return Box{g.offX * frame.sx + frame.dx, g.offY * frame.sy + frame.dy, g.extX * frame.sx,
               g.extY * frame.sy};
  };
  std::optional<Frame> members;
  while (xml.readNextStartElement()) {
    const QStringView n = xml.name();
    const QXmlStreamAttributes a = xml.attributes();
    if (n == u"cNvPr") {
      readNonVisual(a, *s);
    } else if (n == u"cNvSpPr") {
      textBox = readBool(a, QStringLiteral("txBox"));
      readLocks(xml, *s);
      continue;
    } else if (n == u"cNvGrpSpPr") {
      readLocks(xml, *s);
      continue;
    } else if (n == u"nvPicPr") {
      while (xml.readNextStartElement()) {
        if (xml.name() == u"cNvPr") {
          readNonVisual(xml.attributes(), *s);
        } else if (xml.name() == u"cNvPicPr") {
          readLocks(xml, *s);
          continue;
        }
        xml.skipCurrentElement();
      }
      continue;
    } else if (n == u"spPr" || n == u"grpSpPr") {
      readShapeProperties(xml, *s, g);
      continue;
    } else if (n == u"blipFill") {
      while (xml.readNextStartElement()) {
        if (isIn(xml, kA, u"blip")) {
          const QXmlStreamAttributes b = xml.attributes();
          s->picture = picture(b.value(kR, QStringLiteral("embed")).toString());
          if (const auto format = fromHex(b.value(kCv, QStringLiteral("format")));
              s->picture && format && b.hasAttribute(kCv, QStringLiteral("format")))
            s->picture->format = *format;
        } else if (isIn(xml, kA, u"srcRect") && s->picture) {
          readCrop(xml.attributes(), *s->picture);
        }
        xml.skipCurrentElement();
      }
      continue;
    } else if (n == u"txbx" && xml.namespaceUri() == kWps) {
      while (xml.readNextStartElement()) {
        if (isIn(xml, kW, u"txbxContent") && storyDepth_ < kMaxStoryDepth && !s->text) {
          ++storyDepth_;
          s->text = readStory_(xml);
          --storyDepth_;
          continue;
        }
        if (isIn(xml, kW, u"txbxContent") && !s->text)
          budget_.cut(limits::textBoxCut(kMaxStoryDepth));
        xml.skipCurrentElement();
      }
      continue;
    } else if (n == u"bodyPr") {
      readBodyProperties(xml, *s, g);
      continue;
    } else if (isIn(xml, kCv, u"groupFormat")) {
      while (xml.readNextStartElement()) {
        if (isIn(xml, kA, u"ln")) {
          readLine(xml, s->line);
        } else if (isIn(xml, kWps, u"bodyPr")) {
          readBodyProperties(xml, *s, g);
        } else {
          xml.skipCurrentElement();
        }
      }
      continue;
    } else if (group) {
      if (!members) {
        // Members are placed in the group's child frame, which maps onto its box.
        const Box b = box();
        Frame f;
        if (!membersAsIs) {
          f.sx = g.chExtX > 0 ? b.cx / g.chExtX : 1;
          f.sy = g.chExtY > 0 ? b.cy / g.chExtY : 1;
          f.dx = b.x - g.chOffX * f.sx;
          f.dy = b.y - g.chOffY * f.sy;
        }
        members = f;
      }
      if (auto member = readShape(xml, *members, nullptr, false, depth + 1)) {
        member->parent = s.get();
        s->items.push_back(std::move(member));
      }
      continue;
    }
    xml.skipCurrentElement();
  }

  const Box b = box();
  s->left = withinPage(g.left.value_or(b.x / kEmuPerPoint), kLengthRange);
  s->top = withinPage(g.top.value_or(b.y / kEmuPerPoint), kLengthRange);
  s->width = withinPage(g.width.value_or(b.cx / kEmuPerPoint));
  s->height = withinPage(g.height.value_or(b.cy / kEmuPerPoint));
  bool ok = false;
  const int exactType = attrs.value(kCv, QStringLiteral("type")).toInt(&ok);
  s->type = ok           ? exactType
            : group      ? model::kGroup
            : pic        ? model::kPicture
            : g.textWarp ? model::kTextEffect
            : textBox    ? model::kTextBox
            : g.line     ? model::kLine
            : g.custom   ? model::kFreeform
                         : model::kAutoShape;
  if (s->type == model::kLine || s->type == model::kFreeform) placeNodes(*s, g);
  if (s->type == model::kTextEffect) {
    if (s->textEffect.text.isEmpty() && s->text) {
      // Another program's text effect: its text and the look of its first character.
      const model::Story& t = *s->text;
      s->textEffect.text = t.text(0, t.length() - 1);
      const model::CharFormat& f = t.formatAt(0);
      s->textEffect.fontName = f.name;
      s->textEffect.fontSize = f.size;
      s->textEffect.bold = f.bold;
      s->textEffect.italic = f.italic;
    }
    s->text.reset();
  }
  return s;
}

std::optional<Drawing> DrawingReader::readAnchor(QXmlStreamReader& xml) {
  const QXmlStreamAttributes a = xml.attributes();
  Shape placed;  // what the anchor says
  Box place;
  QPointF moved;  // how far the frames shown lie from the model's
  std::optional<double> left, top, width, height;
  placed.behindText = readBool(a, QStringLiteral("behindDoc"));
  placed.lockAnchor = readBool(a, QStringLiteral("locked"));
  const std::pair<const char16_t*, double Shape::*> distances[] = {
      {u"distT", &Shape::wrapDistanceTop},
      {u"distB", &Shape::wrapDistanceBottom},
      {u"distL", &Shape::wrapDistanceLeft},
      {u"distR", &Shape::wrapDistanceRight}};
  for (const auto& [side, field] : distances) {
    const QString name = QString::fromUtf16(side);
    placed.*field = withinPage(exactLength(a, name).value_or(rawNumber(a, name) / kEmuPerPoint));
  }
  placed.zOrder = readInt(a, kCv, QStringLiteral("z"),
                          zOrderOf(a.value(QStringLiteral("relativeHeight")).toLongLong()));
  Drawing out;
  out.order = readInt(a, kCv, QStringLiteral("order"), -1);
  std::shared_ptr<Shape> shape;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes e = xml.attributes();
    const QStringView n = xml.name();
    if (xml.namespaceUri() == kWp && (n == u"positionH" || n == u"positionV")) {
      const bool horizontal = n == u"positionH";
      (horizontal ? moved.rx() : moved.ry()) = exactLength(e, QStringLiteral("moved")).value_or(0);
      if (horizontal) {
        placed.relativeHorizontalPosition =
            readEnumAttribute(e, QStringLiteral("relativeFrom"), kHorizontalFrames, 2);
        left = exactLength(e, QStringLiteral("posOffset"));
      } else {
        placed.relativeVerticalPosition =
            readEnumAttribute(e, QStringLiteral("relativeFrom"), kVerticalFrames, 2);
        top = exactLength(e, QStringLiteral("posOffset"));
      }
      QString& alignment = horizontal ? out.aligned.horizontal : out.aligned.vertical;
      alignment.clear();
      bool offset = false;
      while (xml.readNextStartElement()) {
        if (isIn(xml, kWp, u"posOffset")) {
          bool ok = false;
          const double v =
              xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toDouble(&ok);
          (horizontal ? place.x : place.y) =
              ok && std::isfinite(v) ? std::clamp(v, -kMaxEmu, kMaxEmu) : 0;
          offset = true;
          continue;
        }
        if (isIn(xml, kWp, u"align")) {
          alignment = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
          continue;
        }
        xml.skipCurrentElement();
      }
      // A place given both ways stands at its offset, as it did before alignments were read.
      if (offset) alignment.clear();
      continue;
    }
    if (isIn(xml, kWp, u"extent")) {
      place.cx = rawNumber(e, QStringLiteral("cx"));
      place.cy = rawNumber(e, QStringLiteral("cy"));
      width = exactLength(e, QStringLiteral("cx"));
      height = exactLength(e, QStringLiteral("cy"));
    } else if (xml.namespaceUri() == kWp && n.startsWith(u"wrap")) {
      const auto wrap = std::find_if(std::begin(kWraps), std::end(kWraps),
                                     [&](const EnumName& w) { return w.name == n; });
      // No wrap behind the document is behind text.
      if (wrap != std::end(kWraps))
        placed.wrapType = wrap->value == 3 && placed.behindText ? 5 : wrap->value;
      placed.wrapType = readInt(e, kCv, QStringLiteral("val"), placed.wrapType);
      placed.wrapSide = readEnumAttribute(e, QStringLiteral("wrapText"), kWrapSides, 0);
    } else if (isIn(xml, kWp, u"docPr")) {
      readNonVisual(e, placed);
    } else if (isIn(xml, kWp, u"cNvGraphicFramePr")) {
      placed.frameLocksAspect = readFrameLocks(xml);
      continue;
    } else if (isIn(xml, kA, u"graphic")) {
      // Only the first graphic counts; readGraphic reads through its end.
      if (!shape) {
        Box inModelFrame = place;
        inModelFrame.x -= moved.x() * kEmuPerPoint;
        inModelFrame.y -= moved.y() * kEmuPerPoint;
        shape = readGraphic(xml, &inModelFrame, false);
        continue;
      }
    }
    xml.skipCurrentElement();
  }
  if (!shape) return std::nullopt;
  shape->name = placed.name;
  shape->id = placed.id;
  shape->visible = placed.visible;
  shape->left = withinPage(left.value_or(place.x / kEmuPerPoint), kLengthRange);
  shape->top = withinPage(top.value_or(place.y / kEmuPerPoint), kLengthRange);
  shape->width = withinPage(width.value_or(place.cx / kEmuPerPoint));
  shape->height = withinPage(height.value_or(place.cy / kEmuPerPoint));
  shape->relativeHorizontalPosition = placed.relativeHorizontalPosition;
  shape->relativeVerticalPosition = placed.relativeVerticalPosition;
  shape->wrapType = placed.wrapType;
  shape->wrapSide = placed.wrapSide;
  shape->wrapDistanceTop = placed.wrapDistanceTop;
  shape->wrapDistanceBottom = placed.wrapDistanceBottom;
  shape->wrapDistanceLeft = placed.wrapDistanceLeft;
  shape->wrapDistanceRight = placed.wrapDistanceRight;
  shape->zOrder = placed.zOrder;
  shape->behindText = placed.behindText;
  // What a kept drawing is drawn with stands in its frame.
  if (shape->graphic) {
    for (const auto& member : shape->items) member->moveBy(shape->left, shape->top);
  }
  shape->lockAnchor = placed.lockAnchor;
  shape->frameLocksAspect = placed.frameLocksAspect;
  out.floating = std::move(shape);
  return out;
}

std::optional<Drawing> DrawingReader::readInline(QXmlStreamReader& xml) {
  const QXmlStreamAttributes a = xml.attributes();
  model::InlineObject object;
  std::shared_ptr<Shape> shape;
  QString name;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes e = xml.attributes();
    if (isIn(xml, kWp, u"docPr")) {
      name = readExactText(e, QString(), QStringLiteral("name"));
    } else if (isIn(xml, kWp, u"extent")) {
      object.width = withinPage(exactLength(e, QStringLiteral("cx"))
                                    .value_or(rawNumber(e, QStringLiteral("cx")) / kEmuPerPoint));
      object.height = withinPage(exactLength(e, QStringLiteral("cy"))
                                     .value_or(rawNumber(e, QStringLiteral("cy")) / kEmuPerPoint));
    } else if (isIn(xml, kWp, u"cNvGraphicFramePr")) {
      object.frameLocksAspect = readFrameLocks(xml);
      continue;
    } else if (isIn(xml, kA, u"graphic")) {
      // Only the first graphic counts; readGraphic reads through its end.
      if (!shape) {
        shape = readGraphic(xml, nullptr, true);
        continue;
      }
    }
    xml.skipCurrentElement();
  }
  if (!shape) return std::nullopt;
  if (shape->graphic) {
    // A kept drawing fills the room its extent gives it.
    shape->width = object.width;
    shape->height = object.height;
    shape->name = name;
  }
  if (shape->type == model::kPicture) {
    object.type = model::kInlinePicture;
    object.picture = shape->picture;
  } else {
    object.type = model::kInlineEmbeddedObject;
    if (shape->type == model::kGroup) {
      object.drawing = shape->items;
      for (const auto& member : object.drawing) member->parent = nullptr;
    } else {
      object.drawing = {shape};
    }
  }
  object.type = readInt(a, kCv, QStringLiteral("type"), object.type);
  Drawing out;
  out.inlineObject = std::move(object);
  return out;
}

const model::KeptXml* keptGraphicOf(const Drawing& d) {
  if (d.floating) return d.floating->graphic.get();
  if (d.inlineObject && d.inlineObject->drawing.size() == 1)
    return d.inlineObject->drawing.front()->graphic.get();
  return nullptr;
}

std::optional<Drawing> DrawingReader::read(QXmlStreamReader& xml) {
  // A drawing in a text box of another drawing is counted apart from it, and the outer one's
  // count goes on after it.
  const int outerMembers = std::exchange(drawingMembers_, 0);
  std::optional<Drawing> out;
  while (xml.readNextStartElement()) {
    if (!out && isIn(xml, kWp, u"anchor")) {
      out = readAnchor(xml);
    } else if (!out && isIn(xml, kWp, u"inline")) {
      out = readInline(xml);
    } else {
      xml.skipCurrentElement();
    }
  }
  drawingMembers_ = outerMembers;
  return out;
}

}  // namespace word::docx
