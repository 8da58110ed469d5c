/*
 * Turns one drawing of the older VML markup into a shape while keeping the element tree it came
 * from. The tree is read first, with text box stories pulled out of it in document order, then
 * image parts are looked up by relationship id, and only then is the shape built from all three.
 * Shape types met in one drawing stay with the reader for the drawings read after it. A parentless
 * copy of the finished shape is stored in the markup as a record of what was read.
 */
#include "platform/word/files/docx_vml_reader.h"

#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

// Beyond these, a file is hostile or damaged, not a drawing.
constexpr int kDeepestElement = 40;
constexpr int kDeepestStory = 4;

// Whether attribute `a` names a relationship of the part.
bool namesRelation(const model::KeptXml::Attribute& a) {
  return a.ns == kR || (a.ns == kO && a.name == u"relid");
}

// Relationship ids that findPictures resolved are left out, so what remains are links to something
// other than a loaded image.
void collectLinks(const model::KeptXml& e, const model::VmlMarkup& markup, QSet<QString>& ids) {
  for (const model::KeptXml::Attribute& a : e.attributes) {
    if (namesRelation(a) && !markup.pictures.count(a.value)) ids.insert(a.value);
  }
  for (const model::KeptXml& child : e.children) collectLinks(child, markup, ids);
}

}  // namespace

VmlReader::VmlReader(const ooxml::Package& package, const QString& part, StoryReaderFn readStory,
                     ReadBudget& budget)
    : package_(package),
      rels_(ooxml::readRelationships(package, part)),
      readStory_(std::move(readStory)),
      budget_(budget) {}

model::KeptXml VmlReader::readElement(QXmlStreamReader& xml, model::VmlMarkup& markup, int depth) {
  budget_.addKeptElement();
  model::KeptXml e = keptStart(xml);
  // The depth count is up only while readStory_ runs, so it measures text boxes nested within one
  // another's stories, not boxes side by side.
  if (e.ns == kW && e.name == u"txbxContent") {
    // The text box's story is read as a story; its element stays empty, to be written from it.
    if (storyDepth_ < kDeepestStory) {
      ++storyDepth_;
      markup.stories.push_back(readStory_(xml));
      --storyDepth_;
    } else {
      budget_.cut(limits::textBoxCut(kDeepestStory));
      xml.skipCurrentElement();
      // The null entry holds the box's place, since read() finds stories by counting text boxes.
      markup.stories.push_back(nullptr);
    }
    e.attributes.clear();
    return e;
  }
  while (!xml.atEnd()) {
    xml.readNext();
    // Each child's end is consumed by the recursive call or the skip, so an end seen here is this
    // element's own.
    if (xml.isEndElement()) break;
    if (xml.isCharacters() && !xml.isWhitespace()) {
      budget_.addCharacters(xml.text().size(), 0);
      e.text += xml.text();
    }
    if (!xml.isStartElement()) continue;
    if (depth >= kDeepestElement) {
      xml.skipCurrentElement();
      continue;
    }
    e.children.push_back(readElement(xml, markup, depth + 1));
  }
  return e;
}

void VmlReader::findPictures(const model::KeptXml& e, model::VmlMarkup& markup) const {
  for (const model::KeptXml::Attribute& a : e.attributes) {
    if (!namesRelation(a) || markup.pictures.count(a.value)) continue;
    const auto rel = rels_.find(a.value);
    if (rel == rels_.end() || rel->second.type != kRelImage) continue;
    const QByteArray* bytes = package_.part(rel->second.target);
    if (!bytes) continue;
    model::Picture p;
    p.bytes = *bytes;
    // The format is the target's extension in lower case: "media/image1.PNG" gives "png".
    p.format = rel->second.target.section(u'.', -1).toLower();
    markup.pictures[a.value] = {std::move(p), rel->second.target};
  }
  for (const model::KeptXml& child : e.children) findPictures(child, markup);
}

VmlDrawing VmlReader::read(QXmlStreamReader& xml) {
  auto markup = std::make_shared<model::VmlMarkup>();
  markup->pict = readElement(xml, *markup, 0);
  findPictures(markup->pict, *markup);
  VmlDrawing out;
  const VmlSources sources{&shapetypes_, &markup->pictures, &markup->stories};
  std::size_t story = 0;
  for (const model::KeptXml& child : markup->pict.children) {
    if (child.ns == kV && child.name == u"shapetype") {
      const QString id = child.attribute(QStringLiteral("id"));
      if (!id.isEmpty()) shapetypes_.insert_or_assign(id, child);
      continue;
    }
    if (!out.shape && isVmlDrawing(child)) {
      out.shape = vmlShape(child, sources, story);
      out.placement = vmlPlacement(child);
    }
    // Moves on to the index of the next child's first story: after a child with two text boxes,
    // the next one starts at 2.
    story += vmlTextBoxes(child);
  }
  if (out.shape) settleAsRead(*out.shape, *markup);
  out.markup = std::move(markup);
  return out;
}

QSet<QString> vmlLinkedIds(const model::VmlMarkup& markup) {
  QSet<QString> ids;
  collectLinks(markup.pict, markup, ids);
  return ids;
}

Alignment vmlAlignment(const model::VmlMarkup& markup) {
  for (const model::KeptXml& child : markup.pict.children) {
    if (isVmlDrawing(child)) return vmlPlacement(child).aligned;
  }
  return {};
}

void settleAsRead(const model::Shape& shape, model::VmlMarkup& markup) {
  markup.asRead = drawingCopy(shape);
  markup.width = shape.width;
  markup.height = shape.height;
}

std::shared_ptr<model::Shape> drawingCopy(const model::Shape& shape) {
  auto copy = std::make_shared<model::Shape>(shape);
  copy->parent = nullptr;
  copy->anchor.reset();
  // The markup holds the copy as read: the copy holding the markup would keep both alive.
  copy->vml.reset();
  // The copied list still points to the original's members; each is replaced by its own copy,
  // whose parent is the new group.
  copy->items.clear();
  for (const auto& item : shape.items) {
    auto member = drawingCopy(*item);
    member->parent = copy.get();
    copy->items.push_back(std::move(member));
  }
  return copy;
}

}  // namespace word::docx
