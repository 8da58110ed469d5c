#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/table_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A style sheet as word processors write them: document defaults, a chain
// of paragraph styles with tab stops and line spacing, a loop of styles
// based on each other, a character style, a table style with its own
// first row, last row and row bands, latent styles and a theme font.
const QByteArray kStylesXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/><w:sz w:val="21"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="120"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:latentStyles w:defLockedState="0" w:count="1"><w:lsdException w:name="heading 1" w:qFormat="1"/></w:latentStyles>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:pPr><w:jc w:val="both"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading"><w:name w:val="Heading"/><w:basedOn w:val="Normal"/><w:pPr><w:keepNext/><w:tabs><w:tab w:val="left" w:pos="840"/><w:tab w:val="left" w:pos="1680"/></w:tabs><w:spacing w:before="240" w:after="60"/></w:pPr><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:eastAsia="黑体"/><w:b/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Heading"/><w:pPr><w:spacing w:line="360" w:lineRule="auto"/><w:jc w:val="center"/></w:pPr><w:rPr><w:sz w:val="48"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Themed"><w:name w:val="Themed"/><w:rPr><w:rFonts w:asciiTheme="minorHAnsi" w:hAnsiTheme="minorHAnsi" w:eastAsiaTheme="minorEastAsia"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Loop1"><w:name w:val="Loop1"/><w:basedOn w:val="Loop2"/><w:rPr><w:i/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Loop2"><w:name w:val="Loop2"/><w:basedOn w:val="Loop1"/><w:rPr><w:sz w:val="30"/></w:rPr></w:style>
<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/></w:style>
<w:style w:type="character" w:styleId="Strong"><w:name w:val="Strong"/><w:basedOn w:val="DefaultParagraphFont"/><w:rPr><w:b/><w:color w:val="FF0000"/></w:rPr></w:style>
<w:style w:type="table" w:styleId="Grid"><w:name w:val="Grid"/><w:pPr><w:spacing w:after="0"/><w:jc w:val="left"/></w:pPr><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="8" w:color="00FF00"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr><w:tblStylePr w:type="firstRow"><w:rPr><w:b/></w:rPr><w:tcPr><w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/></w:tcPr></w:tblStylePr><w:tblStylePr w:type="lastRow"><w:rPr><w:i/></w:rPr></w:tblStylePr><w:tblStylePr w:type="band1Horz"><w:rPr><w:color w:val="0000FF"/></w:rPr></w:tblStylePr></w:style>
</w:styles>)";

const QByteArray kThemeXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Office"><a:themeElements><a:fontScheme name="Office"><a:majorFont><a:latin typeface="Cambria"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="MS Mincho"/><a:font script="Hans" typeface="等线"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>)";

const QByteArray kDocumentXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>标题Title</w:t></w:r></w:p>
<w:p><w:r><w:t>正文</w:t></w:r><w:r><w:rPr><w:rStyle w:val="Strong"/></w:rPr><w:t>强调</w:t></w:r><w:r><w:rPr><w:rStyle w:val="Strong"/><w:b w:val="0"/></w:rPr><w:t>不粗</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Heading1"/><w:tabs><w:tab w:val="clear" w:pos="840"/><w:tab w:val="right" w:pos="2520"/></w:tabs><w:spacing w:after="0"/><w:ind w:firstLine="420"/></w:pPr><w:r><w:rPr><w:rFonts w:eastAsia="楷体"/><w:sz w:val="21"/></w:rPr><w:t>小标题</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Themed"/></w:pPr><w:r><w:t>主题</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Loop1"/></w:pPr><w:r><w:t>循环</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Missing"/></w:pPr><w:r><w:t>无此样式</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblStyle w:val="Grid"/><w:tblLook w:firstRow="1" w:lastRow="1" w:noHBand="1"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/></w:tblGrid>
<w:tr><w:tc><w:p><w:r><w:t>表头</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>中间</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>末行</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:tbl><w:tblPr><w:tblStyle w:val="Grid"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/></w:tblGrid>
<w:tr><w:tc><w:p><w:r><w:t>题号</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>带一</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>带二</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:rPr><w:lang w:val="" w:eastAsia=""/></w:rPr><w:t>末段</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>
</w:body></w:document>)";

const QByteArray kRelsXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/></Relationships>)";

