// A paper reviewed with its changes tracked keeps every revision as Word wrote it, lists them as
// Word does, accepts and rejects them as Word does, and records the teacher's own edits as
// revisions while the paper tracks changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/revision_paper_test_files.h"
#include "platform/word/files/table_test_files.h"
#include "platform/word/files/word_paper_test_files.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/story_painter.h"
#include "platform/word/text/font_substitutes.h"
#include "platform/word/text/revision_view.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using revision_paper_test::shown;
using word_paper_test::elements;
using word_paper_test::lines;
using word_paper_test::spans;

const QString kRevisedPart = u"word/document.xml"_s;
const QString kRevisedSettings = u"word/settings.xml"_s;

// Every record of a revision in the main part, kind by kind, with what it holds.
QStringList records(const ooxml::Package& package) {
  QStringList out;
  for (const QString& name : revision_paper_test::kRecords)
    out << spans(package, kRevisedPart, name);
  return out;
}

// Each property element of the paragraphs, tables, rows, cells and section, and of the runs that
// record a revision, whole, one after another alike as one; a toggle stated as on says so in the
// words the writer uses for it.
QStringList properties(const ooxml::Package& package) {
  QStringList out;
  for (const QStringView name : {u"pPr", u"tblPr", u"trPr", u"tcPr", u"sectPr"})
    out << elements(*package.part(kRevisedPart), name, table_test::subtree);
  // A run split by text typed inside it is one.
  for (const QString& run : elements(*package.part(kRevisedPart), u"rPr", table_test::subtree)) {
    const bool records =
        run.contains(u"Change{"_s) || run.contains(u"(ins{"_s) || run.contains(u"(del{"_s);
    if (records && (out.isEmpty() || out.back() != run)) out << run;
  }
  return out.replaceInStrings(u"(b{})"_s, u"(b{val=1 })"_s);
}

// A revision as a line: its type, author and text, a paragraph mark as ¶.
QString described(const Revision& r) {
  return QStringLiteral("%1 %2 \"%3\"")
      .arg(r.type())
      .arg(r.author(), r.range().text().replace(u'\r', u'¶'));
}

class DocxRevisionsTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens the paper, has `change` change it, saves it as `name`; the saved package.
  ooxml::Package saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return ooxml::Package::read(path(name));
  }
  QStringList listed(const Revisions& revisions) const {
    QStringList out;
    for (int i = 1; i <= revisions.count(); ++i) out << described(revisions.item(i));
    return out;
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"reviewed.docx"_s);
  const ooxml::Package original_ =
      (revision_paper_test::writePaper(paper_), ooxml::Package::read(paper_));
  WordFixture f;
};

// Saved unchanged, every record of a revision comes back as Word wrote it, in the text and in the
// table, and so does every property element that holds one; tracking stays on. Opened again, it
// reads as it read the first time.
TEST_F(DocxRevisionsTest, EveryRevisionComesBackAsRead) {
  const QStringList read = records(original_);
  ASSERT_EQ(read.size(), 37) << lines(read);
  const ooxml::Package unchanged = saved(u"unchanged.docx"_s);
  EXPECT_EQ(lines(records(unchanged)), lines(read));
  EXPECT_EQ(lines(properties(unchanged)), lines(properties(original_)));
  EXPECT_EQ(elements(*unchanged.part(kRevisedSettings), u"trackRevisions").size(), 1);

  Document again = f.app.documents().open(path(u"unchanged.docx"_s));
  EXPECT_TRUE(again.trackRevisions());
  again.saveAs(path(u"again.docx"_s));
  const ooxml::Package twice = ooxml::Package::read(path(u"again.docx"_s));
  EXPECT_EQ(lines(records(twice)), lines(read));
  EXPECT_EQ(lines(properties(twice)), lines(properties(original_)));
}

