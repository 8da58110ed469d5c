#pragma once

// Papers as teachers receive them, for the exam commands' tests: an A3 paper in two columns
// reviewed with its changes tracked (a question deleted, an answer replaced, an answer moved, an
// answer with an equation), under a header of its own; a paper open for reading only but for
// one answer line; and a paper whose questions, steps and options are numbered by lists.
// Questions are numbered as text but on the last; answers are green.

#include <QString>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/list_paper_files.h"
#include "platform/word/testing/protected_paper_files.h"

namespace examtools::exam_paper {

using word::column_paper::paragraph;
using word::column_paper::run;

inline const QString kGreen = QStringLiteral(R"(<w:color w:val="008000"/>)");
inline const QString kRevision =
    QStringLiteral(R"(w:author="李老师" w:date="2026-03-01T08:00:00Z")");

inline QString answer(const QString& text) { return run(text, kGreen); }

// A paragraph of its runs, as column_paper::paragraph sets its lines.
inline QString paragraphOf(const QString& runs, const QString& props = {}) {
  return paragraph(QString(), props, runs);
}

inline QString deleted(int id, const QString& runs) {
  QString text = runs;
  text.replace(QStringLiteral("<w:t "), QStringLiteral("<w:delText "))
      .replace(QStringLiteral("</w:t>"), QStringLiteral("</w:delText>"));
  return QStringLiteral(R"(<w:del w:id="%1" %2>)").arg(id).arg(kRevision) + text +
         QStringLiteral("</w:del>");
}

inline QString inserted(int id, const QString& runs) {
  return QStringLiteral(R"(<w:ins w:id="%1" %2>)").arg(id).arg(kRevision) + runs +
         QStringLiteral("</w:ins>");
}

// An equation showing ½ in green: what a teacher marks as an answer with the text before it.
inline const QString kHalf = QStringLiteral(
    R"(<m:oMath><m:f><m:num><m:r><w:rPr><w:rFonts w:ascii="Cambria Math" w:hAnsi="Cambria Math"/><w:color w:val="008000"/></w:rPr><m:t>1</m:t></m:r></m:num>)"
    R"(<m:den><m:r><w:rPr><w:rFonts w:ascii="Cambria Math" w:hAnsi="Cambria Math"/><w:color w:val="008000"/></w:rPr><m:t>2</m:t></m:r></m:den></m:f></m:oMath>)");

// The reviewed paper's questions as a teacher reads them once the changes are accepted, each
// with its answers in order.
struct LiveQuestion {
  QString text;  // its text after the number
  QStringList answers;
};
inline const QList<LiveQuestion> kLiveQuestions = {
    {QStringLiteral("下列物质属于电解质的是（B）"), {QStringLiteral("B")}},
    {QStringLiteral("氧气的颜色是（无色）"), {QStringLiteral("无色")}},
    {QStringLiteral("方程2x＝1的解是（x＝½）"), {QStringLiteral("x＝½")}},
    {QStringLiteral("铁丝在氧气中燃烧的产物是（四氧化三铁）"), {QStringLiteral("四氧化三铁")}},
    {QStringLiteral("镁条燃烧的产物是（氧化镁）"), {QStringLiteral("氧化镁")}},
};

// The body of the reviewed paper: a title, question 1, question 2 deleted whole (its mark too),
// question 3 whose answer C was replaced by 无色, question 4 whose answer holds an equation,
// then in the right column question 5 whose answer was moved there from question 6.
inline QString reviewedBody() {
  using word::column_paper::afterColumnBreak;
  const QString moveFrom = QStringLiteral(
      R"(<w:moveFromRangeStart w:id="21" %1 w:name="move1"/><w:moveFrom w:id="22" %1>)"
      R"(%2</w:moveFrom><w:moveFromRangeEnd w:id="21"/>)");
  const QString moveTo =
      QStringLiteral(R"(<w:moveToRangeStart w:id="23" %1 w:name="move1"/><w:moveTo w:id="24" %1>)"
                     R"(%2</w:moveTo><w:moveToRangeEnd w:id="23"/>)");
  const QString deletedMark =
      QStringLiteral(R"(<w:rPr><w:del w:id="11" %1/></w:rPr>)").arg(kRevision);
  QString body = paragraph(QStringLiteral("高一化学期中试题"));
  body += paragraphOf(run(QStringLiteral("1．下列物质属于电解质的是（")) +
                      answer(QStringLiteral("B")) + run(QStringLiteral("）")));
  body += paragraphOf(deleted(12, run(QStringLiteral("2．下列气体有毒的是（")) +
                                      answer(QStringLiteral("A")) + run(QStringLiteral("）"))),
                      deletedMark);
  body += paragraphOf(run(QStringLiteral("3．氧气的颜色是（")) +
                      deleted(13, answer(QStringLiteral("C"))) +
                      inserted(14, answer(QStringLiteral("无色"))) + run(QStringLiteral("）")));
  body += paragraphOf(run(QStringLiteral("4．方程2x＝1的解是（")) + answer(QStringLiteral("x＝")) +
                      kHalf + run(QStringLiteral("）")));
  body += afterColumnBreak(QStringLiteral("右栏"));
  body += paragraphOf(run(QStringLiteral("5．铁丝在氧气中燃烧的产物是（")) +
                      moveTo.arg(kRevision, answer(QStringLiteral("四氧化三铁"))) +
                      run(QStringLiteral("）")));
  body += paragraphOf(run(QStringLiteral("6．镁条燃烧的产物是（")) +
                      answer(QStringLiteral("氧化镁")) + run(QStringLiteral("）")) +
                      moveFrom.arg(kRevision, answer(QStringLiteral("四氧化三铁"))));
  body += paragraph(QStringLiteral("完"));
  return body +
         QStringLiteral(R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/>)") +
         word::column_paper::kA3Landscape +
         QStringLiteral(R"(<w:cols w:num="2" w:space="425"/></w:sectPr>)");
}

// The header of the reviewed paper: the school's name, and a line in green that is no answer
// of the paper's.
inline const QString kHeaderText = QStringLiteral("市第一中学 高一化学");
inline const QString kHeaderGreen = QStringLiteral("密封线内不要答题");

// Writes the reviewed paper at `path`: tracking on, the header related to the main part.
inline void writeReviewedPaper(const QString& path) {
  word::column_paper::writePaper(path, reviewedBody());
  word::ooxml::Package package = word::ooxml::Package::read(path);
  // Each part edited where `from` stands: `to` goes there in its place.
  const auto edit = [&](const QString& part, const QByteArray& from, const QByteArray& to) {
    package.add(part, QByteArray(*package.part(part)).replace(from, to));
  };
  edit(QStringLiteral("word/settings.xml"), "<w:defaultTabStop",
       "<w:trackRevisions/><w:defaultTabStop");
  edit(
      QStringLiteral("word/_rels/document.xml.rels"), "</Relationships>",
      R"(<Relationship Id="rIdHeader" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/></Relationships>)");
  edit(
      QStringLiteral("[Content_Types].xml"), "</Types>",
      R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/></Types>)");
  package.add(
      QStringLiteral("word/header1.xml"),
      (QStringLiteral(
           R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)") +
       paragraph(kHeaderText) + paragraphOf(answer(kHeaderGreen)) + QStringLiteral("</w:hdr>"))
          .toUtf8());
  package.write(path);
}

// A paper open for reading only: question 1 with its answer locked, question 2 with an answer
// line whose blank anyone may fill in.
inline const QString kLockedAnswer = QStringLiteral("无色");
inline const QString kOpenBlank = QStringLiteral("在此作答");
inline void writeReadOnlyPaper(const QString& path) {
  namespace paper = word::protected_paper;
  paper::write(path, paper::protection(QStringLiteral("readOnly")),
               QStringLiteral(
                   R"(<w:p><w:r><w:t>1．氧气是一种（</w:t></w:r>)"
                   R"(<w:r><w:rPr><w:color w:val="008000"/></w:rPr><w:t>%1</w:t></w:r>)"
                   R"(<w:r><w:t>）无味的气体。</w:t></w:r></w:p>)"
                   R"(<w:p><w:r><w:t>2．写出实验室制取氧气的一种方法。</w:t></w:r></w:p>)"
                   R"(<w:p><w:r><w:t>答：</w:t></w:r><w:permStart w:id="7" w:edGrp="everyone"/>)"
                   R"(<w:r><w:t>%2</w:t></w:r><w:permEnd w:id="7"/><w:r><w:t>。</w:t></w:r></w:p>)")
                   .arg(kLockedAnswer, kOpenBlank));
}

// A paper numbered by lists as a colleague sends one: questions "1．" with parts "（1）" on the
// second level, an experiment's steps "一、" and options "①" between them, each list its own
// counter. Each paragraph's text, with what Word shows before it once its number is text.
struct ListedParagraph {
  int list;  // kQuestions, kSteps or kOptions
  int ilvl;
  QString text;
  QString shown;
};
inline constexpr int kQuestions = 50;
inline constexpr int kSteps = 51;
inline constexpr int kOptions = 52;
inline const QList<ListedParagraph> kListed = {
    {kQuestions, 0, QStringLiteral("配制溶液的步骤是"), QStringLiteral("1．")},
    {kSteps, 0, QStringLiteral("称量"), QStringLiteral("一、")},
    {kSteps, 0, QStringLiteral("溶解"), QStringLiteral("二、")},
    {kQuestions, 1, QStringLiteral("需要氯化钠的质量"), QStringLiteral("（1）")},
    {kQuestions, 1, QStringLiteral("需要水的体积"), QStringLiteral("（2）")},
    {kQuestions, 0, QStringLiteral("下列属于混合物的是"), QStringLiteral("2．")},
    {kOptions, 0, QStringLiteral("空气"), QStringLiteral("①")},
    {kOptions, 0, QStringLiteral("冰水"), QStringLiteral("②")},
    {kQuestions, 0, QStringLiteral("写出电解水的化学方程式"), QStringLiteral("3．")},
};

inline void writeListedPaper(const QString& path) {
  namespace lists = word::list_paper;
  QString body;
  for (const ListedParagraph& p : kListed)
    body += word::column_paper::paragraph(p.text, lists::numbered(p.list, p.ilvl));
  word::column_paper::writePaper(path, body + QStringLiteral("<w:sectPr>") +
                                           word::column_paper::kA4 + QStringLiteral("</w:sectPr>"));
  const QString definitions =
      lists::definition(
          kQuestions, lists::level(0, 1, QStringLiteral("decimal"), QStringLiteral("%1．")) +
                          lists::level(1, 1, QStringLiteral("decimal"), QStringLiteral("（%2）"))) +
      lists::definition(
          kSteps, lists::level(0, 1, QStringLiteral("chineseCounting"), QStringLiteral("%1、"))) +
      lists::definition(kOptions, lists::level(0, 1, QStringLiteral("decimalEnclosedCircle"),
                                               QStringLiteral("%1")));
  lists::addLists(path, definitions,
                  lists::num(kQuestions, kQuestions) + lists::num(kSteps, kSteps) +
                      lists::num(kOptions, kOptions));
}

}  // namespace examtools::exam_paper
