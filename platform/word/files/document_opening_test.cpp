// Files Word opens that are not .docx packages, whatever their names: RTF, Word XML of both
// kinds and Word 97-2003 documents opened with their text, and the files none of the readers
// reads refused in a message in the user's words; no original written over.
#include "platform/word/files/document_opening.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/flat_package.h"
#include "platform/word/files/word2003_xml.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/word_paper_files.h"

using namespace Qt::StringLiterals;

namespace word::docx {
namespace {

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A small picture: a red square.
QByteArray redSquare() {
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// A Word 2003 XML document as Word 2003 saves one: a heading of its style, a run bold and red,
// a footnote, a numbered paragraph of its list, a table, a picture, a comment, a header.
QByteArray word2003Document() {
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<?mso-application progid="Word.Document"?>
<w:wordDocument xmlns:w="http://schemas.microsoft.com/office/word/2003/wordml" xmlns:wx="http://schemas.microsoft.com/office/word/2003/auxHint" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:aml="http://schemas.microsoft.com/aml/2001/core" w:macrosPresent="no" w:embeddedObjPresent="no" w:ocxPresent="no" xml:space="preserve">
<w:fonts><w:defaultFonts w:ascii="Times New Roman" w:fareast="宋体" w:h-ansi="Times New Roman" w:cs="Times New Roman"/></w:fonts>
<w:lists><w:listDef w:listDefId="0"><w:plt w:val="SingleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:nfc w:val="0"/><w:lvlText w:val="%1."/><w:lvlJc w:val="left"/><w:pPr><w:tabs><w:tab w:val="list" w:pos="420"/></w:tabs><w:ind w:left="420" w:hanging="420"/></w:pPr></w:lvl></w:listDef><w:list w:ilfo="1"><w:ilst w:val="0"/></w:list></w:lists>
<w:styles><w:style w:type="paragraph" w:default="on" w:styleId="a"><w:name w:val="Normal"/><wx:uiName wx:val="正文"/><w:pPr><w:jc w:val="both"/></w:pPr><w:rPr><wx:font wx:val="宋体"/><w:sz w:val="21"/><w:sz-cs w:val="24"/><w:lang w:val="EN-US" w:fareast="ZH-CN" w:bidi="AR-SA"/></w:rPr></w:style><w:style w:type="paragraph" w:styleId="1"><w:name w:val="heading 1"/><w:basedOn w:val="a"/><w:next w:val="a"/><w:pPr><w:spacing w:before="340" w:after="330" w:line="578" w:line-rule="auto"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:kern w:val="44"/><w:sz w:val="44"/></w:rPr></w:style><w:style w:type="character" w:default="on" w:styleId="a0"><w:name w:val="Default Paragraph Font"/></w:style></w:styles>
<w:docPr><w:defaultTabStop w:val="420"/></w:docPr>
<w:body><wx:sect>
<w:p><w:pPr><w:pStyle w:val="1"/></w:pPr><w:r><w:t>第一章 氧气</w:t></w:r></w:p>
<w:p><w:r><w:t>氧气是</w:t></w:r><w:r><w:rPr><w:b/><w:color w:val="FF0000"/></w:rPr><w:t>无色无味</w:t></w:r><w:r><w:t>的气体。</w:t></w:r><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnote><w:p><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t>标准状况下。</w:t></w:r></w:p></w:footnote></w:r></w:p>
<w:p><w:pPr><w:listPr><w:ilvl w:val="0"/><w:ilfo w:val="1"/><wx:t wx:val="1."/></w:listPr></w:pPr><w:r><w:t>写出制取氧气的化学方程式。</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="4" wx:bdrwidth="10" w:space="0" w:color="auto"/><w:bottom w:val="dot-dash" w:sz="4" wx:bdrwidth="10" w:space="0" w:color="auto"/></w:tblBorders><w:tblLayout w:type="Fixed"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>试剂</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:vmerge w:val="restart"/></w:tcPr><w:p><w:r><w:t>装置</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:pict><w:binData w:name="wordml://02000001.png">)" +
         redSquare().toBase64() +
         R"(</w:binData><v:shape id="_x0000_i1025" type="#_x0000_t75" style="width:30pt;height:30pt"><v:imagedata src="wordml://02000001.png" o:title="flask"/></v:shape></w:pict></w:r></w:p>
<w:p><aml:annotation aml:id="0" w:type="Word.Comment.Start"/><w:r><w:t>批注的文字</w:t></w:r><aml:annotation aml:id="0" w:type="Word.Comment.End"/><w:r><aml:annotation aml:id="0" aml:author="李老师" w:type="Word.Comment"><aml:content><w:p><w:r><w:t>请核对</w:t></w:r></w:p></aml:content></aml:annotation></w:r></w:p>
<w:sectPr><w:hdr w:type="odd"><w:p><w:r><w:t>化学学案页眉</w:t></w:r></w:p></w:hdr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="425"/><w:docGrid w:type="lines" w:line-pitch="312"/></w:sectPr>
</wx:sect></w:body></w:wordDocument>)";
}

// The package at `docx` written as one XML file, as Word saves "Word XML 文档".
QByteArray flatPackage(const QString& docx) {
  const ooxml::Package package = ooxml::Package::read(docx);
  QByteArray out =
      R"(<?xml version="1.0" standalone="yes"?><?mso-application progid="Word.Document"?><pkg:package xmlns:pkg="http://schemas.microsoft.com/office/2006/xmlPackage">)";
  static const QRegularExpression declaration(uR"(^\s*<\?xml[^>]*\?>)"_s);
  for (const QString& name : package.names()) {
    if (name == u"[Content_Types].xml") continue;
    const QByteArray& data = *package.part(name);
    out += "<pkg:part pkg:name=\"/" + name.toUtf8() + "\" pkg:contentType=\"" +
           package.contentType(name).toUtf8() + "\">";
    if (name.endsWith(u".xml") || name.endsWith(u".rels")) {
      out +=
          "<pkg:xmlData>" + QString::fromUtf8(data).remove(declaration).toUtf8() + "</pkg:xmlData>";
    } else {
      out += "<pkg:binaryData>" + data.toBase64() + "</pkg:binaryData>";
    }
    out += "</pkg:part>";
  }
  return out + "</pkg:package>";
}

// A paper of Word's own template: a title and a question, the second run bold.
void writeSourcePaper(const QString& path) {
  word_paper::writePaper(
      path,
      {uR"(<w:p><w:r><w:t>氧气的制取与性质</w:t></w:r></w:p><w:p><w:r><w:t xml:space="preserve">1．实验室用</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>高锰酸钾</w:t></w:r><w:r><w:t>制取氧气。</w:t></w:r></w:p>)"_s,
       14,
       {},
       {}});
}

class DocumentOpeningTest : public testing::Test {
 protected:
  void SetUp() override {
    f.model->prompts.notice = [this](const QString& text) { notices << text; };
  }
  // Opens `path` in the word processor: its text, or the description of the error it raised.
  QString opened(const QString& path) {
    try {
      const Document doc = f.app.documents().open(path);
      return doc.content().text();
    } catch (const AutomationError& e) {
      return u"error %1: %2"_s.arg(e.number()).arg(e.description());
    }
  }

