/*
 * Saves a template's AutoText entries as a glossary part beside an empty main document, and reads
 * them back either all at once or one at a time. Reading whole finds the glossary through the main
 * part's relationships and parses each entry into a document of its own. TemplateEntries instead
 * notes where each entry lies in the decoded text, then parses one on the first find and keeps it.
 * Both ways parse through readGlossary, so an entry obeys the same rules in either. A PackageError
 * caught in reading or writing leaves here as an automation error.
 */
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

// Both parts are written under these names. In reading, the main one is only a fallback for a
// package whose relationships name no main document, and the glossary is found by relationship
// alone.
const QString kMainPart = QStringLiteral("word/document.xml");
const QString kGlossaryPart = QStringLiteral("word/glossary/document.xml");

// The attribute has to follow writeEmptyElement at once, before anything else is written. Names
// come back through readExactText, so the two must agree on the form.
void writeExactVal(QXmlStreamWriter& xml, const QString& element, const QString& value) {
  xml.writeEmptyElement(kW, element);
  writeExactText(xml, kW, QStringLiteral("val"), value);
}

// Entries are written in the order they are held. `media` is the one the main document uses too,
// so this must run before the package is finished.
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
    // The guid is new with each save, so it cannot serve to recognise an entry from one save to
    // the next.
    writeExactVal(xml, QStringLiteral("guid"),
                  QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    xml.writeEndElement();  // docPartPr
    xml.writeStartElement(kW, QStringLiteral("docPartBody"));
    // An entry without content still gets a body, that of an empty document, because reading drops
    // an entry that has no docPartBody.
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

// Expects `xml` at the start of a docPart and leaves it at that element's end. Content stays null
// when there was no body, which is how readGlossary tells such an entry.
model::AutoTextEntry readEntry(QXmlStreamReader& xml, const ooxml::Package& package,
                               const QString& part, ReadBudget& budget) {
  model::AutoTextEntry entry;
  while (xml.readNextStartElement()) {
    if (isW(xml, u"docPartPr")) {
      while (xml.readNextStartElement()) {
        if (isW(xml, u"name"))
          entry.name = readExactText(xml.attributes(), kW, QStringLiteral("val"));
        // Moves past the name's own end, which would otherwise end the loop over the properties
        // early. This also means that the last of several names counts.
        xml.skipCurrentElement();
      }
    } else if (isW(xml, u"docPartBody") && !entry.content) {
      auto doc = std::make_shared<model::Document>(QString());
      BodyReader reader(*doc, package, part, {}, budget);
      addFloatingShapes(
          *doc, reader.read(
                    xml, *doc->mainStory(), [](QXmlStreamReader& x) { x.skipCurrentElement(); },
                    false, true));
      // Set after the body is read, so the entry starts with its selection at the beginning and
      // counts as saved.
      doc->selection().setRange(0, 0);
      doc->setSaved(true);
      entry.content = std::move(doc);
    } else {
      // A second docPartBody ends up here too, so the first one is the entry's content.
      xml.skipCurrentElement();
    }
  }
  return entry;
}

// The glossary part of `package`, empty for a template without entries.
QString glossaryOf(const ooxml::Package& package) {
  QString main = relatedPart(ooxml::readRelationships(package, QString()), kRelOfficeDocument);
  if (main.isEmpty()) main = kMainPart;
  // Checked although only the part's relationships are needed: a package without its main document
  // is refused as corrupt rather than taken for a template without entries.
  if (!package.part(main)) {
    throw PackageError(PackageError::Kind::Corrupt, QStringLiteral("其中没有文档（%1）").arg(main));
  }
  return relatedPart(ooxml::readRelationships(package, main), kRelGlossary);
}

// The entries of a glossary part's root element, `xml` at its start.
void readGlossary(QXmlStreamReader& xml, const ooxml::Package& package, const QString& glossary,
                  std::vector<model::AutoTextEntry>& entries) {
  // One budget serves all the entries read in this call, so they count together. An entry that
  // TemplateEntries::find reads alone has a budget to itself.
  ReadBudget budget;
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
      model::AutoTextEntry entry = readEntry(xml, package, glossary, budget);
      if (entry.content) entries.push_back(std::move(entry));
    }
  }
}

