/*
 * Turns a SmartArt's cached drawing part into model shapes measured in points. readDiagramDrawing
 * parses the part into a kept tree under a budget and hands the sp children of spTree to shapeOf,
 * which reads frame, geometry, fill and line. Text takes a detour: textBoxContent rewrites the
 * shape's paragraphs as a w:txbxContent document, which the caller's readStory then reads into a
 * story. The font size and paragraph count gathered during that writing feed the estimate that
 * anchors the text vertically.
 */
#include "platform/word/files/docx_diagram_drawing.h"

#include <QColor>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/drawing_colors.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {
// Its own namespace: the readers are built together, and their helpers' names are alike.
namespace diagram_drawing {
namespace {

using model::KeptXml;

constexpr double kEmuPerPoint = 12700;
constexpr int kMostShapes = 2000;

double emu(const KeptXml* e, const QString& attribute) {
  bool ok = false;
  const double v = e ? e->attribute(attribute).toDouble(&ok) : 0;
  return ok && std::isfinite(v) ? std::clamp(v / kEmuPerPoint, -1e5, 1e5) : 0;
}

// A colour as the model keeps it: blue, green, red from the top byte down.
int bgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The text of a shape as a text box's content, each paragraph centred, in its runs' size and
// colour.
QByteArray textBoxContent(const KeptXml& body, double& size, int& lines) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.writeNamespace(kW, QStringLiteral("w"));
  xml.writeStartElement(kW, QStringLiteral("txbxContent"));
  for (const KeptXml& p : body.children) {
    if (p.name != u"p") continue;
    // Paragraphs without runs count too, since they still take up a line's height in the box.
    ++lines;
    xml.writeStartElement(kW, QStringLiteral("p"));
    xml.writeStartElement(kW, QStringLiteral("pPr"));
    xml.writeEmptyElement(kW, QStringLiteral("jc"));
    xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("center"));
    // No space after, so the paragraphs' height stays close to what shapeOf's estimate counts.
    xml.writeEmptyElement(kW, QStringLiteral("spacing"));
    xml.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("0"));
    xml.writeEndElement();  // pPr
    for (const KeptXml& r : p.children) {
      if (r.name != u"r") continue;
      const KeptXml* props = childNamed(r, u"rPr");
      bool ok = false;
      const double hundredths = props ? props->attribute(QStringLiteral("sz")).toDouble(&ok) : 0;
      // sz is in hundredths of a point, taken from 1 to 400 points. A run without a usable size
      // keeps that of the run before it, even across paragraphs; the first falls back on the
      // caller's value, and the last size goes back to the caller.
      if (ok && hundredths >= 100 && hundredths <= 40000) size = hundredths / 100;
      xml.writeStartElement(kW, QStringLiteral("r"));
      xml.writeStartElement(kW, QStringLiteral("rPr"));
      if (const std::optional<QColor> color = drawingColor(descendantAt(props, {u"solidFill"}))) {
        xml.writeEmptyElement(kW, QStringLiteral("color"));
        // name() gives "#rrggbb"; w:color takes the digits without the hash.
        xml.writeAttribute(kW, QStringLiteral("val"), color->name().mid(1).toUpper());
      }
      xml.writeEmptyElement(kW, QStringLiteral("sz"));
      // Word counts in half-points: sz="1400" became 14 above and is written as 28.
      xml.writeAttribute(kW, QStringLiteral("val"), QString::number(qRound(size * 2)));
      xml.writeEmptyElement(kW, QStringLiteral("szCs"));
      xml.writeAttribute(kW, QStringLiteral("val"), QString::number(qRound(size * 2)));
      xml.writeEndElement();  // rPr
      xml.writeStartElement(kW, QStringLiteral("t"));
      xml.writeAttribute(kXml, QStringLiteral("space"), QStringLiteral("preserve"));
      if (const KeptXml* t = childNamed(r, u"t")) xml.writeCharacters(t->text);
      xml.writeEndElement();  // t
      xml.writeEndElement();  // r
    }
    xml.writeEndElement();  // p
  }
  xml.writeEndElement();  // txbxContent
  return out;
}

