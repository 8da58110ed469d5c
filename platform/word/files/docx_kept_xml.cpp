#include "platform/word/files/docx_kept_xml.h"

#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

constexpr int kDeepest = 32;
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// A namespace as kept: the usual one shares its text instead of copying it.
QString keptNamespace(QStringView ns) { return ns == kW ? kW : ns.toString(); }

model::KeptXml readKept(QXmlStreamReader& xml, ReadBudget& budget, int mostChildren, int depth) {
  budget.addKeptElement();
  model::KeptXml e;
  e.ns = keptNamespace(xml.namespaceUri());
  e.name = xml.name().toString();
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    e.attributes.push_back(
        {keptNamespace(a.namespaceUri()), a.name().toString(), a.value().toString()});
  }
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) break;
    if (xml.isCharacters() && !xml.isWhitespace()) {
      budget.addCharacters(xml.text().size(), 0);
      e.text += xml.text();
    }
    if (!xml.isStartElement()) continue;
    if (depth >= kDeepest || int(e.children.size()) >= mostChildren) {
      xml.skipCurrentElement();
      continue;
    }
    e.children.push_back(readKept(xml, budget, kMostKeptChildren, depth + 1));
  }
  return e;
}

}  // namespace

model::KeptXml readKept(QXmlStreamReader& xml, ReadBudget& budget, int mostChildren) {
  return readKept(xml, budget, mostChildren, 0);
}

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
