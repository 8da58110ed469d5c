#pragma once

// A paper with what the word processor keeps without editing it (notes, a
// comment, a content control, a landscape section), as another word
// processor makes it, and ways to compare files and PDFs of it.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/table_test_files.h"

namespace word::kept_test {

// A flat document of the other word processor with `textStyles` (Song and
// Hei text among them) and `body`; paragraphs of style "PLand" begin a
// landscape page, of style "PPort" a portrait one.
inline QByteArray flatDocument(const char* textStyles, const char* body) {
  return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
<style:font-face style:name="宋体" svg:font-family="宋体"/>
<style:font-face style:name="黑体" svg:font-family="黑体"/>
<style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'"/>
</office:font-face-decls>
<office:automatic-styles>
<style:style style:name="PLand" style:family="paragraph" style:master-page-name="Landscape"/>
<style:style style:name="PPort" style:family="paragraph" style:master-page-name="Standard"/>
<style:page-layout style:name="pmPort"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2.5cm" fo:margin-bottom="2.5cm" fo:margin-left="3cm" fo:margin-right="3cm"/></style:page-layout>
<style:page-layout style:name="pmLand"><style:page-layout-properties fo:page-width="29.7cm" fo:page-height="21cm" style:print-orientation="landscape" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2.5cm" fo:margin-right="2.5cm"/></style:page-layout>
)") + textStyles +
         R"(
</office:automatic-styles>
<office:master-styles>
<style:master-page style:name="Standard" style:page-layout-name="pmPort"/>
<style:master-page style:name="Landscape" style:page-layout-name="pmLand"/>
</office:master-styles>
<office:body><office:text>
)" + body +
         R"(
</office:text></office:body></office:document>)";
}

// A paper with a large title, a footnote, an endnote, a comment over some
// words, a content control, and a landscape page between two portrait ones.
// Its text is Latin: how Chinese text keeps its fonts is another test's
// concern, and this one compares places of words.
inline QByteArray keptPaper() {
  return flatDocument(
      R"(<style:style style:name="Song" style:family="text"><style:text-properties style:font-name="Times New Roman" style:font-name-asian="宋体"/></style:style>
<style:style style:name="Hei" style:family="text"><style:text-properties style:font-name="Times New Roman" style:font-name-asian="黑体" fo:font-size="16pt" style:font-size-asian="16pt"/></style:style>)",
      R"(<text:p><text:span text:style-name="Hei">Chapter 1 Experiments</text:span></text:p>
<text:p><text:span text:style-name="Song">Oxygen is made from potassium chlorate</text:span><text:note text:id="ftn1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>Footnote: heat it evenly.</text:p></text:note-body></text:note><text:span text:style-name="Song">, and it is quick.</text:span></text:p>
<text:p><text:span text:style-name="Song">The endnote is here</text:span><text:note text:id="edn1" text:note-class="endnote"><text:note-citation>i</text:note-citation><text:note-body><text:p>Endnote: see page five.</text:p></text:note-body></text:note><text:span text:style-name="Song">.</text:span></text:p>
<text:p><office:annotation><dc:creator>王老师</dc:creator><dc:date>2026-01-01T00:00:00</dc:date><text:p>Comment: balance it.</text:p></office:annotation><text:span text:style-name="Song">the words commented on</text:span><office:annotation-end/>, then more.</text:p>
<text:p>Name: <loext:content-control loext:showing-place-holder="false"><text:span text:style-name="Song">Zhang San</text:span></loext:content-control>.</text:p>
<text:p text:style-name="PLand">This page is landscape.</text:p>
<text:p text:style-name="PPort">Back to portrait.</text:p>)");
}

// A teacher's paper: a heading, Song and Hei text, a footnote and a
// landscape page.
inline QByteArray chinesePaper() {
  return flatDocument(
      R"(<style:style style:name="Song" style:family="text"><style:text-properties style:font-name="Times New Roman" style:font-name-asian="宋体"/></style:style>
<style:style style:name="Hei" style:family="text"><style:text-properties style:font-name="Times New Roman" style:font-name-asian="黑体"/></style:style>)",
      R"(<text:h text:outline-level="1"><text:span text:style-name="Hei">第一章 化学实验</text:span></text:h>
<text:p><text:span text:style-name="Song">实验室里用氯酸钾制取氧气</text:span><text:note text:id="ftn1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>加热时要均匀。</text:p></text:note-body></text:note><text:span text:style-name="Song">，反应很快。</text:span></text:p>
<text:p text:style-name="PLand"><text:span text:style-name="Hei">附表：</text:span><text:span text:style-name="Song">这一页是横向的。</text:span></text:p>)");
}

