#pragma once

// Exam papers in columns as a teacher makes them in Word, for the tests: the Word-saved template
// (word_paper_test::kTemplate) with a body of the test's own in 宋体 10.5 pt, lines 15.6 pt apart.
// Each paragraph begins with a word no other begins with, by which a test finds it on the pages.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_test_files.h"

namespace word::column_paper {

// While it lives, the programs this process starts (the other word processor printing a paper)
// set the fonts papers name in the faces this word processor puts in for them, as its own
// process does (installFontSubstitutes): a Song face for 宋体, a Hei face for 黑体.
class PeerFontSubstitutes {
 public:
  PeerFontSubstitutes() : previous_(qgetenv("FONTCONFIG_FILE")) {
    const QString song = QStringLiteral("AR PL UMing CN");
    const QString hei = QStringLiteral("WenQuanYi Zen Hei");
    QString aliases;
    for (const auto& [name, face] :
         {std::pair(QStringLiteral("宋体"), song), std::pair(QStringLiteral("新宋体"), song),
          std::pair(QStringLiteral("SimSun"), song), std::pair(QStringLiteral("黑体"), hei),
          std::pair(QStringLiteral("SimHei"), hei)}) {
      aliases +=
          QStringLiteral(
              R"(<alias binding="same"><family>%1</family><prefer><family>%2</family></prefer></alias>)")
              .arg(name, face);
    }
    QFile file(dir_.filePath(QStringLiteral("fonts.conf")));
    if (file.open(QIODevice::WriteOnly)) {
      file.write(
          (QStringLiteral(
               R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>)") +
           aliases + QStringLiteral("</fontconfig>"))
              .toUtf8());
      file.close();
      qputenv("FONTCONFIG_FILE", file.fileName().toUtf8());
    }
  }
  ~PeerFontSubstitutes() {
    if (previous_.isNull()) {
      qunsetenv("FONTCONFIG_FILE");
    } else {
      qputenv("FONTCONFIG_FILE", previous_);
    }
  }
  PeerFontSubstitutes(const PeerFontSubstitutes&) = delete;
  PeerFontSubstitutes& operator=(const PeerFontSubstitutes&) = delete;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
};

// How far above its baseline a word's box in a PDF the other program printed reaches for each
// face the papers are set in: the top of the face's glyph box (FontBBox) at 10.5 pt, the papers'
// size. Latin text is set in the Latin face, the rest in the Song face.
struct PrintedFaces {
  double latin = 0;
  double song = 0;
};
inline PrintedFaces printedFaces(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  PrintedFaces faces;
  static const QRegularExpression kBox(
      QStringLiteral("/FontName/\\w+\\+(\\w+)[^>]*?/"
                     "FontBBox\\s*\\[\\s*(-?\\d+)\\s+(-?\\d+)\\s+(-?\\d+)\\s+(-?\\d+)"));
  for (const QRegularExpressionMatch& m : kBox.globalMatch(QString::fromLatin1(data))) {
    const double top = m.captured(5).toDouble() / 1000 * 10.5;
    if (m.captured(1).startsWith(QStringLiteral("Liberation"))) faces.latin = top;
    if (m.captured(1).contains(QStringLiteral("UMing"))) faces.song = top;
  }
  return faces;
}

// A3 landscape with margins of 2 cm, and A4 upright with Word's margins, in twips.
inline const QString kA3Landscape = QStringLiteral(
    R"(<w:pgSz w:w="23811" w:h="16838" w:orient="landscape"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="851" w:footer="992" w:gutter="0"/>)");
inline const QString kA4 = QStringLiteral(
    R"(<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/>)");

// A run of `text` in 宋体 10.5 pt (Times New Roman for Latin), tabs as w:tab.
inline QString run(const QString& text, const QString& props = {}) {
  const QString rPr =
      QStringLiteral(
          R"(<w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体"/>)") +
      props + QStringLiteral(R"(<w:sz w:val="21"/><w:szCs w:val="21"/></w:rPr>)");
  QString out;
  const QStringList pieces = text.split(u'\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += QStringLiteral("<w:r>") + rPr + QStringLiteral("<w:tab/></w:r>");
    if (!pieces[i].isEmpty())
      out +=
          QStringLiteral(R"(<w:r>%1<w:t xml:space="preserve">%2</w:t></w:r>)").arg(rPr, pieces[i]);
  }
  return out;
}

// A paragraph of lines exactly 15.6 pt apart (the pitch of a Chinese Word's document grid)
// without room after it, which may leave a single line at a column's foot or top, as a Chinese
// Word's paragraphs do; `props` go into its w:pPr, `content` (runs,
// drawings) after its text.
inline QString paragraph(const QString& text, const QString& props = {},
                         const QString& content = {}) {
  return QStringLiteral(
             R"(<w:p><w:pPr><w:widowControl w:val="0"/><w:spacing w:after="0" w:line="312" w:lineRule="exact"/>)") +
         props + QStringLiteral("</w:pPr>") + content + run(text) + QStringLiteral("</w:p>");
}

// A paragraph of single lines without room after it, which a document grid sets on its pitch:
// its runs (run()), `props` in its w:pPr.
inline QString singleParagraph(const QString& runs, const QString& props = {}) {
  return QStringLiteral(R"(<w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/>)") +
         props + QStringLiteral("</w:pPr>") + runs + QStringLiteral("</w:p>");
}

// The paragraph that ends a section set up as `sectPr`'s children say.
inline QString sectionEnd(const QString& text, const QString& sectPr) {
  return paragraph(text, QStringLiteral("<w:sectPr>") + sectPr + QStringLiteral("</w:sectPr>"));
}

// A column break in a paragraph of its own, before `text`.
inline QString afterColumnBreak(const QString& text) {
  return paragraph(text, {}, QStringLiteral(R"(<w:r><w:br w:type="column"/></w:r>)"));
}

// A table across a column `width` twips wide (100 % of it), `columns` cells a row, framed by
// single lines; each cell's text as `cells` gives it, row by row.
inline QString table(int width, int columns, const QStringList& cells) {
  QString grid;
  for (int c = 0; c < columns; ++c) {
    grid += QStringLiteral(R"(<w:gridCol w:w="%1"/>)").arg(width / columns);
  }
  QString rows;
  for (qsizetype i = 0; i < cells.size(); i += columns) {
    rows += QStringLiteral("<w:tr>");
    for (int c = 0; c < columns && i + c < cells.size(); ++c) {
      rows += QStringLiteral(R"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/></w:tcPr>)")
                  .arg(width / columns) +
              paragraph(cells[i + c], QStringLiteral(R"(<w:jc w:val="center"/>)")) +
              QStringLiteral("</w:tc>");
    }
    rows += QStringLiteral("</w:tr>");
  }
  const QString line = QStringLiteral(R"(w:val="single" w:sz="4" w:space="0" w:color="000000")");
  return QStringLiteral(
             R"(<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/><w:tblBorders><w:top %1/><w:left %1/><w:bottom %1/><w:right %1/><w:insideH %1/><w:insideV %1/></w:tblBorders><w:tblLayout w:type="fixed"/><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)")
             .arg(line) +
         grid + QStringLiteral("</w:tblGrid>") + rows + QStringLiteral("</w:tbl>");
}

// A picture `width` by `height` points, relationship `rel`, standing `left` points right of its
// column's edge and `top` below its paragraph's top, the text wrapping round it on both sides.
inline QString floatingPicture(const QString& rel, double left, double top, double width,
                               double height) {
  const auto emu = [](double points) { return QString::number(qint64(points * 12700)); };
  return QStringLiteral(
             R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="251659264" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>%1</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>%2</wp:posOffset></wp:positionV><wp:extent cx="%3" cy="%4"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapSquare wrapText="bothSides"/><wp:docPr id="7" name="装置图"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="7" name="装置图.png"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed="%5"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%3" cy="%4"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>)")
      .arg(emu(left), emu(top), emu(width), emu(height), rel);
}

// A strip down the page's left margin, its text turned to read upward: where a paper is sealed.
inline QString sealingStrip(double left, double top, double width, double height,
                            const QString& text) {
  const auto emu = [](double points) { return QString::number(qint64(points * 12700)); };
  return QStringLiteral(
             R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="0" distR="0" simplePos="0" relativeHeight="251660288" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="page"><wp:posOffset>%1</wp:posOffset></wp:positionH><wp:positionV relativeFrom="page"><wp:posOffset>%2</wp:posOffset></wp:positionV><wp:extent cx="%3" cy="%4"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapNone/><wp:docPr id="8" name="密封线"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%3" cy="%4"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln w="6350"><a:solidFill><a:srgbClr val="000000"/></a:solidFill><a:prstDash val="dash"/></a:ln></wps:spPr><wps:txbx><w:txbxContent>)")
             .arg(emu(left), emu(top), emu(width), emu(height)) +
         paragraph(text, QStringLiteral(R"(<w:jc w:val="center"/>)")) +
         QStringLiteral(
             R"(</w:txbxContent></wps:txbx><wps:bodyPr rot="0" vert="vert270" wrap="square" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="ctr"/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>)");
}

// A flask drawn in black lines, as a scanned apparatus picture: a PNG `width` by `height` pixels.
inline QByteArray flaskPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 3));
  const double w = width;
  const double h = height;
  p.drawLine(QPointF(w * 0.42, h * 0.05), QPointF(w * 0.42, h * 0.45));
  p.drawLine(QPointF(w * 0.58, h * 0.05), QPointF(w * 0.58, h * 0.45));
  p.drawEllipse(QPointF(w * 0.5, h * 0.68), w * 0.3, h * 0.27);
  p.drawLine(QPointF(w * 0.05, h * 0.97), QPointF(w * 0.95, h * 0.97));
  p.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Writes the template at `path` with `body` (paragraphs, tables and the last w:sectPr) as its