  WordFixture f;
  QTemporaryDir dir;
  QStringList notices;
};

TEST(FileKindTest, IsDecidedByWhatTheFileHolds) {
  const struct {
    QByteArray head;
    FileKind kind;
  } cases[] = {
      {"PK\x03\x04\x14\x00", FileKind::Package},
      {QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10), FileKind::Word97},
      {"{\\rtf1\\ansi x}", FileKind::Rtf},
      {"\xEF\xBB\xBF\r\n {\\rtf1 x}", FileKind::Rtf},
      {R"(<?xml version="1.0"?><?mso-application progid="Word.Document"?><pkg:package xmlns:pkg="http://schemas.microsoft.com/office/2006/xmlPackage"><pkg:part)",
       FileKind::FlatPackage},
      {R"(<?xml version="1.0"?><w:wordDocument xmlns:w="http://schemas.microsoft.com/office/word/2003/wordml"><w:body>)",
       FileKind::Word2003Xml},
      {R"(<?xml version="1.0"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)",
       FileKind::Unknown},
      {"<html><body>x</body></html>", FileKind::Unknown},
      {"plain text", FileKind::Unknown},
      {"", FileKind::Empty},
  };
  for (const auto& c : cases) EXPECT_EQ(fileKind(c.head), c.kind) << c.head.toStdString();
}

