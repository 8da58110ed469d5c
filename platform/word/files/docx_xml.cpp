#include "platform/word/files/docx_xml.h"

#include "platform/word/files/docx_schema.h"

namespace word::docx {

QString number(double v) { return QString::number(v, 'g', 17); }

bool isW(const QXmlStreamReader& xml, QStringView name) {
  return xml.namespaceUri() == kW && xml.name() == name;
}

void writeVal(QXmlStreamWriter& xml, const QString& element, const QString& value) {
  xml.writeEmptyElement(kW, element);
  xml.writeAttribute(kW, QStringLiteral("val"), value);
}

}  // namespace word::docx
