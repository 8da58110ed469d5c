#pragma once

// A two-column A3 exam paper as a teacher prints it, made from the Word-saved template: two
// sections, each with a header and a footer of its own (the footer numbering the pages), a
// border round every page, line numbers, an equation, a drawing of the older markup, a floating
// picture, footnotes, a table, and an answer the exam commands hid, "visible but not printed".
// Each paragraph begins with a word no other begins with, by which a test finds it on the pages.

#include <QString>
#include <QStringList>

#include "platform/word/files/docx_schema.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/equation_test_files.h"
#include "platform/word/testing/section_paper_test_files.h"

namespace wordhost::exam_paper {

using namespace Qt::StringLiterals;

// The answer hidden as the exam commands hide them: shown on the screen, never printed.
inline const QString kHiddenAnswer = u"【答案】氯化钠"_s;

// What each section's header and footer begin with.
inline const QStringList kHeaders = {u"高一化学期中考试第Ⅰ卷"_s, u"高一化学期中考试第Ⅱ卷"_s};
inline const QStringList kFooters = {u"第Ⅰ卷第"_s, u"第Ⅱ卷第"_s};

// The text of the page's footer on page `page` of section `section` (0 or 1).
inline QString footerText(int section, int page) {
  return kFooters[section] + QString::number(page) + u"页"_s;
}

struct Paper {
  QString body;
  QStringList keys;  // the words the paragraphs begin with, in order
};

inline Paper body(const QString& header1, const QString& footer1, const QString& header2,
                  const QString& footer2) {
  using namespace word::column_paper;
  constexpr int kColumn = (23811 - 2 * 1134 - 840) / 2;  // twips
  PaperBody b;
  const QString centred = u"<w:jc w:val=\"center\"/>"_s;
  // Both sections: A3 landscape with margins of 2 cm, the header and footer inside them, a border
  // round the page, every fifth line numbered, two columns with a line between them.
  const QString setup =
      uR"(<w:pgSz w:w="23811" w:h="16838" w:orient="landscape"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="567" w:footer="567" w:gutter="0"/>)"_s +
      uR"(<w:pgBorders w:offsetFrom="page"><w:top w:val="single" w:sz="12" w:space="24" w:color="auto"/><w:left w:val="single" w:sz="12" w:space="24" w:color="auto"/><w:bottom w:val="single" w:sz="12" w:space="24" w:color="auto"/><w:right w:val="single" w:sz="12" w:space="24" w:color="auto"/></w:pgBorders><w:lnNumType w:countBy="5" w:restart="newPage"/><w:cols w:num="2" w:sep="1" w:space="840"/>)"_s;
  const auto references = [](const QString& header, const QString& footer) {
    return uR"(<w:headerReference w:type="default" r:id="%1"/><w:footerReference w:type="default" r:id="%2"/>)"_s
        .arg(header, footer);
  };
  const auto footnote = [](int id) {
    return uR"(<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="%1"/></w:r>)"_s
        .arg(id);
  };

  b.add(u"2023—2024学年度第一学期期中考试高一化学试卷"_s, centred);
  b.add(u"第Ⅰ卷（选择题　共48分）"_s);
  // As many as fill the first page and go on into the second page's right column.
  for (int n = 1; n <= 50; ++n) {
    QString content;
    if (n == 1) {
      content = run(kHiddenAnswer, u"<w:vanish/><w:color w:val=\"FF0000\"/>"_s);
    } else if (n == 3) {
      using namespace word::equation_test;
      content = run(u"已知"_s) +
                QString::fromUtf8(
                    inlineMath(r("c") + el("d", e(sub(r("H"), r("2")) + sub(r("SO"), r("4")))) +
                               r("=") + frac(r("n"), r("V"))));
    }
    b.add(question(n), {}, {});
    if (!content.isEmpty()) {
      // What the question holds besides its text comes after it, in its paragraph.
      const qsizetype end = b.paper.body.lastIndexOf(u"</w:p>"_s);
      b.paper.body.insert(end, content);
    }
    choices(b, n, kColumn);
  }
  b.paper.body += sectionEnd(u"以上为第Ⅰ卷"_s, references(header1, footer1) + setup);
  b.key(u"以上为第Ⅰ卷"_s);

  b.add(u"第Ⅱ卷（非选择题　共52分）"_s);
  b.add(u"51．某同学用下表记录了几种物质与盐酸反应的现象，请补充完整。"_s);
  const QStringList cells = {u"实验序号"_s, u"反应物"_s,       u"现象"_s,     u"结论"_s,
                             u"①"_s,        u"锌与盐酸"_s,     u"产生气泡"_s, u"生成氢气"_s,
                             u"②"_s,        u"石灰石与盐酸"_s, u"固体溶解"_s, u"生成二氧化碳"_s};
  b.paper.body += table(kColumn, 4, cells);
  for (const QString& cell : cells) b.key(cell);
  // A drawing of the older markup in line with its question: a flask on a stand.
  const QString stroke = u"strokeweight=\"1pt\""_s;
  b.add(
      u"52．实验装置如下图所示，请指出其中的两处错误："_s, {},
      uR"(<w:r><w:pict><v:group id="_x0000_s1033" style="width:90pt;height:60pt" coordorigin="1000,2000" coordsize="1500,1000"><v:oval id="_x0000_s1034" style="position:absolute;left:1450;top:2500;width:500;height:450" filled="f" %1/><v:line id="_x0000_s1035" style="position:absolute" from="1600,2050" to="1600,2520" %1/><v:line id="_x0000_s1036" style="position:absolute" from="1800,2050" to="1800,2520" %1/><v:line id="_x0000_s1038" style="position:absolute" from="1100,2950" to="2400,2950" %1/></v:group></w:pict></w:r>)"_s
          .arg(stroke));
  b.paper.picture = flaskPicture(240, 300);
  b.add(
      u"53．实验室用右图装置加热氯酸钾与二氧化锰的混合物制取氧气。请回答：试管口为什么要略向下"
      "倾斜？收集氧气可以用排水法，也可以用向上排空气法，这是因为氧气具有什么性质？实验结束时应"
      "先把导管移出水面，再熄灭酒精灯，其原因是什么？"_s,
      {}, floatingPicture(u"rIdPicture"_s, 380, 0, 120, 150));
  // A few more, the last two with a footnote each, whose notes stand below them in the column.
  for (int n = 54; n <= 60; ++n) {
    b.add(question(n));
    if (n >= 59) b.paper.body.insert(b.paper.body.lastIndexOf(u"</w:p>"_s), footnote(n - 58));
  }
  b.paper.body += u"<w:sectPr>"_s + references(header2, footer2) + setup + u"</w:sectPr>"_s;
  return {b.paper.body, b.paper.keys};
}

// Writes the paper at `path`; its keys.
inline QStringList writePaper(const QString& path) {
  using namespace word;
  ooxml::Package package = ooxml::Package::read(word_paper_test::kTemplate);
  QString rels = QString::fromUtf8(*package.part(u"word/_rels/document.xml.rels"_s));
  QString types = QString::fromUtf8(*package.part(u"[Content_Types].xml"_s));
  int next = 20;  // past the template's relationship ids
  const auto add = [&](const QString& name, const QString& relType, const QString& type,
                       const QByteArray& data) {
    const QString id = u"rId%1"_s.arg(next++);
    package.add(u"word/"_s + name, data);
    rels.replace(u"</Relationships>"_s,
                 uR"(<Relationship Id="%1" Type="%2" Target="%3"/></Relationships>)"_s.arg(
                     id, relType, name));
    types.replace(u"</Types>"_s,
                  uR"(<Override PartName="/word/%1" ContentType="%2"/></Types>)"_s.arg(name, type));
    return id;
  };
  const auto margin = [&](bool footer, const QString& text, int n) {
    return add(u"%1%2.xml"_s.arg(footer ? u"footer" : u"header").arg(n),
               footer ? docx::kRelFooter : docx::kRelHeader,
               footer ? docx::kTypeFooter : docx::kTypeHeader,
               section_paper::wordMargin(footer, text));
  };
  const QString header1 = margin(false, kHeaders[0] + u"　姓名＿＿＿＿＿＿　班级＿＿＿＿"_s, 1);
  const QString footer1 = margin(true, kFooters[0] + u"{PAGE}页"_s, 1);
  const QString header2 = margin(false, kHeaders[1] + u"　考号＿＿＿＿＿＿"_s, 2);
  const QString footer2 = margin(true, kFooters[1] + u"{PAGE}页"_s, 2);
  const QString note =
      uR"(<w:footnote w:id="%1"><w:p><w:pPr><w:pStyle w:val="FootnoteText"/></w:pPr><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t xml:space="preserve">%2</w:t></w:r></w:p></w:footnote>)"_s;
  add(u"footnotes.xml"_s,
      u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes"_s,
      u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"_s,
      (uR"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:footnotes )"_s +
       word_paper::kMain +
       uR"(><w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote><w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>)"_s +
       note.arg(1).arg(u"脚注一：本题中的物质均为纯净物。"_s) +
       note.arg(2).arg(u"脚注二：相对原子质量 H 1　C 12　O 16"_s) + u"</w:footnotes>"_s)
          .toUtf8());
  // The styles of notes, as Word adds them to a paper with its first footnote.
  QString styles = QString::fromUtf8(*package.part(u"word/styles.xml"_s));
  styles.replace(
      u"</w:styles>"_s,
      uR"(<w:style w:type="paragraph" w:styleId="FootnoteText"><w:name w:val="footnote text"/><w:basedOn w:val="Normal"/><w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:rPr><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr></w:style><w:style w:type="character" w:styleId="FootnoteReference"><w:name w:val="footnote reference"/><w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/><w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style></w:styles>)"_s);
  package.add(u"word/styles.xml"_s, styles.toUtf8());
  const Paper paper = body(header1, footer1, header2, footer2);
  package.add(u"word/media/flask.png"_s, column_paper::flaskPicture(240, 300));
  rels.replace(
      u"</Relationships>"_s,
      uR"(<Relationship Id="rIdPicture" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/flask.png"/></Relationships>)"_s);
  types.replace(u"<Default Extension=\"xml\""_s,
                uR"(<Default Extension="png" ContentType="image/png"/><Default Extension="xml")"_s);
  QByteArray document = *package.part(u"word/document.xml"_s);
  const qsizetype from = document.indexOf("<w:body>");
  const qsizetype to = document.indexOf("</w:body>") + qsizetype(sizeof("</w:body>") - 1);
  document.replace(from, to - from, (u"<w:body>"_s + paper.body + u"</w:body>"_s).toUtf8());
  package.add(u"word/document.xml"_s, document);
  package.add(u"word/_rels/document.xml.rels"_s, rels.toUtf8());
  package.add(u"[Content_Types].xml"_s, types.toUtf8());
  package.write(path);
  return paper.keys;
}

}  // namespace wordhost::exam_paper