// What each paragraph of a body states: the elements of its properties and
// its runs' properties, with their attributes, in order; a table's style.
QStringList statedElements(const QByteArray& documentXml) {
  QStringList stated;
  QXmlStreamReader xml(documentXml);
  QString line;
  int depth = 0;
  int statedAt = -1;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      if (--depth == statedAt) statedAt = -1;
      if (xml.name() == u"p") stated << line;
      continue;
    }
    if (!xml.isStartElement()) continue;
    ++depth;
    if (xml.name() == u"p") line.clear();
    if (xml.name() == u"tblStyle")
      stated << u"tblStyle="_s + xml.attributes().value(u"w:val"_s).toString();
    if (xml.name() == u"pPr" || xml.name() == u"rPr") {
      line += u' ' + xml.name().toString() + u':';
      statedAt = depth - 1;
    } else if (statedAt >= 0) {
      line += u' ' + xml.name().toString();
      for (const QXmlStreamAttribute& a : xml.attributes())
        line += u' ' + a.name().toString() + u'=' + a.value().toString();
    }
  }
  return stated;
}

// A paper as another word processor keeps it: headings in Arial and 黑体,
// body text in Times New Roman and 宋体 with spacing after and between its
// lines, runs of a character style in the other pair of fonts, a table
// whose header row is bold, and Chinese as the East Asian language.
QByteArray styledPaper() {
  QByteArray body;
  for (int i = 1; i <= 40; ++i) {
    if (i % 10 == 1)
      body += R"(<text:h text:style-name="Heading_20_2" text:outline-level="2">第)" +
              QByteArray::number(i / 10 + 1) + R"(节 Section</text:h>)";
    body +=
        R"(<text:p text:style-name="Text_20_body">)" + QByteArray::number(i) +
        R"(. 阅读下面的材料 Read the text, <text:span text:style-name="Hei">黑体 Arial 标注</text:span>，再回答问题 <text:span text:style-name="Song">宋体 Times 文字</text:span>。</text:p>)";
  }
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls><style:font-face style:name="Arial" svg:font-family="Arial"/><style:font-face style:name="黑体" svg:font-family="黑体"/><style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'"/><style:font-face style:name="宋体" svg:font-family="宋体"/></office:font-face-decls>
<office:styles>
<style:default-style style:family="paragraph"><style:text-properties style:font-name="Times New Roman" style:font-name-asian="宋体" fo:font-size="12pt" style:font-size-asian="12pt" fo:language="en" fo:country="US" style:language-asian="zh" style:country-asian="CN"/></style:default-style>
<style:style style:name="Standard" style:family="paragraph"/>
<style:style style:name="Text_20_body" style:display-name="Text body" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.499cm" fo:line-height="150%"/></style:style>
<style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:parent-style-name="Standard" style:default-outline-level="1"><style:paragraph-properties fo:margin-top="0.6cm" fo:margin-bottom="0.3cm"/><style:text-properties style:font-name="Arial" style:font-name-asian="黑体" fo:font-size="24pt" style:font-size-asian="24pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
<style:style style:name="Heading_20_2" style:display-name="Heading 2" style:family="paragraph" style:parent-style-name="Standard" style:default-outline-level="2"><style:paragraph-properties fo:margin-top="0.4cm" fo:margin-bottom="0.2cm"/><style:text-properties style:font-name="Arial" style:font-name-asian="黑体" fo:font-size="16pt" style:font-size-asian="16pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
<style:style style:name="Table_20_Heading" style:display-name="Table Heading" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
<style:style style:name="Hei" style:family="text"><style:text-properties style:font-name="Arial" style:font-name-asian="黑体"/></style:style>
<style:style style:name="Song" style:family="text"><style:text-properties style:font-name="Times New Roman" style:font-name-asian="宋体"/></style:style>
</office:styles>
<office:automatic-styles><style:style style:name="Head" style:family="table-cell"><style:table-cell-properties fo:background-color="#d9d9d9" fo:border="0.5pt solid #000000"/></style:style><style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/></style:style></office:automatic-styles>
<office:body><office:text>
<text:h text:style-name="Heading_20_1" text:outline-level="1">期中试卷 Midterm</text:h>
<table:table table:name="Scores"><table:table-column table:number-columns-repeated="2"/><table:table-header-rows><table:table-row><table:table-cell table:style-name="Head" office:value-type="string"><text:p text:style-name="Table_20_Heading">题号</text:p></table:table-cell><table:table-cell table:style-name="Head" office:value-type="string"><text:p text:style-name="Table_20_Heading">得分</text:p></table:table-cell></table:table-row></table:table-header-rows><table:table-row><table:table-cell table:style-name="Cell" office:value-type="string"><text:p>一</text:p></table:table-cell><table:table-cell table:style-name="Cell" office:value-type="string"><text:p/></table:table-cell></table:table-row></table:table>
)" + body +
         R"(
