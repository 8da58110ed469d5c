#pragma once

// A paper template as a teacher makes one in Word: a header set with position tabs (title at
// the left margin, a notice centred, the page at the right margin after a dotted leader), a name
// fitted to its width, a marking table whose first cells read top to bottom and bottom to
// top, legacy form fields (two check boxes, a text field, a drop-down), questions numbered by
// AUTONUMLGL and LISTNUM fields, and a paragraph with the East Asian line-breaking rules off.

#include <QString>
#include <QStringList>

#include "platform/word/testing/word_paper_files.h"

namespace word::template_paper {

// The header's pieces, in the order they stand, and the position tabs between them. The
// paragraph states the stops Word's Header style has on this page, which the tabs' places
// agree with, as a program that takes a position tab for a plain one lays it out there.
inline const QStringList kHeaderPieces = {QStringLiteral("二〇二五届高三化学模板卷"),
                                          QStringLiteral("绝密★启用前"), QStringLiteral("第一页")};

inline const QString kHeader =
    QStringLiteral(
        R"(<w:p><w:pPr><w:pStyle w:val="Header"/><w:tabs><w:tab w:val="clear" w:pos="4680"/><w:tab w:val="clear" w:pos="9360"/><w:tab w:val="center" w:pos="4513"/><w:tab w:val="right" w:leader="dot" w:pos="9026"/></w:tabs><w:autoSpaceDE w:val="0"/><w:autoSpaceDN w:val="0"/></w:pPr><w:r><w:rPr><w:rFonts w:eastAsia="黑体"/></w:rPr><w:t>%1</w:t></w:r><w:r><w:rPr><w:rFonts w:eastAsia="黑体"/></w:rPr><w:ptab w:relativeTo="margin" w:alignment="center" w:leader="none"/></w:r><w:r><w:rPr><w:rFonts w:eastAsia="黑体"/></w:rPr><w:t>%2</w:t></w:r><w:r><w:rPr><w:rFonts w:eastAsia="黑体"/></w:rPr><w:ptab w:relativeTo="margin" w:alignment="right" w:leader="dot"/><w:t>%3</w:t></w:r></w:p>)")
        .arg(kHeaderPieces[0], kHeaderPieces[1], kHeaderPieces[2]);

// The text of the cell that reads top to bottom, and of the one that reads bottom to top.
inline const QString kDownCell = QStringLiteral("阅卷人");
inline const QString kUpCell = QStringLiteral("得分");

// A run of `text` in a legacy form field of kind `kind` whose data is `data`; `result` is what
// the field keeps as its result (none: the field keeps no result, as check boxes and drop-downs
// come).
inline QString formField(const QString& kind, const QString& data, const QString& result = {}) {
  QString field =
      QStringLiteral(
          R"(<w:r><w:rPr><w:rFonts w:eastAsia="黑体"/></w:rPr><w:fldChar w:fldCharType="begin"><w:ffData>%1</w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space="preserve"> %2 </w:instrText></w:r>)")
          .arg(data, kind);
  if (!result.isEmpty()) {
    field += QStringLiteral(
                 R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>%1</w:t></w:r>)")
                 .arg(result);
  }
  return field + QStringLiteral(R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)");
}

// A field of code `code` that keeps no result, as Word writes numbering fields.
inline QString numberField(const QString& code) {
  return QStringLiteral(
             R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> %1 </w:instrText></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)")
      .arg(code);
}

inline QString para(const QString& runs, const QString& props = {}) {
  return QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>").arg(props, runs);
}
inline QString run(const QString& text, const QString& props = {}) {
  return QStringLiteral(
             R"(<w:r><w:rPr><w:rFonts w:eastAsia="黑体"/>%1</w:rPr><w:t xml:space="preserve">%2</w:t></w:r>)")
      .arg(props, text);
}

inline const QString kTab = QStringLiteral("<w:r><w:tab/></w:r>");

inline QString cell(int width, const QString& content, const QString& props = {}) {
  return QStringLiteral(R"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/>%2</w:tcPr>%3</w:tc>)")
      .arg(width)
      .arg(props, content);
}

inline QString body() {
  const QString borders = QStringLiteral(
      R"(<w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders>)");
  const QString table =
      QStringLiteral(
          R"(<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="dxa"/>%1<w:tblLayout w:type="fixed"/></w:tblPr><w:tblGrid><w:gridCol w:w="700"/><w:gridCol w:w="700"/><w:gridCol w:w="2600"/></w:tblGrid><w:tr><w:trPr><w:trHeight w:val="1000"/></w:trPr>)")
          .arg(borders) +
      cell(700, para(run(kDownCell)), QStringLiteral(R"(<w:textDirection w:val="tbRl"/>)")) +
      cell(700, para(run(kUpCell)), QStringLiteral(R"(<w:textDirection w:val="btLr"/>)")) +
      cell(2600, para(run(QStringLiteral("一、选择题")))) + QStringLiteral("</w:tr></w:tbl>");
  const QString checkBox = QStringLiteral(
      R"(<w:name w:val="Check%1"/><w:enabled/><w:calcOnExit w:val="0"/><w:checkBox><w:sizeAuto/><w:default w:val="%2"/></w:checkBox>)");
  return para(
             run(QStringLiteral("班级：高三（1）班　姓名：")) +
             run(QStringLiteral("张三"), QStringLiteral(R"(<w:fitText w:val="1260" w:id="1"/>)"))) +
         table +
         para(run(QStringLiteral("已核对")) +
              formField(QStringLiteral("FORMCHECKBOX"), checkBox.arg(1).arg(1)) +
              run(QStringLiteral(" 未核对")) +
              formField(QStringLiteral("FORMCHECKBOX"), checkBox.arg(2).arg(0))) +
         para(
             run(QStringLiteral("考号：")) +
             formField(
                 QStringLiteral("FORMTEXT"),
                 QStringLiteral(
                     R"(<w:name w:val="Text1"/><w:enabled/><w:calcOnExit w:val="0"/><w:textInput><w:default w:val="20250101"/><w:maxLength w:val="8"/></w:textInput>)"),
                 QStringLiteral("20250101")) +
             run(QStringLiteral(" 选考：")) +
             formField(
                 QStringLiteral("FORMDROPDOWN"),
                 QStringLiteral(
                     R"(<w:name w:val="Dropdown1"/><w:enabled/><w:calcOnExit w:val="0"/><w:ddList><w:result w:val="1"/><w:listEntry w:val="物理"/><w:listEntry w:val="化学"/><w:listEntry w:val="生物"/></w:ddList>)"))) +
         para(numberField(QStringLiteral("AUTONUMLGL \\e")) +
              run(QStringLiteral("．下列说法正确的是"))) +
         para(numberField(QStringLiteral("AUTONUMLGL \\e")) +
              run(QStringLiteral("．下列物质属于电解质的是"))) +
         para(numberField(QStringLiteral("LISTNUM")) + kTab +
              run(QStringLiteral("写出化学方程式"))) +
         para(numberField(QStringLiteral("LISTNUM")) + kTab +
              run(QStringLiteral("计算反应的焓变"))) +
         para(run(QStringLiteral(
                  "溶液中的离子浓度大小关系为：c(Na+)>c(Cl-)>c(OH-)>c(H+)，溶液呈碱性，"
                  "因此选项中正确的是（　　），这是本题的答案。")),
              QStringLiteral(R"(<w:kinsoku w:val="0"/><w:overflowPunct w:val="0"/>)"));
}

// Writes the paper at `path`, its text in 黑体 and Times New Roman of 10.5 points, its lines
// 15 points apart, as a teacher fixes them.
inline void writePaper(const QString& path) {
  word_paper::writePaper(
      path,
      {body(), 14, kHeader,
       QStringLiteral(
           R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="黑体" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:line="300" w:lineRule="exact"/></w:pPr></w:pPrDefault></w:docDefaults>)")});
}

}  // namespace word::template_paper
