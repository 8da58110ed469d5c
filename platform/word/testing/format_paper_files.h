/*
 * Holds a complete docx as ready-made XML, one constant for each package part, and writes the
 * parts out unchanged. No markup is computed beyond joining strings: kNamespaces goes into the
 * roots of four parts, and kBody into kDocument. The parts depend on each other through plain
 * text, namely style ids, relationship ids and part names, and nothing here checks that they
 * agree. A change to one of these names therefore has to be made in each constant that uses it and
 * in writePaper().
 */
#pragma once

// A chemistry paper as Word writes one, formatted with what a teacher's papers use: a title with
// its style's rule below it, a boxed and shaded 注意事项, a drop cap, a phonetic guide, emphasis
// marks, characters bordered, shaded, highlighted, widened, struck through and in capitals, and
// properties the word processor keeps without understanding them, in runs, paragraph marks,
// styles and the document's defaults; page borders, line numbers, a header with a rule and a
// table cell.

#include <QByteArray>
#include <QString>

#include "platform/word/files/ooxml_package.h"

namespace word::format_paper {

// This must stay above the constants that join it in, because they are built during static
// initialization in the order they are defined. It holds attributes only, so each user supplies
// the element name with a space before it and the closing bracket after it. mc:Ignorable names a
// prefix, which requires w14 to be declared here too; it lets a reader that does not know w14 pass
// over the ligatures property in the body instead of rejecting the document.
inline const QByteArray kNamespaces =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" mc:Ignorable="w14")";

// Values fall through from the document defaults to Normal and on to the styles based on it.
// Normal fixes lines at exactly 312 twentieths, 15.6 points, so Title, at 36 half-points or 18
// points, sets its own 480, 24 points, or its letters would be cut off. Notice gives its
// paragraphs the same borders and indents, which makes Word draw one box round neighbouring ones.
// Header's tab stops match the page: 11906 less two margins of 1800 leaves 8306 for the right
// stop, and half of that, 4153, for the centre one.
inline const QByteArray kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles )" +
    kNamespaces +
    R"(><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/><w:w w:val="100"/><w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="24"/><w:em w:val="none"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:widowControl w:val="0"/><w:shd w:val="clear" w:color="auto" w:fill="auto"/><w:jc w:val="both"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/><w:pPr><w:widowControl w:val="0"/><w:spacing w:line="312" w:lineRule="exact"/><w:jc w:val="both"/></w:pPr><w:rPr><w:kern w:val="2"/></w:rPr></w:style>
<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:pBdr><w:bottom w:val="single" w:sz="8" w:space="4" w:color="4F81BD" w:themeColor="accent1"/></w:pBdr><w:spacing w:after="300" w:line="480" w:lineRule="exact"/><w:contextualSpacing/><w:jc w:val="center"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:rFonts w:ascii="Arial" w:eastAsia="黑体" w:hAnsi="Arial"/><w:color w:val="17365D"/><w:spacing w:val="5"/><w:kern w:val="28"/><w:sz w:val="36"/><w:szCs w:val="36"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Notice"><w:name w:val="Notice"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:keepLines/><w:pBdr><w:top w:val="single" w:sz="4" w:space="1" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="4" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="1" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="4" w:color="auto"/></w:pBdr><w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/><w:ind w:left="210" w:right="210"/></w:pPr><w:rPr><w:rFonts w:eastAsia="黑体"/><w:noProof/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Header"><w:name w:val="header"/><w:basedOn w:val="Normal"/><w:pPr><w:pBdr><w:bottom w:val="single" w:sz="6" w:space="1" w:color="auto"/></w:pBdr><w:tabs><w:tab w:val="center" w:pos="4153"/><w:tab w:val="right" w:pos="8306"/></w:tabs><w:snapToGrid w:val="0"/><w:jc w:val="center"/></w:pPr><w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Stress"><w:name w:val="Stress"/><w:basedOn w:val="DefaultParagraphFont"/><w:qFormat/><w:rPr><w:b/><w:smallCaps/><w:w w:val="90"/><w:highlight w:val="lightGray"/><w:em w:val="comma"/><w:specVanish/></w:rPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:semiHidden/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
</w:styles>)";

inline const QByteArray kHeader =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:hdr )" +
    kNamespaces +
    R"(><w:p><w:pPr><w:pStyle w:val="Header"/><w:kinsoku w:val="0"/></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:bdr w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:rPr><w:t>密封线内不要答题</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:em w:val="dot"/></w:rPr><w:t>　化学</w:t></w:r></w:p></w:hdr>)";