// body, the styles `styles` besides its own, and the picture `picture` (PNG) related as
// "rIdPicture" when given.
inline void writePaper(const QString& path, const QString& body, const QByteArray& picture = {},
                       const QByteArray& styles = {}) {
  ooxml::Package package = ooxml::Package::read(word_paper_test::kTemplate);
  if (!styles.isEmpty()) {
    const QString stylesPart = QStringLiteral("word/styles.xml");
    package.add(
        stylesPart,
        QByteArray(*package.part(stylesPart)).replace("</w:styles>", styles + "</w:styles>"));
  }
  const QString main = QStringLiteral("word/document.xml");
  QByteArray document = *package.part(main);
  const qsizetype from = document.indexOf("<w:body>");
  const qsizetype to = document.indexOf("</w:body>") + qsizetype(sizeof("</w:body>") - 1);
  document.replace(from, to - from,
                   (QStringLiteral("<w:body>") + body + QStringLiteral("</w:body>")).toUtf8());
  package.add(main, document);
  if (!picture.isEmpty()) {
    package.add(QStringLiteral("word/media/flask.png"), picture);
    const QString rels = QStringLiteral("word/_rels/document.xml.rels");
    QByteArray related = *package.part(rels);
    related.replace(
        "</Relationships>",
        R"(<Relationship Id="rIdPicture" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/flask.png"/></Relationships>)");
    package.add(rels, related);
    const QString types = QStringLiteral("[Content_Types].xml");
    QByteArray typed = *package.part(types);
    typed.replace("<Default Extension=\"xml\"",
                  R"(<Default Extension="png" ContentType="image/png"/><Default Extension="xml")");
    package.add(types, typed);
  }
  package.write(path);
}