// A flat document of the other word processor as that program writes it as
// a .docx, in `folder`.
inline QString makeDocx(const QByteArray& fodtText, const QString& folder, const QString& profile) {
  QDir().mkpath(folder);
  QFile fodt(folder + QStringLiteral("/paper.fodt"));
  if (!fodt.open(QIODevice::WriteOnly)) return {};
  fodt.write(fodtText);
  fodt.close();
  return table_test::convertToDocx(fodt.fileName(), folder, profile, false);
}

// A package with an embedded object: a spreadsheet's data and its picture.
inline const char* const kObjectTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/embeddings/sheet1.xlsx" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"/></Types>)";
inline const char* const kObjectPackageRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
inline const char* const kObjectRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/><Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/package" Target="embeddings/sheet1.xlsx"/><Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
// Its default font as the word processor writes it (what a package without
// one comes back with is another test's concern).
inline const char* const kObjectStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="Times New Roman" w:cs="Times New Roman"/><w:sz w:val="21"/></w:rPr></w:rPrDefault></w:docDefaults></w:styles>)";
inline const char* const kObjectDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office"><w:body>
<w:p><w:r><w:t xml:space="preserve">The table: </w:t></w:r><w:r><w:object w:dxaOrig="2268" w:dyaOrig="850"><v:shape id="ole1" style="width:113.4pt;height:42.5pt" o:ole=""><v:imagedata r:id="rId7" o:title=""/></v:shape><o:OLEObject Type="Embed" ProgID="Excel.Sheet.12" ShapeID="ole1" DrawAspect="Content" ObjectID="_1" r:id="rId8"/></w:object></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr></w:body></w:document>)";

// How often element `name` (with the attributes that follow it, if given)
// starts in `xml`.
inline int countOf(const QByteArray& xml, const QString& name) {
  static const QString kEnd = QStringLiteral("[ />]");
  const QRegularExpression start(QStringLiteral("<w:") + QRegularExpression::escape(name) + kEnd);
  int n = 0;
  for (auto it = start.globalMatch(QString::fromUtf8(xml)); it.hasNext(); it.next()) ++n;
  return n;
}

// The text in the content controls of a body.
inline QString controlText(const QByteArray& documentXml) {
  QXmlStreamReader xml(documentXml);
  QString text;
  int inside = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.name() != u"sdtContent" && !(inside && xml.isStartElement() && xml.name() == u"t"))
      continue;
    if (xml.name() == u"t") {
      text += xml.readElementText();
    } else {
      inside += xml.isStartElement() ? 1 : -1;
    }
  }
  return text;
}

// The types of the parts the main part relates to for notes and comments,
// and those parts' bytes' sizes.
inline QStringList relatedTypes(const ooxml::Package& package) {
  QStringList out;
  for (const auto& [id, rel] :
       ooxml::readRelationships(package, QStringLiteral("word/document.xml"))) {
    if (rel.type.endsWith(u"notes") || rel.type.endsWith(u"comments")) {
      const QByteArray* part = package.part(rel.target);
      out << rel.type.section(u'/', -1) + u'=' + QString::number(part ? part->size() : -1);
    }
  }
  out.sort();
  return out;
}

// A PDF as its pages' sizes and their words, each at its place rounded to a
// point: "page 595x842", then "word@x,y" a line.
inline QString pdfLayout(const QString& pdf) {
  const QString html =
      peer::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression item(QStringLiteral(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
  QString out;
  for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
    if (!m.captured(1).isEmpty()) {
      out += QStringLiteral("page %1x%2\n")
                 .arg(qRound(m.captured(1).toDouble()))
                 .arg(qRound(m.captured(2).toDouble()));
    } else {
      out += QStringLiteral("%1@%2,%3\n")
                 .arg(m.captured(5))
                 .arg(qRound(m.captured(3).toDouble()))
                 .arg(qRound(m.captured(4).toDouble()));
    }
  }
  return out;
}

// The page lines of a pdfLayout.
inline QString pageSizes(const QString& layout) {
  QStringList pages;
  for (const QString& line : layout.split(u'\n')) {
    if (line.startsWith(u"page ")) pages << line;
  }
  return pages.join(u'\n');
}

// The words of a pdfLayout in order, each followed by a blank.
inline QString words(const QString& layout) {
  QString out;
  for (const QString& line : layout.split(u'\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith(u"page ")) out += line.section(u'@', 0, -2) + u' ';
  }
  return out;
}

}  // namespace word::kept_test