std::vector<model::AutoTextEntry> readEntries(const ooxml::Package& package) {
  const QString glossary = glossaryOf(package);
  std::vector<model::AutoTextEntry> entries;
  if (glossary.isEmpty()) return entries;  // a template without entries
  readPart(package, glossary,
           [&](QXmlStreamReader& xml) { readGlossary(xml, package, glossary, entries); });
  return entries;
}

// Whether the part's bytes are UTF-8, the only encoding an entry is found in without reading.
bool isUtf8Xml(const QByteArray& data) {
  if (data.startsWith("\xEF\xBB\xBF")) return true;
  // Byte order marks of UTF-16, or a zero among the first two bytes: a '<' is 3C 00 or 00 3C
  // there.
  if (data.startsWith("\xFE\xFF") || data.startsWith("\xFF\xFE") || data.startsWith('\0') ||
      (data.size() > 1 && data.at(1) == '\0'))
    return false;
  // Without a declaration, or without an encoding in it, XML defaults to UTF-8. A declared "UTF-8"
  // is found after lower-casing, while "windows-1252" gives false, which only makes the
  // constructor read every entry at once.
  const qsizetype close = data.indexOf("?>");
  if (!data.startsWith("<?xml") || close < 0) return true;
  const QByteArray declaration = data.left(close).toLower();
  const qsizetype encoding = declaration.indexOf("encoding");
  if (encoding < 0) return true;
  const QByteArray rest = declaration.mid(encoding);
  return rest.contains("utf-8") || rest.contains("utf8");
}

// `packageRead` tells a file that could not be opened, where a missing one has its own error, from
// one that opened but holds no usable template, which is corrupt whatever the kind.
[[noreturn]] void raiseRead(const QString& full, const PackageError& e, bool packageRead) {
  if (!packageRead) {
    raise(e.kind() == PackageError::Kind::NotFound ? err::kFileNotFound : err::kFileCorrupt,
          e.message());
  }
  raise(err::kFileCorrupt, QStringLiteral("%1 不是可读取的模板：%2").arg(full, e.message()));
}

}  // namespace