</office:text></office:body></office:document>)";
}

// The page count and text of the other word processor's print of `docx`.
QString printed(const QString& docx, const QString& folder) {
  const QString pdf = peer::convertToPdf(docx, folder);
  const QString info = peer::run(u"pdfinfo"_s, {pdf});
  const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
  return pages.captured(1) + u" pages\n"_s + peer::run(u"pdftotext"_s, {pdf, u"-"_s});
}

class DocxStylesTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString writePackage(const QString& name, bool styled) {
    ooxml::Package package;
    package.add(u"word/document.xml"_s, kDocumentXml);
    if (styled) {
      package.add(u"word/styles.xml"_s, kStylesXml);
      package.add(u"word/theme/theme1.xml"_s, kThemeXml);
      package.add(u"word/_rels/document.xml.rels"_s, kRelsXml);
    }
    package.write(path(name));
    return path(name);
  }
  model::Document& document() { return *f.model->activeDocument(); }
  QStringList paragraphs() { return dump(*document().mainStory()).split(u'\n'); }
  // Selects the first `text` in the active document.
  Selection find(const QString& text) {
    EXPECT_TRUE(f.selectFirst(text)) << text.toStdString();
    return f.app.selection();
  }
  static QByteArray part(const QString& docx, const QString& name) {
    const ooxml::Package package = ooxml::Package::read(docx);
    const QByteArray* data = package.part(name);
    return data ? *data : QByteArray();
  }

  QTemporaryDir dir_;
  WordFixture f;
};

// Each paragraph and run shows the document's defaults, then its table's
// style (the areas its cell lies in), its paragraph style and the ones that
// is based on, its character style, and last what it states itself; a
// style that names none known, or a loop of styles, does no harm.
TEST_F(DocxStylesTest, TextShowsTheDefaultsThenItsStylesThenItsOwnFormat) {
  f.app.documents().open(writePackage(u"styled.docx"_s, true));
  const QStringList expected = {
      u"¶{style=Heading1 align=1 before=12 after=3 line=1/18 tabs=42,84} {font=Arial fe=黑体 size=24 b L}\"标题Title\""_s,
      u"¶{align=3 after=6} {L}\"正文\" {b color=255 L style=Strong}\"强调\" {color=255 L style=Strong}\"不粗\""_s,
      u"¶{style=Heading1 align=1 first=21 before=12 line=1/18 tabs=84,126/2/0} {font=Arial fe=楷体 b L}\"小标题\""_s,
      u"¶{style=Themed after=6} {font=Calibri fe=等线 themes=minorHAnsi/minorHAnsi/minorEastAsia/ L}\"主题\""_s,
      u"¶{style=Loop1 after=6} {size=15 i L}\"循环\""_s,
      u"¶{align=3 after=6} {L}\"无此样式\""_s,
      // Table style, then Normal: its alignment wins, the table style's spacing stays.
      u"¶{align=3} {b L}\"表头\""_s,
      u"¶{align=3} {L}\"中间\""_s,
      u"¶{align=3} {i L}\"末行\""_s,
      // No tblLook: the first row and the row bands, as for a new table.
      u"¶{align=3} {b L}\"题号\""_s,
      u"¶{align=3} {color=16711680 L}\"带一\""_s,
      u"¶{align=3} {L}\"带二\""_s,
      // Its own empty languages over the defaults'.
      u"¶{align=3 after=6} \"末段\""_s,
  };
  QStringList shown = paragraphs();
  shown.replaceInStrings(u"lang=en-US/zh-CN/"_s, u"L"_s);
  EXPECT_EQ(shown, expected);

  // What automation reports is the same.
  Selection sel = find(u"标题"_s);
  EXPECT_EQ(sel.font().bold(), vbTrue);
  EXPECT_EQ(sel.font().size(), 24);
  EXPECT_EQ(sel.font().name(), u"Arial"_s);
  EXPECT_EQ(sel.font().nameFarEast(), u"黑体"_s);
  EXPECT_EQ(sel.paragraphFormat().alignment(), 1);
  EXPECT_EQ(sel.paragraphFormat().spaceBefore(), 12);
}

