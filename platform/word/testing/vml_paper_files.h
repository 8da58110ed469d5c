#pragma once

// A paper as Word writes one made in its 2003 version (compatibility mode 11): its drawings in
// the older markup (w:pict), every kind of them, in the body, a table's cell and the header. Each
// drawing is drawn in a colour of its own, so that where it is drawn can be found on a picture of
// the page.

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_files.h"

namespace word::vml_paper {

// A drawing of the paper: what it is, the hue it is drawn in (degrees), and where it stands.
struct PaperDrawing {
  const char* what;
  int hue;
  enum Place { Body, Cell, Header } place;
};

inline const std::vector<PaperDrawing>& drawings() {
  static const std::vector<PaperDrawing> kDrawings = {
      {"answer box", 0, PaperDrawing::Body},       {"rounded rectangle", 30, PaperDrawing::Body},
      {"apparatus group", 60, PaperDrawing::Body}, {"picture in line", 90, PaperDrawing::Cell},
      {"dashed line", 120, PaperDrawing::Body},    {"floating picture", 150, PaperDrawing::Body},
      {"arrow path", 180, PaperDrawing::Body},     {"rectangle in a cell", 210, PaperDrawing::Cell},
      {"rectangle", 240, PaperDrawing::Body},      {"polyline", 270, PaperDrawing::Body},
      {"oval", 300, PaperDrawing::Body},           {"watermark", 330, PaperDrawing::Header},
  };
  return kDrawings;
}

// The full colour of a hue, as the markup writes it ("#00a080").
inline QString colourOf(int hue, double lightness = 0.3) {
  return QColor::fromHslF(hue / 360.0, 1, lightness).name();
}

// Whether `c` is of `hue`: coloured enough not to be grey, neither as dark as the text nor as
// light as the paper.
inline bool ofHue(const QColor& c, int hue) {
  if (c.hslSaturationF() < 0.4 || c.lightnessF() < 0.15 || c.lightnessF() > 0.92) return false;
  const int off = std::abs(c.hslHue() - hue);
  return std::min(off, 360 - off) <= 10;
}

// The box, in points, of what a page pictured at `dpi` draws in `hue`.
inline QRectF hueBox(const QImage& page, int hue, int dpi) {
  const double scale = dpi / 72.0;
  QRectF box;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!ofHue(page.pixelColor(x, y), hue)) continue;
      box |= QRectF(x / scale, y / scale, 1 / scale, 1 / scale);
    }
  }
  return box;
}

// A picture: a square of the hue inside a black frame a tenth of its side wide, which the paper's
// drawings crop away.
inline QByteArray framedPicture(int hue) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.fillRect(10, 10, 80, 80, QColor(colourOf(hue)));
  p.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

inline const QString kVmlNamespaces = QStringLiteral(
    R"( xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w10="urn:schemas-microsoft-com:office:word")");

// The attributes every floating drawing of the body shares: placed from the margin and its
// paragraph, `box` its margins and size.
inline QString floatingStyle(const QString& box, int z) {
  return QStringLiteral(
             "position:absolute;left:0;text-align:left;%1z-index:%2;"
             "mso-position-horizontal-relative:margin;mso-position-vertical-relative:text")
      .arg(box)
      .arg(z);
}

