#pragma once

// A paper as Word 2007 writes one (compatibility mode 12, its drawings in the older markup),
// holding the same markup in every story it has: an equation, an insertion and a deletion, a
// drawing and a picture of the older markup, in the body, a table's cell, a cell three tables
// deep, the header, the footer, a footnote, an endnote, a comment and text boxes of both kinds.
// Each story's text begins with a label of its own, so that a test finds it, types into it and
// finds it again on the other program's page.

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/equation_test_files.h"

namespace word::story_markup {

// A story of the paper: what it is, the kind of part holding it (as the XPath checker names
// kinds), the XPath of its paragraphs there, the label its text begins with, and whether the first
// page shows it.
struct PaperStory {
  const char* what;
  const char* kind;
  const char* paragraphs;
  const char* label;
  bool onPage;
};

inline const std::vector<PaperStory>& stories() {
  static const std::vector<PaperStory> kStories = {
      {"body", "document", "/w:document/w:body/w:p[not(.//w:txbxContent)]", "正文", true},
      {"cell", "document", "/w:document/w:body/w:tbl/w:tr/w:tc/w:p", "单元格", true},
      {"cell three deep", "document", "//w:tc//w:tc//w:tc/w:p", "三层", true},
      {"DrawingML text box", "document", "//wps:txbx/w:txbxContent/w:p", "文本框", true},
      {"VML text box", "document", "//v:textbox/w:txbxContent/w:p", "旧文本框", true},
      {"header", "header", "/w:hdr/w:p", "页眉", true},
      {"footer", "footer", "/w:ftr/w:p", "页脚", true},
      {"footnote", "footnotes", "/w:footnotes/w:footnote[@w:id='1']/w:p", "脚注", true},
      {"endnote", "endnotes", "/w:endnotes/w:endnote[@w:id='1']/w:p", "尾注", false},
      {"comment", "comments", "/w:comments/w:comment/w:p", "批注", false},
  };
  return kStories;
}

// The markup each story holds, as XPath steps from a paragraph.
inline const std::vector<const char*>& markup() {
  static const std::vector<const char*> kMarkup = {"m:oMath", "w:ins", "w:del", "w:r/w:pict"};
  return kMarkup;
}

inline const QString kNamespaces = QStringLiteral(
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w10="urn:schemas-microsoft-com:office:word" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape")");

// A small picture: a square of `colour` in a frame of the text's colour.
inline QByteArray picture(const QColor& colour) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(QColor(0xE0, 0x70, 0x00));
  QPainter p(&image);
  p.fillRect(4, 4, 32, 32, colour);
  p.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// The equation of story `k`: x_k = (a+b) / 2c, black (the only black ink of a page).
inline QString equation(int k) {
  using namespace equation_test;
  return QString::fromUtf8(
      inlineMath(sub(r("x"), r(QByteArray::number(k + 1))) + r("=") + frac(r("a+b"), r("2c"))));
}

inline const QString kPictureType = QStringLiteral(
    R"(<v:shapetype id="_x0000_t75" coordsize="21600,21600" o:spt="75" o:preferrelative="t" path="m@4@5l@4@11@9@11@9@5xe" filled="f" stroked="f"><v:stroke joinstyle="miter"/><v:path o:extrusionok="f" gradientshapeok="t" o:connecttype="rect"/><o:lock v:ext="edit" aspectratio="t"/></v:shapetype>)");

// Text in the paper's colour: everything but its equations is drawn in it, so that a page's
// black ink is its equations'.
inline const QString kText = QStringLiteral(R"(<w:rPr><w:color w:val="E07000"/></w:rPr>)");

// A story's paragraph: its label, its equation, a reviewer's insertion and deletion, an oval in
// line and, where `pictureId` names one, a picture in line related from the story's part.
inline QString storyParagraph(int k, const QString& pictureId) {
  const PaperStory& s = stories()[k];
  QString p = QStringLiteral("<w:p><w:r>%1<w:t xml:space=\"preserve\">%2：</w:t></w:r>")
                  .arg(kText)
                  .arg(s.label);
  p += equation(k);
  p +=
      QStringLiteral(
          R"(<w:ins w:id="%1" w:author="审阅人" w:date="2026-03-01T08:00:00Z"><w:r>%4<w:t>增%2</w:t></w:r></w:ins><w:del w:id="%3" w:author="审阅人" w:date="2026-03-01T08:00:00Z"><w:r>%4<w:delText>删%2</w:delText></w:r></w:del>)")
          .arg(100 + 2 * k)
          .arg(k + 1)
          .arg(101 + 2 * k)
          .arg(kText);
  p +=
      QStringLiteral(
          R"(<w:r><w:pict><v:oval id="oval%1" style="width:18pt;height:12pt" filled="f" strokecolor="#E07000" strokeweight="1pt"/></w:pict></w:r>)")
          .arg(k + 1);
  if (!pictureId.isEmpty()) {
    p +=
        QStringLiteral(
            R"(<w:r><w:pict>%1<v:shape id="pic%2" type="#_x0000_t75" style="width:20pt;height:20pt"><v:imagedata r:id="%3" o:title=""/></v:shape></w:pict></w:r>)")
            .arg(kPictureType)
            .arg(k + 1)
            .arg(pictureId);
  }
  return p + QStringLiteral("</w:p>");
}

inline int storyIndex(const char* what) {
  for (int k = 0; k < int(stories().size()); ++k) {
    if (QByteArray(stories()[k].what) == what) return k;
  }
  return -1;
}

// The body: a paragraph with a footnote's, an endnote's and a comment's references, its own; a
// table whose cell holds a table holding one whose cell holds the third level's; a text box of
// each kind; a closing paragraph.
inline QString body(const QString& bodyPicture, const QString& cellPicture) {
  QString out =
      QStringLiteral(
          R"(<w:p><w:commentRangeStart w:id="0"/><w:r>%1<w:t>注释的文字</w:t></w:r><w:commentRangeEnd w:id="0"/><w:r><w:commentReference w:id="0"/></w:r><w:r>%1<w:t>，见脚注</w:t></w:r><w:r><w:rPr><w:color w:val="E07000"/><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="1"/></w:r><w:r>%1<w:t>与尾注</w:t></w:r><w:r><w:rPr><w:color w:val="E07000"/><w:vertAlign w:val="superscript"/></w:rPr><w:endnoteReference w:id="1"/></w:r></w:p>)")
          .arg(kText);
  out += storyParagraph(storyIndex("body"), bodyPicture);
  const auto table = [](const QString& cell, int width) {
    return QStringLiteral(
               R"(<w:tbl><w:tblPr><w:tblW w:w="%1" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="E07000"/><w:left w:val="single" w:sz="4" w:space="0" w:color="E07000"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="E07000"/><w:right w:val="single" w:sz="4" w:space="0" w:color="E07000"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="%1"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/></w:tcPr>%2</w:tc></w:tr></w:tbl>)")
        .arg(width)
        .arg(cell);
  };
  const QString deepest = table(storyParagraph(storyIndex("cell three deep"), {}), 6800);
  const QString middle = table(deepest + QStringLiteral("<w:p/>"), 7400);
  out += table(storyParagraph(storyIndex("cell"), cellPicture) + middle + QStringLiteral("<w:p/>"),
               8000);
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="251659264" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx="3200400" cy="685800"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapTopAndBottom/><wp:docPr id="1" name="文本框 1"/><wp:cNvGraphicFramePr/><a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="3200400" cy="685800"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:ln w="6350"><a:solidFill><a:srgbClr val="E07000"/></a:solidFill></a:ln></wps:spPr><wps:txbx><w:txbxContent>%1</w:txbxContent></wps:txbx><wps:bodyPr rot="0" vert="horz" wrap="square" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="t" anchorCtr="0"><a:noAutofit/></wps:bodyPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>)")
          .arg(storyParagraph(storyIndex("DrawingML text box"), {}));
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:pict><v:shapetype id="_x0000_t202" coordsize="21600,21600" o:spt="202" path="m,l,21600r21600,l21600,xe"><v:stroke joinstyle="miter"/><v:path gradientshapeok="t" o:connecttype="rect"/></v:shapetype><v:shape id="旧文本框" o:spid="_x0000_s1030" type="#_x0000_t202" style="position:absolute;left:0;text-align:left;margin-left:0;margin-top:6pt;width:252pt;height:54pt;z-index:2;mso-position-horizontal-relative:margin;mso-position-vertical-relative:text" strokecolor="#E07000" strokeweight=".5pt"><v:textbox inset="7.2pt,3.6pt,7.2pt,3.6pt">%1</v:textbox><w10:wrap type="topAndBottom"/></v:shape></w:pict></w:r></w:p>)")
          .arg(QStringLiteral("<w:txbxContent>") + storyParagraph(storyIndex("VML text box"), {}) +
               QStringLiteral("</w:txbxContent>"));
  out += QStringLiteral("<w:p><w:r>%1<w:t>完。</w:t></w:r></w:p>").arg(kText);
  return out;
}

inline const QString kXmlStart =
    QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");

// A part whose root is `root`, holding `content`.
inline QByteArray part(const QString& root, const QString& content) {
  return (kXmlStart + QStringLiteral("<w:%1 %2>").arg(root, kNamespaces) + content +
          QStringLiteral("</w:%1>").arg(root))
      .toUtf8();
}

// A note part (footnotes or endnotes): its separators, then note 1 with the story's paragraph.
inline QByteArray notes(const QString& kind, const QString& paragraph) {
  QString content;
  content +=
      QStringLiteral(
          R"(<w:%1 w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:%1><w:%1 w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:%1>)")
          .arg(kind);
  // The note's own mark first, as Word begins a note.
  QString withMark = paragraph;
  withMark.replace(
      QStringLiteral("<w:p>"),
      QStringLiteral(
          R"(<w:p><w:r><w:rPr><w:color w:val="E07000"/><w:vertAlign w:val="superscript"/></w:rPr><w:%1Ref/></w:r>)")
          .arg(kind));
  content += QStringLiteral(R"(<w:%1 w:id="1">%2</w:%1>)").arg(kind, withMark);
  return part(kind + u's', content);
}

inline const QString kTypeFootnotes =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml");
inline const QString kTypeEndnotes =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml");
inline const QString kTypeComments =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml");
inline const QString kRelComments =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments");

// Settings as Word 2007 writes them: no compatibility mode named, which Word reads as 12.
inline const QString kSettings = QStringLiteral(
    R"(<w:zoom w:percent="100"/><w:defaultTabStop w:val="420"/><w:drawingGridVerticalSpacing w:val="156"/><w:characterSpacingControl w:val="compressPunctuation"/><w:footnotePr><w:footnote w:id="-1"/><w:footnote w:id="0"/></w:footnotePr><w:endnotePr><w:endnote w:id="-1"/><w:endnote w:id="0"/></w:endnotePr><w:compat><w:spaceForUL/><w:balanceSingleByteDoubleByteWidth/><w:doNotLeaveBackslashAlone/><w:ulTrailSpace/><w:doNotExpandShiftReturn/><w:adjustLineHeightInTable/><w:useFELayout/></w:compat>)");

inline const QString kStyles = QStringLiteral(
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="黑体" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="a"><w:name w:val="Normal"/><w:qFormat/><w:pPr><w:widowControl w:val="0"/><w:jc w:val="both"/></w:pPr></w:style><w:style w:type="table" w:default="1" w:styleId="a1"><w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)");

// Writes the paper at `path`: an A4 page, the header and footer each with a picture of their
// own, the body with one in its paragraph and one in its cell.
inline void writePaper(const QString& path) {
  using namespace docx;
  ooxml::PackageBuilder b;
  const QString main = QStringLiteral("word/document.xml");
  const auto add = [&](const QString& name, const QString& type, const QString& relType,
                       const QByteArray& data) {
    b.add(name, type, data);
    return b.relate(main, relType, name);
  };
  const auto image = [&](const QString& from, int n, const QColor& colour) {
    const QString name = QStringLiteral("word/media/image%1.png").arg(n);
    b.add(name, QStringLiteral("image/png"), picture(colour));
    return b.relate(from, kRelImage, name);
  };
  const QString bodyPicture = image(main, 1, QColor(0, 200, 120));
  const QString cellPicture = image(main, 2, QColor(120, 200, 255));
  const QString headerPicture = image(QStringLiteral("word/header1.xml"), 3, QColor(255, 180, 220));
  const QString footerPicture = image(QStringLiteral("word/footer1.xml"), 4, QColor(200, 200, 200));
  const QString header =
      add(QStringLiteral("word/header1.xml"), kTypeHeader, kRelHeader,
          part(QStringLiteral("hdr"), storyParagraph(storyIndex("header"), headerPicture)));
  const QString footer =
      add(QStringLiteral("word/footer1.xml"), kTypeFooter, kRelFooter,
          part(QStringLiteral("ftr"), storyParagraph(storyIndex("footer"), footerPicture)));
  add(QStringLiteral("word/footnotes.xml"), kTypeFootnotes, kRelFootnotes,
      notes(QStringLiteral("footnote"), storyParagraph(storyIndex("footnote"), {})));
  add(QStringLiteral("word/endnotes.xml"), kTypeEndnotes, kRelEndnotes,
      notes(QStringLiteral("endnote"), storyParagraph(storyIndex("endnote"), {})));
  add(QStringLiteral("word/comments.xml"), kTypeComments, kRelComments,
      part(
          QStringLiteral("comments"),
          QStringLiteral(
              R"(<w:comment w:id="0" w:author="审阅人" w:date="2026-03-01T08:00:00Z" w:initials="审">%1</w:comment>)")
              .arg(storyParagraph(storyIndex("comment"), {}))));
  add(QStringLiteral("word/settings.xml"), kTypeSettings, kRelSettings,
      part(QStringLiteral("settings"), kSettings));
  add(QStringLiteral("word/styles.xml"), kTypeStyles, kRelStyles,
      part(QStringLiteral("styles"), kStyles));
  b.add(
      main, kTypeMain,
      part(
          QStringLiteral("document"),
          QStringLiteral("<w:body>") + body(bodyPicture, cellPicture) +
              QStringLiteral(
                  R"(<w:sectPr><w:headerReference w:type="default" r:id="%1"/><w:footerReference w:type="default" r:id="%2"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="425"/><w:docGrid w:type="lines" w:linePitch="312"/></w:sectPr></w:body>)")
                  .arg(header, footer)));
  b.relate(QString(), kRelOfficeDocument, main);
  b.finish().write(path);
}

}  // namespace word::story_markup