// Document.Revisions lists the revisions in the order they stand, each with its reviewer, what it
// records and its text; Range.Revisions those that reach into the range.
TEST_F(DocxRevisionsTest, RevisionsAreListedAsWordListsThem) {
  Document doc = f.app.documents().open(paper_);
  // Each is its type (wdRevision...), its reviewer and its text: a paragraph's change covers the
  // paragraph, its mark among it; a table's, row's or cell's its text; the section's its end.
  const QStringList all = {u"2 李老师 \"常温常压下\""_s,
                           u"1 李老师 \"通常状况下\""_s,
                           u"10 李老师 \"实验一 氧气的制取¶\""_s,
                           u"3 李老师 \"实验一 氧气的制取\""_s,
                           u"15 王老师 \"先检查装置的气密性，\""_s,
                           u"14 王老师 \"先检查装置的气密性，\""_s,
                           u"4 李老师 \"用带火星的木条检验。¶\""_s,
                           u"1 李老师 \"用带火星的木条检验。¶\""_s,
                           u"2 王老师 \"¶\""_s,
                           u"2 王老师 \"1\u0015\""_s,  // a field shows its result, then its end
                           u"1 李老师 \"图示\""_s,
                           u"2 王老师 \"图示\""_s,
                           u"11 王老师 \"反应物¶高锰酸钾（KMnO4）粉末¶生成物¶¶旧行¶¶\""_s,
                           u"11 王老师 \"反应物¶高锰酸钾（KMnO4）粉末¶\""_s,
                           u"11 王老师 \"反应物¶\""_s,
                           u"1 李老师 \"（KMnO4）\""_s,
                           u"2 李老师 \"粉末\""_s,
                           u"1 李老师 \"生成物¶¶\""_s,
                           u"16 李老师 \"生成物¶\""_s,
                           u"1 李老师 \"生成物¶\""_s,
                           u"17 李老师 \"¶\""_s,
                           u"2 王老师 \"旧行¶¶\""_s,
                           u"18 王老师 \"旧行¶\""_s,
                           u"2 王老师 \"旧行\""_s,
                           u"12 王老师 \"¶\""_s};
  EXPECT_EQ(lines(listed(doc.revisions())), lines(all));
  EXPECT_EQ(doc.revisions().item(1).date(), QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));
  EXPECT_EQ(errorOf([&] { doc.revisions().item(26); }), 5941);
  ASSERT_TRUE(f.selectFirst(u"通常"_s));
  EXPECT_EQ(lines(listed(f.app.selection().range().revisions())), "1 李老师 \"通常状况下\"");
}

// `list` of spans (spans()) without the text `typed`, each run of spans of one record (the same
// attributes, its number among them) as one: the records as read where text typed inside one
// split it.
QStringList withoutTyped(const QStringList& list, const QString& typed) {
  QStringList out;
  for (QString line : list) {
    line.remove(typed);
    const QString element = line.section(u'"', 0, 0);
    if (element.contains(u"{id="_s) && !out.isEmpty() &&
        out.back().section(u'"', 0, 0) == element) {
      out.back() =
          element + u'"' + out.back().section(u'"', 1, 1) + line.section(u'"', 1, 1) + u'"';
    } else {
      out << line;
    }
  }
  return out;
}

