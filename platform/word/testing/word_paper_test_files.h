#pragma once

// A paper whose package Word made, and ways to compare packages part by part.

#include <QDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/table_test_files.h"

namespace word::word_paper_test {

// The default template of Debian's python3-docx, saved by Word: a theme with East Asian fonts
// for ja-JP, settings (compatibility mode 14, the theme's languages, rsids, maths...), 164
// styles with latent styles, single-level lists, a font table, web settings, styles with
// effects, document properties, a thumbnail and a custom XML item with its properties.
inline const QString kTemplate =
    QStringLiteral("/usr/lib/python3/dist-packages/docx/templates/default.docx");

// A body for it as Word writes one: a heading with a run stating what its style gives, runs
// stating a size, languages and fonts the defaults give, and one East Asian font they do not,
// numbered and bulleted paragraphs of the template's list styles, numbered ones of its list with
// their level's indents, one stating them again, and a landscape last section.
inline const QByteArray kBody = R"(<w:body>
<w:p w:rsidR="00FC693F" w:rsidRDefault="00FC693F"><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>Chapter 1 Experiments</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:ascii="Cambria" w:hAnsi="Cambria"/><w:sz w:val="22"/><w:lang w:val="en-US" w:eastAsia="en-US"/></w:rPr><w:t xml:space="preserve">Oxygen is made from </w:t></w:r><w:r><w:rPr><w:rFonts w:eastAsia="宋体"/><w:lang w:eastAsia="zh-CN"/></w:rPr><w:t>氯酸钾</w:t></w:r><w:r><w:t>.</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListNumber"/></w:pPr><w:r><w:t>Which gas is made?</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListNumber"/></w:pPr><w:r><w:t>How is it collected?</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>Heat it evenly.</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="5"/></w:numPr></w:pPr><w:r><w:t>Which test shows it?</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="5"/></w:numPr><w:ind w:left="360" w:hanging="360"/></w:pPr><w:r><w:t>Why does it burn?</w:t></w:r></w:p>
<w:sectPr w:rsidR="00FC693F" w:rsidSect="00034616"><w:pgSz w:w="15840" w:h="12240" w:orient="landscape"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="720" w:footer="720" w:gutter="0"/><w:cols w:space="720"/><w:docGrid w:linePitch="360"/></w:sectPr>
</w:body>)";

// The template with `body` (a w:body) and the styles `styles` besides its own (those Word adds
// as they are used), written to `path`; the main part relates to each of `links` (id, URL) as
// hyperlinks do.
inline void writePaper(const QString& path, const QByteArray& body,
                       const std::vector<std::pair<QString, QString>>& links = {},
                       const QByteArray& styles = {}) {
  ooxml::Package package = ooxml::Package::read(kTemplate);
  const QString stylesPart = QStringLiteral("word/styles.xml");
  package.add(stylesPart,
              QByteArray(*package.part(stylesPart)).replace("</w:styles>", styles + "</w:styles>"));
  const QString main = QStringLiteral("word/document.xml");
  QByteArray document = *package.part(main);
  const qsizetype from = document.indexOf("<w:body>");
  const qsizetype to = document.indexOf("</w:body>") + qsizetype(sizeof("</w:body>") - 1);
  document.replace(from, to - from, body);
  package.add(main, document);
  const QString rels = QStringLiteral("word/_rels/document.xml.rels");
  QByteArray relations = *package.part(rels);
  for (const auto& [id, url] : links) {
    relations.replace(
        "</Relationships>",
        QStringLiteral(
            R"(<Relationship Id="%1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="%2" TargetMode="External"/></Relationships>)")
            .arg(id, url)
            .toUtf8());
  }
  package.add(rels, relations);
  package.write(path);
}

// The template with the body above, written to `path`.
inline void writePaper(const QString& path) { writePaper(path, kBody); }

// A list one item a line, as text tests compare.
inline std::string lines(const QStringList& list) { return list.join(u'\n').toStdString(); }

// An element and all it holds as text: its namespace and name, its attributes sorted, its text
// and children; what two equal pieces of XML give alike, whatever their prefixes and the blanks
// between their elements.
inline QString canonical(QXmlStreamReader& xml) {
  QStringList attributes;
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    attributes << QStringLiteral("{%1}%2=%3").arg(a.namespaceUri(), a.name(), a.value());
  }
  attributes.sort();
  QString out =
      QStringLiteral("{%1}%2[%3]").arg(xml.namespaceUri(), xml.name(), attributes.join(u' '));
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) break;
    if (xml.isCharacters() && !xml.isWhitespace()) out += QStringLiteral("\"%1\"").arg(xml.text());
    if (xml.isStartElement()) out += QStringLiteral("(%1)").arg(canonical(xml));
  }
  return out;
}

inline QString canonical(const QByteArray& data) {
  QXmlStreamReader xml(data);
  const QString out = xml.readNextStartElement() ? canonical(xml) : QString();
  return xml.hasError() ? QStringLiteral("malformed: ") + xml.errorString() : out;
}

