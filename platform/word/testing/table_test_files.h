#pragma once

// Files with tables for the tests: a teacher's paper as another word
// processor makes it, and an outline of a saved body to compare.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/pdf_pages.h"

namespace word::table_test {

// A paper with a question before a table, a table of answer cells (shaded,
// framed, one cell spanning two columns, one spanning two rows) and a
// question after it.
inline const char* const kPaperHtml = R"(<html><head><meta charset="utf-8"></head><body>
<p>1.题甲</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><td bgcolor="#DDDDDD">2.表格中的题</td><td>答案格</td><td rowspan="2">合并</td></tr>
<tr><td colspan="2">横跨两格</td></tr>
</table>
<p>3.题丙</p>
</body></html>)";

// Has the other word processor convert `from` into a .docx in `folder`,
// under its own profile in `profile`; the new file's path.
inline QString convertToDocx(const QString& from, const QString& folder, const QString& profile,
                             bool html) {
  QStringList args{QStringLiteral("-env:UserInstallation=file://") + profile,
                   QStringLiteral("--headless")};
  if (html) args << QStringLiteral("--infilter=HTML (StarWriter)");
  args << QStringLiteral("--convert-to") << QStringLiteral("docx:MS Word 2007 XML")
       << QStringLiteral("--outdir") << folder << from;
  peer::run(QStringLiteral("soffice"), args);
  return folder + u'/' + QFileInfo(from).completeBaseName() + QStringLiteral(".docx");
}

// The paper above, or the one `page` gives, as the other word processor writes it, in
// `folder`.
inline QString makePaper(const QString& folder, const QString& profile,
                         const char* page = kPaperHtml) {
  QDir().mkpath(folder);
  QFile html(folder + QStringLiteral("/paper.html"));
  if (!html.open(QIODevice::WriteOnly)) return {};
  html.write(page);
  html.close();
  return convertToDocx(html.fileName(), folder, profile, true);
}

inline QByteArray documentXml(const QString& docx) {
  const ooxml::Package package = ooxml::Package::read(docx);
  const QByteArray* part = package.part(QStringLiteral("word/document.xml"));
  return part ? *part : QByteArray();
}

// An element and all it holds, as text: its name, attributes and children.
inline QString subtree(QXmlStreamReader& xml) {
  QString out = xml.name().toString() + u'{';
  for (const QXmlStreamAttribute& a : xml.attributes())
    out += a.name().toString() + u'=' + a.value().toString() + u' ';
  out += u'}';
  while (xml.readNextStartElement()) out += u'(' + subtree(xml) + u')';
  return out;
}

// A body as text: each paragraph's text on a line, each table's rows with
// their cells' spans, merges and paragraphs; with `props`, the table's,
// rows' and cells' properties too.
inline QString outline(const QByteArray& documentXml, bool props) {
  QXmlStreamReader xml(documentXml);
  QString out;
  QString text;
  int tables = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    const QStringView name = xml.name();
    if (xml.isEndElement()) {
      if (name == u"p")
        out += (tables ? QStringLiteral(" «") : QStringLiteral("\n«")) + text + u'»';
      if (name == u"tbl") {
        --tables;
        out += QStringLiteral("\n]");
      }
      continue;
    }
    if (!xml.isStartElement()) continue;
    if (name == u"p") text.clear();
    if (name == u"t") text += xml.readElementText();
    if (name == u"tbl") {
      ++tables;
      out += QStringLiteral("\n[table");
    }
    if (name == u"tr") out += QStringLiteral("\n  row:");
    if (name == u"tc") out += QStringLiteral(" |");
    if (name == u"gridSpan")
      out += QStringLiteral(" span=") + xml.attributes().value(QStringLiteral("w:val")).toString();
    if (name == u"vMerge")
      out += QStringLiteral(" merge=") + xml.attributes().value(QStringLiteral("w:val")).toString();
    if (props && (name == u"tblPr" || name == u"tblGrid" || name == u"trPr" || name == u"tblPrEx" ||
                  name == u"tcPr")) {
      out += u' ' + subtree(xml);
    }
  }
  return out;
}

// A word processor and a folder for tests of documents with tables: a body written as a file
// there, and where the text of the active document stands.
class TableDocumentTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // A package of `documentXml` named `name` in the folder; its path.
  QString writeDocx(const QString& name, const QByteArray& documentXml) {
    ooxml::Package package;
    package.add(QStringLiteral("word/document.xml"), documentXml);
    package.write(path(name));
    return path(name);
  }
  model::Document& document() { return *f.model->activeDocument(); }
  model::Layout& layout() { return document().layoutFor(document().mainStory()); }
  // Where the first `text` of the main text stands.
  int position(const QString& text) {
    const model::Story& s = *document().mainStory();
    return int(s.text(0, s.length()).indexOf(text));
  }

  QTemporaryDir dir_;
  WordFixture f;
};

}  // namespace word::table_test
