#pragma once

// A paper as Word 2010-2019 writes one from its own template: drawings the word processor keeps
// rather than models (a line chart in line and a bar chart floating, each with its workbook, style
// and colours parts; a SmartArt with the drawing Word caches of it; a drawing canvas), shapes of
// the newer markup each with the older markup as its fallback (an arrow labelled 点燃 and an
// ellipse holding text, their text not warped), a WordArt title over the text (arching up, filled
// with a two-stop gradient and outlined), and the root's declarations and ignorable prefixes as
// Word writes them.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_files.h"

namespace word::drawing_paper {

inline const QString kMainNamespaces = QStringLiteral(
    R"(xmlns:wpc="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas" )"
    R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" )"
    R"(xmlns:o="urn:schemas-microsoft-com:office:office" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math" )"
    R"(xmlns:v="urn:schemas-microsoft-com:vml" )"
    R"(xmlns:wp14="http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:w10="urn:schemas-microsoft-com:office:word" )"
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" )"
    R"(xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml" )"
    R"(xmlns:wpg="http://schemas.microsoft.com/office/word/2010/wordprocessingGroup" )"
    R"(xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" )"
    R"(mc:Ignorable="w14 w15 wp14")");

inline const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");

// The hues the paper's drawings are filled with (degrees), so that where each is drawn can be
// found on a picture of the page: a chart's area in a light one.
constexpr int kLineChartHue = 200;
constexpr int kBarChartHue = 40;
constexpr int kArrowHue = 0;
constexpr int kEllipseHue = 120;
constexpr int kRectangleHue = 280;
constexpr int kDiagramHue = 160;
// The canvas's outline, the filled shape, the picture and the connector in it.
constexpr int kCanvasHue = 60;
constexpr int kCanvasShapeHue = 320;
constexpr int kCanvasPictureHue = 90;
constexpr int kConnectorHue = 250;
inline QString hueColour(int hue, double lightness) {
  return QColor::fromHslF(hue / 360.0, 1, lightness).name().mid(1).toUpper();
}

// A run holding a drawing in line, `extent` EMU wide and `height` high, of graphicData `data`.
inline QString inlineDrawing(int id, const QString& name, int width, int height,
                             const QString& data) {
  return QStringLiteral(
             R"(<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="%1" cy="%2"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:docPr id="%3" name="%4"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a="%5">%6</a:graphic></wp:inline></w:drawing></w:r>)")
      .arg(width)
      .arg(height)
      .arg(id)
      .arg(name, kA, data);
}

// A drawing floating square-wrapped at `left`, `top` EMU from the column and paragraph.
inline QString anchoredDrawing(int id, const QString& name, int left, int top, int width,
                               int height, int z, const QString& data) {
  return QStringLiteral(
             R"(<w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="%1" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>%2</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>%3</wp:posOffset></wp:positionV><wp:extent cx="%4" cy="%5"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapSquare wrapText="bothSides"/><wp:docPr id="%6" name="%7"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a="%8">%9</a:graphic></wp:anchor></w:drawing>)")
      .arg(z)
      .arg(left)
      .arg(top)
      .arg(width)
      .arg(height)
      .arg(id)
      .arg(name, kA, data);
}

inline QString chartData(const QString& relation) {
  return QStringLiteral(
             R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" r:id="%1"/></a:graphicData>)")
      .arg(relation);
}

// A shape of the newer markup holding `text`, its text frame's warp Word's "no shape".
inline QString shapeData(const QString& preset, const QString& text, int hue) {
  return QStringLiteral(
             R"(<a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1143000" cy="457200"/></a:xfrm><a:prstGeom prst="%1"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="%3"/></a:solidFill><a:ln w="12700"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr><wps:txbx><w:txbxContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>%2</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr rot="0" vert="horz" wrap="square" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="ctr" anchorCtr="0"><a:prstTxWarp prst="textNoShape"><a:avLst/></a:prstTxWarp><a:noAutofit/></wps:bodyPr></wps:wsp></a:graphicData>)")
      .arg(preset, text, hueColour(hue, 0.6));
}

