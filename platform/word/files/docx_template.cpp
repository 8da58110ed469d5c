#include "platform/word/files/docx_template.h"

#include <QFileInfo>
#include <QUuid>
#include <QXmlStreamWriter>

#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_story_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

using ooxml::PackageError;

const QString kMainPart = QStringLiteral("word/document.xml");
const QString kGlossaryPart = QStringLiteral("word/glossary/document.xml");

void writeExactVal(QXmlStreamWriter& xml, const QString& element, const QString& value) {
  xml.writeEmptyElement(kW, element);
  writeExactText(xml, kW, QStringLiteral("val"), value);
}

QByteArray glossaryPart(const model::Template& t, PackageMedia& media) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("glossaryDocument"));
  xml.writeStartElement(kW, QStringLiteral("docParts"));
  for (const model::AutoTextEntry& entry : t.entries) {
    xml.writeStartElement(kW, QStringLiteral("docPart"));
    xml.writeStartElement(kW, QStringLiteral("docPartPr"));
    writeExactVal(xml, QStringLiteral("name"), entry.name);
    xml.writeStartElement(kW, QStringLiteral("category"));
    writeExactVal(xml, QStringLiteral("name"), QStringLiteral("General"));
    writeExactVal(xml, QStringLiteral("gallery"), QStringLiteral("autoTxt"));
    xml.writeEndElement();
    xml.writeStartElement(kW, QStringLiteral("behaviors"));
    writeExactVal(xml, QStringLiteral("behavior"), QStringLiteral("content"));
    xml.writeEndElement();
    writeExactVal(xml, QStringLiteral("guid"),
                  QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    xml.writeEndElement();  // docPartPr
    xml.writeStartElement(kW, QStringLiteral("docPartBody"));
    model::Document empty{QString()};
    const model::Document& content = entry.content ? *entry.content : empty;
    DrawingWriter drawings(media, kGlossaryPart, content.inlineObjects);
    writeStory(xml, *content.mainStory(), drawings, anchoredShapes(content));
    xml.writeEndElement();  // docPartBody
    xml.writeEndElement();  // docPart
  }
  xml.writeEndElement();  // docParts
  xml.writeEndDocument();
  return data;
}

model::AutoTextEntry readEntry(QXmlStreamReader& xml, const ooxml::Package& package,
                               const QString& part) {
  model::AutoTextEntry entry;
  while (xml.readNextStartElement()) {
    if (isW(xml, u"docPartPr")) {
      while (xml.readNextStartElement()) {
        if (isW(xml, u"name"))
          entry.name = readExactText(xml.attributes(), kW, QStringLiteral("val"));
        xml.skipCurrentElement();
      }
    } else if (isW(xml, u"docPartBody") && !entry.content) {
      auto doc = std::make_shared<model::Document>(QString());
      BodyReader reader(*doc, package, part, model::CharFormat(), {});
      addFloatingShapes(*doc, reader.read(xml, *doc->mainStory(),
                                          [](QXmlStreamReader& x) { x.skipCurrentElement(); }));
      doc->selection().setRange(0, 0);
      doc->setSaved(true);
      entry.content = std::move(doc);
    } else {
      xml.skipCurrentElement();
    }
  }
  return entry;
}

std::vector<model::AutoTextEntry> readEntries(const ooxml::Package& package) {
  QString main = relatedPart(ooxml::readRelationships(package, QString()), kRelOfficeDocument);
  if (main.isEmpty()) main = kMainPart;
  if (!package.part(main)) {
    throw PackageError(PackageError::Kind::Corrupt, QStringLiteral("其中没有文档（%1）").arg(main));
  }
  const QString glossary = relatedPart(ooxml::readRelationships(package, main), kRelGlossary);
  std::vector<model::AutoTextEntry> entries;
  if (glossary.isEmpty()) return entries;  // a template without entries
  readPart(package, glossary, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      if (!isW(xml, u"docParts")) {
        xml.skipCurrentElement();
        continue;
      }
      while (xml.readNextStartElement()) {
        if (!isW(xml, u"docPart")) {
          xml.skipCurrentElement();
          continue;
        }
        model::AutoTextEntry entry = readEntry(xml, package, glossary);
        if (entry.content) entries.push_back(std::move(entry));
      }
    }
  });
  return entries;
}

}  // namespace

void writeTemplate(const model::Template& t, const model::ListGalleries& galleries,
                   const QString& path) {
  try {
    ooxml::PackageBuilder package;
    PackageMedia media(package);
    model::Document empty{QString()};
    addDocumentParts(package, media, empty, galleries, kTypeTemplateMain);
    package.add(kGlossaryPart, kTypeGlossary, glossaryPart(t, media));
    package.relate(kMainPart, kRelGlossary, kGlossaryPart);
    package.finish().write(path);
  } catch (const PackageError& e) {
    raise(err::kCommandFailed, e.message());
  }
}

model::Template readTemplate(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  try {
    const ooxml::Package package = ooxml::Package::read(full);
    try {
      return model::Template{full, readEntries(package)};
    } catch (const PackageError& e) {
      raise(err::kFileCorrupt, QStringLiteral("%1 不是可读取的模板：%2").arg(full, e.message()));
    }
  } catch (const PackageError& e) {
    raise(e.kind() == PackageError::Kind::NotFound ? err::kFileNotFound : err::kFileCorrupt,
          e.message());
  }
}

}  // namespace word::docx