// Typed inside and around the revisions while the paper tracks changes, text is the typist's
// insertion where it was typed: inside another's insertion it splits it, inside a deletion it
// goes just past it, beside a move it stands outside it, in a cell too. Every record as read is
// still there with its text, and every paragraph's properties are as they were.
TEST_F(DocxRevisionsTest, TypedTextIsTheTypistsInsertionWhereItWasTyped) {
  f.app.setUserName(u"张老师"_s);
  const QString typed = u"★"_s;
  const ooxml::Package package = saved(u"typed.docx"_s, [&](Document& doc) {
    EXPECT_TRUE(doc.trackRevisions());
    f.typeAfter(u"通常"_s, typed);     // inside 李's insertion
    f.typeAfter(u"常温"_s, typed);     // inside 王's... 李's deletion: past it
    f.typeBefore(u"再装入"_s, typed);  // just past a move's destination
    f.typeAfter(u"高锰"_s, typed);     // in a cell
    f.typeAfter(u"实验一"_s, typed);   // in text whose properties changed
  });
  QStringList mine;
  QStringList theirs;
  for (const QString& line : records(package))
    (line.contains(u"author=张老师"_s) ? mine : theirs) << line;
  EXPECT_EQ(lines(withoutTyped(theirs, typed)), lines(records(original_)));
  EXPECT_EQ(lines(properties(package)), lines(properties(original_)));
  ASSERT_EQ(mine.size(), 5) << lines(mine);
  for (const QString& line : mine) {
    EXPECT_TRUE(line.startsWith(u"ins{"_s) && line.endsWith(u"\"★\""_s)) << line.toStdString();
  }
  Document again = f.app.documents().open(path(u"typed.docx"_s));
  const QString text = shown(again.content().text());
  for (const QString& where : {u"通常★状况下"_s, u"常温常压下★通常"_s, u"，★再装入"_s,
                               u"高锰★酸钾"_s, u"实验一★ 氧气"_s}) {
    EXPECT_TRUE(text.contains(where)) << where.toStdString() << "\n" << text.toStdString();
  }
}

// While the paper tracks changes, deleting marks the typist's deletion but removes inserted text,
// whoever inserted it, and leaves deleted text as it is; formatting records the properties
// before; Enter inserts a paragraph mark. Saved, each is the typist's record.
TEST_F(DocxRevisionsTest, EditsWhileTrackingAreRecordedAsWordRecordsThem) {
  f.app.setUserName(u"张老师"_s);
  const ooxml::Package package = saved(u"tracked.docx"_s, [&](Document& doc) {
    ASSERT_TRUE(f.selectFirst(u"无色"_s));
    f.app.selection().remove();  // plain text: marked deleted
    ASSERT_TRUE(f.selectFirst(u"状况"_s));
    f.app.selection().remove();  // 李's insertion: removed
    ASSERT_TRUE(f.selectFirst(u"常温"_s));
    f.app.selection().remove();  // already deleted: stays so
    ASSERT_TRUE(f.selectFirst(u"无味"_s));
    f.app.selection().font().setBold(true);
    ASSERT_TRUE(f.selectFirst(u"完"_s));
    f.app.selection().paragraphFormat().setAlignment(2);  // right
    f.typeAfter(u"再装入药品"_s, u"和棉花"_s);
    ASSERT_TRUE(f.selectFirst(u"和棉"_s));
    f.app.selection().remove();  // one's own insertion: removed
    ASSERT_TRUE(f.selectFirst(u"然后"_s));
    Selection sel = f.app.selection();
    sel.collapse(wdCollapseStart);
    sel.typeParagraph();
    EXPECT_EQ(doc.revisions().count(), 30);
  });
  const QString body = QString::fromUtf8(*package.part(kRevisedPart));
  const auto mine = [&](const QString& name) {
    QStringList out;
    for (const QString& line : spans(package, kRevisedPart, name)) {
      if (line.contains(u"author=张老师"_s)) out << line.section(u'"', 1, 1);
    }
    return out.join(u'|');
  };
  EXPECT_EQ(mine(u"del"_s).toStdString(), "无色");
  // The new mark, which its paragraph's properties state first, and the text typed left.
  EXPECT_EQ(mine(u"ins"_s).toStdString(), "|花");
  EXPECT_EQ(lines(spans(package, kRevisedPart, u"ins"_s).filter(u"id=102"_s)),
            "ins{id=102 author=李老师 date=2026-03-01T08:00:00Z}\"通常下\"");
  EXPECT_EQ(lines(spans(package, kRevisedPart, u"del"_s).filter(u"id=101"_s)),
            "del{id=101 author=李老师 date=2026-03-01T08:00:00Z}\"常温常压下\"");
  const QStringList formatted = elements(*package.part(kRevisedPart), u"rPr", table_test::subtree)
                                    .filter(u"rPrChange{"_s)
                                    .filter(u"张老师"_s);
  ASSERT_EQ(formatted.size(), 1);
  EXPECT_TRUE(formatted[0].startsWith(u"rPr{}(b{val=1 })(rPrChange{id="_s) &&
              formatted[0].endsWith(u"(rPr{}))"_s))
      << formatted[0].toStdString();
  const QStringList aligned = elements(*package.part(kRevisedPart), u"pPr", table_test::subtree)
                                  .filter(u"pPrChange{id=1"_s)
                                  .filter(u"张老师"_s);
  ASSERT_EQ(aligned.size(), 1);
  EXPECT_TRUE(aligned[0].startsWith(u"pPr{}(jc{val=right })(pPrChange{"_s))
      << aligned[0].toStdString();
  EXPECT_FALSE(body.contains(u"和棉"_s));
}