// The older markup Word writes for the same shape, for programs before Word 2010.
inline QString shapeFallback(const QString& kind, const QString& text) {
  return QStringLiteral(
             R"(<mc:Fallback><w:pict><v:%1 style="position:absolute;margin-left:270pt;margin-top:6pt;width:90pt;height:36pt;z-index:251661312" strokeweight="1pt"><v:textbox><w:txbxContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>%2</w:t></w:r></w:p></w:txbxContent></v:textbox><w10:wrap type="square"/></v:%1></w:pict></mc:Fallback>)")
      .arg(kind, text);
}

// Where the WordArt title stands on the page (points), in front of the text above its first line,
// and the colours its gradient runs between: hues no other drawing of the paper is filled with.
inline const QRectF kWordArtBox(90, 12, 300, 48);
inline const QString kWordArtFrom = QStringLiteral("000080");
inline const QString kWordArtTo = QStringLiteral("808000");

// The WordArt title as Word writes it: a text box without fill or line whose text is warped, the
// letters' gradient and outline their run's text effects.
inline QString wordArtRun() {
  constexpr int kEmu = 12700;
  return QStringLiteral(
             R"(<w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="251663360" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="page"><wp:posOffset>%1</wp:posOffset></wp:positionH><wp:positionV relativeFrom="page"><wp:posOffset>%2</wp:posOffset></wp:positionV><wp:extent cx="%3" cy="%4"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapNone/><wp:docPr id="7" name="艺术字 7"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a="%5"><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%3" cy="%4"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr><wps:txbx><w:txbxContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:b/><w:color w:val="%6"/><w:sz w:val="72"/><w14:textOutline w14:w="9525" w14:cap="flat" w14:cmpd="sng" w14:algn="ctr"><w14:solidFill><w14:srgbClr w14:val="000000"/></w14:solidFill><w14:prstDash w14:val="solid"/><w14:round/></w14:textOutline><w14:textFill><w14:gradFill><w14:gsLst><w14:gs w14:pos="0"><w14:srgbClr w14:val="%6"/></w14:gs><w14:gs w14:pos="100000"><w14:srgbClr w14:val="%7"/></w14:gs></w14:gsLst><w14:lin w14:ang="0" w14:scaled="1"/></w14:gradFill></w14:textFill></w:rPr><w:t>化学实验</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr rot="0" spcFirstLastPara="0" vertOverflow="overflow" horzOverflow="overflow" vert="horz" wrap="none" lIns="91440" tIns="45720" rIns="91440" bIns="45720" numCol="1" spcCol="0" rtlCol="0" fromWordArt="1" anchor="t" anchorCtr="0" forceAA="0" compatLnSpc="1"><a:prstTxWarp prst="textArchUp"><a:avLst><a:gd name="adj" fmla="val 10800000"/></a:avLst></a:prstTxWarp><a:noAutofit/></wps:bodyPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice>)")
             .arg(int(kWordArtBox.left() * kEmu))
             .arg(int(kWordArtBox.top() * kEmu))
             .arg(int(kWordArtBox.width() * kEmu))
             .arg(int(kWordArtBox.height() * kEmu))
             .arg(kA, kWordArtFrom, kWordArtTo) +
         shapeFallback(QStringLiteral("shape"), QStringLiteral("化学实验")) +
         QStringLiteral("</mc:AlternateContent></w:r>");
}

// What Word writes of its default line and column charts round their series, and of each series'
// look.
inline const QString kLineHead = QStringLiteral(R"(<c:grouping val="standard"/>)");
inline const QString kLineSeries = QStringLiteral(
    R"(<c:spPr><a:ln w="28575" cap="rnd"><a:solidFill><a:srgbClr val="4472C4"/></a:solidFill><a:round/></a:ln></c:spPr><c:marker><c:symbol val="none"/></c:marker>)");
inline const QString kLineTail = QStringLiteral(R"(<c:marker val="1"/>)");
inline const QString kBarHead =
    QStringLiteral(R"(<c:barDir val="col"/><c:grouping val="clustered"/>)");
inline const QString kBarSeries = QStringLiteral(
    R"(<c:spPr><a:solidFill><a:srgbClr val="4472C4"/></a:solidFill></c:spPr><c:invertIfNegative val="0"/>)");
