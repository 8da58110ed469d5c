/*
 * Carries a wrapping element from reader to writer: its start is kept as a KeptXml that gathers
 * property elements as children, and openRound writes these back before the content.
 */
#include "platform/word/files/docx_round_markup.h"

#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

bool isRoundPropertyName(QStringView name) {
  return name == u"sdtPr" || name == u"sdtEndPr" || name == u"customXmlPr" || name == u"smartTagPr";
}

}  // namespace

model::KeptXml readRoundStart(const QXmlStreamReader& xml, ReadBudget& budget) {
  budget.addKeptElement();
  return keptStart(xml);
}

bool readRoundProperty(QXmlStreamReader& xml, model::KeptXml& round, ReadBudget& budget) {
  // On false the reader has not moved, so the caller can still handle the element.
  if (xml.namespaceUri() != kW || !isRoundPropertyName(xml.name())) return false;
  if (int(round.children.size()) < kMostKeptChildren) {
    round.children.push_back(readKept(xml, budget));
  } else {
    // Consumes the surplus property through its end tag, so its insides are not met as content.
    xml.skipCurrentElement();
  }
  return true;
}

bool isRoundContent(const QXmlStreamReader& xml) {
  return xml.namespaceUri() == kW && xml.name() == u"sdtContent";
}

void openRound(QXmlStreamWriter& xml, const model::KeptXml& round, KeptWriter* kept) {
  xml.writeStartElement(round.ns, round.name);
  writeKeptAttributesThrough(xml, round, kept);
  for (const model::KeptXml& props : round.children) writeKeptThrough(xml, props, kept);
  if (round.kind == model::KeptKind::ContentControl)
    xml.writeStartElement(kW, QStringLiteral("sdtContent"));
}

void closeRound(QXmlStreamWriter& xml, const model::KeptXml& round) {
  // writeEndElement ends the innermost open element, so this condition must match openRound's: two
  // ends for a content control, otherwise one.
  if (round.kind == model::KeptKind::ContentControl) xml.writeEndElement();  // sdtContent
  xml.writeEndElement();
}

}  // namespace word::docx
