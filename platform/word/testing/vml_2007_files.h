#pragma once

// An exam paper as Word 2007 writes one (compatibility mode 12, no mode named in its settings),
// its drawings in the older markup: a text box holding the 得分/评卷人 table, the vertical
// 装订线 box along the left edge, a cropped picture, a picture and an oval in a table's cell,
// and a picture in the header; three picture parts. Each drawing is drawn in a hue of its own,
// so that where it is drawn can be found on a picture of the page.

#include <QString>
#include <vector>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/vml_paper_files.h"

namespace word::vml_2007 {

// A drawing of the paper: what it is, the hue it is drawn in, and the XPath (from the part of its
// kind) that finds its w:pict.
struct PaperDrawing {
  const char* what;
  int hue;
  const char* kind;
  const char* pict;
};

inline const std::vector<PaperDrawing>& drawings() {
  static const std::vector<PaperDrawing> kDrawings = {
      {"score box", 0, "document", "//w:pict[v:shape/v:textbox//w:tbl]"},
      {"binding line", 60, "document",
       "//w:pict[v:shape/v:textbox[contains(@style, 'layout-flow:vertical')]]"},
      {"cropped picture", 150, "document", "//w:pict[v:shape/v:imagedata/@croptop]"},
      {"picture in a cell", 90, "document", "//w:tc//w:pict[v:shape/v:imagedata]"},
      {"oval in a cell", 270, "document", "//w:tc//w:pict[v:oval]"},
      {"header picture", 210, "header", "//w:pict[v:shape/v:imagedata]"},
  };
  return kDrawings;
}

inline QString colourOf(int hue) { return vml_paper::colourOf(hue); }

// The body: the score box beside the first section's heading, the binding line along the left
// edge of the page, a question with the cropped picture, a table whose right cell holds a
// picture and an oval, and a last question.
inline QString body(const QString& cropped, const QString& inCell) {
  QString out;
  const QString textBoxType = QStringLiteral(
      R"(<v:shapetype id="_x0000_t202" coordsize="21600,21600" o:spt="202" path="m,l,21600r21600,l21600,xe"><v:stroke joinstyle="miter"/><v:path gradientshapeok="t" o:connecttype="rect"/></v:shapetype>)");
  const auto scoreCell = [&](const QString& text) {
    const QString run =
        text.isEmpty()
            ? QString()
            : QStringLiteral(R"(<w:r><w:rPr><w:color w:val="%1"/></w:rPr><w:t>%2</w:t></w:r>)")
                  .arg(colourOf(0).mid(1), text);
    return QStringLiteral(
               R"(<w:tc><w:tcPr><w:tcW w:w="1000" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:jc w:val="center"/></w:pPr>%1</w:p></w:tc>)")
        .arg(run);
  };
  const QString border =
      QStringLiteral(R"(w:val="single" w:sz="4" w:space="0" w:color="%1")").arg(colourOf(0).mid(1));
  const QString scoreTable =
      QStringLiteral(
          R"(<w:tbl><w:tblPr><w:tblW w:w="2000" w:type="dxa"/><w:tblBorders><w:top %1/><w:left %1/><w:bottom %1/><w:right %1/><w:insideH %1/><w:insideV %1/></w:tblBorders><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid><w:gridCol w:w="1000"/><w:gridCol w:w="1000"/></w:tblGrid><w:tr><w:trPr><w:trHeight w:val="360"/></w:trPr>%2%3</w:tr><w:tr><w:trPr><w:trHeight w:val="480"/></w:trPr>%4%4</w:tr></w:tbl><w:p/>)")
          .arg(border, scoreCell(QStringLiteral("得分")), scoreCell(QStringLiteral("评卷人")),
               scoreCell(QString()));
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:pict>%1<v:shape id="_x0000_s1026" type="#_x0000_t202" style="position:absolute;left:0;text-align:left;margin-left:0;margin-top:0;width:110pt;height:48pt;z-index:1;mso-position-horizontal-relative:margin;mso-position-vertical-relative:text" stroked="f"><v:textbox inset="0,0,0,0">%2</v:textbox><w10:wrap type="square"/></v:shape></w:pict></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>一、选择题（本题包括5小题，每小题3分，共15分。每小题只有一个选项符合题意）</w:t></w:r></w:p>)")
          .arg(textBoxType,
               QStringLiteral("<w:txbxContent>") + scoreTable + QStringLiteral("</w:txbxContent>"));
  // The binding line: a box in the left margin, its text running up the page.
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:pict><v:shape id="_x0000_s1027" type="#_x0000_t202" style="position:absolute;left:0;text-align:left;margin-left:-70pt;margin-top:0;width:36pt;height:420pt;z-index:2;mso-position-horizontal-relative:margin;mso-position-vertical-relative:margin" strokecolor="%1" strokeweight=".5pt"><v:stroke dashstyle="dash"/><v:textbox style="layout-flow:vertical;mso-layout-flow-alt:bottom-to-top" inset="3.6pt,3.6pt,3.6pt,3.6pt"><w:txbxContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:color w:val="%2"/></w:rPr><w:t>学校________ 班级________ 姓名________ 装订线</w:t></w:r></w:p></w:txbxContent></v:textbox><w10:wrap anchorx="margin" anchory="margin"/></v:shape></w:pict></w:r><w:r><w:t>1．下列变化属于化学变化的是（  ）</w:t></w:r></w:p>)")
          .arg(colourOf(60), colourOf(60).mid(1));
  out += QStringLiteral(
      "<w:p><w:r><w:t>A．冰雪融化    B．纸张燃烧    C．酒精挥发    D．矿石粉碎</w:t></w:r></w:p>");
  // The cropped picture: a frame of black round the picture's hue, cropped away.
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:t>2．右图所示装置可用于制取（  ）</w:t></w:r><w:r><w:pict>%1<v:shape id="_x0000_s1028" type="#_x0000_t75" style="position:absolute;left:0;text-align:left;margin-left:300pt;margin-top:0;width:90pt;height:60pt;z-index:3;mso-position-horizontal-relative:margin;mso-position-vertical-relative:text"><v:imagedata r:id="%2" o:title="" croptop="6554f" cropbottom="6554f" cropleft="6554f" cropright="6554f"/><w10:wrap type="square"/></v:shape></w:pict></w:r></w:p>)")
          .arg(story_markup::kPictureType, cropped);
  out += QStringLiteral(
      "<w:p><w:r><w:t>A．氧气    B．二氧化碳    C．氢气    "
      "D．氯气</w:t></w:r></w:p><w:p/><w:p/><w:p/>");
  // The table: a picture in line and an oval floating from the right cell, whose lines are as tall
  // as their content (at the paper's exact line height, Word would cut the picture to the line).
  out +=
      QStringLiteral(
          R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="6306"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>3．实验装置</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="6306" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:spacing w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:pict><v:shape id="_x0000_i1025" type="#_x0000_t75" style="width:60pt;height:40pt"><v:imagedata r:id="%1" o:title=""/></v:shape></w:pict></w:r><w:r><w:pict><v:oval id="_x0000_s1029" style="position:absolute;left:0;text-align:left;margin-left:150pt;margin-top:5pt;width:50pt;height:30pt;z-index:4;mso-position-horizontal-relative:text;mso-position-vertical-relative:text" filled="f" strokecolor="%2" strokeweight="1.5pt"/></w:pict></w:r></w:p></w:tc></w:tr></w:tbl>)")
          .arg(inCell, colourOf(270));
  out += QStringLiteral("<w:p><w:r><w:t>4．写出实验室制取二氧化碳的化学方程式。</w:t></w:r></w:p>");
  return out;
}