// Saved unchanged, the styles and the theme go back as they came, every
// paragraph, run and table names the style it named, and runs state only
// what their styles do not give: the file reads back the same.
TEST_F(DocxStylesTest, SavingWritesTheDocumentsOwnStylesBack) {
  f.app.documents().open(writePackage(u"styled.docx"_s, true));
  const QStringList before = paragraphs();
  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  EXPECT_EQ(part(path(u"saved.docx"_s), u"word/styles.xml"_s), kStylesXml);
  EXPECT_EQ(part(path(u"saved.docx"_s), u"word/theme/theme1.xml"_s), kThemeXml);

  const QStringList stated = statedElements(part(path(u"saved.docx"_s), u"word/document.xml"_s));
  const QStringList expected = {
      u" pPr: pStyle val=Heading1"_s,
      u" rPr: rStyle val=Strong rPr: rStyle val=Strong b val=0"_s,
      u" pPr: pStyle val=Heading1 tabs tab val=clear pos=840 tab val=right pos=2520 spacing "
      u"after=0 ind firstLine=420 rPr: rFonts eastAsia=楷体 sz val=21"_s,
      u" pPr: pStyle val=Themed"_s,
      u" pPr: pStyle val=Loop1"_s,
      // A style the document does not have is not named again.
      u""_s,
      u"tblStyle=Grid"_s,
      u""_s,
      u""_s,
      u""_s,
      u"tblStyle=Grid"_s,
      u""_s,
      u""_s,
      u""_s,
      // Empty languages, stated as the file stated them.
      u" rPr: lang val= eastAsia="_s,
  };
  EXPECT_EQ(stated, expected);

  // Open again from the file, not the document still open under its name.
  f.app.activeDocument().close(wdDoNotSaveChanges);
  f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(paragraphs(), before);
}

// Typing takes the format and style of the text there, Enter keeps the
// paragraph's style, and what is edited is stated against the styles.
TEST_F(DocxStylesTest, EditedTextKeepsItsStyles) {
  f.app.documents().open(writePackage(u"styled.docx"_s, true));
  Selection sel = find(u"Title"_s);
  sel.collapse(wdCollapseEnd);
  sel.typeParagraph();
  sel.typeText(u"副题"_s);
  sel = find(u"正文"_s);
  sel.font().setItalic(true);
  sel = find(u"强调"_s);
  sel.collapse(wdCollapseEnd);
  sel.typeText(u"又"_s);
  const QStringList shown = paragraphs();
  EXPECT_EQ(shown[1],
            u"¶{style=Heading1 align=1 before=12 after=3 line=1/18 tabs=42,84} "
            u"{font=Arial fe=黑体 size=24 b lang=en-US/zh-CN/}\"副题\""_s);
  EXPECT_TRUE(shown[2].contains(u"{i lang=en-US/zh-CN/}\"正文\""_s)) << shown[2].toStdString();
  EXPECT_TRUE(shown[2].contains(u"style=Strong}\"强调又\""_s)) << shown[2].toStdString();

  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  const QByteArray body = part(path(u"saved.docx"_s), u"word/document.xml"_s);
  EXPECT_TRUE(body.contains(R"(<w:rPr><w:i w:val="1"/></w:rPr><w:t>正文</w:t>)"))
      << body.constData();
  // Open again from the file, not the document still open under its name.
  f.app.activeDocument().close(wdDoNotSaveChanges);
  f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(paragraphs(), shown);
}

// A package without styles comes back without styles, and its text states
// what it stated and nothing more: its plain text no font or size, a run's
// and a paragraph's own formatting even where it is the default's, and no
// style where it names one the package does not have.
TEST_F(DocxStylesTest, APackageWithoutStylesGetsNone) {
  f.app.documents().open(writePackage(u"plain.docx"_s, false));
  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  EXPECT_FALSE(ooxml::Package::read(path(u"saved.docx"_s)).part(u"word/styles.xml"_s));
  QStringList expected(15);
  expected[1] = u" rPr: b val=0"_s;
  // Its clearing of a stop no style set says nothing; its spacing of none is its own.
  expected[2] =
      u" pPr: tabs tab val=right pos=2520 spacing after=0 ind firstLine=420 rPr: rFonts "
      u"eastAsia=楷体 sz val=21"_s;
  expected[6] = expected[10] = u"tblStyle=Grid"_s;
  EXPECT_EQ(statedElements(part(path(u"saved.docx"_s), u"word/document.xml"_s)), expected);
}

