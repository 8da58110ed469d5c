// The shapes the elements of the older drawing markup draw, element by element.
#include "platform/word/files/docx_vml_shapes.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <functional>

#include "platform/word/base/constants.h"
#include "platform/word/files/docx_kept_xml.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// A w:pict holding `content`, as kept.
model::KeptXml pictOf(const QString& content) {
  // Declares the prefixes the cases use; without them the reader would fail on the first prefixed
  // name in `content`.
  QXmlStreamReader xml(
      uR"(<w:pict xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w10="urn:schemas-microsoft-com:office:word">)"_s +
      content + u"</w:pict>"_s);
  // readKept starts from the element the reader stands on, so the reader is moved to the w:pict
  // first.
  xml.readNextStartElement();
  docx::ReadBudget budget;
  return docx::readKept(xml, budget);
}

// The shape the drawing in `content` draws, the definitions before it known.
std::shared_ptr<model::Shape> shapeOf(const QString& content) {
  // Must outlive the call below, as the drawing is passed on by reference.
  const model::KeptXml pict = pictOf(content);
  std::map<QString, model::KeptXml> types;
  for (const model::KeptXml& child : pict.children) {
    // Definitions are gathered in order up to the first drawing, which ends the search, so a case
    // must put its v:shapetype ahead of the shape that names it. No pictures or stories are given,
    // so the cases cover neither.
    if (child.name == u"shapetype") types[child.attribute(u"id"_s)] = child;
    if (!docx::isVmlDrawing(child)) continue;
    docx::VmlSources sources;
    sources.shapetypes = &types;
    return docx::vmlShape(child, sources, 0);
  }
  return nullptr;
}

// Needs a shape with nodes, since front() of an empty vector is undefined; so does last().
QPointF first(const model::Shape& s) { return {s.nodes.front().x, s.nodes.front().y}; }
QPointF last(const model::Shape& s) { return {s.nodes.back().x, s.nodes.back().y}; }

const QString kFloating = u"position:absolute;"_s;