// The direct children of a part's root, each as canonical text.
inline QStringList rootChildren(const QByteArray& data) {
  QXmlStreamReader xml(data);
  QStringList out;
  if (!xml.readNextStartElement()) return out;
  while (xml.readNextStartElement()) out << canonical(xml);
  return out;
}

// Each element named `name` in `data`, in order, as `shown` gives it: canonical text, or its and
// its children's names and attributes (table_test::subtree).
inline QStringList elements(const QByteArray& data, QStringView name,
                            QString (*shown)(QXmlStreamReader&) = canonical) {
  QXmlStreamReader xml(data);
  QStringList out;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name) out << shown(xml);
  }
  return out;
}

// Each element named `name` in part `part` of `package`, in order: its attributes, a
// relationship's id given as its target, and the text of the runs it holds (deleted text and
// field codes too, a field's characters as {, | and }), as `name{attributes}"text"`.
inline QStringList spans(const ooxml::Package& package, const QString& part, QStringView name) {
  const std::map<QString, QString> targets = ooxml::readExternalTargets(package, part);
  QXmlStreamReader xml(*package.part(part));
  QStringList out;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name) continue;
    QStringList attributes;
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      const bool link = a.prefix() == u"r" && targets.count(a.value().toString());
      attributes << a.name().toString() + u'=' +
                        (link ? targets.at(a.value().toString()) : a.value().toString());
    }
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
      const QXmlStreamReader::TokenType token = xml.readNext();
      if (token == QXmlStreamReader::EndElement) --depth;
      if (token != QXmlStreamReader::StartElement) continue;
      ++depth;
      const QStringView n = xml.name();
      if (n == u"pPr" || n == u"rPr") {  // properties, not text
        xml.skipCurrentElement();
        --depth;
      } else if (n == u"t" || n == u"delText" || n == u"instrText" || n == u"delInstrText") {
        text += xml.readElementText();
        --depth;
      } else if (n == u"fldChar") {
        const QStringView type = xml.attributes().value(QStringLiteral("w:fldCharType"));
        text += type == u"begin" ? u'{' : type == u"separate" ? u'|' : u'}';
      } else if (n == u"tab") {
        text += u'\t';
      }
    }
    out << QStringLiteral("%1{%2}\"%3\"").arg(name, attributes.join(u' '), text);
  }
  return out;
}

// The relationships of part `source` by type and target (their ids are the business of the
// markup that names them), sorted.
inline QStringList relationships(const ooxml::Package& package, const QString& source) {
  QStringList out;
  for (const ooxml::RelationshipEntry& e : ooxml::readRelationshipEntries(package, source)) {
    out << QStringLiteral("%1 -> %2%3")
               .arg(e.type, e.external ? e.target : ooxml::resolveTarget(source, e.target),
                    e.external ? QStringLiteral(" (external)") : QString());
  }
  out.sort();
  return out;
}

// The part whose relationships a relationship part holds ("" for the package's).
inline QString sourceOf(const QString& rels) {
  const QString folder = rels.section(u'/', 0, -3);
  const QString name = rels.section(u'/', -1).chopped(int(sizeof(".rels") - 1));
  return folder.isEmpty() ? name : folder + QStringLiteral("/") + name;
}

// Where `saved` differs from `original`: each part one has and the other lacks, each part other
// than those of `changed` neither byte-equal nor equal as XML, each part's relationships (by
// type and target, and ids that repeat) and content type; one line each.
inline QStringList differences(const ooxml::Package& original, const ooxml::Package& saved,
                               const QStringList& changed) {
  QStringList out;
  const QStringList before = original.names();
  const QStringList after = saved.names();
  for (const QString& name : before) {
    if (!after.contains(name)) out << QStringLiteral("lost ") + name;
  }
  for (const QString& name : after) {
    if (!before.contains(name)) out << QStringLiteral("added ") + name;
  }
  for (const QString& name : before) {
    const QByteArray* was = original.part(name);
    const QByteArray* is = saved.part(name);
    if (!is || name == u"[Content_Types].xml") continue;
    if (name.endsWith(u".rels")) {
      if (relationships(original, sourceOf(name)) != relationships(saved, sourceOf(name)))
        out << QStringLiteral("relationships of ") + sourceOf(name);
      QStringList ids;
      for (const ooxml::RelationshipEntry& e :
           ooxml::readRelationshipEntries(saved, sourceOf(name))) {
        if (ids.contains(e.id)) out << QStringLiteral("two relationships %1 in %2").arg(e.id, name);
        ids << e.id;
      }
      continue;
    }
    if (original.contentType(name) != saved.contentType(name))
      out << QStringLiteral("content type of ") + name;
    if (changed.contains(name) || *was == *is) continue;
    if (!name.endsWith(u".xml") || canonical(*was) != canonical(*is))
      out << QStringLiteral("changed ") + name;
  }
  return out;
}

}  // namespace word::word_paper_test
