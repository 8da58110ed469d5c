/*
 * Copies an XML part token by token from a reader to a writer, letting the caller step in at the
 * direct children of the root and just before the root closes. A depth counter tells where those
 * places are: 0 before the root, 1 directly inside it. The start tag of each copied element is
 * rebuilt with its own namespace declarations, and the root's may gain ours. If the input turns
 * out not to be well formed, the output is dropped and the input returned.
 */
#include "platform/word/files/docx_part_edit.h"

#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

// The value is passed apart from the attribute because the caller may have changed it. The xml
// prefix is bound by the XML standard itself and needs no declaration, so it is written out
// literally.
void copyAttribute(QXmlStreamWriter& out, const QXmlStreamAttribute& a, const QString& value) {
  if (a.namespaceUri().isEmpty()) {
    out.writeAttribute(a.name().toString(), value);
  } else if (a.namespaceUri() == kXml) {
    out.writeAttribute(QStringLiteral("xml:") + a.name().toString(), value);
  } else {
    out.writeAttribute(a.namespaceUri().toString(), a.name().toString(), value);
  }
}

// The start of an element as read: its namespace declarations, name and attributes. The root
// of an edit that writes our own namespace also declares that, and lists it among those other
// programs may ignore.
void copyStart(const QXmlStreamReader& xml, QXmlStreamWriter& out, bool declareOurs) {
  // The prefix used if the root doesn't declare our namespace. If it does, under another prefix,
  // the loop below takes that one, so that Ignorable names a prefix that is really bound.
  QString oursPrefix = QStringLiteral("cv");
  bool oursDeclared = false;
  bool mcDeclared = false;
  for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations()) {
    if (d.prefix().isEmpty()) {
      out.writeDefaultNamespace(d.namespaceUri().toString());
    } else {
      out.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    }
    if (d.namespaceUri() == kCv) {
      oursDeclared = true;
      oursPrefix = d.prefix().toString();
    }
    mcDeclared = mcDeclared || d.namespaceUri() == kMc;
  }
  if (declareOurs && !oursDeclared) out.writeNamespace(kCv, oursPrefix);
  if (declareOurs && !mcDeclared) out.writeNamespace(kMc, QStringLiteral("mc"));
  // The declarations are written before this, so the writer finds the part's own prefixes when it
  // resolves the names of the element and its attributes.
  out.writeStartElement(xml.namespaceUri().toString(), xml.name().toString());
  bool ignorable = false;
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    QString value = a.value().toString();
    if (declareOurs && a.namespaceUri() == kMc && a.name() == u"Ignorable") {
      ignorable = true;
      // Compares whole prefixes, so "cvx" isn't taken for "cv". "w14 wp14" becomes "w14 wp14 cv",
      // and a list that already has the prefix stays as it was.
      if (!value.split(u' ', Qt::SkipEmptyParts).contains(oursPrefix))
        value = (value + u' ' + oursPrefix).trimmed();
    }
    copyAttribute(out, a, value);
  }
  if (declareOurs && !ignorable) out.writeAttribute(kMc, QStringLiteral("Ignorable"), oursPrefix);
}

}  // namespace

QByteArray editPart(const QByteArray& part, const PartEdit& edit) {
  QByteArray data;
  QXmlStreamWriter out(&data);
  QXmlStreamReader xml(part);
  int depth = 0;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartDocument:
        // An empty version means the part had no XML declaration, so none is written.
        if (xml.documentVersion().isEmpty()) break;
        if (xml.isStandaloneDocument()) {
          out.writeStartDocument(xml.documentVersion().toString(), true);
        } else {
          out.writeStartDocument(xml.documentVersion().toString());
        }
        break;
      case QXmlStreamReader::StartElement:
        // A true result means the callback has read the child through its end tag. Its end never
        // reaches this loop, so depth must not be raised for it.
        if (depth == 1 && edit.child && edit.child(xml, out)) break;
        copyStart(xml, out, depth == 0 && edit.ours);
        ++depth;
        break;
      case QXmlStreamReader::EndElement:
        // A child's end tag arrives at depth 2, so depth 1 here is the root's own end. The
        // callback runs before the tag is closed, which puts its output inside the root.
        if (depth == 1 && edit.end) edit.end(out);
        out.writeEndElement();
        --depth;
        break;
      case QXmlStreamReader::Characters:
        if (xml.isCDATA()) {
          out.writeCDATA(xml.text().toString());
        } else {
          out.writeCharacters(xml.text().toString());
        }
        break;
      case QXmlStreamReader::Comment:
        out.writeComment(xml.text().toString());
        break;
      case QXmlStreamReader::ProcessingInstruction:
        out.writeProcessingInstruction(xml.processingInstructionTarget().toString(),
                                       xml.processingInstructionData().toString());
        break;
      case QXmlStreamReader::EntityReference:
        out.writeEntityReference(xml.name().toString());
        break;
      case QXmlStreamReader::EndDocument:
        out.writeEndDocument();
        break;
      default:
        break;
    }
  }
  // An error may show up only after much has been written, so the half-made copy is discarded
  // whole.
  return xml.hasError() ? part : data;
}

// Nested elements are skipped, not listed. An error anywhere in the part empties the result, even
// if names were already gathered.
QStringList rootChildren(const QByteArray& part, const QString& ns) {
  QStringList names;
  QXmlStreamReader xml(part);
  if (!xml.readNextStartElement()) return {};
  while (xml.readNextStartElement()) {
    if (xml.namespaceUri() == ns) names << xml.name().toString();
    xml.skipCurrentElement();
  }
  return xml.hasError() ? QStringList() : names;
}

}  // namespace word::docx
