#pragma once

// A paper of three pages a teacher heads with its chapters: the header names the page's chapter
// (STYLEREF, the first and the last on the page) and today's date; the body holds the dated
// fields (DATE, TIME, CREATEDATE, SAVEDATE, PRINTDATE) with their pictures, an answer
// placeholder (MACROBUTTON) and a reference to its chapter, each keeping an old result, as Word
// saved them some days before; the footer numbers the pages in words and numerals of their
// switches (第 三 页). The document properties record when it was made, saved and printed.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/word/render/page_margins.h"
#include "platform/word/testing/word_paper_test_files.h"
#include "platform/word/text/computed_fields.h"
#include "platform/word/text/revision_view.h"

namespace word::field_paper {

// The chapters' headings, the second and third on the second page; the third page has none.
inline const QStringList kChapters = {QStringLiteral("第一章 物质的分类"),
                                      QStringLiteral("第二章 化学反应"),
                                      QStringLiteral("第三章 溶液")};
inline const QString kPlaceholder = QStringLiteral("【单击此处输入答案】");

// What the document properties record, as written in them (UTC).
inline const QString kCreated = QStringLiteral("2013-12-23T23:15:00Z");
inline const QString kSaved = QStringLiteral("2025-06-01T02:30:00Z");
inline const QString kPrinted = QStringLiteral("2025-06-02T03:00:00Z");

// The fields of the paper by their codes, as the body and header hold them, with the type Word
// gives each (wdFieldType) and the picture of its date, if it shows one.
struct PaperField {
  const char16_t* code;
  int type;
  const char16_t* picture;
};
inline const PaperField kBodyFields[] = {
    {u" DATE \\@ \"yyyy年M月d日\" ", 31, u"yyyy年M月d日"},
    {u" TIME \\@ \"HH:mm\" ", 32, u"HH:mm"},
    {u" CREATEDATE \\@ \"yyyy-MM-dd HH:mm\" \\* MERGEFORMAT ", 21, u"yyyy-MM-dd HH:mm"},
    {u" SAVEDATE \\@ \"yyyy年M月d日 H时m分\" ", 22, u"yyyy年M月d日 H时m分"},
    {u" PRINTDATE \\@ \"yyyy/M/d\" ", 23, u"yyyy/M/d"},
    {u" MACROBUTTON NoMacro 【单击此处输入答案】 ", 51, nullptr},
    {u" STYLEREF 1 \\* MERGEFORMAT ", 10, nullptr},
    {u" STYLEREF \"标题 1\" ", 10, nullptr},
};
inline const PaperField kHeaderFields[] = {
    {u" STYLEREF \"heading 1\" \\* MERGEFORMAT ", 10, nullptr},
    {u" STYLEREF 1 \\l ", 10, nullptr},
    {u" DATE \\@ \"yyyy-MM-dd\" ", 31, u"yyyy-MM-dd"},
};
// The footer's page fields, each with a number switch, between the texts of kFooterTexts.
inline const PaperField kFooterFields[] = {
    {u" PAGE \\* CHINESENUM3 ", 33, nullptr},
    {u" NUMPAGES \\* CHINESENUM2 \\* MERGEFORMAT ", 26, nullptr},
    {u" PAGE \\* Ordinal ", 33, nullptr},
    {u" SECTIONPAGES \\* CardText ", 66, nullptr},
};
inline const QStringList kFooterTexts = {QStringLiteral("第 "), QStringLiteral(" 页，共 "),
                                         QStringLiteral(" 页 · "), QStringLiteral(" of "),
                                         QString()};

// What the fields kept when the paper was saved: a result none of them shows now.
inline const QString kOldResult = QStringLiteral("旧");

// Runs of a field of code `code` as Word writes one: with its result, else (a macro button)
// without.
inline QString field(const QString& code, bool result = true) {
  QString runs =
      QStringLiteral(
          R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve">%1</w:instrText></w:r>)")
          .arg(code.toHtmlEscaped());
  if (result) {
    runs += QStringLiteral(
                R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>%1</w:t></w:r>)")
                .arg(kOldResult);
  }
  return runs + QStringLiteral(R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)");
}

inline QString text(const QString& t) {
  return QStringLiteral(R"(<w:r><w:t xml:space="preserve">%1</w:t></w:r>)").arg(t);
}

inline QString paragraph(const QString& runs, const QString& props = {}) {
  return QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>").arg(props, runs);
}

// A page break, as the first run of the paragraph that starts the next page.
inline const QString kPageBreak = QStringLiteral(R"(<w:r><w:br w:type="page"/></w:r>)");

inline QString heading(const QString& t, bool newPage) {
  return paragraph((newPage ? kPageBreak : QString()) + text(t),
                   QStringLiteral(R"(<w:pStyle w:val="Heading1"/>)"));
}

// The body: the first page holds the first chapter and every body field, a label before each;
// the second the two other chapters; the third exercises only.
inline QString body() {
  const QStringList labels = {QStringLiteral("日期："), QStringLiteral("时间："),
                              QStringLiteral("创建："), QStringLiteral("保存："),
                              QStringLiteral("打印："), QStringLiteral("答："),
                              QStringLiteral("本章："), QStringLiteral("又：")};
  QString out = heading(kChapters[0], false);
  int k = 0;
  for (const PaperField& f : kBodyFields) {
    const QString code = QString::fromUtf16(f.code);
    out += paragraph(text(labels[k++]) + field(code, !code.contains(u"MACROBUTTON")));
  }
  out += heading(kChapters[1], true) + paragraph(text(QStringLiteral("化学反应的类型。"))) +
         heading(kChapters[2], false) + paragraph(text(QStringLiteral("溶液的浓度。"))) +
         paragraph(kPageBreak + text(QStringLiteral("练习题：配制一定浓度的溶液。")));
  return QStringLiteral("<w:body>") + out +
         QStringLiteral(
             R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader1"/><w:footerReference w:type="default" r:id="rIdFooter1"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="720"/></w:sectPr></w:body>)");
}

// A header part (`element` w:hdr) or footer part (w:ftr) of one paragraph in `style`.
inline QString marginPart(const QString& element, const QString& style, const QString& runs) {
  return QStringLiteral(
             R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:%1 xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)")
             .arg(element) +
         paragraph(runs, QStringLiteral(R"(<w:pStyle w:val="%1"/>)").arg(style)) +
         QStringLiteral("</w:%1>").arg(element);
}

inline QString header() {
  QString runs;
  for (const PaperField& f : kHeaderFields) {
    if (!runs.isEmpty()) runs += text(QStringLiteral(" | "));
    runs += field(QString::fromUtf16(f.code));
  }
  return marginPart(QStringLiteral("hdr"), QStringLiteral("Header"), runs);
}

inline QString footer() {
  QString runs;
  for (int i = 0; i < int(std::size(kFooterFields)); ++i)
    runs += text(kFooterTexts[i]) + field(QString::fromUtf16(kFooterFields[i].code));
  return marginPart(QStringLiteral("ftr"), QStringLiteral("Footer"),
                    runs + text(kFooterTexts.back()));
}

// Writes the paper at `path`.
inline void writePaper(const QString& path) {
  word_paper_test::writePaper(path, body().toUtf8());
  ooxml::Package package = ooxml::Package::read(path);
  package.add(QStringLiteral("word/header1.xml"), header().toUtf8());
  package.add(QStringLiteral("word/footer1.xml"), footer().toUtf8());
  // Puts `added` in part `name` before `end`.
  const auto insert = [&](const QString& name, const QByteArray& end, const QByteArray& added) {
    package.add(name, QByteArray(*package.part(name)).replace(end, added + end));
  };
  insert(
      QStringLiteral("word/_rels/document.xml.rels"), "</Relationships>",
      R"(<Relationship Id="rIdHeader1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/><Relationship Id="rIdFooter1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>)");
  insert(
      QStringLiteral("[Content_Types].xml"), "</Types>",
      R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/><Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)");
  insert(QStringLiteral("docProps/core.xml"), "</cp:coreProperties>",
         "<cp:lastPrinted>" + kPrinted.toUtf8() + "</cp:lastPrinted>");
  const QString core = QStringLiteral("docProps/core.xml");
  package.add(core, QByteArray(*package.part(core))
                        .replace(kCreated.toUtf8() + "</dcterms:modified>",
                                 kSaved.toUtf8() + "</dcterms:modified>"));
  package.write(path);
}

// What laid-out lines of `story` show, a line of text a row of them: each unit's character, a
// field showing a result worked out as that result (on `page`, where given), nothing hidden.
inline QString shownText(const model::Story& story, const std::vector<model::LineBox>& lines,
                         const std::optional<model::PageNumbers>& page = std::nullopt) {
  QStringList rows;
  std::optional<double> top;
  for (const model::LineBox& line : lines) {
    if (line.height <= 0) continue;
    if (top != line.top) rows << QString();
    top = line.top;
    for (const model::LineBox::Unit& u : line.units) {
      const char16_t ch = story.charAt(u.pos);
      if (model::concealed(story, u.pos, story.context().view)) continue;
      if (ch == model::kFieldBegin) {
        const model::FieldSpan f = model::fieldAt(story, u.pos);
        if (!model::worksOutResult(model::fieldKeyword(story, f), page.has_value())) continue;
        if (const auto computed = model::computedFieldText(story, f)) {
          rows.back() += *computed;
        } else if (page) {
          rows.back() += model::pageFieldText(story, f, *page).value_or(QString());
        }
        continue;
      }
      if (ch >= 0x20) rows.back() += QChar(ch);
    }
  }
  return rows.join(u'\n');
}

// What page `page` of `doc` shows in its header, its main text and its footer, as shownText
// gives them.
struct PageShows {
  QString header;
  QString body;
  QString footer;
};
inline PageShows pageShows(model::Document& doc, int page) {
  const model::PageMargins margins = model::pageMargins(doc, page);
  const auto margin = [&](const std::shared_ptr<model::Story>& story) {
    model::Layout& layout = doc.layoutFor(story);
    layout.setShownPage(margins.numbers);
    return shownText(*story, layout.linesOfPage(1), margins.numbers);
  };
  return {margin(margins.header),
          shownText(*doc.mainStory(), doc.layoutFor(doc.mainStory()).linesOfPage(page)),
          margin(margins.footer)};
}

}  // namespace word::field_paper
