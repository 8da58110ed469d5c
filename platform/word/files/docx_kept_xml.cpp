#include "platform/word/files/docx_kept_xml.h"

namespace word::docx {
namespace {

constexpr int kDeepest = 32;
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

model::KeptXml readKeptAt(QXmlStreamReader& xml, int depth) {
  model::KeptXml e;
  e.ns = xml.namespaceUri().toString();
  e.name = xml.name().toString();
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    e.attributes.push_back(
        {a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
  }
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) break;
    if (xml.isCharacters() && !xml.isWhitespace()) e.text += xml.text();
    if (!xml.isStartElement()) continue;
    if (depth >= kDeepest) {
      xml.skipCurrentElement();
      continue;
    }
    e.children.push_back(readKeptAt(xml, depth + 1));
  }
  return e;
}

}  // namespace

model::KeptXml readKept(QXmlStreamReader& xml) { return readKeptAt(xml, 0); }

void writeKept(QXmlStreamWriter& xml, const model::KeptXml& element,
               const std::function<QString(const model::KeptXml::Attribute&)>& value) {
  xml.writeStartElement(element.ns, element.name);
  for (const auto& a : element.attributes) {
    const QString v = value ? value(a) : a.value;
    if (a.ns.isEmpty()) {
      xml.writeAttribute(a.name, v);
    } else if (a.ns == kXmlNamespace) {
      xml.writeAttribute(QStringLiteral("xml:") + a.name, v);  // its prefix is fixed
    } else {
      xml.writeAttribute(a.ns, a.name, v);
    }
  }
  for (const model::KeptXml& child : element.children) writeKept(xml, child, value);
  if (!element.text.isEmpty()) xml.writeCharacters(element.text);
  xml.writeEndElement();
}

}  // namespace word::docx
