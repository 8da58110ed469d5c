#pragma once

// Papers of three sections, each with a first-page, an even-page and a default header of its own
// and numbered footers, as Word and the other word processor write them; and ways to see which
// header and footer each page of such a paper shows.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/word_paper_files.h"
#include "platform/word/testing/word_paper_test_files.h"
#include "platform/word/text/fields.h"

namespace word::section_paper {

// The sections' names, which their headers and footers begin with.
inline const QStringList kSections = {QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                      QStringLiteral("Gamma")};

// A flat document of the other word processor: three sections of three pages, each on a page
// style with a header and footer of its own for its first page, its even (left) pages and the
// others; the footers number the pages, the second section's from 2 again (which keeps its first
// page an even one, as it would have been).
inline QByteArray otherPaper() {
  QByteArray masters;
  QByteArray body;
  for (int s = 0; s < 3; ++s) {
    const QByteArray name = kSections[s].toUtf8();
    const auto footer = [&](const char* element, const char* kind) {
      return QByteArray("<style:") + element + "><text:p>" + name + " " + kind +
             " footer p<text:page-number>1</text:page-number>/<text:page-count>1</text:page-count>"
             "</text:p></style:" +
             element + ">";
    };
    masters += "<style:master-page style:name=\"" + name +
               "\" style:page-layout-name=\"Page\"><style:header><text:p>" + name +
               " default header</text:p></style:header><style:header-left><text:p>" + name +
               " even header</text:p></style:header-left><style:header-first><text:p>" + name +
               " first header</text:p></style:header-first>" + footer("footer", "default") +
               footer("footer-left", "even") + footer("footer-first", "first") +
               "</style:master-page>\n";
    for (int page = 1; page <= 3; ++page) {
      const QByteArray style = page == 1 ? "Start" + name : QByteArray("Break");
      body += "<text:p text:style-name=\"" + style + "\">" + name + " section, page " +
              QByteArray::number(page) + ".</text:p>\n";
    }
  }
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls><style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'"/></office:font-face-decls>
<office:styles><style:default-style style:family="paragraph"><style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt"/></style:default-style></office:styles>
<office:automatic-styles>
<style:style style:name="StartAlpha" style:family="paragraph" style:master-page-name="Alpha"/>
<style:style style:name="StartBeta" style:family="paragraph" style:master-page-name="Beta"><style:paragraph-properties style:page-number="2"/></style:style>
<style:style style:name="StartGamma" style:family="paragraph" style:master-page-name="Gamma"/>
<style:style style:name="Break" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style>
<style:page-layout style:name="Page" style:page-usage="all"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2.5cm" fo:margin-right="2.5cm"/><style:header-style><style:header-footer-properties fo:min-height="0.6cm" fo:margin-bottom="0.3cm"/></style:header-style><style:footer-style><style:header-footer-properties fo:min-height="0.6cm" fo:margin-top="0.3cm"/></style:footer-style></style:page-layout>
</office:automatic-styles>
<office:master-styles>
)" + masters +
         R"(</office:master-styles>
<office:body><office:text>
)" + body +
         R"(</office:text></office:body></office:document>
)";
}

// A header's or footer's part as Word writes one: paragraphs of its style, with `text`, where
// "{PAGE}" and "{NUMPAGES}" stand for those fields.
inline QByteArray wordMargin(bool footer, const QString& text) {
  QString runs;
  static const QRegularExpression field(QStringLiteral(R"(\{(\w+)\})"));
  qsizetype from = 0;
  const auto plain = [&](QStringView t) {
    if (!t.isEmpty())
      runs += QStringLiteral(R"(<w:r><w:t xml:space="preserve">%1</w:t></w:r>)").arg(t);
  };
  for (const QRegularExpressionMatch& m : field.globalMatch(text)) {
    plain(QStringView(text).mid(from, m.capturedStart() - from));
    runs +=
        QStringLiteral(
            R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> %1 </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:rPr><w:noProof/></w:rPr><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)")
            .arg(m.captured(1));
    from = m.capturedEnd();
  }
  plain(QStringView(text).mid(from));
  const QString root = footer ? QStringLiteral("ftr") : QStringLiteral("hdr");
  const QString style = footer ? QStringLiteral("Footer") : QStringLiteral("Header");
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:") +
          root + u' ' + word_paper::kMain +
          QStringLiteral(R"(><w:p><w:pPr><w:pStyle w:val="%1"/></w:pPr>%2</w:p></w:%3>)")
              .arg(style, runs, root))
      .toUtf8();
}