std::shared_ptr<model::Shape> shapeOf(
    const KeptXml& sp,
    const std::function<std::shared_ptr<model::Story>(QXmlStreamReader&)>& readStory) {
  const KeptXml* props = childNamed(sp, u"spPr");
  const KeptXml* frame = descendantAt(props, {u"xfrm"});
  // Without a frame there is nowhere to place the shape; the caller skips the null.
  if (!frame) return nullptr;
  auto s = std::make_shared<model::Shape>();
  s->left = emu(childNamed(*frame, u"off"), QStringLiteral("x"));
  s->top = emu(childNamed(*frame, u"off"), QStringLiteral("y"));
  s->width = std::max(0.0, emu(childNamed(*frame, u"ext"), QStringLiteral("cx")));
  s->height = std::max(0.0, emu(childNamed(*frame, u"ext"), QStringLiteral("cy")));
  if (const KeptXml* geometry = descendantAt(props, {u"prstGeom"}))
    s->autoShapeType = presetShapeNumber(geometry->attribute(QStringLiteral("prst")));
  const std::optional<QColor> fill = drawingColor(descendantAt(props, {u"solidFill"}));
  s->fill.visible = fill.has_value();
  if (fill) s->fill.color = bgr(*fill);
  const KeptXml* line = descendantAt(props, {u"ln"});
  const std::optional<QColor> stroke = drawingColor(descendantAt(line, {u"solidFill"}));
  s->line.visible = stroke.has_value();
  if (stroke) s->line.color = bgr(*stroke);
  if (line) {
    bool ok = false;
    const double w = line->attribute(QStringLiteral("w")).toDouble(&ok) / kEmuPerPoint;
    // A width outside 0 to 100 points leaves the model's default weight in place; w="12700" gives
    // 1.
    if (ok && w > 0 && w < 100) s->line.weight = w;
  }
  if (const KeptXml* body = childNamed(sp, u"txBody")) {
    double size = 18;
    int lines = 0;
    const QByteArray content = textBoxContent(*body, size, lines);
    if (lines > 0) {
      QXmlStreamReader xml(content);
      // Steps onto the txbxContent root, so readStory starts at that element.
      xml.readNextStartElement();
      s->text = readStory(xml);
      // Its body anchors the text to the shape's top (by default), middle or bottom.
      const KeptXml* bodyProps = childNamed(*body, u"bodyPr");
      const QString anchor = bodyProps ? bodyProps->attribute(QStringLiteral("anchor")) : QString();
      // Counts each paragraph as one line of 1.2 times the last size. Height 100 with two
      // paragraphs at 18 leaves 100 - 43.2 = 56.8: a top margin of 28.4 for "ctr", 56.8 for "b".
      // Text taller than the shape leaves 0.
      const double room = std::max(0.0, s->height - lines * size * 1.2);
      if (anchor == u"ctr" || anchor == u"b") {
        s->textFrame.marginTop = anchor == u"ctr" ? room / 2 : room;
        s->textFrame.marginBottom = 0;
      }
    }
  }
  return s;
}

}  // namespace
}  // namespace diagram_drawing

std::vector<std::shared_ptr<model::Shape>> readDiagramDrawing(
    const QByteArray& part,
    const std::function<std::shared_ptr<model::Story>(QXmlStreamReader&)>& readStory) {
  std::vector<std::shared_ptr<model::Shape>> out;
  QXmlStreamReader xml(part);
  if (!xml.readNextStartElement() || xml.name() != u"drawing") return out;
  ReadBudget budget;
  const model::KeptXml drawing = readKept(xml, budget, {diagram_drawing::kMostShapes, 16});
  const model::KeptXml* tree = childNamed(drawing, u"spTree");
  if (!tree) return out;
  for (const model::KeptXml& sp : tree->children) {
    // The cap counts shapes made, so skipped children don't use it up.
    if (sp.name != u"sp" || int(out.size()) >= diagram_drawing::kMostShapes) continue;
    if (auto s = diagram_drawing::shapeOf(sp, readStory)) out.push_back(std::move(s));
  }
  return out;
}

}  // namespace word::docx