// A paper to write, the styles it adds to the template's and the words its paragraphs begin with
// (their keys), in order.
struct Paper {
  QString body;
  QByteArray picture;
  QStringList keys;
  QByteArray styles{};
};

// Builds a paper's body paragraph by paragraph, noting each one's key: its text up to the first
// blank or tab.
struct PaperBody {
  Paper paper;
  void add(const QString& text, const QString& props = {}, const QString& content = {}) {
    paper.body += paragraph(text, props, content);
    key(text);
  }
  void key(const QString& text) {
    const QString first = text.section(QRegularExpression(QStringLiteral("[ \\t]")), 0, 0);
    if (!first.isEmpty()) paper.keys << first;
  }
};

// Substances for the choices of the questions: no two alike.
inline const QStringList kSubstances = {
    QStringLiteral("铜"),       QStringLiteral("氯化钠"), QStringLiteral("蔗糖"),
    QStringLiteral("酒精"),     QStringLiteral("盐酸"),   QStringLiteral("氨水"),
    QStringLiteral("石墨"),     QStringLiteral("硫酸钡"), QStringLiteral("二氧化碳"),
    QStringLiteral("氢氧化钠"), QStringLiteral("醋酸"),   QStringLiteral("氧化铝"),
    QStringLiteral("碳酸钙"),   QStringLiteral("硝酸钾"), QStringLiteral("氯气"),
    QStringLiteral("金刚石"),   QStringLiteral("乙醇"),   QStringLiteral("葡萄糖"),
    QStringLiteral("硫酸铜"),   QStringLiteral("氯化铁"), QStringLiteral("铝片"),
    QStringLiteral("铁粉"),     QStringLiteral("锌粒"),   QStringLiteral("镁条"),
    QStringLiteral("氢气"),     QStringLiteral("氧气"),   QStringLiteral("氮气"),
    QStringLiteral("氨气"),     QStringLiteral("甲烷"),   QStringLiteral("乙烯"),
    QStringLiteral("苯"),       QStringLiteral("乙酸"),   QStringLiteral("淀粉"),
    QStringLiteral("纤维素"),   QStringLiteral("蛋白质"), QStringLiteral("油脂"),
    QStringLiteral("硫磺"),     QStringLiteral("白磷"),   QStringLiteral("红磷"),
    QStringLiteral("溴水"),     QStringLiteral("碘酒"),   QStringLiteral("硅胶"),
    QStringLiteral("水玻璃"),   QStringLiteral("漂白粉"), QStringLiteral("生石灰"),
    QStringLiteral("熟石灰"),   QStringLiteral("纯碱"),   QStringLiteral("小苏打"),
    QStringLiteral("明矾"),     QStringLiteral("胆矾"),   QStringLiteral("绿矾"),
    QStringLiteral("石膏"),     QStringLiteral("食盐"),   QStringLiteral("烧碱"),
    QStringLiteral("双氧水"),   QStringLiteral("臭氧"),   QStringLiteral("干冰"),
    QStringLiteral("可燃冰"),   QStringLiteral("水银"),   QStringLiteral("黄铜"),
    QStringLiteral("青铜"),     QStringLiteral("生铁"),   QStringLiteral("钢"),
    QStringLiteral("铝合金")};

