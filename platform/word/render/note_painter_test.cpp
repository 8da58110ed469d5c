#include "platform/word/render/note_painter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A paper as a teacher's word processor writes it: A4, 72 pt above and below the text, Song
// and Times New Roman at 10.5 pt, notes at 9 pt; no widow control, as Chinese papers have it.
// The body is a list of paragraphs' and tables' XML; `notes` are the footnotes' bodies, one a
// list of paragraphs' texts, cited by id from 1.
QByteArray documentXml(const QStringList& blocks) {
  const QByteArray body = blocks.join(QString()).toUtf8();
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body>)" +
         body +
         R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>)";
}

QByteArray footnotesXml(const std::vector<QStringList>& notes) {
  QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:footnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:footnote w:type="separator" w:id="-1"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:separator/></w:r></w:p></w:footnote><w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>)";
  for (size_t n = 0; n < notes.size(); ++n) {
    xml += "<w:footnote w:id=\"" + QByteArray::number(qsizetype(n + 1)) + "\">";
    for (qsizetype k = 0; k < notes[n].size(); ++k) {
      xml += R"(<w:p><w:pPr><w:pStyle w:val="FootnoteText"/></w:pPr>)";
      if (k == 0)
        xml += R"(<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteRef/></w:r>)";
      xml += R"(<w:r><w:t xml:space="preserve"> )" + notes[n][k].toUtf8() + "</w:t></w:r></w:p>";
    }
    xml += "</w:footnote>";
  }
  return xml + "</w:footnotes>";
}

void writePaper(const QString& path, const QStringList& blocks,
                const std::vector<QStringList>& notes) {
  ooxml::Package package;
  package.add(u"[Content_Types].xml"_s, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/><Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/><Override PartName="/word/footnotes.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"/></Types>)");
  package.add(u"_rels/.rels"_s, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)");
  package.add(u"word/_rels/document.xml.rels"_s,
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>)");
  package.add(u"word/styles.xml"_s, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/><w:sz w:val="21"/><w:szCs w:val="21"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:pPr><w:widowControl w:val="0"/><w:jc w:val="both"/></w:pPr></w:style><w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/></w:style><w:style w:type="paragraph" w:styleId="FootnoteText"><w:name w:val="footnote text"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="left"/></w:pPr><w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style><w:style w:type="character" w:styleId="FootnoteReference"><w:name w:val="footnote reference"/><w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style></w:styles>)");
  package.add(u"word/settings.xml"_s, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:footnotePr><w:footnote w:id="-1"/><w:footnote w:id="0"/></w:footnotePr></w:settings>)");
  package.add(u"word/document.xml"_s, documentXml(blocks));
  package.add(u"word/footnotes.xml"_s, footnotesXml(notes));
  package.write(path);
}

QString paragraph(const QString& runs) { return u"<w:p>"_s + runs + u"</w:p>"_s; }
QString text(const QString& t) {
  return u"<w:r><w:t xml:space=\"preserve\">"_s + t + u"</w:t></w:r>"_s;
}
QString reference(int id) {
  return uR"(<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id=")"_s +
         QString::number(id) + u"\"/></w:r>"_s;
}

// Body paragraphs "Bnn" of three lines or so of Song text each, from `first` on.
QStringList bodyParagraphs(int first, int count) {
  QStringList out;
  for (int i = first; i < first + count; ++i) {
    out << paragraph(text(u"B%1 "_s.arg(i, 2, 10, QChar(u'0')) +
                          u"正文第%1段：实验室里用氯酸钾和二氧化锰的混合物加热制取氧气，反应很快，"
                          u"收集到的气体能使带火星的木条复燃。"_s.arg(i)
                              .repeated(2)));
  }
  return out;
}

// The first paper: a note of 90 short lines cited in the page's first line, then the text.
void writeLongNotePaper(const QString& path) {
  QStringList note;
  for (int k = 1; k <= 90; ++k) note << u"A%1"_s.arg(k, 2, 10, QChar(u'0'));
  writePaper(
      path,
      QStringList{paragraph(text(u"B00 正文第一段。"_s) + reference(1))} + bodyParagraphs(1, 40),
      {note});
}

// The second paper: forty notes of two lines each, all cited on one line below a few
// paragraphs.
void writeManyNotesPaper(const QString& path) {
  QString citing = text(u"B05 四十个脚注："_s);
  std::vector<QStringList> notes;
  for (int n = 1; n <= 40; ++n) {
    citing += reference(n);
    const QString name = u"N%1"_s.arg(n, 2, 10, QChar(u'0'));
    notes.push_back({name + u"a"_s, name + u"b"_s});
  }
  writePaper(path, bodyParagraphs(1, 4) + QStringList{paragraph(citing)} + bodyParagraphs(6, 20),
             notes);
}