inline const QString kBarTail = QStringLiteral(R"(<c:gapWidth val="219"/><c:overlap val="-27"/>)");

// The grey and size Word gives the labels of a chart's axes.
inline const QString kAxisText = QStringLiteral(
    R"(<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz="900"><a:solidFill><a:srgbClr val="595959"/></a:solidFill></a:defRPr></a:pPr><a:endParaRPr lang="zh-CN"/></a:p></c:txPr>)");

inline QString chartPart(const QString& kind, const QString& values, const QString& workbook,
                         int hue) {
  const bool line = kind == u"lineChart";
  return QStringLiteral(
             R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><c:date1904 val="0"/><c:lang val="zh-CN"/><c:roundedCorners val="0"/><c:chart><c:title><c:tx><c:rich><a:bodyPr/><a:p><a:pPr><a:defRPr sz="1400" b="0"><a:solidFill><a:srgbClr val="595959"/></a:solidFill></a:defRPr></a:pPr><a:r><a:t>硝酸钾的溶解度</a:t></a:r></a:p></c:rich></c:tx><c:overlay val="0"/></c:title><c:plotArea><c:%1>%5<c:varyColors val="0"/><c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:v>溶解度/g</c:v></c:tx>%6<c:cat><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f><c:numCache><c:ptCount val="5"/><c:pt idx="0"><c:v>0</c:v></c:pt><c:pt idx="1"><c:v>20</c:v></c:pt><c:pt idx="2"><c:v>40</c:v></c:pt><c:pt idx="3"><c:v>60</c:v></c:pt><c:pt idx="4"><c:v>80</c:v></c:pt></c:numCache></c:numRef></c:cat><c:val><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f><c:numCache><c:ptCount val="5"/>%2</c:numCache></c:numRef></c:val>%8</c:ser>%7<c:axId val="1"/><c:axId val="2"/></c:%1><c:catAx><c:axId val="1"/>%9<c:crossAx val="2"/></c:catAx><c:valAx><c:axId val="2"/><c:majorGridlines/>%9<c:crossAx val="1"/></c:valAx></c:plotArea><c:plotVisOnly val="1"/></c:chart><c:spPr><a:solidFill><a:srgbClr val="%4"/></a:solidFill><a:ln><a:noFill/></a:ln></c:spPr><c:externalData r:id="%3"><c:autoUpdate val="0"/></c:externalData></c:chartSpace>)")
      .arg(kind, values, workbook, hueColour(hue, 0.85), line ? kLineHead : kBarHead,
           line ? kLineSeries : kBarSeries, line ? kLineTail : kBarTail,
           line ? QStringLiteral(R"(<c:smooth val="0"/>)") : QString(), kAxisText);
}

inline QString chartValues(std::initializer_list<int> values) {
  QString out;
  int i = 0;
  for (const int v : values)
    out += QStringLiteral(R"(<c:pt idx="%1"><c:v>%2</c:v></c:pt>)").arg(i++).arg(v);
  return out;
}