// Lengths a style or a paragraph gives that no page holds are brought within
// the page, and one that is no number is as if not given, so that the style
// it is based on still speaks; a paragraph keeps at most 64 tab stops.
TEST_F(DocxStylesTest, LengthsNoPageHoldsStayWithinItInStylesAndText) {
  QByteArray tabs;
  for (int i = 1; i <= 100; ++i)
    tabs += R"(<w:tab w:val="left" w:pos=")" + QByteArray::number(i * 100) + R"("/>)";
  const QByteArray wild =
      R"(<w:style w:type="paragraph" w:styleId="Wild"><w:name w:val="Wild"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs>)" +
      tabs +
      R"(</w:tabs><w:spacing w:before="300000" w:after="NaN" w:line="inf" w:lineRule="exact"/><w:ind w:left="-300000" w:hanging="INF"/></w:pPr><w:rPr><w:spacing w:val="300000"/><w:position w:val="nan"/></w:rPr></w:style></w:styles>)";
  QByteArray styles = kStylesXml;
  styles.replace("</w:styles>", wild);
  const QByteArray body =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:pPr><w:pStyle w:val="Wild"/></w:pPr><w:r><w:t>狂野</w:t></w:r></w:p><w:p><w:pPr><w:spacing w:after="-inf"/><w:ind w:right="300000"/></w:pPr><w:r><w:rPr><w:spacing w:val="-300000"/></w:rPr><w:t>正文</w:t></w:r></w:p></w:body></w:document>)";
  ooxml::Package package;
  package.add(u"word/document.xml"_s, body);
  package.add(u"word/styles.xml"_s, styles);
  package.add(u"word/theme/theme1.xml"_s, kThemeXml);
  package.add(u"word/_rels/document.xml.rels"_s, kRelsXml);
  package.write(path(u"wild.docx"_s));
  f.app.documents().open(path(u"wild.docx"_s));

  const QStringList shown = paragraphs();
  ASSERT_GE(shown.size(), 2);
  // The defaults' spacing after and Normal's alignment stand; the lines keep their own height.
  EXPECT_TRUE(shown[0].startsWith(u"¶{style=Wild align=3 left=-1584 before=1584 after=6 tabs="_s))
      << shown[0].toStdString();
  EXPECT_FALSE(shown[0].contains(u"line="_s)) << shown[0].toStdString();
  Selection sel = find(u"狂野"_s);
  EXPECT_EQ(sel.paragraphFormat().tabStops().count(), 64);
  EXPECT_EQ(sel.font().spacing(), 1584);
  EXPECT_EQ(sel.font().position(), 0);
  EXPECT_TRUE(shown[1].startsWith(u"¶{align=3 right=1584 after=6}"_s)) << shown[1].toStdString();
  EXPECT_EQ(find(u"正文"_s).font().spacing(), -1584);
}