// The paragraphs of the body. Each run's text is its own, so that a test finds a run by it.
inline const QByteArray kBody = R"(<w:body>
<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>化学试卷（第一单元）</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Notice"/><w:rPr><w:kern w:val="0"/><w:szCs w:val="21"/></w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>注意事项：本试卷共两部分，考试时间六十分钟。</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Notice"/></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:kern w:val="0"/></w:rPr><w:t>答题前，考生务必将姓名、准考证号填写清楚。</w:t></w:r></w:p>
<w:p><w:pPr><w:keepNext/><w:framePr w:dropCap="drop" w:lines="3" w:wrap="around" w:vAnchor="text" w:hAnchor="text"/><w:spacing w:line="936" w:lineRule="exact"/><w:textAlignment w:val="baseline"/><w:rPr><w:rFonts w:ascii="黑体" w:eastAsia="黑体"/><w:position w:val="-11"/><w:sz w:val="94"/></w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:ascii="黑体" w:eastAsia="黑体" w:hint="eastAsia"/><w:position w:val="-11"/><w:sz w:val="94"/></w:rPr><w:t>化</w:t></w:r></w:p>
<w:p><w:pPr><w:suppressAutoHyphens/><w:overflowPunct w:val="0"/><w:autoSpaceDE w:val="0"/><w:autoSpaceDN w:val="0"/><w:adjustRightInd w:val="0"/></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>学是在原子、分子水平上研究物质的组成、结构、性质、转化及其应用的一门基础学科，其特征是从宏观和微观两个角度认识物质，以符号形式描述物质，在不同层面上创造物质。学习化学，要重视实验，善于观察现象，勤于思考问题，逐步形成科学的思维方法。</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>1．</w:t></w:r><w:r><w:ruby><w:rubyPr><w:rubyAlign w:val="center"/><w:hps w:val="10"/><w:hpsRaise w:val="18"/><w:hpsBaseText w:val="21"/><w:lid w:val="zh-CN"/></w:rubyPr><w:rt><w:r w:rsidR="00A12B34"><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:hint="eastAsia"/><w:sz w:val="10"/></w:rPr><w:t>lǜ</w:t></w:r></w:rt><w:rubyBase><w:r w:rsidR="00A12B34"><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>氯</w:t></w:r></w:rubyBase></w:ruby></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>气是一种黄绿色、有刺激性气味的气体。</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>2．下列关于氯气的说法</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:em w:val="dot"/></w:rPr><w:t>不正确</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>的是（　　）</w:t></w:r></w:p>
<w:p><w:pPr><w:ind w:firstLine="420"/></w:pPr><w:r><w:t xml:space="preserve">A．</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:bdr w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:rPr><w:t>能使湿润的有色布条褪色</w:t></w:r><w:r><w:t xml:space="preserve">　 B．</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:shd w:val="pct15" w:color="auto" w:fill="FFFFFF"/></w:rPr><w:t>可用于自来水消毒</w:t></w:r></w:p>
<w:p><w:pPr><w:ind w:firstLine="420"/></w:pPr><w:r><w:t xml:space="preserve">C．</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:highlight w:val="yellow"/></w:rPr><w:t>密度比空气小</w:t></w:r><w:r><w:t xml:space="preserve">　 D．</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:w w:val="150"/></w:rPr><w:t>能与铁反应</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:strike/></w:rPr><w:t>删去的旧答案</w:t></w:r><w:r><w:t xml:space="preserve"> </w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:dstrike/></w:rPr><w:t>两道删除线</w:t></w:r><w:r><w:t xml:space="preserve"> </w:t></w:r><w:r><w:rPr><w:caps/></w:rPr><w:t>ph value</w:t></w:r><w:r><w:t xml:space="preserve"> </w:t></w:r><w:r><w:rPr><w:smallCaps/></w:rPr><w:t>Mass Number</w:t></w:r></w:p>
<w:p><w:pPr><w:keepNext/><w:keepLines/><w:kinsoku w:val="0"/><w:wordWrap w:val="0"/><w:topLinePunct/><w:spacing w:before="156" w:beforeLines="50"/><w:outlineLvl w:val="1"/><w:rPr><w:b/><w:bCs/><w:noProof/></w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:b/><w:bCs/><w:noProof/><w:kern w:val="0"/><w:szCs w:val="21"/><w14:ligatures w14:val="standard"/></w:rPr><w:t xml:space="preserve">二、填空题 </w:t></w:r><w:r><w:rPr><w:rStyle w:val="Stress"/><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>Reading</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid><w:gridCol w:w="4148"/><w:gridCol w:w="4148"/></w:tblGrid>
<w:tr><w:tc><w:tcPr><w:tcW w:w="4148" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:shd w:val="clear" w:color="auto" w:fill="F2F2F2"/><w:suppressOverlap/></w:pPr><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:kern w:val="0"/><w:em w:val="underDot"/></w:rPr><w:t>表中的着重号</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="4148" w:type="dxa"/></w:tcPr><w:p><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:snapToGrid w:val="0"/><w:highlight w:val="green"/></w:rPr><w:t>表中的底色</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr><w:t>3．实验室制取氯气的化学方程式为</w:t></w:r></w:p>
<w:sectPr><w:headerReference w:type="default" r:id="rId2"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:pgBorders w:offsetFrom="page"><w:top w:val="single" w:sz="4" w:space="24" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="24" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="24" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="24" w:color="auto"/></w:pgBorders><w:lnNumType w:countBy="5" w:restart="continuous"/><w:cols w:space="425"/><w:docGrid w:linePitch="312"/></w:sectPr>
</w:body>)";