// A Word 2003 XML document opens with its text, formats, style, list, table, picture, note and
// header; the notice names it and what was not read (the comment); Save writes a .docx beside
// it, the original as it was.
TEST_F(DocumentOpeningTest, AWord2003XmlDocumentOpensWithWhatItHolds) {
  const QString path = dir.filePath(u"学案.xml"_s);
  writeBytes(path, word2003Document());
  const QByteArray before = bytesOf(path);
  const QString text = opened(path);
  ASSERT_TRUE(text.contains(u"第一章 氧气"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"氧气是无色无味的气体。"_s));
  EXPECT_TRUE(text.contains(u"试剂"_s) && text.contains(u"装置"_s));
  EXPECT_TRUE(text.contains(u"批注的文字"_s));
  EXPECT_FALSE(text.contains(u"请核对"_s));  // the comment's own text
  const auto doc = f.model->activeDocument();
  const model::Story& story = *doc->mainStory();
  const int bold = int(text.indexOf(u"无色无味"_s));
  EXPECT_TRUE(story.formatAt(bold).bold);
  EXPECT_EQ(story.formatAt(bold).color, kRed);
  EXPECT_FALSE(story.formatAt(bold - 1).bold);
  EXPECT_DOUBLE_EQ(story.formatAt(0).size, 22);  // heading 1
  EXPECT_EQ(f.app.activeDocument()
                .paragraphs()
                .item(3)
                .range()
                .listFormat()
                .get(u"ListString"_s)
                .toString(),
            u"1."_s);
  EXPECT_EQ(f.app.activeDocument().inlineShapes().count(), 1);
  ASSERT_EQ(doc->footnotes.size(), 1u);
  const auto note = doc->footnotes.begin()->second;
  EXPECT_TRUE(note->text(0, note->length()).contains(u"标准状况下。"_s));
  const auto header = doc->header(1);
  ASSERT_TRUE(header);
  EXPECT_TRUE(header->text(0, header->length()).contains(u"化学学案页眉"_s));
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].contains(u"Word 2003 XML 文档"_s)) << notices[0].toStdString();
  EXPECT_TRUE(notices[0].contains(u"批注"_s));
  EXPECT_TRUE(notices[0].contains(u"学案.docx"_s));
  f.app.activeDocument().save();
  EXPECT_EQ(bytesOf(path), before);
  const auto saved = openDocx(dir.filePath(u"学案.docx"_s), model::ListGalleries());
  EXPECT_TRUE(
      saved->text(*saved->mainStory(), 0, saved->mainStory()->length()).contains(u"无色无味"_s));
}

// A flat XML package named .docx opens as the package it holds.
TEST_F(DocumentOpeningTest, AFlatXmlPackageOpensAsThePackageItHolds) {
  const QString source = dir.filePath(u"source.docx"_s);
  writeSourcePaper(source);
  const QString path = dir.filePath(u"flat.docx"_s);
  writeBytes(path, flatPackage(source));
  const QByteArray before = bytesOf(path);
  const QString text = opened(path);
  EXPECT_TRUE(text.contains(u"1．实验室用高锰酸钾制取氧气。"_s)) << text.toStdString();
  EXPECT_TRUE(
      f.model->activeDocument()->mainStory()->formatAt(int(text.indexOf(u"高锰酸钾"_s))).bold);
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].contains(u"Word XML 文档"_s));
  // Saved beside it under a name of its own: the original keeps its bytes.
  f.app.activeDocument().save();
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_TRUE(QFile::exists(dir.filePath(u"flat (2).docx"_s)));
}