// A paper the other word processor made, opened and saved unchanged: every
// paragraph and run has the format it had (its styles, each script's font,
// its languages), and the other program prints the saved file as it
// printed the original, on as many pages with the same text.
TEST_F(DocxStylesTest, AnotherProgramsStyledPaperComesBackAsItWas) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: the paper is made by it";
  QFile fodt(path(u"paper.fodt"_s));
  ASSERT_TRUE(fodt.open(QIODevice::WriteOnly));
  fodt.write(styledPaper());
  fodt.close();
  const QString made =
      table_test::convertToDocx(fodt.fileName(), dir_.path(), path(u"profile"_s), false);

  f.app.documents().open(made);
  const QStringList before = paragraphs();
  const QString all = before.join(u'\n');
  // What the paper is made of reached the file and is read: its headings'
  // fonts, its body's spacing, its header row's bold, its runs' fonts and
  // their languages.
  for (const char16_t* pattern :
       {uR"(style=Heading1[^}]*\} \{font=Arial fe=黑体 [^}]*size=24 b )",
        uR"(style=TextBody after=14.15 line=1/18\})", uR"(style=TableHeading[^}]*\} \{[^}]* b )",
        uR"(\{font=Arial fe=黑体 [^}]*lang=en-US/zh-CN/[^}]*\}"黑体 Arial 标注")",
        uR"(\{[^}]*lang=en-US/zh-CN/[^}]*\}"宋体 Times 文字")"}) {
    EXPECT_TRUE(QRegularExpression(QString::fromUtf16(pattern)).match(all).hasMatch())
        << QString::fromUtf16(pattern).toStdString() << "\n"
        << all.left(900).toStdString();
  }
  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  // Open again from the file, not the document still open under its name.
  f.app.activeDocument().close(wdDoNotSaveChanges);
  f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(paragraphs(), before);

  const QString original = printed(made, path(u"original"_s));
  const QString saved = printed(path(u"saved.docx"_s), path(u"saved"_s));
  EXPECT_TRUE(original.startsWith(u"3 pages"_s) || original.startsWith(u"2 pages"_s))
      << original.left(20).toStdString();
  EXPECT_EQ(saved, original);
}

// A package of `document`'s body and the styles `styles`, with a theme beside them.
QString writeStyled(const QString& path, const QByteArray& styles, const QByteArray& body,
                    const QByteArray& theme = kThemeXml) {
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
          body + "</w:body></w:document>");
  package.add(
      u"word/styles.xml"_s,
      R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)" +
          styles + "</w:styles>");
  package.add(u"word/theme/theme1.xml"_s, theme);
  package.add(u"word/_rels/document.xml.rels"_s, kRelsXml);
  package.write(path);
  return path;
}

// Word keeps 31 characters of a font's name: a longer one is cut there wherever it is read
// (the defaults, a style, a run's slots, a theme's faces, a symbol's font), and a character of
// two code units at the cut goes whole.
TEST_F(DocxStylesTest, FontNamesAreCutToTheLengthWordKeeps) {
  const QString name40 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"_s;
  const QString cut = name40.left(31);
  const QString pair = QString(30, u'x') + u"𝔸yz"_s;  // U+1D538 at the 31st and 32nd units
  const QByteArray n = name40.toUtf8();
  QByteArray theme = kThemeXml;
  theme.replace(R"(<a:latin typeface="Calibri"/>)", R"(<a:latin typeface=")" + n + R"("/>)");
  const QString file = writeStyled(
      path(u"names.docx"_s),
      R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=")" + n +
          R"("/></w:rPr></w:rPrDefault></w:docDefaults><w:style w:type="paragraph" w:styleId="Named"><w:rPr><w:rFonts w:eastAsia=")" +
          n + R"("/></w:rPr></w:style>)",
      R"(<w:p><w:r><w:rPr><w:rFonts w:hAnsi=")" + n + R"(" w:cs=")" + pair.toUtf8() +
          R"("/></w:rPr><w:t>a</w:t></w:r><w:r><w:rPr><w:rFonts w:asciiTheme="minorHAnsi"/></w:rPr><w:t>b</w:t></w:r><w:r><w:sym w:font=")" +
          n + R"(" w:char="F02D"/></w:r></w:p>)",
      theme);
  const auto doc = docx::openDocx(file, model::ListGalleries());
  const model::StyleSheet& sheet = doc->context().styles;
  const model::Story& story = *doc->mainStory();
  const struct {
    const char* where;
    QString read;
    QString expected;
  } cases[] = {
      {"defaults", sheet.defaultRun.values.name, cut},
      {"style", sheet.styles.at(u"Named"_s).run.values.nameFarEast, cut},
      {"run", story.formatAt(0).nameOther, cut},
      {"pair at the cut", story.formatAt(0).nameBi, pair.left(30)},
      {"theme", story.formatAt(1).name, cut},
      {"symbol", story.formatAt(2).name, cut},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read, c.expected) << c.where;
}