// The third paper: a note of 30 lines cited below a few paragraphs, then a table of 60 rows
// whose twentieth row cites one of 10 lines: the rows stop above the notes, as lines do.
void writeTablePaper(const QString& path) {
  QStringList notes[2];
  for (int k = 1; k <= 30; ++k) notes[0] << u"T%1"_s.arg(k, 2, 10, QChar(u'0'));
  for (int k = 1; k <= 10; ++k) notes[1] << u"U%1"_s.arg(k, 2, 10, QChar(u'0'));
  const QString cell = u"<w:tc><w:tcPr><w:tcW w:w=\"4148\" w:type=\"dxa\"/></w:tcPr>%1</w:tc>"_s;
  QString table =
      uR"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:right w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="000000"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="4148"/><w:gridCol w:w="4148"/></w:tblGrid>)"_s;
  for (int r = 1; r <= 60; ++r) {
    const QString name = u"R%1 第%2行"_s.arg(r, 2, 10, QChar(u'0')).arg(r);
    const QString cited = r == 20 ? reference(2) : QString();
    table += u"<w:tr>"_s + cell.arg(paragraph(text(name + u"甲"_s) + cited)) +
             cell.arg(paragraph(text(name + u"乙"_s))) + u"</w:tr>"_s;
  }
  table += u"</w:tbl>"_s;
  writePaper(path,
             bodyParagraphs(1, 3) + QStringList{paragraph(text(u"B04 表格之前。"_s) + reference(1)),
                                                table, paragraph(text(u"B05 表格之后。"_s))},
             {notes[0], notes[1]});
}

// Renders every page of `renderer`'s document into a PDF, one PDF page a page, in points.
void printPages(model::DocumentRenderer& renderer, const QString& path) {
  QPdfWriter pdf(path);
  pdf.setResolution(72);
  pdf.setPageMargins(QMarginsF());
  QPainter p;
  for (int page = 1; page <= renderer.pageCount(); ++page) {
    pdf.setPageSize(QPageSize(renderer.pageSize(page), QPageSize::Point));
    if (page == 1) {
      ASSERT_TRUE(p.begin(&pdf));
    } else {
      pdf.newPage();
    }
    renderer.paintPage(p, page, false);
  }
  p.end();
}

// A note's line as a PDF shows it: its page (from 1) and box.
struct NoteLine {
  QString name;
  int page = 0;
  QRectF box;
};

// The words of a PDF's pages: the note lines (named by `noteLine`) in the order they stand
// (pages in turn, top to bottom), and the other words, a list a page.
struct ReadPages {
  std::vector<NoteLine> notes;
  std::vector<std::vector<QRectF>> body;
};

ReadPages readPages(const QString& pdf, const QRegularExpression& noteLine) {
  ReadPages read;
  const auto pages = peer::wordsOfPages(pdf);
  for (size_t page = 0; page < pages.size(); ++page) {
    read.body.emplace_back();
    std::vector<NoteLine> notes;
    for (const peer::PdfWord& w : pages[page]) {
      if (w.text.isEmpty()) continue;
      if (noteLine.match(w.text).hasMatch()) {
        notes.push_back({w.text, int(page) + 1, w.box});
      } else if (w.text.startsWith(u'B') || !w.text.front().isDigit()) {
        read.body.back().push_back(w.box);  // the note numbers are neither
      }
    }
    std::stable_sort(notes.begin(), notes.end(), [](const NoteLine& a, const NoteLine& b) {
      return a.box.top() < b.box.top();
    });
    read.notes.insert(read.notes.end(), notes.begin(), notes.end());
  }
  return read;
}

// How far a horizontal rule reaches across the text area at its widest, as a share of the
// text area's width, between `from` and `to` (points from the page's top).
double ruleBetween(model::DocumentRenderer& renderer, int page, double from, double to) {
  const QImage image = renderer.renderPage(page, 100);
  const double scale = image.width() / renderer.pageSize(page).width();
  const model::LayoutFrame frame =
      renderer.document()->layoutFor(renderer.document()->mainStory()).pageFrame(page);
  double widest = 0;
  for (int y = int(from * scale); y < int(to * scale); ++y) {
    int run = 0;
    for (int x = int(frame.left * scale); x < int((frame.left + frame.width) * scale); ++x) {
      run = qGray(image.pixel(x, y)) < 200 ? run + 1 : 0;
      widest = std::max(widest, run / (frame.width * scale));
    }
  }
  return widest;
}

class NotePainterTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

// The papers, printed as the window paints their pages: every note line is drawn once, in
// order, inside its page's text area below all of the page's text, under a short rule on the
// page that cites it; what does not fit goes on at the next page's foot under a rule across
// the text area; and the other word processor needs as many pages, give or take one.
TEST_F(NotePainterTest, LongNotesGoOnOnTheNextPageBelowTheText) {
  struct Paper {
    const char* name;
    void (*write)(const QString&);
    QRegularExpression noteLine;
    QStringList lines;  // the note lines in order
    bool goesOn;        // whether the first note goes on on the next page
  };
  QStringList longNote, manyNotes, tableNotes;
  for (int k = 1; k <= 90; ++k) longNote << u"A%1"_s.arg(k, 2, 10, QChar(u'0'));
  for (int n = 1; n <= 40; ++n) {
    manyNotes << u"N%1a"_s.arg(n, 2, 10, QChar(u'0')) << u"N%1b"_s.arg(n, 2, 10, QChar(u'0'));
  }
  for (int k = 1; k <= 30; ++k) tableNotes << u"T%1"_s.arg(k, 2, 10, QChar(u'0'));
  for (int k = 1; k <= 10; ++k) tableNotes << u"U%1"_s.arg(k, 2, 10, QChar(u'0'));
  const Paper papers[] = {
      {"long", writeLongNotePaper, QRegularExpression(u"^A\\d\\d$"_s), longNote, true},
      {"many", writeManyNotesPaper, QRegularExpression(u"^N\\d\\d[ab]$"_s), manyNotes, true},
      {"table", writeTablePaper, QRegularExpression(u"^[TU]\\d\\d$"_s), tableNotes, false},
  };
  QStringList docx;
  for (const Paper& paper : papers) {
    docx << path(QString::fromLatin1(paper.name) + u".docx"_s);
    paper.write(docx.back());
  }
  // The other word processor converts them in one run.
  QDir().mkpath(path(u"other"_s));
  peer::run(u"soffice"_s,
            QStringList{u"-env:UserInstallation=file://"_s + path(u"profile"_s), u"--headless"_s,
                        u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, path(u"other"_s)} +
                docx);
  for (size_t i = 0; i < std::size(papers); ++i) {
    const Paper& paper = papers[i];
    SCOPED_TRACE(paper.name);
    model::HostFixture f;
    f.model->measurer = std::make_shared<model::QtMeasurer>();  // for the documents it opens
    f.app.documents().open(docx[i]);
    model::DocumentRenderer renderer(f.model->activeDocument());
    const QString ours = path(QString::fromLatin1(paper.name) + u"-ours.pdf"_s);
    printPages(renderer, ours);
    const ReadPages read = readPages(ours, paper.noteLine);

    QStringList drawn;
    for (const NoteLine& n : read.notes) drawn << n.name;
    EXPECT_EQ(drawn, paper.lines);
    ASSERT_FALSE(read.notes.empty());
    const int citing = read.notes.front().page;
    for (const NoteLine& n : read.notes) {
      SCOPED_TRACE(n.name.toStdString());
      const model::LayoutFrame frame = f.model->activeDocument()
                                           ->layoutFor(f.model->activeDocument()->mainStory())
                                           .pageFrame(n.page);
      EXPECT_GE(n.box.top(), frame.top);
      EXPECT_LE(n.box.bottom(), frame.top + frame.height + 1);
      for (const QRectF& word : read.body[n.page - 1]) EXPECT_GE(n.box.top(), word.bottom());
    }
    // The rule stands in the room above the first note line of the page, clear of the text.
    const auto ruleAbove = [&](int page) {
      const auto first = std::find_if(read.notes.begin(), read.notes.end(),
                                      [&](const NoteLine& n) { return n.page == page; });
      if (first == read.notes.end()) return 0.0;
      const double top = first->box.top();
      return ruleBetween(renderer, page, top - model::kNoteSeparatorRoom + 2, top);
    };
    if (paper.goesOn) {
      EXPECT_GT(ruleAbove(citing + 1), 0.95);
    }
    EXPECT_GT(ruleAbove(citing), 0.15);
    EXPECT_LT(ruleAbove(citing), 0.35);

    const QString others = path(u"other/"_s + QString::fromLatin1(paper.name) + u".pdf"_s);
    const int theirPages = int(peer::wordsOfPages(others).size());
    EXPECT_LE(std::abs(renderer.pageCount() - theirPages), 1)
        << "ours " << renderer.pageCount() << ", theirs " << theirPages;
    EXPECT_EQ(f.app.selection().information(wdNumberOfPagesInDocument).toInt(),
              renderer.pageCount());
    if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
      QFile::copy(ours, QDir(look).filePath(QFileInfo(ours).fileName()));
      QFile::copy(others, QDir(look).filePath(QString::fromLatin1(paper.name) + u"-other.pdf"_s));
      QFile::copy(docx[i], QDir(look).filePath(QFileInfo(docx[i]).fileName()));
    }
  }
}