// The text of question `n`: a stem long enough to take two lines of a column.
inline QString question(int n) {
  return QStringLiteral(
             "%1．下列关于物质分类与性质的说法中，正确的一项是（　　）。已知各物质均在常温常压下，"
             "请结合课本中的实验现象与结论，仔细判断后作答。")
      .arg(n);
}

// The choices of question `n`, at the quarters of a column `column` twips wide.
inline QString choices(PaperBody& b, int n, int column) {
  const QString tabs =
      QStringLiteral(
          R"(<w:tabs><w:tab w:val="left" w:pos="%1"/><w:tab w:val="left" w:pos="%2"/><w:tab w:val="left" w:pos="%3"/></w:tabs>)")
          .arg(column / 4)
          .arg(column / 2)
          .arg(column * 3 / 4);
  const auto s = [&](int k) { return kSubstances[(4 * n + k) % kSubstances.size()]; };
  const QString text = QStringLiteral("A．%1\tB．%2\tC．%3\tD．%4").arg(s(0), s(1), s(2), s(3));
  b.add(text, tabs);
  return text;
}

// An A3 landscape paper in two columns with a line between them: its first part's choice
// questions fill the left column, a column break stands before its second part, whose questions,
// a table and a picture beside a question stand in the right column and go on on the next page.
// Titled, it begins with a one-column section (a sealing strip in its margin, the title, the
// lines for the student's name) that the columns continue on the same page; it is then one page.
// With `widowControl` its paragraphs leave widow control on, as Word's own template has it, and a
// note before the second part's questions sets one of them over the right column's foot: its two
// lines do not part there.
inline Paper a3Paper(bool titled, bool widowControl = false) {
  constexpr int kColumn = (23811 - 2 * 1134 - 840) / 2;  // twips
  PaperBody b;
  const QString centred = QStringLiteral(R"(<w:jc w:val="center"/>)");
  if (titled) {
    b.add(QStringLiteral("2023—2024学年度第一学期期中考试"), centred,
          sealingStrip(12, 80, 30, 680,
                       QStringLiteral("学校＿＿＿＿＿＿　班级＿＿＿＿＿＿　姓名＿＿＿＿＿＿　"
                                      "考号＿＿＿＿＿＿　密　封　线　内　不　要　答　题")));
    b.add(QStringLiteral("高一化学试卷"), centred);
    b.paper.body += sectionEnd(QStringLiteral("考试时间：90分钟　满分：100分"),
                               kA3Landscape + QStringLiteral(R"(<w:cols w:space="840"/>)"));
    b.key(QStringLiteral("考试时间：90分钟　满分：100分"));
  } else {
    b.add(QStringLiteral("2023—2024学年度第一学期期中考试高一化学试卷"), centred);
  }
  b.add(QStringLiteral("第Ⅰ卷（选择题　共48分）"));
  // As many as fill the left column, its part of the page below the title.
  const int questions = titled ? 12 : 14;
  for (int n = 1; n <= questions; ++n) {
    b.add(question(n));
    choices(b, n, kColumn);
  }
  b.paper.body += afterColumnBreak(QStringLiteral("第Ⅱ卷（非选择题　共52分）"));
  b.key(QStringLiteral("第Ⅱ卷（非选择题　共52分）"));
  if (widowControl) b.add(QStringLiteral("（本卷各题的答案写在答题卡上）"));
  b.add(QStringLiteral("%1．某同学用下表记录了几种物质与盐酸反应的现象，请补充完整。")
            .arg(questions + 1));
  b.paper.body += table(
      kColumn, 4,
      {QStringLiteral("实验序号"), QStringLiteral("反应物"), QStringLiteral("现象"),
       QStringLiteral("结论"), QStringLiteral("①"), QStringLiteral("锌与盐酸"),
       QStringLiteral("产生气泡"), QStringLiteral("生成氢气"), QStringLiteral("②"),
       QStringLiteral("石灰石与盐酸"), QStringLiteral("固体溶解"), QStringLiteral("生成二氧化碳")});
  for (const QString& cell :
       {QStringLiteral("实验序号"), QStringLiteral("反应物"), QStringLiteral("现象"),
        QStringLiteral("结论"), QStringLiteral("①"), QStringLiteral("锌与盐酸"),
        QStringLiteral("产生气泡"), QStringLiteral("生成氢气"), QStringLiteral("②"),
        QStringLiteral("石灰石与盐酸"), QStringLiteral("固体溶解"), QStringLiteral("生成二氧化碳")})
    b.key(cell);
  b.paper.picture = flaskPicture(240, 300);
  const QString beside =
      QStringLiteral(
          "%1．实验室用右图装置加热氯酸钾与二氧化锰的混合物制取氧气。请回答：试管口为什么要略向下倾"
          "斜？"
          "收集氧气可以用排水法，也可以用向上排空气法，这是因为氧气具有什么性质？"
          "实验结束时应先把导管移出水面，再熄灭酒精灯，其原因是什么？"
          "若用带火星的木条检验氧气，可以看到什么现象？请写出反应的化学方程式。")
          .arg(questions + 2);
  b.add(beside, {}, floatingPicture(QStringLiteral("rIdPicture"), 380, 0, 120, 150));
  const int last = titled ? questions + 5 : questions + 26;
  for (int n = questions + 3; n <= last; ++n) b.add(question(n));
  b.paper.body += QStringLiteral("<w:sectPr>") +
                  (titled ? QStringLiteral(R"(<w:type w:val="continuous"/>)") : QString()) +
                  kA3Landscape + QStringLiteral(R"(<w:cols w:num="2" w:sep="1" w:space="840"/>)") +
                  QStringLiteral("</w:sectPr>");
  if (widowControl) b.paper.body.remove(QStringLiteral(R"(<w:widowControl w:val="0"/>)"));
  return b.paper;
}