// Accepting every revision leaves the text as Word's accepted paper reads, rejecting every one the
// text as it was before the review; either way no record is left, and the paper keeps tracking.
TEST_F(DocxRevisionsTest, AcceptingOrRejectingAllLeavesTheTextWordLeaves) {
  const struct {
    const char* name;
    bool accept;
    QString text;
  } cases[] = {{"accepted", true, revision_paper_test::kAcceptedText},
               {"rejected", false, revision_paper_test::kRejectedText}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name) + u".docx"_s;
    const ooxml::Package package = saved(name, [&](Document& doc) {
      c.accept ? doc.revisions().acceptAll() : doc.revisions().rejectAll();
      EXPECT_EQ(doc.revisions().count(), 0);
    });
    EXPECT_EQ(lines(records(package)), "");
    Document again = f.app.documents().open(path(name));
    EXPECT_TRUE(again.trackRevisions());
    EXPECT_EQ(shown(again.content().text()).toStdString(), c.text.toStdString());
    again.close(wdDoNotSaveChanges);
  }
}

// One revision accepted or rejected: an insertion kept or taken out, a deletion's text removed or
// brought back, a reviewer's bold and centring kept or taken back; the others stay.
TEST_F(DocxRevisionsTest, OneRevisionIsAcceptedOrRejected) {
  Document doc = f.app.documents().open(paper_);
  const Revisions all = doc.revisions();
  all.item(2).accept();  // 通常状况下 stays, unmarked
  all.item(1).reject();  // 常温常压下 comes back
  EXPECT_TRUE(doc.content().text().startsWith(u"1．氧气在常温常压下通常状况下是"_s));
  EXPECT_EQ(all.count(), 23);
  ASSERT_TRUE(f.selectFirst(u"实验一"_s));
  const Revisions heading = f.app.selection().range().paragraphs(1).range().revisions();
  ASSERT_EQ(heading.count(), 2);
  heading.item(2).reject();  // the bold
  heading.item(1).reject();  // the centring
  EXPECT_EQ(f.app.selection().font().bold(), 0);
  EXPECT_EQ(f.app.selection().paragraphFormat().alignment(), wdAlignParagraphLeft);
  const Revision gone = all.item(1);
  gone.accept();
  EXPECT_EQ(errorOf([&] { gone.author(); }), 5941);
  ASSERT_TRUE(f.selectFirst(u"常温常压下"_s));
  EXPECT_EQ(f.app.selection().range().revisions().count(), 0);
}

