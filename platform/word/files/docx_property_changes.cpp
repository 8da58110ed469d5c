/*
 * Reads and writes the records of tracked property changes. A record that was read is kept whole
 * as XML, and the earlier properties in it are also decoded into the model. The store hands back
 * an id, which later fetches the change for writing. Records that came from a file go out from
 * their kept XML, while others are built from the model's properties.
 */
#include "platform/word/files/docx_property_changes.h"

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

// Reads the properties `element` holds (a w:rPr or w:pPr kept as read) as a file's own.
template <class Read>
void readHeld(const model::KeptXml& element, const Read& read) {
  // Writes the kept element into a small document of its own and opens a reader on it, so the
  // ordinary property readers can be used on it. The callback gets the reader already on the
  // element's start tag.
  QByteArray data;
  QXmlStreamWriter out(&data);
  out.writeStartDocument();
  out.writeNamespace(kW, QStringLiteral("w"));
  writeKept(out, element);
  out.writeEndDocument();
  QXmlStreamReader in(data);
  if (in.readNextStartElement()) read(in);
}

}  // namespace

model::ChangeId readPropertyChange(QXmlStreamReader& xml, ReadBudget& budget,
                                   const ThemeFonts& themes) {
  model::PropertyChange change;
  change.element = readKept(xml, budget);
  // Marks the kept XML as what writePropertyChange puts out, so the properties decoded below serve
  // the model and don't affect the saved record.
  change.read = true;
  for (const model::KeptXml& before : change.element.children) {
    if (before.ns != kW) continue;
    if (before.name == u"rPr") {
      readHeld(before,
               [&](QXmlStreamReader& in) { change.run = readRunProperties(in, themes, &budget); });
    } else if (before.name == u"pPr") {
      readHeld(before, [&](QXmlStreamReader& in) {
        change.paragraph = readParagraphProperties(in, nullptr, themes, nullptr, &budget);
      });
    }
  }
  return model::keepChange(std::move(change));
}

// Keeps a record without decoding it; the run and paragraph properties of the change stay at their
// defaults.
model::ChangeId readChangeRecord(QXmlStreamReader& xml, ReadBudget& budget) {
  model::PropertyChange change;
  change.element = readKept(xml, budget);
  change.read = true;
  return model::keepChange(std::move(change));
}

// Looks just at the current element's name and namespace and doesn't move the reader.
bool isMarkRevision(const QXmlStreamReader& xml) {
  return xml.namespaceUri() == kW && (xml.name() == u"ins" || xml.name() == u"del" ||
                                      xml.name() == u"moveFrom" || xml.name() == u"moveTo");
}

void writePropertyChange(QXmlStreamWriter& xml, model::ChangeId id) {
  const model::PropertyChange& change = model::keptChange(id);
  // A change without an element name has nothing to be written as, so it leaves no output.
  if (change.element.name.isEmpty()) return;
  if (change.read) {
    writeKept(xml, change.element);
    return;
  }
  xml.writeStartElement(kW, change.element.name);
  // Attributes must follow the start tag directly, before any property element is written inside
  // it.
  writeKeptAttributes(xml, change.element);
  if (change.element.name == u"rPrChange") {
    writeRunProperties(xml, change.run);
  } else if (change.element.name == u"pPrChange") {
    xml.writeStartElement(kW, QStringLiteral("pPr"));
    writeParagraphProperties(xml, change.paragraph);
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

void writeMarkRevisions(QXmlStreamWriter& xml, std::span<const model::KeptXml> revisions) {
  for (const model::KeptXml& r : revisions) {
    // Works on a copy, since the revisions are read-only here. Without its children the record
    // goes out as an empty element that keeps its attributes.
    model::KeptXml record = r;
    record.children.clear();
    writeKept(xml, record);
  }
}

}  // namespace word::docx