// The body: a heading; question 2 beside the answer box; a paragraph with the drawings below it;
// a table whose cell holds a picture in line and a rectangle; the last question. `pictures`: the
// relationship ids of the floating and the in-line picture.
inline QString body(const QString& floatingPicture, const QString& inlinePicture) {
  const auto colour = [](int hue) { return colourOf(hue); };
  const auto para = [](const QString& text) {
    return QStringLiteral("<w:p><w:r><w:t>%1</w:t></w:r></w:p>").arg(text);
  };
  QString out = QStringLiteral(
      R"(<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>一、选择题（本题共5小题）</w:t></w:r></w:p>)");
  // The answer box, a text box text wraps round, beside question 2.
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:pict><v:shapetype id="_x0000_t202" coordsize="21600,21600" o:spt="202" path="m,l,21600r21600,l21600,xe"><v:stroke joinstyle="miter"/><v:path gradientshapeok="t" o:connecttype="rect"/></v:shapetype><v:shape id="Text Box 2" o:spid="_x0000_s1026" type="#_x0000_t202" style="%1" strokecolor="%2" strokeweight="1pt"><v:textbox inset="7.2pt,3.6pt,7.2pt,3.6pt"><w:txbxContent><w:p><w:r><w:t>【答题框】</w:t></w:r></w:p></w:txbxContent></v:textbox><w10:wrap type="square"/></v:shape></w:pict></w:r><w:r><w:t>2．下列关于氧气性质的说法中，不正确的是哪一项？请把所选答案的字母写在左边的答题框里，并简要说明理由。氧气能支持燃烧，但本身不能燃烧；氧气不易溶于水，密度比空气略大。</w:t></w:r></w:p>)")
          .arg(floatingStyle(QStringLiteral("margin-left:0;margin-top:0;width:130pt;height:60pt;"),
                             1),
               colour(0));
  // The drawings hang from question 3's paragraph and stand in the empty lines below it.
  const QString stroke = QStringLiteral(R"(strokecolor="%1" strokeweight="1.5pt")");
  out +=
      QStringLiteral(
          R"(<w:p><w:r><w:t>3．实验装置及有关图形如下图所示：</w:t></w:r><w:r><w:pict><v:group id="_x0000_s1033" style="%1" coordorigin="1000,2000" coordsize="1500,1000"><v:oval id="_x0000_s1034" style="position:absolute;left:1450;top:2500;width:500;height:450" filled="f" %2/><v:line id="_x0000_s1035" style="position:absolute" from="1600,2050" to="1600,2520" %2/><v:line id="_x0000_s1036" style="position:absolute" from="1800,2050" to="1800,2520" %2/><v:line id="_x0000_s1037" style="position:absolute" from="1550,2050" to="1850,2050" %2/><v:line id="_x0000_s1038" style="position:absolute" from="1100,2950" to="2400,2950" %2/><v:line id="_x0000_s1039" style="position:absolute" from="1200,2700" to="1200,2950" %2/><v:line id="_x0000_s1040" style="position:absolute" from="2300,2700" to="2300,2950" %2/><v:line id="_x0000_s1041" style="position:absolute" from="1200,2700" to="1450,2700" %2/></v:group></w:pict></w:r>)")
          .arg(floatingStyle(
                   QStringLiteral("margin-left:0;margin-top:20pt;width:150pt;height:100pt;"), 8),
               stroke.arg(colour(60)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:line id="_x0000_s1027" style="%1" from="170pt,30pt" to="270pt,30pt" %2><v:stroke dashstyle="dash"/></v:line></w:pict></w:r>)")
          .arg(floatingStyle(QString(), 2), stroke.arg(colour(120)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:rect id="_x0000_s1028" style="%1" fillcolor="%2" %3/></w:pict></w:r>)")
          .arg(floatingStyle(
                   QStringLiteral("margin-left:290pt;margin-top:20pt;width:100pt;height:40pt;"), 3),
               colourOf(240, 0.85), stroke.arg(colour(240)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:roundrect id="_x0000_s1029" style="%1" arcsize="10923f" filled="f" %2><v:stroke dashstyle="dashdot"/></v:roundrect></w:pict></w:r>)")
          .arg(floatingStyle(
                   QStringLiteral("margin-left:290pt;margin-top:75pt;width:100pt;height:40pt;"), 4),
               stroke.arg(colour(30)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:oval id="_x0000_s1030" style="%1" fillcolor="%2" %3/></w:pict></w:r>)")
          .arg(floatingStyle(
                   QStringLiteral("margin-left:170pt;margin-top:60pt;width:60pt;height:40pt;"), 5),
               colourOf(300, 0.85), stroke.arg(colour(300)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:polyline id="_x0000_s1031" style="%1" points="240pt,100pt,260pt,60pt,280pt,100pt" filled="f" %2/></w:pict></w:r>)")
          .arg(floatingStyle(QString(), 6), stroke.arg(colour(270)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:shape id="_x0000_s1032" style="%1" coordsize="2200,300" path="m,300c600,,1600,,2200,300e" filled="f" %2><v:stroke startarrow="oval" endarrow="block" endarrowwidth="wide"/><v:path arrowok="t"/></v:shape></w:pict></w:r>)")
          .arg(
              floatingStyle(
                  QStringLiteral("margin-left:170pt;margin-top:125pt;width:220pt;height:30pt;"), 7),
              stroke.arg(colour(180)));
  out +=
      QStringLiteral(
          R"(<w:r><w:pict><v:shapetype id="_x0000_t75" coordsize="21600,21600" o:spt="75" o:preferrelative="t" path="m@4@5l@4@11@9@11@9@5xe" filled="f" stroked="f"><v:stroke joinstyle="miter"/><v:formulas><v:f eqn="if lineDrawn pixelLineWidth 0"/><v:f eqn="sum @0 1 0"/><v:f eqn="sum 0 0 @1"/><v:f eqn="prod @2 1 2"/><v:f eqn="prod @3 21600 pixelWidth"/><v:f eqn="prod @3 21600 pixelHeight"/><v:f eqn="sum @0 0 1"/><v:f eqn="prod @6 1 2"/><v:f eqn="prod @7 21600 pixelWidth"/><v:f eqn="sum @8 21600 0"/><v:f eqn="prod @7 21600 pixelHeight"/><v:f eqn="sum @10 21600 0"/></v:formulas><v:path o:extrusionok="f" gradientshapeok="t" o:connecttype="rect"/><o:lock v:ext="edit" aspectratio="t"/></v:shapetype><v:shape id="Picture 10" o:spid="_x0000_s1042" type="#_x0000_t75" style="%1"><v:imagedata r:id="%2" o:title="" cropleft="6554f" croptop="6554f" cropright="6554f" cropbottom="6554f"/><w10:wrap type="topAndBottom"/></v:shape></w:pict></w:r></w:p>)")
          .arg(floatingStyle(
                   QStringLiteral("margin-left:0;margin-top:150pt;width:80pt;height:50pt;"), 9),
               floatingPicture);
  for (int i = 0; i < 14; ++i) out += QStringLiteral("<w:p/>");
  // A table: the cell on the right holds a picture in line and a rectangle floating in it.
  out +=
      QStringLiteral(
          R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders><w:tblLook w:val="01E0"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="6306"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>4．装置图：</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="6306" w:type="dxa"/></w:tcPr><w:p><w:pPr><w:spacing w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:pict><v:shape id="_x0000_i1025" type="#_x0000_t75" style="width:80pt;height:50pt"><v:imagedata r:id="%1" o:title="" cropleft="6554f" croptop="6554f" cropright="6554f" cropbottom="6554f"/></v:shape></w:pict></w:r><w:r><w:pict><v:rect id="_x0000_s1043" style="position:absolute;left:0;text-align:left;margin-left:230pt;margin-top:5pt;width:60pt;height:30pt;z-index:10;mso-position-horizontal-relative:text;mso-position-vertical-relative:text" filled="f" %2/></w:pict></w:r></w:p></w:tc></w:tr></w:tbl>)")
          .arg(inlinePicture, stroke.arg(colour(210)));
  out += para(QStringLiteral("5．写出实验室用高锰酸钾制取氧气的化学方程式。"));
  return out;
}

// The header: the paper's title, with the usual watermark, a line of WordArt turned across the
// page behind the text.
inline QString header() {
  return QStringLiteral(
             R"(<w:p><w:pPr><w:pStyle w:val="Header"/><w:jc w:val="center"/></w:pPr><w:r><w:pict><v:shapetype id="_x0000_t136" coordsize="21600,21600" o:spt="136" adj="10800" path="m@7,l@8,m@5,21600l@6,21600e"><v:formulas><v:f eqn="sum #0 0 10800"/><v:f eqn="prod #0 2 1"/><v:f eqn="sum 21600 0 @1"/><v:f eqn="sum 0 0 @2"/><v:f eqn="sum 21600 0 @3"/><v:f eqn="if @0 @3 0"/><v:f eqn="if @0 21600 @1"/><v:f eqn="if @0 0 @2"/><v:f eqn="if @0 @4 21600"/><v:f eqn="mid @5 @6"/><v:f eqn="mid @8 @5"/><v:f eqn="mid @7 @8"/><v:f eqn="mid @6 @7"/><v:f eqn="sum @6 0 @5"/></v:formulas><v:path textpathok="t" o:connecttype="custom" o:connectlocs="@9,0;@10,10800;@11,21600;@12,10800" o:connectangles="270,180,90,0"/><v:textpath on="t" fitshape="t"/><v:handles><v:h position="#0,bottomRight" xrange="6629,14971"/></v:handles><o:lock v:ext="edit" text="t" shapetype="t"/></v:shapetype><v:shape id="PowerPlusWaterMarkObject1" o:spid="_x0000_s2049" type="#_x0000_t136" style="position:absolute;left:0;text-align:left;margin-left:0;margin-top:0;width:320pt;height:80pt;rotation:315;z-index:-251657216;mso-position-horizontal:center;mso-position-horizontal-relative:margin;mso-position-vertical:center;mso-position-vertical-relative:margin" o:allowincell="f" fillcolor="%1" stroked="f"><v:fill opacity=".5"/><v:textpath style="font-family:&quot;黑体&quot;;font-size:1pt" string="内部资料"/><w10:wrap anchorx="margin" anchory="margin"/></v:shape></w:pict></w:r><w:r><w:t>2024年秋季九年级化学期中试卷</w:t></w:r></w:p>)")
      .arg(colourOf(330));
}

// The paper's styles: Hei and Times New Roman at 10.5 points, lines exactly 15.6 points apart, as
// papers set their questions. (Hei, rather than Song: both word processors here set it in the
// same face, so that pictures of their pages can be compared.)
inline const QString kStyles = QStringLiteral(
                                   R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles )") + word_paper::kMain +
                               QStringLiteral(R"(>
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="黑体" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/><w:pPr><w:widowControl w:val="0"/><w:spacing w:line="312" w:lineRule="exact"/><w:jc w:val="both"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Header"><w:name w:val="header"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs><w:tab w:val="center" w:pos="4153"/><w:tab w:val="right" w:pos="8306"/></w:tabs><w:jc w:val="center"/></w:pPr><w:rPr><w:sz w:val="18"/></w:rPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
</w:styles>)");

// Writes the paper at `path`: an A4 page with margins of an inch and a quarter either side and an
// inch above and below, the header 0.5 inch from the top, compatibility mode 11.
inline void writePaper(const QString& path) {
  using namespace docx;
  ooxml::PackageBuilder b;
  const QString main = QStringLiteral("word/document.xml");
  const QString headerPart = QStringLiteral("word/header1.xml");
  const QString start =
      QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
  const QString headerId = b.relate(main, kRelHeader, headerPart);
  const QString floating = b.relate(main, kRelImage, QStringLiteral("word/media/image1.png"));
  const QString inLine = b.relate(main, kRelImage, QStringLiteral("word/media/image2.png"));
  b.add(QStringLiteral("word/media/image1.png"), QStringLiteral("image/png"), framedPicture(150));
  b.add(QStringLiteral("word/media/image2.png"), QStringLiteral("image/png"), framedPicture(90));
  b.add(headerPart, kTypeHeader,
        (start + QStringLiteral("<w:hdr ") + word_paper::kMain + kVmlNamespaces + u'>' + header() +
         QStringLiteral("</w:hdr>"))
            .toUtf8());
  b.add(
      QStringLiteral("word/settings.xml"), kTypeSettings,
      (start + QStringLiteral("<w:settings ") + word_paper::kMain +
       QStringLiteral(
           R"(><w:defaultTabStop w:val="420"/><w:drawingGridVerticalSpacing w:val="156"/><w:compat><w:spaceForUL/><w:balanceSingleByteDoubleByteWidth/><w:doNotLeaveBackslashAlone/><w:ulTrailSpace/><w:doNotExpandShiftReturn/><w:adjustLineHeightInTable/><w:useFELayout/><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="11"/></w:compat></w:settings>)"))
          .toUtf8());
  b.relate(main, kRelSettings, QStringLiteral("word/settings.xml"));
  b.add(QStringLiteral("word/styles.xml"), kTypeStyles, kStyles.toUtf8());
  b.relate(main, kRelStyles, QStringLiteral("word/styles.xml"));
  b.add(
      main, kTypeMain,
      (start + QStringLiteral("<w:document ") + word_paper::kMain + kVmlNamespaces +
       QStringLiteral("><w:body>") + body(floating, inLine) +
       QStringLiteral(R"(<w:sectPr><w:headerReference w:type="default" r:id="%1"/>)")
           .arg(headerId) +
       QStringLiteral(
           R"(<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="720" w:footer="992" w:gutter="0"/><w:cols w:space="425"/></w:sectPr></w:body></w:document>)"))
          .toUtf8());
  b.relate(QString(), kRelOfficeDocument, main);
  b.finish().write(path);
}

}  // namespace word::vml_paper