// With its markup on, the paper shows inserted text underlined and deleted text struck through in
// each reviewer's colour, and a bar beside each changed line; with it off, the text as it reads
// once accepted: deleted text takes no room. The page is kept for looking at when
// WORDHOST_SCREENSHOT_DIR names a folder.
//
// Laid out with the installed fonts, as the program lays out what it shows, the Latin letters of
// "（KMnO4）" in the table, in the theme's Latin face, take the room their glyphs are drawn in:
// from the first letter's place to the bracket's, the letters ink as much as the run's glyphs
// drawn together, neither squeezed over one another nor spread apart.
TEST_F(DocxRevisionsTest, ShownAsWordShowsThem) {
  installFontSubstitutes();
  f.model->measurer = std::make_shared<model::QtMeasurer>();
  Document doc = f.app.documents().open(paper_);
  model::Document& shownDoc = *f.model->activeDocument();
  const auto lettersTakeTheirRoom = [&] {
    const model::Story& story = *shownDoc.mainStory();
    const int at = story.text(0, story.length()).indexOf(u"KMnO4"_s);
    ASSERT_GT(at, 0);
    std::optional<double> from;
    std::optional<double> to;
    double baseline = 0;
    for (const model::LineBox& line : shownDoc.layoutFor(shownDoc.mainStory()).linesOfPage(1)) {
      for (const model::LineBox::Unit& unit : line.units) {
        if (unit.pos == at) {
          from = unit.x;
          baseline = line.baseline;
        }
        if (unit.pos == at + 5) to = unit.x;
      }
    }
    ASSERT_TRUE(from && to);
    const model::CharFormat& format = story.formatAt(at);
    const auto glyphs = model::QtMeasurer().inkBox(u"KMnO4", format);
    ASSERT_TRUE(glyphs);
    constexpr int kZoom = 400;
    const QImage page = model::DocumentRenderer(f.model->activeDocument()).renderPage(1, kZoom);
    const double scale = page.width() / shownDoc.pageSetup.pageWidth;
    // Above the baseline only, an insertion being underlined, and below the cell's top border.
    int first = page.width();
    int last = -1;
    for (int y = int((baseline - 0.85 * format.size) * scale); y < int((baseline - 0.5) * scale);
         ++y) {
      for (int x = int(*from * scale); x < int(*to * scale); ++x) {
        if (qGray(page.pixel(x, y)) >= 128) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_GE(last, first);
    EXPECT_NEAR((last + 1 - first) / scale, glyphs->width(), 1);
  };
  lettersTakeTheirRoom();
  model::Reviewing& reviewing = shownDoc.context().reviewing;
  const QColor li = model::authorColor(reviewing, u"李老师"_s);
  const QColor wang = model::authorColor(reviewing, u"王老师"_s);
  EXPECT_NE(li, wang);
  // How many pixels of the page show each reviewer's colour, the edges of strokes blended.
  const auto colours = [&] {
    const QImage page = model::DocumentRenderer(f.model->activeDocument()).renderPage(1, 100);
    const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    if (!look.isEmpty())
      page.save(QDir(look).filePath(shownDoc.view().showRevisions ? u"revisions_marked.png"_s
                                                                  : u"revisions_final.png"_s));
    const auto near = [](QRgb pixel, const QColor& c) {
      return std::abs(qRed(pixel) - c.red()) + std::abs(qGreen(pixel) - c.green()) +
                 std::abs(qBlue(pixel) - c.blue()) <
             60;
    };
    std::pair<int, int> counted;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        counted.first += near(page.pixel(x, y), li);
        counted.second += near(page.pixel(x, y), wang);
      }
    }
    return counted;
  };
  const auto [liMarked, wangMarked] = colours();
  EXPECT_GT(liMarked, 100);
  EXPECT_GT(wangMarked, 100);
  // The text after a deletion stands past it; a bar stands in the left margin beside each
  // changed line, and nowhere else: clear of the table, whose border stands out into the margin,
  // also beside a changed row.
  model::Layout& layout = shownDoc.layoutFor(shownDoc.mainStory());
  ASSERT_TRUE(f.selectFirst(u"通常"_s));
  const double withDeletion = layout.place(f.app.selection().start()).x;
  const QImage page = model::DocumentRenderer(f.model->activeDocument()).renderPage(1, 100);
  const double scale = page.width() / shownDoc.pageSetup.pageWidth;
  double tableLeft = shownDoc.pageSetup.leftMargin;
  for (const model::CellBox& cell : layout.cellsOfPage(1))
    tableLeft = std::min(tableLeft, cell.rect.left());
  ASSERT_LT(tableLeft, shownDoc.pageSetup.leftMargin - 2);
  const int barX = int(std::lround((tableLeft - model::StoryPainter::kChangeBarGap) * scale));
  const auto darkest = [&](double y) {
    int gray = 255;
    for (int x = barX - 2; x <= barX + 2; ++x) gray = std::min(gray, qGray(page.pixel(x, int(y))));
    return gray;
  };
  const model::Place changed = layout.place(f.app.selection().start());
  EXPECT_LT(darkest(changed.y * scale + 4), 200);
  ASSERT_TRUE(f.selectFirst(u"生成物"_s));
  EXPECT_LT(darkest(layout.place(f.app.selection().start()).y * scale + 4), 200);
  ASSERT_TRUE(f.selectFirst(u"完"_s));
  EXPECT_EQ(darkest(layout.place(f.app.selection().start()).y * scale + 4), 255);

  f.app.activeWindow().view().setShowRevisionsAndComments(false);
  lettersTakeTheirRoom();
  const auto [liFinal, wangFinal] = colours();
  EXPECT_EQ(liFinal + wangFinal, 0);
  ASSERT_TRUE(f.selectFirst(u"通常"_s));
  EXPECT_LT(layout.place(f.app.selection().start()).x, withDeletion - 40);
}