// The drawing Word caches of the SmartArt: two steps in rounded boxes, an arrow between.
inline QByteArray diagramDrawing() {
  const auto step = [](int id, int x, const QString& text) {
    return QStringLiteral(
               R"(<dsp:sp modelId="{%1}"><dsp:nvSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr><a:xfrm><a:off x="%2" y="91440"/><a:ext cx="1371600" cy="731520"/></a:xfrm><a:prstGeom prst="roundRect"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="%3"/></a:solidFill><a:ln w="12700"><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill></a:ln></dsp:spPr><dsp:txBody><a:bodyPr anchor="ctr"/><a:p><a:pPr algn="ctr"/><a:r><a:rPr lang="zh-CN" sz="1800"><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill></a:rPr><a:t>%4</a:t></a:r></a:p></dsp:txBody></dsp:sp>)")
        .arg(id)
        .arg(x)
        .arg(hueColour(kDiagramHue, 0.45), text);
  };
  return (QStringLiteral(
              R"(<dsp:drawing xmlns:dsp="http://schemas.microsoft.com/office/drawing/2008/diagram" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><dsp:spTree><dsp:nvGrpSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>)") +
          step(1, 0, QStringLiteral("称量")) +
          QStringLiteral(
              R"(<dsp:sp modelId="{3}"><dsp:nvSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr><a:xfrm><a:off x="1554480" y="274320"/><a:ext cx="548640" cy="365760"/></a:xfrm><a:prstGeom prst="rightArrow"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="A5A5A5"/></a:solidFill></dsp:spPr></dsp:sp>)") +
          step(2, 2286000, QStringLiteral("溶解")) + QStringLiteral("</dsp:spTree></dsp:drawing>"))
      .toUtf8();
}

// A picture all of one colour, of `hue`.
inline QByteArray huePicture(int hue) {
  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(QColor(u'#' + hueColour(hue, 0.5)));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// A drawing canvas 227 pt wide, 85 pt high, as Word writes one with its older markup for programs
// before Word 2010: on a pale background in an outline, a beaker's outline, a filled ellipse
// holding text, a picture (of relationship `picture`) and a connector ending in an arrow, each
// placed from the canvas's corner.
inline QString canvasRun(const QString& picture) {
  const QString pale = hueColour(kCanvasHue, 0.96);
  const QString outline = hueColour(kCanvasHue, 0.4);
  const QString fill = hueColour(kCanvasShapeHue, 0.5);
  const QString connector = hueColour(kConnectorHue, 0.4);
  const QString choice =
      QStringLiteral(
          R"(<a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"><wpc:wpc><wpc:bg><a:solidFill><a:srgbClr val="%1"/></a:solidFill></wpc:bg><wpc:whole><a:ln w="12700"><a:solidFill><a:srgbClr val="%2"/></a:solidFill></a:ln></wpc:whole>)"
          R"(<wps:wsp><wps:cNvPr id="20" name="烧杯"/><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x="180000" y="90000"/><a:ext cx="720000" cy="900000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln w="12700"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr><wps:bodyPr/></wps:wsp>)"
          R"(<wps:wsp><wps:cNvPr id="21" name="椭圆 21"/><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x="1080000" y="180000"/><a:ext cx="540000" cy="540000"/></a:xfrm><a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="%3"/></a:solidFill><a:ln w="12700"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr><wps:txbx><w:txbxContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>水</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr rot="0" vert="horz" wrap="square" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="ctr" anchorCtr="0"><a:prstTxWarp prst="textNoShape"><a:avLst/></a:prstTxWarp><a:noAutofit/></wps:bodyPr></wps:wsp>)"
          R"(<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="22" name="图片 22"/><pic:cNvPicPr><a:picLocks noChangeAspect="1"/></pic:cNvPicPr></pic:nvPicPr><pic:blipFill><a:blip r:embed="%4"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="1800000" y="180000"/><a:ext cx="540000" cy="540000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>)"
          R"(<wps:wsp><wps:cNvPr id="23" name="直接箭头连接符 23"/><wps:cNvCnPr/><wps:spPr><a:xfrm><a:off x="2460000" y="180000"/><a:ext cx="240000" cy="720000"/></a:xfrm><a:prstGeom prst="straightConnector1"><a:avLst/></a:prstGeom><a:ln w="19050"><a:solidFill><a:srgbClr val="%5"/></a:solidFill><a:tailEnd type="triangle"/></a:ln></wps:spPr><wps:bodyPr/></wps:wsp>)"
          R"(</wpc:wpc></a:graphicData>)")
          .arg(pale, outline, fill, picture, connector);
  const QString fallback =
      QStringLiteral(
          R"(<w:pict><v:group editas="canvas" style="width:226.8pt;height:85.05pt" coordsize="2880,1080">)"
          R"(<v:rect style="position:absolute;left:0;top:0;width:2880;height:1080" fillcolor="#%1" strokecolor="#%2" strokeweight="1pt"/>)"
          R"(<v:rect style="position:absolute;left:180;top:90;width:720;height:900" filled="f" strokecolor="black" strokeweight="1pt"/>)"
          R"(<v:oval style="position:absolute;left:1080;top:180;width:540;height:540;v-text-anchor:middle" fillcolor="#%3" strokecolor="black" strokeweight="1pt"><v:textbox><w:txbxContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>水</w:t></w:r></w:p></w:txbxContent></v:textbox></v:oval>)"
          R"(<v:shape style="position:absolute;left:1800;top:180;width:540;height:540" stroked="f" filled="f"><v:imagedata r:id="%4" o:title=""/></v:shape>)"
          R"(<v:line style="position:absolute" from="2460,180" to="2700,900" strokecolor="#%5" strokeweight="1.5pt"><v:stroke endarrow="block"/></v:line>)"
          R"(</v:group></w:pict>)")
          .arg(pale, outline, fill, picture, connector);
  return QStringLiteral(R"(<w:r><mc:AlternateContent><mc:Choice Requires="wpc">)") +
         QStringLiteral(
             R"(<w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="2880000" cy="1080000"/><wp:docPr id="4" name="画布 4"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a="%1">%2</a:graphic></wp:inline></w:drawing>)")
             .arg(kA, choice) +
         QStringLiteral("</mc:Choice><mc:Fallback>") + fallback +
         QStringLiteral("</mc:Fallback></mc:AlternateContent></w:r>");
}