// A symbol naming no font, or an empty one, and a run whose slots name the empty font stand
// apart from the font their styles give; saved, each states its empty font again, so the
// file reads back the same and the symbols do not join the text beside them.
TEST_F(DocxStylesTest, EmptyFontNamesAreKeptThroughASave) {
  const QString file = writeStyled(
      path(u"empty-fonts.docx"_s),
      R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体"/></w:rPr></w:rPrDefault></w:docDefaults>)",
      R"(<w:p><w:r><w:t>a</w:t></w:r><w:r><w:sym w:char="F0B4"/></w:r><w:r><w:t>b</w:t></w:r><w:r><w:sym w:font="" w:char="F0B4"/></w:r><w:r><w:rPr><w:rFonts w:ascii="" w:eastAsia=""/></w:rPr><w:t>c甲</w:t></w:r></w:p>)");
  f.app.documents().open(file);
  const model::Story& story = *document().mainStory();
  const struct {
    const char* where;
    int at;
    QString name;
    QString farEast;
  } cases[] = {
      {"text", 0, u"Times New Roman"_s, u"宋体"_s},
      {"symbol naming no font", 1, u""_s, u"宋体"_s},
      {"symbol naming the empty font", 3, u""_s, u"宋体"_s},
      {"empty slots", 4, u""_s, u""_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(story.formatAt(c.at).name, c.name) << c.where;
    EXPECT_EQ(story.formatAt(c.at).nameFarEast, c.farEast) << c.where;
  }
  const QStringList before = paragraphs();

  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  EXPECT_EQ(statedElements(part(path(u"saved.docx"_s), u"word/document.xml"_s)),
            QStringList{u" rPr: rFonts ascii= hAnsi= rPr: rFonts ascii= hAnsi= rPr: rFonts "
                        u"ascii= eastAsia="_s});
  f.app.activeDocument().close(wdDoNotSaveChanges);
  f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(paragraphs(), before);
}

// Run properties naming nothing the word processor reads (theme fonts the theme lacks, a
// colour in no form it reads), beside an attribute it does not know, come back as read: the
// runs they stand on stay apart from the text beside them.
TEST_F(DocxStylesTest, PropertiesStatingNothingReadComeBackAsRead) {
  const QString file = writeStyled(
      path(u"unread.docx"_s), "",
      R"(<w:p><w:r><w:t>a</w:t></w:r><w:r><w:rPr><w:rFonts w:cstheme="majorBidi" w:csThemeTint="99"/></w:rPr><w:t>b</w:t></w:r><w:r><w:rPr><w:color w:val="bogus" w:themeColor="accent1"/></w:rPr><w:t>c</w:t></w:r></w:p>)");
  f.app.documents().open(file);
  const QStringList before = paragraphs();

  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  EXPECT_EQ(statedElements(part(path(u"saved.docx"_s), u"word/document.xml"_s)),
            QStringList{u" rPr: rFonts cstheme=majorBidi csThemeTint=99 rPr: color val=bogus "
                        u"themeColor=accent1"_s});
  f.app.activeDocument().close(wdDoNotSaveChanges);
  f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(paragraphs(), before);
}

// A document names at most so many faces: a run naming another face past them takes its
// paragraph style's, while the faces named before stay wherever they are named again.
TEST_F(DocxStylesTest, FacesPastTheDocumentsLimitFallBackToTheStyles) {
  QByteArray runs;
  const auto run = [](int face) {
    const QByteArray name = "Face" + QByteArray::number(face);
    return R"(<w:r><w:rPr><w:rFonts w:ascii=")" + name + R"("/></w:rPr><w:t>a</w:t></w:r>)";
  };
  const int faces = limits::kMaxFaces + 10;
  for (int i = 0; i < faces; ++i) runs += run(i);
  runs += run(5);
  const QString file = writeStyled(
      path(u"faces.docx"_s),
      R"(<w:style w:type="paragraph" w:styleId="Styled"><w:rPr><w:rFonts w:ascii="StyleFace"/></w:rPr></w:style>)",
      R"(<w:p><w:pPr><w:pStyle w:val="Styled"/></w:pPr>)" + runs + "</w:p>");
  const auto doc = docx::openDocx(file, model::ListGalleries());
  const model::Story& story = *doc->mainStory();
  // The style's face is the first the document names.
  const int last = limits::kMaxFaces - 2;
  EXPECT_EQ(story.formatAt(last).name, u"Face%1"_s.arg(last));
  EXPECT_EQ(story.formatAt(last + 1).name, u"StyleFace"_s);
  EXPECT_EQ(story.formatAt(faces - 1).name, u"StyleFace"_s);
  EXPECT_EQ(story.formatAt(faces).name, u"Face5"_s);
}

}  // namespace
}  // namespace word