void writeTemplate(const model::Template& t, const model::ListGalleries& galleries,
                   const QString& path) {
  try {
    ooxml::PackageBuilder package;
    PackageMedia media(package);
    // The main document carries no text. The relationship added below is what leads a reader from
    // it to the glossary.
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
  bool packageRead = false;
  try {
    const ooxml::Package package = ooxml::Package::read(full);
    packageRead = true;
    return model::Template{full, readEntries(package)};
  } catch (const PackageError& e) {
    raiseRead(full, e, packageRead);
  }
}

TemplateEntries::TemplateEntries(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  bool packageRead = false;
  try {
    package_ = ooxml::Package::read(full);
    packageRead = true;
    glossary_ = glossaryOf(package_);
    // With no places noted, find returns null for every name.
    if (glossary_.isEmpty()) return;
    const QByteArray* data = package_.part(glossary_);
    if (!data)
      throw PackageError(PackageError::Kind::Corrupt, QStringLiteral("缺少部件 %1").arg(glossary_));
    if (!isUtf8Xml(*data)) {
      // Read whole, where the text of one entry cannot be found by its place.
      for (model::AutoTextEntry& entry : readEntries(package_)) {
        Place place;
        place.name = entry.name;
        place.read = std::make_shared<const model::AutoTextEntry>(std::move(entry));
        places_.push_back(std::move(place));
      }
      return;
    }
    // Places are offsets into this string, so it must stay unchanged as long as they are used.
    xml_ = QString::fromUtf8(*data);
    findEntries();
  } catch (const PackageError& e) {
    raiseRead(full, e, packageRead);
  }
}

// Where each entry with content lies, without reading what it holds; the glossary must be
// well-formed throughout, as when every entry is read.
void TemplateEntries::findEntries() {
  QXmlStreamReader xml(xml_);
  if (xml.readNextStartElement()) {
    root_ = xml.qualifiedName().toString();
    // Everything through the root's start tag, so that the namespace prefixes declared there still
    // hold when an entry is parsed alone.
    head_ = xml_.left(xml.characterOffset());
    while (xml.readNextStartElement()) {
      if (!isW(xml, u"docParts")) {
        xml.skipCurrentElement();
        continue;
      }
      const QString docParts = xml.qualifiedName().toString();
      qsizetype before = xml.characterOffset();
      // The docParts start tag, from its '<' to its '>'.
      const qsizetype tagStart = xml_.lastIndexOf(u'<', before - 1);
      const QString partsTag = xml_.mid(tagStart, before - tagStart);
      // Goes token by token, since `before` must also move past white space and comments between
      // entries to stand at the next one's '<'.
      while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) break;  // the docParts' end
        if (token == QXmlStreamReader::StartElement) {
          if (!isW(xml, u"docPart")) {
            xml.skipCurrentElement();
          } else {
            Place place;
            place.start = before;
            bool hasBody = false;
            while (xml.readNextStartElement()) {
              if (isW(xml, u"docPartPr")) {
                while (xml.readNextStartElement()) {
                  if (isW(xml, u"name"))
                    place.name = readExactText(xml.attributes(), kW, QStringLiteral("val"));
                  xml.skipCurrentElement();
                }
              } else {
                // Only the presence of a body is noted. Entries without one are left out, as in
                // readGlossary, and find counts on its slice giving exactly one entry.
                hasBody = hasBody || isW(xml, u"docPartBody");
                xml.skipCurrentElement();
              }
            }
            place.end = xml.characterOffset();
            place.partsTag = partsTag;
            place.partsName = docParts;
            if (hasBody) places_.push_back(std::move(place));
          }
        }
        before = xml.characterOffset();
      }
    }
  }
  while (!xml.atEnd() && !xml.hasError()) xml.readNext();
  // The loops above simply stop at an error, so this is where it is noticed.
  if (xml.hasError()) {
    throw PackageError(PackageError::Kind::Corrupt, QStringLiteral("%1 第 %2 行：%3")
                                                        .arg(glossary_)
                                                        .arg(xml.lineNumber())
                                                        .arg(xml.errorString()));
  }
}

std::shared_ptr<const model::AutoTextEntry> TemplateEntries::find(const QString& name) {
  // As Template::find: the entry of exactly that name, else one differing only in case.
  Place* found = nullptr;
  // Two passes, so that an exact name wins over an earlier one in other case. With "Sig" before
  // "sig", asking for "sig" gives the second and "SIG" the first.
  for (Place& p : places_) {
    if (p.name == name) {
      found = &p;
      break;
    }
  }
  for (Place& p : places_) {
    if (found) break;
    if (p.name.compare(name, Qt::CaseInsensitive) == 0) found = &p;
  }
  if (!found) return nullptr;
  // Parsed once, and later calls share the same entry. A failed parse is not remembered, so the
  // next call tries again.
  if (!found->read) {
    // The entry alone, in the glossary's root and docParts elements as the file has them.
    const QString alone = head_ + found->partsTag +
                          xml_.mid(found->start, found->end - found->start) +
                          QStringLiteral("</%1></%2>").arg(found->partsName, root_);
    // A place from 500 to 740 adds its 240 characters between the opening tags and their closing
    // ones, innermost first, giving a whole document that readGlossary can walk.
    QXmlStreamReader xml(alone);
    std::vector<model::AutoTextEntry> entries;
    if (xml.readNextStartElement()) readGlossary(xml, package_, glossary_, entries);
    if (xml.hasError() || entries.size() != 1) return nullptr;
    found->read = std::make_shared<const model::AutoTextEntry>(std::move(entries.front()));
  }
  return found->read;
}

}  // namespace word::docx