// Each reviewer keeps one colour however the paper is drawn: the reviewers are met as the paper
// is read (李, whose insertion stands on page 1, before 王, whose stands on page 2) and as edits
// are tracked, never as pages are painted, so painting page 2 first gives 王 no earlier colour.
TEST_F(DocxRevisionsTest, ReviewersKeepTheirColoursWhicheverPageIsDrawnFirst) {
  const QString twoPages = path(u"two_pages.docx"_s);
  word_paper_test::writePaper(twoPages, R"(<w:body>
<w:p><w:r><w:t>第一页：</w:t></w:r><w:ins w:id="1" w:author="李老师" w:date="2026-03-01T08:00:00Z"><w:r><w:rPr><w:sz w:val="48"/></w:rPr><w:t>氧气氧气</w:t></w:r></w:ins></w:p>
<w:p><w:r><w:br w:type="page"/></w:r><w:r><w:t>第二页：</w:t></w:r><w:ins w:id="2" w:author="王老师" w:date="2026-03-02T09:00:00Z"><w:r><w:rPr><w:sz w:val="48"/></w:rPr><w:t>氢气氢气</w:t></w:r></w:ins></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr>
</w:body>)");
  // The colour most pixels of a page show among those far from grey: its reviewer's.
  const auto inked = [](const QImage& page) {
    std::map<QRgb, int> counted;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QRgb pixel = page.pixel(x, y);
        if (QColor(pixel).hsvSaturation() > 150) ++counted[pixel & RGB_MASK];
      }
    }
    const auto most = std::max_element(counted.begin(), counted.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return most == counted.end() ? QColor() : QColor(most->first);
  };
  std::map<std::pair<int, int>, std::pair<QColor, QColor>> drawn;  // by order: pages 1 and 2
  for (const auto& order : {std::pair(2, 1), std::pair(1, 2)}) {
    Document doc = f.app.documents().open(twoPages);
    model::Document& shownDoc = *f.model->activeDocument();
    EXPECT_EQ(shownDoc.context().reviewing.authors, (std::vector{u"李老师"_s, u"王老师"_s}));
    model::DocumentRenderer renderer(f.model->activeDocument());
    ASSERT_EQ(renderer.pageCount(), 2);
    const QColor first = inked(renderer.renderPage(order.first, 100));
    const QColor second = inked(renderer.renderPage(order.second, 100));
    drawn[order] = order.first == 1 ? std::pair(first, second) : std::pair(second, first);
    const model::Reviewing& reviewing = shownDoc.context().reviewing;
    EXPECT_EQ(drawn[order].first, model::authorColor(reviewing, u"李老师"_s));
    EXPECT_EQ(drawn[order].second, model::authorColor(reviewing, u"王老师"_s));
    doc.close(wdDoNotSaveChanges);
  }
  const auto [li, wang] = drawn[std::pair(1, 2)];
  EXPECT_EQ(drawn[std::pair(2, 1)], std::pair(li, wang));
  EXPECT_NE(li, wang);

  // A typist tracking edits is met when the first is recorded, after the paper's reviewers.
  f.app.setUserName(u"张老师"_s);
  Document doc = f.app.documents().open(twoPages);
  doc.setTrackRevisions(true);
  f.typeAfter(u"第二页"_s, u"★"_s);
  EXPECT_EQ(f.model->activeDocument()->context().reviewing.authors,
            (std::vector{u"李老师"_s, u"王老师"_s, u"张老师"_s}));
}