// Bytes of a part that is no XML: every byte value, as a workbook's zip holds them.
inline QByteArray binaryPart(char seed) {
  QByteArray out("PK\x03\x04", 4);
  for (int i = 0; i < 512; ++i) out.append(char((i * 7 + seed) & 0xFF));
  return out;
}

// What the test looks for in the saved paper: the parts a chart or SmartArt relates to.
struct Paper {
  QStringList parts;  // every part the paper holds but its main part
};

// The theme Word 2010-2019 writes, as far as the paper's text reads it: its fonts, the East
// Asian face left empty and given by script, so that a paper in Chinese is set in 宋体.
inline const QString kTheme = QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Office 主题"><a:themeElements>)"
    R"(<a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme>)"
    R"(<a:fontScheme name="Office"><a:majorFont><a:latin typeface="Calibri Light"/><a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="游ゴシック Light"/><a:font script="Hang" typeface="맑은 고딕"/><a:font script="Hans" typeface="宋体"/><a:font script="Hant" typeface="新細明體"/></a:majorFont>)"
    R"(<a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="游明朝"/><a:font script="Hang" typeface="맑은 고딕"/><a:font script="Hans" typeface="宋体"/><a:font script="Hant" typeface="新細明體"/></a:minorFont></a:fontScheme>)"
    R"(<a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst><a:lnStyleLst><a:ln w="6350"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln w="12700"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln w="19050"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme>)"
    R"(</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>)");

// The template's defaults as Word writes them where the Latin face is set to Times New Roman: the
// East Asian face stays the theme's, and the language of East Asian text is Chinese.
inline QString styles() {
  return QString(word_paper::kStyles)
      .replace(
          QStringLiteral(
              R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:sz w:val="24"/><w:szCs w:val="24"/>)"),
          QStringLiteral(
              R"(<w:rFonts w:ascii="Times New Roman" w:eastAsiaTheme="minorEastAsia" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/>)"));
}

// A paragraph of single lines, as a drawing's is often set: spacing lines by a multiple, the
// word processors differ on whether it widens a line a drawing fills.
inline const QString kSingle =
    QStringLiteral(R"(<w:p><w:pPr><w:spacing w:line="240" w:lineRule="auto"/></w:pPr>)");