// The template Word saved (word_paper_test::kTemplate) made a paper of three sections of three
// pages, each with a first-page, an even-page and a default header of its own, and even and odd
// pages told apart in the settings. Only the first section has footers of its own (numbered,
// with the count of pages), but for the last one's default footer: the others show those before
// them. The second section numbers its pages from 2 again; the last goes on from there. Each
// section names the format of its page numbers in `formats` (w:fmt's values) if given.
inline void writeWordPaper(const QString& path, const QStringList& formats = {}) {
  ooxml::Package package = ooxml::Package::read(word_paper_test::kTemplate);
  const QString main = QStringLiteral("word/document.xml");
  QString rels = QString::fromUtf8(*package.part(QStringLiteral("word/_rels/document.xml.rels")));
  QString types = QString::fromUtf8(*package.part(QStringLiteral("[Content_Types].xml")));
  int next = 20;  // past the template's relationship ids
  // A part of the paper's own, related from the main part; its w:...Reference.
  const auto margin = [&](bool footer, const QString& type, const QString& text) {
    const QString name = QStringLiteral("%1%2.xml").arg(footer ? u"footer" : u"header").arg(next);
    const QString id = QStringLiteral("rId%1").arg(next++);
    package.add(QStringLiteral("word/") + name, wordMargin(footer, text));
    rels.replace(QStringLiteral("</Relationships>"),
                 QStringLiteral(R"(<Relationship Id="%1" Type="%2" Target="%3"/></Relationships>)")
                     .arg(id, footer ? docx::kRelFooter : docx::kRelHeader, name));
    types.replace(QStringLiteral("</Types>"),
                  QStringLiteral(R"(<Override PartName="/word/%1" ContentType="%2"/></Types>)")
                      .arg(name, footer ? docx::kTypeFooter : docx::kTypeHeader));
    return QStringLiteral(R"(<w:%1Reference w:type="%2" r:id="%3"/>)")
        .arg(footer ? u"footer" : u"header", type, id);
  };
  QString body = QStringLiteral("<w:body>");
  for (int s = 0; s < 3; ++s) {
    const QString& name = kSections[s];
    // As Word orders them: even and default headers, even and default footers, then the first.
    QString refs =
        margin(false, QStringLiteral("even"), name + QStringLiteral(" even header")) +
        margin(false, QStringLiteral("default"), name + QStringLiteral(" default header"));
    if (s == 0) {
      refs += margin(true, QStringLiteral("even"),
                     name + QStringLiteral(" even footer p{PAGE}/{NUMPAGES}")) +
              margin(true, QStringLiteral("default"),
                     name + QStringLiteral(" default footer p{PAGE}/{NUMPAGES}"));
    }
    if (s == 2)
      refs +=
          margin(true, QStringLiteral("default"), name + QStringLiteral(" default footer p{PAGE}"));
    refs += margin(false, QStringLiteral("first"), name + QStringLiteral(" first header"));
    if (s == 0)
      refs += margin(true, QStringLiteral("first"), name + QStringLiteral(" first footer p{PAGE}"));
    QString numbers;
    if (s < formats.size()) numbers += QStringLiteral(R"( w:fmt="%1")").arg(formats[s]);
    if (s == 1) numbers += QStringLiteral(R"( w:start="2")");
    if (!numbers.isEmpty()) numbers = QStringLiteral("<w:pgNumType%1/>").arg(numbers);
    const QString sectPr =
        QStringLiteral(
            R"(<w:sectPr w:rsidR="00FC693F" w:rsidSect="00034616">%1<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="720" w:footer="720" w:gutter="0"/>%2<w:cols w:space="720"/><w:titlePg/><w:docGrid w:linePitch="360"/></w:sectPr>)")
            .arg(refs, numbers);
    for (int page = 1; page <= 3; ++page) {
      const QString text = QStringLiteral("%1 section, page %2.").arg(name).arg(page);
      const QString pageBreak =
          page > 1 ? QStringLiteral(R"(<w:r><w:br w:type="page"/></w:r>)") : QString();
      const QString props = page == 3 && s < 2
                                ? QStringLiteral("<w:pPr>") + sectPr + QStringLiteral("</w:pPr>")
                                : QString();
      body += QStringLiteral(R"(<w:p w:rsidR="00FC693F">%1%2<w:r><w:t>%3</w:t></w:r></w:p>)")
                  .arg(props, pageBreak, text);
    }
    if (s == 2) body += sectPr;
  }
  body += QStringLiteral("</w:body>");
  QByteArray document = *package.part(main);
  const qsizetype from = document.indexOf("<w:body>");
  const qsizetype to = document.indexOf("</w:body>") + qsizetype(sizeof("</w:body>") - 1);
  document.replace(from, to - from, body.toUtf8());
  package.add(main, document);
  package.add(QStringLiteral("word/_rels/document.xml.rels"), rels.toUtf8());
  package.add(QStringLiteral("[Content_Types].xml"), types.toUtf8());
  QByteArray settings = *package.part(QStringLiteral("word/settings.xml"));
  const qsizetype tab = settings.indexOf("<w:defaultTabStop");
  settings.insert(settings.indexOf("/>", tab) + 2, "<w:evenAndOddHeaders/>");
  package.add(QStringLiteral("word/settings.xml"), settings);
  package.write(path);
}

