#pragma once

// A paper that puts each of Word's rules for breaking pages at a page's foot, made from the
// Word-saved template as a teacher makes it: an A4 page of 44 lines exactly 15.6 pt apart in 宋体
// 10.5 pt, widow control on as Word's Normal style has it, the template's Heading 1 (keep with
// next, keep lines together) and a style of the paper's own that begins a page. Every paragraph
// begins with a key of its own, a few Latin letters and digits and a blank; the rest is running
// text without punctuation, so that every line holds as many characters as fit.

#include <QString>

#include "platform/word/testing/column_paper_files.h"

namespace word::pagination_paper {

// How many lines of 15.6 pt a page's text holds, and how many characters of 10.5 pt a line: the
// first line of a paragraph two fewer, after its key.
constexpr int kLinesOnAPage = 44;
constexpr int kLineCharacters = 39;

// `count` characters of running text.
inline QString prose(int count) {
  static const QString kText = QStringLiteral(
      "氧化还原反应中氧化剂得到电子化合价降低被还原而还原剂失去电子化合价升高被氧化");
  QString out;
  while (out.size() < count) out += kText;
  return out.left(count);
}

// The text of a paragraph of `lines` lines beginning with `key`, across the page or in a cell of
// a table of three equal columns, whose line holds 12 characters.
inline QString text(const QString& key, int lines) {
  const int count = lines == 1 ? 10 : kLineCharacters - 2 + kLineCharacters * (lines - 2) + 10;
  return key + u' ' + prose(count);
}
constexpr int kCellCharacters = 12;
inline QString cellText(const QString& key, int lines) {
  const int count = lines == 1 ? 4 : kCellCharacters - 3 + kCellCharacters * (lines - 2) + 4;
  return key + u' ' + prose(count);
}

// A paragraph of `text` whose lines are 15.6 pt apart, without room before or after it; `props`
// go into its w:pPr before its spacing (a style, the rules of breaking pages).
inline QString paragraph(const QString& text, const QString& props = {},
                         const QString& runProps = {}) {
  return QStringLiteral("<w:p><w:pPr>") + props +
         QStringLiteral(
             R"(<w:spacing w:before="0" w:after="0" w:line="312" w:lineRule="exact"/></w:pPr>)") +
         column_paper::run(text, runProps) + QStringLiteral("</w:p>");
}

// Word's Heading 1, kept with the next and its lines kept together.
inline const QString kHeading = QStringLiteral(R"(<w:pStyle w:val="Heading1"/>)");

// The style that begins a page: a part's title.
inline const QByteArray kPartStyle =
    R"(<w:style w:type="paragraph" w:customStyle="1" w:styleId="PartTitle"><w:name w:val="Part Title"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:pageBreakBefore/></w:pPr></w:style>)";

// Builds the paper paragraph by paragraph, noting each one's key.
struct Builder {
  column_paper::Paper paper{{}, {}, {}, kPartStyle};
  int fillers = 0;
  void add(const QString& key, int lines, const QString& props = {}) {
    // A heading's text is set as the body's, not bold: the print's words are found by the body's
    // faces.
    const bool heading = props == kHeading;
    paper.body += paragraph(text(key, lines), props,
                            heading ? QStringLiteral(R"(<w:b w:val="0"/>)") : QString());
    paper.keys << key;
  }
  // `count` paragraphs of one line each.
  void fill(int count) {
    for (int i = 0; i < count; ++i)
      add(QStringLiteral("F%1").arg(++fillers, 3, 10, QChar(u'0')), 1);
  }
  // A table of three equal columns across the page: `rows`, each its cells' paragraphs (keys
  // and lines) and its w:trPr, its cells' w:tcPr in `merges` where given.
  struct Cell {
    QString key;  // none: an empty paragraph
    int lines = 1;
    QString props{};
  };
  struct Row {
    std::vector<std::vector<Cell>> cells;
    QString props{};
  };
  void table(const std::vector<Row>& rows) {
    constexpr int kColumn = (11906 - 2 * 1800) / 3;
    const QString line = QStringLiteral(R"(w:val="single" w:sz="4" w:space="0" w:color="000000")");
    QString out =
        QStringLiteral(
            R"(<w:tbl><w:tblPr><w:tblW w:w="%1" w:type="dxa"/><w:tblBorders><w:top %2/><w:left %2/><w:bottom %2/><w:right %2/><w:insideH %2/><w:insideV %2/></w:tblBorders><w:tblLayout w:type="fixed"/><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)")
            .arg(3 * kColumn)
            .arg(line);
    for (int c = 0; c < 3; ++c) out += QStringLiteral(R"(<w:gridCol w:w="%1"/>)").arg(kColumn);
    out += QStringLiteral("</w:tblGrid>");
    for (const Row& row : rows) {
      out += QStringLiteral("<w:tr><w:trPr>") + row.props + QStringLiteral("</w:trPr>");
      for (const std::vector<Cell>& cell : row.cells) {
        out += QStringLiteral(R"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/>%2</w:tcPr>)")
                   .arg(kColumn)
                   .arg(cell.front().props);
        for (const Cell& p : cell) {
          if (p.key.isEmpty()) {
            out += paragraph({});
          } else {
            out += paragraph(cellText(p.key, p.lines));
            paper.keys << p.key;
          }
        }
        out += QStringLiteral("</w:tc>");
      }
      out += QStringLiteral("</w:tr>");
    }
    paper.body += out + QStringLiteral("</w:tbl>");
  }
};

// The paper: on each page's foot one rule at work.
//   page 1: a paragraph of four lines whose first would stand alone at the foot (an orphan);
//   page 2: a paragraph of five lines whose last would stand alone at the next page's top (a
//           widow);
//   page 3: a paragraph of five lines kept together;
//   page 4: a Heading 1, kept with the next, on the last line;
//   pages 5, 6: a paragraph that begins a page, directly and by its style;
//   pages 7-9: a table of 40 rows that cannot split and whose header row stands again at the
//              top of each page;
//   page 10: a Heading 1 before a table, on the last line;
//   pages 11-12: a table whose cell merged down three rows goes on over the page's foot.
inline column_paper::Paper paper() {
  Builder b;
  b.fill(kLinesOnAPage - 1);
  b.add(QStringLiteral("ORPHAN"), 4);
  b.fill(kLinesOnAPage - 4 - 4);
  b.add(QStringLiteral("WIDOW"), 5);
  b.fill(kLinesOnAPage - 2 - 3);
  b.add(QStringLiteral("KEEPLINES"), 5, QStringLiteral("<w:keepLines/>"));
  b.fill(kLinesOnAPage - 5 - 1);
  b.add(QStringLiteral("HEADING"), 1, kHeading);
  b.add(QStringLiteral("STEM"), 3);
  b.fill(10);
  b.add(QStringLiteral("BREAK"), 1, QStringLiteral("<w:pageBreakBefore/>"));
  b.fill(5);
  b.add(QStringLiteral("PART"), 1, QStringLiteral(R"(<w:pStyle w:val="PartTitle"/>)"));
  b.fill(5);
  std::vector<Builder::Row> rows{
      {{{{QStringLiteral("HEAD1")}}, {{QStringLiteral("HEAD2")}}, {{QStringLiteral("HEAD3")}}},
       QStringLiteral("<w:tblHeader/>")}};
  for (int r = 1; r <= 40; ++r) {
    const QString key = QStringLiteral("R%1").arg(r, 2, 10, QChar(u'0'));
    rows.push_back(
        {{{{key + u'A', 2}}, {{key + u'B'}}, {{key + u'C'}}}, QStringLiteral("<w:cantSplit/>")});
  }
  b.table(rows);
  b.add(QStringLiteral("NEWPAGE"), 1, QStringLiteral("<w:pageBreakBefore/>"));
  b.fill(kLinesOnAPage - 2);
  b.add(QStringLiteral("TITLE"), 1, kHeading);
  b.table({{{{{QStringLiteral("T1A"), 2}}, {{QStringLiteral("T1B")}}, {{QStringLiteral("T1C")}}},
            QStringLiteral("<w:cantSplit/>")},
           {{{{QStringLiteral("T2A")}}, {{QStringLiteral("T2B")}}, {{QStringLiteral("T2C")}}}}});
  b.fill(kLinesOnAPage - 3 - 4);
  std::vector<Builder::Row> merged;
  for (int r = 1; r <= 6; ++r) {
    const QString key = QStringLiteral("M%1").arg(r);
    std::vector<Builder::Cell> first{{key + u'A'}};
    if (r == 2) {
      first = {{QStringLiteral("MERGE1"), 1, QStringLiteral(R"(<w:vMerge w:val="restart"/>)")},
               {QStringLiteral("MERGE2")}};
    } else if (r > 2 && r <= 5) {
      first = {{{}, 1, QStringLiteral("<w:vMerge/>")}};
    }
    merged.push_back({{first, {{key + u'B'}}, {{key + u'C'}}}});
  }
  b.table(merged);
  b.add(QStringLiteral("END"), 1);
  b.paper.body += QStringLiteral("<w:sectPr>") + column_paper::kA4 +
                  QStringLiteral(R"(<w:cols w:space="425"/></w:sectPr>)");
  return b.paper;
}

}  // namespace word::pagination_paper