inline Paper writePaper(const QString& path) {
  using namespace docx;
  ooxml::PackageBuilder b;
  Paper paper;
  const QString main = QStringLiteral("word/document.xml");
  const auto add = [&](const QString& from, const QString& name, const QString& type,
                       const QString& relType, const QByteArray& data) {
    b.add(name, type, data);
    paper.parts << name;
    return b.relate(from, relType, name);
  };
  const QString rel =
      QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
  const QString officeRel =
      QStringLiteral("http://schemas.microsoft.com/office/2011/relationships/");
  const QString vnd = QStringLiteral("application/vnd.openxmlformats-officedocument.");
  // A chart with its workbook, style and colours.
  const auto chart = [&](int n, const QString& kind, const QString& values, int hue) {
    const QString name = QStringLiteral("word/charts/chart%1.xml").arg(n);
    add(name, QStringLiteral("word/charts/style%1.xml").arg(n),
        QStringLiteral("application/vnd.ms-office.chartstyle+xml"),
        officeRel + QStringLiteral("chartStyle"),
        QStringLiteral(
            R"(<cs:chartStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle" id="%1"/>)")
            .arg(200 + n)
            .toUtf8());
    add(name, QStringLiteral("word/charts/colors%1.xml").arg(n),
        QStringLiteral("application/vnd.ms-office.chartcolorstyle+xml"),
        officeRel + QStringLiteral("chartColorStyle"),
        QStringLiteral(
            R"(<cs:colorStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle" meth="cycle" id="10"/>)")
            .toUtf8());
    const QString workbook =
        add(name, QStringLiteral("word/embeddings/Microsoft_Excel_Worksheet%1.xlsx").arg(n),
            vnd + QStringLiteral("spreadsheetml.sheet"), rel + QStringLiteral("package"),
            binaryPart(char(n)));
    return add(main, name, vnd + QStringLiteral("drawingml.chart+xml"),
               rel + QStringLiteral("chart"), chartPart(kind, values, workbook, hue).toUtf8());
  };
  const QString lineChart =
      chart(1, QStringLiteral("lineChart"), chartValues({13, 32, 64, 110, 169}), kLineChartHue);
  const QString barChart =
      chart(2, QStringLiteral("barChart"), chartValues({36, 36, 37, 37, 38}), kBarChartHue);
  // A SmartArt: its data, layout, style and colours, and the drawing Word caches of it.
  const auto diagramPart = [&](const QString& what, const QString& relName, const QString& root) {
    return add(
        main, QStringLiteral("word/diagrams/%1.xml").arg(what),
        vnd + QStringLiteral("drawingml.diagram%1+xml").arg(relName),
        rel + QStringLiteral("diagram") + relName,
        QStringLiteral(
            R"(<dgm:%1 xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram"/>)")
            .arg(root)
            .toUtf8());
  };
  const QString drawing =
      add(main, QStringLiteral("word/diagrams/drawing1.xml"),
          QStringLiteral("application/vnd.ms-office.drawingml.diagramDrawing+xml"),
          QStringLiteral("http://schemas.microsoft.com/office/2007/relationships/diagramDrawing"),
          diagramDrawing());
  const QString data = add(
      main, QStringLiteral("word/diagrams/data1.xml"),
      vnd + QStringLiteral("drawingml.diagramData+xml"), rel + QStringLiteral("diagramData"),
      QStringLiteral(
          R"(<dgm:dataModel xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><dgm:ptLst><dgm:pt modelId="1" type="doc"/><dgm:pt modelId="2"><dgm:t><a:p><a:r><a:t>称量</a:t></a:r></a:p></dgm:t></dgm:pt><dgm:pt modelId="3"><dgm:t><a:p><a:r><a:t>溶解</a:t></a:r></a:p></dgm:t></dgm:pt></dgm:ptLst><dgm:extLst><a:ext uri="http://schemas.microsoft.com/office/drawing/2008/diagram"><dsp:dataModelExt xmlns:dsp="http://schemas.microsoft.com/office/drawing/2008/diagram" relId="%1" minVer="http://schemas.openxmlformats.org/drawingml/2006/diagram"/></a:ext></dgm:extLst></dgm:dataModel>)")
          .arg(drawing)
          .toUtf8());
  const QString layout =
      diagramPart(QStringLiteral("layout1"), QStringLiteral("Layout"), QStringLiteral("layoutDef"));
  const QString style = diagramPart(QStringLiteral("quickStyle1"), QStringLiteral("Style"),
                                    QStringLiteral("styleDef"));
  const QString colors =
      diagramPart(QStringLiteral("colors1"), QStringLiteral("Colors"), QStringLiteral("colorsDef"));
  const QString smartArt =
      QStringLiteral(
          R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/diagram"><dgm:relIds xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram" r:dm="%1" r:lo="%2" r:qs="%3" r:cs="%4"/></a:graphicData>)")
          .arg(data, layout, style, colors);
  const QString canvasPicture =
      add(main, QStringLiteral("word/media/image1.png"), QStringLiteral("image/png"), kRelImage,
          huePicture(kCanvasPictureHue));
  const QString barChartParagraph =
      QStringLiteral("<w:p><w:r>") +
      anchoredDrawing(2, QStringLiteral("图表 2"), 3200400, 0, 2286000, 1828800, 251659264,
                      chartData(barChart)) +
      QStringLiteral("</w:r><w:r><w:t>") + QStringLiteral("由图可知，") +
      QStringLiteral("硝酸钾的溶解度随温度升高而显著增大，氯化钠的溶解度受温度影响很小。")
          .repeated(6) +
      QStringLiteral("</w:t></w:r></w:p>");
  const QString shapesParagraph =
      // A rectangle of the older markup, stacked by the same count between the bar chart and the
      // arrow.
      QStringLiteral(
          R"(<w:p><w:r><w:pict><v:rect id="_x0000_s1030" style="position:absolute;margin-left:150pt;margin-top:6pt;width:40pt;height:20pt;z-index:251659776" fillcolor="#%1"/></w:pict></w:r>)")
          .arg(hueColour(kRectangleHue, 0.5)) +
      QStringLiteral(R"(<w:r><mc:AlternateContent><mc:Choice Requires="wps">)") +
      anchoredDrawing(5, QStringLiteral("箭头 5"), 3429000, 76200, 1143000, 457200, 251661312,
                      shapeData(QStringLiteral("rightArrow"), QStringLiteral("点燃"), kArrowHue)) +
      QStringLiteral("</mc:Choice>") +
      shapeFallback(QStringLiteral("shape"), QStringLiteral("点燃")) +
      QStringLiteral(
          R"(</mc:AlternateContent></w:r><w:r><mc:AlternateContent><mc:Choice Requires="wps">)") +
      anchoredDrawing(6, QStringLiteral("椭圆 6"), 0, 76200, 1143000, 457200, 251662336,
                      shapeData(QStringLiteral("ellipse"), QStringLiteral("溶液"), kEllipseHue)) +
      QStringLiteral("</mc:Choice>") +
      shapeFallback(QStringLiteral("oval"), QStringLiteral("溶液")) +
      QStringLiteral(R"(</mc:AlternateContent></w:r>)") + wordArtRun() +
      QStringLiteral(R"(<w:r><w:t>加热后</w:t></w:r></w:p>)");
  const QString inlineParagraphs =
      kSingle + inlineDrawing(1, QStringLiteral("图表 1"), 4572000, 2743200, chartData(lineChart)) +
      QStringLiteral("</w:p>") + kSingle +
      inlineDrawing(3, QStringLiteral("图示 3"), 3657600, 914400, smartArt) +
      QStringLiteral("</w:p>") + kSingle + canvasRun(canvasPicture) + QStringLiteral("</w:p>");
  // The floating drawings first, each hanging from a paragraph after as few lines as may be, and
  // the bar chart beside text taller than it, so that where the drawings stand depends least on
  // the lines of text and drawings in line before them.
  const QString body = word_paper::styledParagraph(QString(), QStringLiteral("溶解度曲线")) +
                       shapesParagraph + barChartParagraph + inlineParagraphs;
  b.add(QStringLiteral("word/styles.xml"), kTypeStyles, styles().toUtf8());
  b.relate(main, kRelStyles, QStringLiteral("word/styles.xml"));
  b.add(
      QStringLiteral("word/settings.xml"), kTypeSettings,
      (QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:settings )") +
       word_paper::kMain +
       QStringLiteral(
           R"(><w:defaultTabStop w:val="420"/><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat><w:themeFontLang w:val="en-US" w:eastAsia="zh-CN"/></w:settings>)"))
          .toUtf8());
  b.relate(main, kRelSettings, QStringLiteral("word/settings.xml"));
  b.add(QStringLiteral("word/theme/theme1.xml"), kTypeTheme, kTheme.toUtf8());
  b.relate(main, kRelTheme, QStringLiteral("word/theme/theme1.xml"));
  b.add(
      main, kTypeMain,
      (QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document )") +
       kMainNamespaces + QStringLiteral("><w:body>") + body +
       QStringLiteral(
           R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>)"))
          .toUtf8());
  b.relate(QString(), kRelOfficeDocument, main);
  b.finish().write(path);
  return paper;
}

}  // namespace word::drawing_paper
