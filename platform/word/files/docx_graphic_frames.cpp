#include "platform/word/files/docx_graphic_frames.h"

#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

// What a graphic's markup is told by: its graphicData's uri, else the namespace of what it holds.
struct GraphicSource {
  const char16_t* uri;
  model::KeptKind kind;
};

constexpr GraphicSource kGraphicSources[] = {
    {u"http://schemas.openxmlformats.org/drawingml/2006/chart", model::KeptKind::Chart},
    {u"http://schemas.microsoft.com/office/drawing/2014/chartex", model::KeptKind::Chart},
    {u"http://schemas.openxmlformats.org/drawingml/2006/diagram", model::KeptKind::Diagram},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
     model::KeptKind::Canvas},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingInk", model::KeptKind::Ink},
    {u"http://schemas.microsoft.com/office/drawing/2010/ink", model::KeptKind::Ink},
};

// How the automation interface reports a kept graphic's shape type.
int shapeTypeOf(model::KeptKind kind) {
  switch (kind) {
    case model::KeptKind::Chart:
      return model::kChart;
    case model::KeptKind::Diagram:
      return model::kSmartArt;
    case model::KeptKind::Canvas:
      return model::kCanvas;
    case model::KeptKind::Ink:
      return model::kInk;
    default:
      return model::kEmbeddedObject;
  }
}

// How wide and deep a kept graphic's markup is read: a canvas holds a drawing's shapes.
constexpr KeptReach kGraphicReach{20000, 64};

}  // namespace

model::KeptKind graphicKindOf(QStringView uri, QStringView ns) {
  if (ns == kWps || ns == kWpg || ns == kPic) return model::KeptKind::Other;
  for (const GraphicSource& s : kGraphicSources) {
    const QStringView known(s.uri);
    // Markup of a kind names its namespace as its graphicData's uri.
    if (uri == known || (uri.isEmpty() && ns == known)) return s.kind;
  }
  return model::KeptKind::Graphic;
}

std::shared_ptr<model::Shape> readKeptGraphic(QXmlStreamReader& xml, model::KeptXml start,
                                              model::KeptKind kind, ReadBudget& budget) {
  start.kind = kind;
  do {
    if (int(start.children.size()) < kGraphicReach.children) {
      start.children.push_back(readKept(xml, budget, kGraphicReach));
    } else {
      xml.skipCurrentElement();
    }
  } while (xml.readNextStartElement());
  auto s = std::make_shared<model::Shape>();
  s->type = shapeTypeOf(kind);
  s->line.visible = false;
  s->fill.visible = false;
  s->graphic = std::make_shared<const model::KeptXml>(std::move(start));
  return s;
}

void writeKeptGraphic(QXmlStreamWriter& xml, const model::Shape& shape, KeptWriter* kept) {
  writeKeptThrough(xml, *shape.graphic, kept);
}

}  // namespace word::docx