// A question citing a note too long for the rest of its page: the question keeps its page with
// the note's first lines below it, and the note goes on on the next page, as the other word
// processor prints it: a note of 30 lines on question 5 near the page's foot, and one of 65 lines
// on question 1 under the paper's title and instructions.
TEST_F(NotePainterTest, ALongNoteBeginsUnderItsQuestion) {
  struct Paper {
    const char* name;
    QStringList blocks;
    QString question;  // the first word of the citing paragraph
    int noteLines;
  };
  const auto citing = [](const QString& name) {
    return paragraph(text(name + u" 下列关于氧气的说法正确的是（  ）"_s) + reference(1));
  };
  const auto note = [](int lines) {
    QStringList out;
    for (int k = 1; k <= lines; ++k) out << u"F%1"_s.arg(k, 2, 10, QChar(u'0'));
    return std::vector<QStringList>{out};
  };
  const Paper papers[] = {
      {"fifth", bodyParagraphs(1, 11) + QStringList{citing(u"Q5"_s)} + bodyParagraphs(13, 20),
       u"Q5"_s, 30},
      {"first",
       QStringList{paragraph(text(u"T0 高一化学期中测试卷"_s))} + bodyParagraphs(1, 2) +
           QStringList{citing(u"Q1"_s)} + bodyParagraphs(4, 40),
       u"Q1"_s, 65},
  };
  QStringList docx;
  for (const Paper& paper : papers) {
    docx << path(QString::fromLatin1(paper.name) + u".docx"_s);
    writePaper(docx.back(), paper.blocks, note(paper.noteLines));
  }
  QDir().mkpath(path(u"other"_s));
  peer::run(u"soffice"_s,
            QStringList{u"-env:UserInstallation=file://"_s + path(u"profile"_s), u"--headless"_s,
                        u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, path(u"other"_s)} +
                docx);
  const QRegularExpression noteLine(u"^F\\d\\d$"_s);
  for (size_t i = 0; i < std::size(papers); ++i) {
    const Paper& paper = papers[i];
    SCOPED_TRACE(paper.name);
    // The page of the citing question, and of the note's first line, in a PDF of the paper.
    const auto pagesOf = [&](const QString& pdf) {
      const auto pages = peer::wordsOfPages(pdf);
      int question = 0;
      int first = 0;
      for (size_t page = 0; page < pages.size(); ++page) {
        for (const peer::PdfWord& w : pages[page]) {
          if (w.text == paper.question && question == 0) question = int(page) + 1;
          if (w.text == u"F01"_s && first == 0) first = int(page) + 1;
        }
      }
      return std::tuple{int(pages.size()), question, first};
    };
    const QString others = path(u"other/"_s + QString::fromLatin1(paper.name) + u".pdf"_s);
    const auto [theirPages, theirQuestion, theirFirst] = pagesOf(others);
    ASSERT_GT(theirQuestion, 0);
    EXPECT_EQ(theirQuestion, theirFirst);

    model::HostFixture f;
    f.model->measurer = std::make_shared<model::QtMeasurer>();
    f.app.documents().open(docx[i]);
    model::DocumentRenderer renderer(f.model->activeDocument());
    const QString ours = path(QString::fromLatin1(paper.name) + u"-ours.pdf"_s);
    printPages(renderer, ours);
    const auto [ourPages, ourQuestion, ourFirst] = pagesOf(ours);
    EXPECT_EQ(ourPages, theirPages);
    EXPECT_EQ(ourQuestion, theirQuestion);
    EXPECT_EQ(ourFirst, ourQuestion);
    // Every note line drawn once, in order.
    QStringList drawn;
    for (const NoteLine& n : readPages(ours, noteLine).notes) drawn << n.name;
    EXPECT_EQ(drawn, note(paper.noteLines).front());
    if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
      QFile::copy(ours, QDir(look).filePath(QFileInfo(ours).fileName()));
      QFile::copy(others, QDir(look).filePath(QString::fromLatin1(paper.name) + u"-other.pdf"_s));
    }
  }
}

}  // namespace
}  // namespace word