// The elements of each section's properties in `package`'s main part, first section first: each
// as its path below w:sectPr with its attributes sorted, a relationship's id given as the part
// it names; w:sectPr itself as "". What two files give alike, they state alike.
inline std::vector<QStringList> sectionElements(const ooxml::Package& package) {
  const QString main = QStringLiteral("word/document.xml");
  const auto rels = ooxml::readRelationships(package, main);
  std::vector<QStringList> sections;
  QXmlStreamReader xml(*package.part(main));
  QStringList path;
  int depth = 0;  // inside w:sectPr
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && depth > 0) {
      --depth;
      path.removeLast();
      continue;
    }
    if (!xml.isStartElement()) continue;
    if (depth == 0 && xml.name() != u"sectPr") continue;
    if (depth == 0) sections.emplace_back();
    QStringList attributes;
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      QString value = a.value().toString();
      if (a.namespaceUri() == docx::kR) {
        const auto rel = rels.find(value);
        value = rel == rels.end() ? QStringLiteral("(none)") : rel->second.target;
      }
      attributes << QStringLiteral("@%1=%2").arg(a.qualifiedName(), value);
    }
    attributes.sort();
    path << (depth == 0 ? QString()
                        : QStringLiteral("%1[%2]").arg(xml.qualifiedName(), attributes.join(u' ')));
    ++depth;
    sections.back() << path.join(u'/');
  }
  return sections;
}

// What of `read` `saved` lacks, one element a line.
inline QString missing(const QStringList& read, QStringList saved) {
  QStringList lost;
  for (const QString& e : read) {
    if (!saved.removeOne(e)) lost << e;
  }
  return lost.join(u'\n');
}

// The text of each page of a PDF, without blanks.
inline QStringList pdfPageTexts(const QString& pdf) {
  QStringList pages;
  const QString text = peer::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (QString page : text.split(u'\f'))
    pages << page.remove(QRegularExpression(QStringLiteral("\\s")));
  if (!pages.isEmpty() && pages.back().isEmpty()) pages.removeLast();
  return pages;
}

// The text of a header or footer on a page of `numbers`, without blanks: its page fields show
// the page's numbers, others what they keep.
inline QString shownText(const model::Story& story, const model::PageNumbers& numbers) {
  QString out;
  for (int i = 0; i < story.length() - 1;) {
    if (story.charAt(i) == model::kFieldBegin) {
      const model::FieldSpan f = model::fieldAt(story, i);
      const std::optional<QString> shown = model::pageFieldText(story, f, numbers);
      out += shown ? *shown : model::visibleText(story, f.begin, f.after());
      i = f.after();
    } else {
      out += story.charAt(i++);
    }
  }
  return out.remove(QRegularExpression(QStringLiteral("[\\s\\x00-\\x1f]")));
}

}  // namespace word::section_paper