// A cell whose insertion or deletion is tracked shows as the text of that revision does: an
// insertion (a deletion) by the same reviewer as the text that reviewer inserted (deleted); a
// merged cell as merged. While the markup shows, the page fills each as Word does (inserted light
// blue, deleted pink, merged light yellow); once it is hidden, no cell is filled so.
TEST_F(DocxRevisionsTest, TrackedCellsShowAsTheTextOfTheirRevisions) {
  Document doc = f.app.documents().open(paper_);
  model::Document& shownDoc = *f.model->activeDocument();
  const model::Story& story = *shownDoc.mainStory();
  const QString text = story.text(0, story.length());
  const auto cellAt = [&](int pos) -> const model::TableCell& {
    return story.context().tables.cell(story.paragraphFormatAt(pos).tableCell);
  };
  const int inserted = int(text.indexOf(u"生成物"_s));
  // The deleted cell, empty, is the one after the inserted one.
  const int deletedCell = story.markPosition(story.paragraphIndexAt(inserted)) + 1;
  const int merged = int(text.indexOf(u"旧行"_s));
  const int plain = int(text.indexOf(u"反应物"_s));
  using Mark = model::RevisionLook::Mark;
  const struct {
    const char* what;
    int cell;
    int text;  // text of the same revision's kind and author; -1 for none
    Mark mark;
    QString author;
    QColor fill;
  } cases[] = {
      {"inserted", inserted, inserted, Mark::Inserted, u"李老师"_s, QColor(204, 236, 255)},
      {"deleted", deletedCell, int(text.indexOf(u"粉末"_s)), Mark::Deleted, u"李老师"_s,
       QColor(255, 204, 229)},
      {"merged", merged, -1, Mark::Merged, u"王老师"_s, QColor(255, 255, 204)},
      {"unchanged", plain, -1, Mark::None, QString(), QColor(0xD9, 0xD9, 0xD9)},
  };
  model::Layout& layout = shownDoc.layoutFor(shownDoc.mainStory());
  // The colour of the page inside the bottom right corner of the cell holding `pos`, clear of its
  // text and borders.
  const auto fillOf = [&](const QImage& page, int pos) {
    const double scale = page.width() / shownDoc.pageSetup.pageWidth;
    for (const model::CellBox& c : layout.cellsOfPage(1)) {
      if (&cellAt(c.text.start) != &cellAt(pos)) continue;
      return page.pixelColor(int((c.rect.right() - 3) * scale), int((c.rect.bottom() - 3) * scale));
    }
    return QColor();
  };
  const QImage marked = model::DocumentRenderer(f.model->activeDocument()).renderPage(1, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GE(c.cell, 0);
    const model::RevisionLook look = model::cellRevisionLook(cellAt(c.cell));
    EXPECT_EQ(look.mark, c.mark);
    EXPECT_EQ(look.author, c.author);
    if (c.text >= 0) {
      const model::RevisionLook ofText = model::revisionLook(story, c.text);
      EXPECT_EQ(look.mark, ofText.mark);
      EXPECT_EQ(look.author, ofText.author);
    }
    EXPECT_EQ(fillOf(marked, c.cell), c.fill);
  }
  f.app.activeWindow().view().setShowRevisionsAndComments(false);
  const QImage final = model::DocumentRenderer(f.model->activeDocument()).renderPage(1, 100);
  EXPECT_EQ(fillOf(final, inserted), QColor(Qt::white));
}

}  // namespace
}  // namespace word