// The header: the school's picture beside the paper's title.
inline QString header(const QString& picture) {
  return QStringLiteral(
             R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:pict>%1<v:shape id="_x0000_i1030" type="#_x0000_t75" style="width:24pt;height:24pt"><v:imagedata r:id="%2" o:title=""/></v:shape></w:pict></w:r><w:r><w:t xml:space="preserve"> 2025届九年级化学期中试卷</w:t></w:r></w:p>)")
      .arg(story_markup::kPictureType, picture);
}

// Settings as Word 2007 writes them.
inline const QString kSettings = QStringLiteral(
    R"(<w:zoom w:percent="100"/><w:bordersDoNotSurroundHeader/><w:bordersDoNotSurroundFooter/><w:defaultTabStop w:val="420"/><w:drawingGridVerticalSpacing w:val="156"/><w:displayHorizontalDrawingGridEvery w:val="0"/><w:characterSpacingControl w:val="compressPunctuation"/><w:compat><w:spaceForUL/><w:balanceSingleByteDoubleByteWidth/><w:doNotLeaveBackslashAlone/><w:ulTrailSpace/><w:doNotExpandShiftReturn/><w:adjustLineHeightInTable/><w:useFELayout/></w:compat><w:rsids><w:rsidRoot w:val="00A12B34"/></w:rsids><w:themeFontLang w:val="en-US" w:eastAsia="zh-CN"/>)");

// Writes the paper at `path`: A4, margins of an inch and a quarter either side.
inline void writePaper(const QString& path) {
  using namespace docx;
  ooxml::PackageBuilder b;
  const QString main = QStringLiteral("word/document.xml");
  const QString headerPart = QStringLiteral("word/header1.xml");
  const auto image = [&](const QString& from, int n, int hue) {
    const QString name = QStringLiteral("word/media/image%1.png").arg(n);
    b.add(name, QStringLiteral("image/png"), vml_paper::framedPicture(hue));
    return b.relate(from, kRelImage, name);
  };
  const QString cropped = image(main, 1, 150);
  const QString inCell = image(main, 2, 90);
  const QString logo = image(headerPart, 3, 210);
  b.add(headerPart, kTypeHeader, story_markup::part(QStringLiteral("hdr"), header(logo)));
  const QString headerId = b.relate(main, kRelHeader, headerPart);
  b.add(QStringLiteral("word/settings.xml"), kTypeSettings,
        story_markup::part(QStringLiteral("settings"), kSettings));
  b.relate(main, kRelSettings, QStringLiteral("word/settings.xml"));
  b.add(QStringLiteral("word/styles.xml"), kTypeStyles, vml_paper::kStyles.toUtf8());
  b.relate(main, kRelStyles, QStringLiteral("word/styles.xml"));
  b.add(
      main, kTypeMain,
      story_markup::part(
          QStringLiteral("document"),
          QStringLiteral("<w:body>") + body(cropped, inCell) +
              QStringLiteral(
                  R"(<w:sectPr><w:headerReference w:type="default" r:id="%1"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="720" w:footer="992" w:gutter="0"/><w:cols w:space="425"/></w:sectPr></w:body>)")
                  .arg(headerId)));
  b.relate(QString(), kRelOfficeDocument, main);
  b.finish().write(path);
}

}  // namespace word::vml_2007