// An A4 paper whose heading stands over three columns of their own widths, which a section of
// one column continues on the same page: the three are balanced above it. Its text keeps to
// ideographs, so that no line break falls before a comma, which is another rule than columns'.
inline Paper threeColumnPaper() {
  PaperBody b;
  b.paper.body += sectionEnd(QStringLiteral("三栏阅读材料"),
                             kA4 + QStringLiteral(R"(<w:cols w:space="425"/>)"));
  b.key(QStringLiteral("三栏阅读材料"));
  for (int n = 1; n <= 14; ++n) {
    static const QString kNumerals[] = {
        QStringLiteral("一"),   QStringLiteral("二"),   QStringLiteral("三"),
        QStringLiteral("四"),   QStringLiteral("五"),   QStringLiteral("六"),
        QStringLiteral("七"),   QStringLiteral("八"),   QStringLiteral("九"),
        QStringLiteral("十"),   QStringLiteral("十一"), QStringLiteral("十二"),
        QStringLiteral("十三"), QStringLiteral("十四")};
    const QString text =
        (QStringLiteral("材料") + kNumerals[n - 1] +
         QStringLiteral("：氧化还原反应中氧化剂得到电子化合价降低被还原而还原剂失去电子"
                        "化合价升高被氧化"))
            .left(12 + 5 * n);
    if (n < 14) {
      b.add(text);
    } else {
      b.paper.body += sectionEnd(
          text,
          QStringLiteral(R"(<w:type w:val="continuous"/>)") + kA4 +
              QStringLiteral(
                  R"(<w:cols w:num="3" w:space="303" w:equalWidth="0"><w:col w:w="2000" w:space="303"/><w:col w:w="3700" w:space="303"/><w:col w:w="2000"/></w:cols>)"));
      b.key(text);
    }
  }
  b.add(QStringLiteral("以下为答题区，请将答案写在横线上。"));
  b.paper.body += QStringLiteral(R"(<w:sectPr><w:type w:val="continuous"/>)") + kA4 +
                  QStringLiteral(R"(<w:cols w:space="425"/>)") + QStringLiteral("</w:sectPr>");
  return b.paper;
}

}  // namespace word::column_paper
