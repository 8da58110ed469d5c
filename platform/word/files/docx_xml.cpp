/*
 * Helpers that write straight to the caller's stream and keep no state, plus a test of the
 * reader's current element. Run text is cut at its symbol characters into alternating plain and
 * symbol elements, in text order.
 */
#include "platform/word/files/docx_xml.h"

#include "platform/word/files/docx_schema.h"

namespace word::docx {

// Seventeen significant digits tell any two doubles apart; 0.1 goes out as 0.10000000000000001.
QString number(double v) { return QString::number(v, 'g', 17); }

bool isW(const QXmlStreamReader& xml, QStringView name) {
  return xml.namespaceUri() == kW && xml.name() == name;
}

void writeVal(QXmlStreamWriter& xml, const QString& element, const QString& value) {
  xml.writeEmptyElement(kW, element);
  xml.writeAttribute(kW, QStringLiteral("val"), value);
}

void writeRunText(QXmlStreamWriter& xml, const QString& element, QStringView text,
                  const QString& symbolFont) {
  qsizetype from = 0;
  auto plain = [&](qsizetype to) {
    // An empty stretch, as between two adjacent symbols, writes no element, and front() and back()
    // below need at least one character.
    if (to <= from) return;
    const QStringView part = text.mid(from, to - from);
    xml.writeStartElement(kW, element);
    if (part.front().isSpace() || part.back().isSpace())
      xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(part.toString());
    xml.writeEndElement();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (symbolFont.isEmpty() || c < 0xF020 || c > 0xF0FF) continue;
    plain(i);
    xml.writeEmptyElement(kW, QStringLiteral("sym"));
    xml.writeAttribute(kW, QStringLiteral("font"), symbolFont);
    xml.writeAttribute(kW, QStringLiteral("char"), QString::number(c, 16).toUpper());
    from = i + 1;
  }
  plain(text.size());
}

}  // namespace word::docx