// Files none of the readers reads are refused, in Chinese, naming what they are: a .docx cut
// short, an empty file, a text file, a Word 97-2003 document where LibreOffice is not installed.
// Nothing is opened and nothing written.
TEST_F(DocumentOpeningTest, FilesNoReaderReadsAreRefusedInTheUsersWords) {
  const QString source = dir.filePath(u"source.docx"_s);
  writeSourcePaper(source);
  const QByteArray whole = bytesOf(source);
  const struct {
    const char* name;
    QByteArray bytes;
    QString says;
  } cases[] = {
      {"cut.docx", whole.left(whole.size() / 2), u"不完整或已损坏"_s},
      {"empty.docx", {}, u"空文件"_s},
      {"notes.docx", "plain notes", u"不是 Word 文档"_s},
      {"old.docx", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'),
       u"Word 97-2003 文档（.doc），wordhost 不能直接读取它。请安装 LibreOffice"_s},
  };
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "/nonexistent");  // no LibreOffice to convert with
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath(QString::fromUtf8(c.name));
    writeBytes(file, c.bytes);
    const QString said = opened(file);
    EXPECT_TRUE(said.startsWith(u"error 5792: "_s)) << said.toStdString();
    EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
    // No words of a library's: the message is Chinese but for the file's own name.
    QString words = said.mid(said.indexOf(u':') + 1).remove(file);
    for (const QString& name : {u"LibreOffice"_s, u"libreoffice-writer"_s, u"Debian"_s,
                                u"wordhost"_s, u"Word"_s, u".docx"_s})
      words.remove(name);
    EXPECT_FALSE(words.contains(QRegularExpression(u"[A-Za-z]{4,}"_s))) << said.toStdString();
    EXPECT_EQ(bytesOf(file), c.bytes);
  }
  qputenv("PATH", path);
  EXPECT_EQ(f.app.documents().count(), 1);
}

// LibreOffice makes an RTF file and a Word 97-2003 document of a paper, both named .docx: the
// first opens as RTF with its text and bold run, the second converted by LibreOffice; each
// notice says what the file is, the originals keep their bytes, and saving the converted one
// writes a .docx beside it.
TEST_F(DocumentOpeningTest, RtfAndWord97DocumentsOpenWithTheirText) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: it makes the files and converts the .doc";
  const QString source = dir.filePath(u"source.docx"_s);
  writeSourcePaper(source);
  for (const char* kind : {"rtf", "doc"}) {
    peer::run(u"soffice"_s,
              {u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s), u"--headless"_s,
               u"--convert-to"_s, QString::fromLatin1(kind), u"--outdir"_s, dir.path(), source});
  }
  const struct {
    const char* made;
    const char* named;
    QString notice;
  } cases[] = {{"source.rtf", "rtf.docx", u"RTF 文档"_s},
               {"source.doc", "doc.docx", u"Word 97-2003 文档（.doc），已由 LibreOffice 转换"_s}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const QString path = dir.filePath(QString::fromUtf8(c.named));
    ASSERT_TRUE(QFile::rename(dir.filePath(QString::fromUtf8(c.made)), path));
    const QByteArray before = bytesOf(path);
    notices.clear();
    const QString text = opened(path);
    EXPECT_TRUE(text.contains(u"氧气的制取与性质"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1．实验室用高锰酸钾制取氧气。"_s)) << text.toStdString();
    EXPECT_TRUE(
        f.model->activeDocument()->mainStory()->formatAt(int(text.indexOf(u"高锰酸钾"_s))).bold);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(c.notice)) << notices[0].toStdString();
    f.app.activeDocument().save();
    EXPECT_EQ(bytesOf(path), before);
    const QString beside =
        dir.filePath(QString::fromUtf8(c.named).replace(u".docx"_s, u" (2).docx"_s));
    ASSERT_TRUE(QFile::exists(beside));
    const auto saved = openDocx(beside, model::ListGalleries());
    EXPECT_TRUE(
        saved->text(*saved->mainStory(), 0, saved->mainStory()->length()).contains(u"高锰酸钾"_s));
  }
}

}  // namespace
}  // namespace word::docx