// kBody already brings its w:body element and section, so just the root is added. Some of its
// numbers depend on each other. The drop cap spans 3 lines, and its exact line height of 936 is 3
// times Normal's 312; changing one without the other would misplace the letter. The 二、填空题 heading
// asks for 50 hundredths of a line before it, which on the section's grid of 312 gives the 156
// written beside it. The first-line indent of 420 is two characters of 10.5 points, 210 twentieths
// each.
inline const QByteArray kDocument = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document )" + kNamespaces + ">" + kBody +
                                    "</w:document>";

// The default for the xml extension is plain application/xml, which tells a reader nothing about a
// part's role, so the document, styles, settings and header each have an override. Relationship
// parts are covered by the rels default. Part names start with a slash here but not in
// writePaper(). A further part needs an override here, a relationship that leads to it and an add
// call there.
inline const QByteArray kTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/><Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/><Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/></Types>)";
// The entry point of the package: a reader follows the officeDocument relationship to find the
// main part. The target is relative to the package root, hence the word folder in it. The id is
// scoped to this relationship part, so it does not clash with the rId1 of the document's own
// relationships.
inline const QByteArray kPackageRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
// Targets are relative to the folder of the document part, so styles.xml means word/styles.xml.
// The header's rId2 is named by the section at the end of kBody and must change together with it;
// otherwise the section would point at the wrong part or at none. Styles and settings are found by
// their relationship type, and their ids are not mentioned in the body.
inline const QByteArray kDocumentRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/></Relationships>)";
// The default tab stop of 420 twentieths is 21 points, the same two characters of 10.5 points as
// the first-line indents in the body. The drawing grid's 156 is half of the section's line pitch
// of 312. The compatibility switches affect how Word spaces and breaks lines, so removing one can
// move text on the page even though no paragraph has changed.
inline const QByteArray kSettings =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:settings )" +
    kNamespaces +
    R"(><w:zoom w:percent="100"/><w:bordersDoNotSurroundHeader/><w:bordersDoNotSurroundFooter/><w:defaultTabStop w:val="420"/><w:drawingGridVerticalSpacing w:val="156"/><w:characterSpacingControl w:val="compressPunctuation"/><w:compat><w:spaceForUL/><w:balanceSingleByteDoubleByteWidth/><w:doNotLeaveBackslashAlone/><w:ulTrailSpace/><w:doNotExpandShiftReturn/><w:adjustLineHeightInTable/><w:useFELayout/><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="14"/></w:compat><w:themeFontLang w:val="en-US" w:eastAsia="zh-CN"/></w:settings>)";

// The paper, written to `path`.
inline void writePaper(const QString& path) {
  // The package is put together by hand, with its content types and relationships added as
  // ordinary parts, so the markup is exactly what the constants say. The names given here must
  // match the overrides in kTypes and the targets in the two relationship parts: word/header1.xml,
  // for example, is header1.xml in kDocumentRels and /word/header1.xml in kTypes. The file is
  // written once, after the last part has been added.
  ooxml::Package package;
  package.add(QStringLiteral("[Content_Types].xml"), kTypes);
  package.add(QStringLiteral("_rels/.rels"), kPackageRels);
  package.add(QStringLiteral("word/_rels/document.xml.rels"), kDocumentRels);
  package.add(QStringLiteral("word/document.xml"), kDocument);
  package.add(QStringLiteral("word/styles.xml"), kStyles);
  package.add(QStringLiteral("word/header1.xml"), kHeader);
  package.add(QStringLiteral("word/settings.xml"), kSettings);
  package.write(path);
}

}  // namespace word::format_paper