// Runs a table of cases, each with its markup, the type and box expected, and a check for what is
// particular to it.
TEST(VmlShapesTest, EachElementDrawsItsShape) {
  struct Case {
    const char* name;
    QString content;
    int type;
    // In points from the anchor's frame, after any fitting to the nodes.
    QRectF box;
    std::function<void(const model::Shape&)> check;
  };
  const Case cases[] = {
      {"a straight connector, mirrored upward, is a line from corner to corner",
       uR"(<v:shapetype id="_x0000_t32" coordsize="21600,21600" o:spt="32" path="m,l21600,21600e" filled="f"/><v:shape type="#_x0000_t32" style="position:absolute;margin-left:10pt;margin-top:20pt;width:100pt;height:50pt;flip:y"/>)"_s,
       model::kLine,
       {10, 20, 100, 50},
       [](const model::Shape& s) {
         // Mirrored upward, the line starts at the bottom left, 20 + 50 = 70 down, and ends at the
         // top right.
         EXPECT_EQ(first(s), QPointF(10, 70));
         EXPECT_EQ(last(s), QPointF(110, 20));
         // The shape itself says nothing of its fill; filled="f" comes from the definition.
         EXPECT_FALSE(s.fill.visible);
       }},
      {"a closed path in its coordinates fills its box",
       uR"(<v:shape style="position:absolute;width:50pt;height:40pt" coordsize="100,100" path="m0,0l100,0,100,100xe" fillcolor="#f00"/>)"_s,
       model::kFreeform,
       {0, 0, 50, 40},
       [](const model::Shape& s) {
         // Three corners and the closing node.
         ASSERT_EQ(s.nodes.size(), 4u);
         // The corner (100, 100) of the coordinates falls on the far corner of the box, 50 by 40.
         EXPECT_EQ(QPointF(s.nodes[2].x, s.nodes[2].y), QPointF(50, 40));
         EXPECT_EQ(last(s), first(s));  // closed
         // Red stands in the low byte of the model's colours, so #f00 is 0x0000FF.
         EXPECT_EQ(s.fill.color, 0x0000FF);
       }},
      {"a curve keeps its ends, its middle bulging",
       uR"(<v:shape style="position:absolute;width:100pt;height:20pt" coordsize="100,20" path="m0,20c30,0,70,0,100,20e" filled="f"/>)"_s,
       model::kFreeform,
       {0, 0, 100, 20},
       [](const model::Shape& s) {
         // More nodes than the four control points show that the curve was flattened.
         ASSERT_GT(s.nodes.size(), 4u);
         EXPECT_EQ(first(s), QPointF(0, 20));
         EXPECT_EQ(last(s), QPointF(100, 20));
         // Halfway along, the curve's height is (20 + 3 * 0 + 3 * 0 + 20) / 8 = 5. The tolerance
         // allows for a middle node that does not stand exactly halfway.
         EXPECT_NEAR(s.nodes[s.nodes.size() / 2].y, 5, 0.5);
       }},
      {"figures of one path are a group, each filled or outlined as it says",
       uR"(<v:shape style="position:absolute;width:100pt;height:100pt" coordsize="100,100" path="m0,0l100,0e m0,50l100,50,100,100nfe"><v:stroke endarrow="block"/></v:shape>)"_s,
       model::kGroup,
       {0, 0, 100, 100},
       [](const model::Shape& s) {
         ASSERT_EQ(s.items.size(), 2u);
         // An open figure is still filled unless its path says "nf", as the second one's does.
         EXPECT_TRUE(s.items[0]->fill.visible);
         EXPECT_FALSE(s.items[1]->fill.visible);
         // The arrow belongs to the end of the whole path, so the first figure loses it and the
         // last keeps it.
         EXPECT_EQ(s.items[0]->line.endArrowheadStyle, 1);
         EXPECT_EQ(s.items[1]->line.endArrowheadStyle, 2);
       }},
      {"a path worked out by formulas draws its box",
       uR"(<v:shapetype id="_x0000_t5" coordsize="21600,21600" o:spt="5" path="m@0,l,21600r21600,xe"/><v:shape type="#_x0000_t5" style="position:absolute;width:30pt;height:30pt"/>)"_s,
       model::kAutoShape,
       {0, 0, 30, 30},
       [](const model::Shape& s) { EXPECT_EQ(s.autoShapeType, model::kRectangleShape); }},
      {"an arc runs clockwise from the top",
       uR"(<v:arc style="position:absolute;width:100pt;height:100pt" startangle="0" endangle="90" filled="f"/>)"_s,
       model::kFreeform,
       {50, 0, 50, 50},
       [](const model::Shape& s) {
         // A quarter turn from the top centre of the 100 by 100 ellipse to its right side, which
         // is why the expected box is only the upper right quarter. Qt draws arcs with curves that
         // approximate them, hence the tolerance.
         EXPECT_NEAR(first(s).x(), 50, 0.01);
         EXPECT_NEAR(first(s).y(), 0, 0.01);
         EXPECT_NEAR(last(s).x(), 100, 0.01);
         EXPECT_NEAR(last(s).y(), 50, 0.01);
       }},
      {"a group's members stand in its coordinates, groups in groups too",
       uR"(<v:group style="position:absolute;margin-left:100pt;margin-top:50pt;width:200pt;height:100pt" coordorigin="-100,0" coordsize="400,200"><v:group style="position:absolute;left:100;top:100;width:200;height:100" coordsize="10,10"><v:rect style="position:absolute;left:5;top:0;width:5;height:5"/></v:group></v:group>)"_s,
       model::kGroup,
       {100, 50, 200, 100},
       [](const model::Shape& s) {
         ASSERT_EQ(s.items.size(), 1u);
         const model::Shape& inner = *s.items[0];
         // The outer scale is 200 / 400 = 0.5, so the inner group stands at 100 + (100 + 100) *
         // 0.5 = 200 across and 50 + 100 * 0.5 = 100 down, and is 100 by 50.
         EXPECT_EQ(QRectF(inner.left, inner.top, inner.width, inner.height),
                   QRectF(200, 100, 100, 50));
         ASSERT_EQ(inner.items.size(), 1u);
         const model::Shape& rect = *inner.items[0];
         // The inner group's ten units span 100 by 50 points, a scale of 10 and 5: 200 + 5 * 10 =
         // 250 across, and a size of 50 by 25.
         EXPECT_EQ(QRectF(rect.left, rect.top, rect.width, rect.height), QRectF(250, 100, 50, 25));
       }},
      {"colours, weights, dashes and see-through fills as the markup writes them",
       uR"(<v:oval style="position:absolute;width:20pt;height:10pt;z-index:-5" strokecolor="black [3213]" strokeweight="2pt" fillcolor="window"><v:stroke dashstyle="longDashDotDot" startarrow="classic" startarrowlength="long"/><v:fill opacity="32768f"/></v:oval>)"_s,
       model::kAutoShape,
       {0, 0, 20, 10},
       [](const model::Shape& s) {
         EXPECT_EQ(s.autoShapeType, model::kOvalShape);
         // The index in brackets after the colour's name does not keep the name from being read.
         EXPECT_EQ(s.line.color, 0);
         EXPECT_EQ(s.line.weight, 2);
         // Written "longDashDotDot" in the markup, so this also covers the matching regardless of
         // case.
         EXPECT_EQ(s.line.dashStyle, 6);
         EXPECT_EQ(s.line.beginArrowheadStyle, 4);
         EXPECT_EQ(s.line.beginArrowheadLength, 3);
         EXPECT_EQ(s.fill.color, 0xFFFFFF);
         // An opacity of 32768 parts in 65536 is one half.
         EXPECT_NEAR(s.fill.transparency, 0.5, 1e-9);
         // Behind the text, with the room Word keeps beside a drawing.
         EXPECT_TRUE(s.behindText);
         EXPECT_EQ(s.wrapType, wdWrapBehind);
         EXPECT_EQ(s.wrapDistanceLeft, 9);
         EXPECT_EQ(s.wrapDistanceTop, 0);
       }},
      {"a drawing without a place of its own stands in line",
       uR"(<v:rect style="width:1in;height:.5in" stroked="f"/>)"_s,
       model::kAutoShape,
       {0, 0, 72, 36},
       [](const model::Shape& s) {
         // The style has a size but no position:absolute; 1in and .5in are 72 and 36 points.
         EXPECT_EQ(s.wrapType, wdWrapInline);
         EXPECT_FALSE(s.line.visible);
       }},
      {"a text box's margins and upright text",
       uR"(<v:shape type="#_x0000_t202" style="position:absolute;width:20pt;height:100pt;mso-position-horizontal:center;mso-position-horizontal-relative:page;mso-position-vertical-relative:line"><v:textbox inset="1mm,0,1mm,0" style="layout-flow:vertical"/><w10:wrap type="topAndBottom"/></v:shape>)"_s,
       model::kAutoShape,
       {0, 0, 20, 100},
       [](const model::Shape& s) {
         // A millimetre is 72 / 25.4 points.
         EXPECT_NEAR(s.textFrame.marginLeft, 72 / 25.4, 1e-9);
         EXPECT_EQ(s.textFrame.marginTop, 0);
         // The box holds no w:txbxContent, so the shape remains a plain one, yet its margins and
         // text direction are read all the same.
         EXPECT_EQ(s.textFrame.orientation, 3);
         // Taken from the w10:wrap child, in place of the default for a floating drawing.
         EXPECT_EQ(s.wrapType, wdWrapTopBottom);
         EXPECT_EQ(s.relativeHorizontalPosition, wdRelativeHorizontalPositionPage);
         EXPECT_EQ(s.relativeVerticalPosition, wdRelativeVerticalPositionLine);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<model::Shape> s = shapeOf(c.content);
    // Ends the whole test, as the lines below use the shape. An ASSERT inside a case's check
    // leaves only that lambda, and the remaining cases still run.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->type, c.type);
    EXPECT_NEAR(s->left, c.box.left(), 1e-6);
    EXPECT_NEAR(s->top, c.box.top(), 1e-6);
    EXPECT_NEAR(s->width, c.box.width(), 1e-6);
    EXPECT_NEAR(s->height, c.box.height(), 1e-6);
    c.check(*s);
  }
  // The alignment a drawing's style gives, and none where it says "absolute".
  const docx::VmlPlacement placed = docx::vmlPlacement(
      pictOf(
          uR"(<v:rect style="position:absolute;mso-position-horizontal:center;mso-position-vertical:absolute"/>)"_s)
          .children.front());
  EXPECT_TRUE(placed.floating);
  // The alignment is passed on as the style's own word.
  EXPECT_EQ(placed.aligned.horizontal, u"center"_s);
  EXPECT_TRUE(placed.aligned.vertical.isEmpty());
}

}  // namespace
}  // namespace word
