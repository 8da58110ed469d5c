#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/kept_test_files.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::canonical;
using word_paper_test::differences;
using word_paper_test::elements;
using word_paper_test::lines;
using word_paper_test::rootChildren;

const QString kMain = u"word/document.xml"_s;
const QString kCore = u"docProps/core.xml"_s;
const QString kSettings = u"word/settings.xml"_s;
const QString kNumbering = u"word/numbering.xml"_s;

// `list` without the items that begin with `prefix`.
QStringList without(QStringList list, const QString& prefix) {
  list.removeIf([&](const QString& item) { return item.startsWith(prefix); });
  return list;
}

class DocxWordPaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens the paper, has `change` change it, saves it as `name` and closes it; the saved
  // package.
  ooxml::Package saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(path(name));
    asRead_ = dump(doc);
    doc.close(wdDoNotSaveChanges);
    return ooxml::Package::read(path(name));
  }
  model::Document& active() const { return *f.model->activeDocument(); }

  QTemporaryDir dir_;
  QString asRead_;  // the dump of the document last saved
  const QString paper_ = dir_.filePath(u"paper.docx"_s);
  const ooxml::Package original_ =
      (word_paper_test::writePaper(paper_), ooxml::Package::read(paper_));
  WordFixture f;
};

// A Word paper opened and saved unchanged comes back part for part as Word wrote it: its
// settings, numbering, font table, document properties, thumbnail and custom XML with their
// relationships and content types; its body keeps the last section and each paragraph's and
// run's own formatting as stated. Opened again, it reads as it read the first time. Saved after a
// sentence is typed, only the body and the properties a save records change, and the other
// word processor shows the new sentence on the landscape page. The files and the pages are kept
// for looking at when WORDHOST_SCREENSHOT_DIR names a folder.
TEST_F(DocxWordPaperTest, ComesBackAsWordWroteIt) {
  QString eastAsian;
  const ooxml::Package unchanged = saved(u"unchanged.docx"_s, [&](Document&) {
    eastAsian = active().mainStory()->formatAt(0).nameFarEast;
  });
  EXPECT_EQ(eastAsian, u"ＭＳ ゴシック"_s);  // the theme's heading font for ja-JP
  EXPECT_EQ(lines(differences(original_, unchanged, {kMain})), "");
  const QByteArray body = *original_.part(kMain);
  const QByteArray savedBody = *unchanged.part(kMain);
  // Each run states what it stated, in the words the writer uses for it.
  const QStringList runs = {u"rPr{}(b{})"_s,
                            u"rPr{}(rFonts{ascii=Cambria hAnsi=Cambria })(sz{val=22 })"
                            u"(lang{val=en-US eastAsia=en-US })"_s,
                            u"rPr{}(rFonts{eastAsia=宋体 })(lang{eastAsia=zh-CN })"_s};
  EXPECT_EQ(lines(elements(body, u"rPr", table_test::subtree)), lines(runs));
  QStringList restatedRuns = runs;
  restatedRuns[0] = u"rPr{}(b{val=1 })"_s;
  EXPECT_EQ(lines(elements(savedBody, u"rPr", table_test::subtree)), lines(restatedRuns));
  // Each paragraph too: a list paragraph states no indents its level gives unless it did.
  EXPECT_EQ(lines(elements(savedBody, u"pPr", table_test::subtree)),
            lines(elements(body, u"pPr", table_test::subtree)));
  EXPECT_EQ(lines(elements(savedBody, u"sectPr")), lines(elements(body, u"sectPr")));

  Document again = f.app.documents().open(path(u"unchanged.docx"_s));
  EXPECT_EQ(dump(again).toStdString(), asRead_.toStdString());
  EXPECT_EQ(active().mainStory()->formatAt(0).nameFarEast, eastAsian);
  const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  if (!look.isEmpty()) {  // the page as the word processor shows the saved paper
    model::DocumentRenderer(f.model->activeDocument())
        .renderPage(1, 100)
        .save(QDir(look).filePath(u"word_paper_page.png"_s));
  }
  again.close(wdDoNotSaveChanges);

  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
  const ooxml::Package edited = saved(u"edited.docx"_s, [&](Document&) {
    Selection sel = f.app.selection();
    sel.endKey(wdStory);
    sel.typeParagraph();
    sel.typeText(u"A new sentence."_s);
  });
  EXPECT_EQ(lines(differences(original_, edited, {kMain, kCore})), "");
  EXPECT_EQ(lines(elements(*edited.part(kMain), u"sectPr")), lines(elements(body, u"sectPr")));
  const QByteArray core = *edited.part(kCore);
  const QStringList restated = {
      u"{http://schemas.openxmlformats.org/package/2006/metadata/core-properties}lastModifiedBy"_s,
      u"{http://schemas.openxmlformats.org/package/2006/metadata/core-properties}revision"_s,
      u"{http://purl.org/dc/terms/}modified"_s};
  QStringList kept = rootChildren(*original_.part(kCore));
  QStringList keptNow = rootChildren(core);
  for (const QString& name : restated) {
    kept = without(kept, name);
    keptNow = without(keptNow, name);
  }
  EXPECT_EQ(lines(keptNow), lines(kept));  // title, author, created...
  EXPECT_EQ(
      lines(elements(core, u"revision")),
      "{http://schemas.openxmlformats.org/package/2006/metadata/core-properties}revision[]\"2\"");
  ASSERT_EQ(elements(core, u"lastModifiedBy").size(), 1);
  EXPECT_NE(elements(core, u"lastModifiedBy")[0],
            elements(*original_.part(kCore), u"lastModifiedBy")[0]);
  QXmlStreamReader xml(core);
  while (!xml.atEnd() &&
         !(xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"modified")) {
  }
  const QDateTime modified = QDateTime::fromString(xml.readElementText(), Qt::ISODate);
  EXPECT_TRUE(modified.isValid());
  EXPECT_GE(modified, before);

  QDir().mkpath(path(u"pdf"_s));
  const QString pdf = peer::convertToPdf(path(u"edited.docx"_s), path(u"pdf"_s));
  if (!look.isEmpty()) {
    QFile::copy(path(u"edited.docx"_s), QDir(look).filePath(u"word_paper.docx"_s));
    QFile::copy(pdf, QDir(look).filePath(u"word_paper.pdf"_s));
  }
  const QString layout = kept_test::pdfLayout(pdf);
  EXPECT_EQ(kept_test::pageSizes(layout).toStdString(), "page 792x612");
  EXPECT_TRUE(kept_test::words(layout).contains(u"Chapter 1 Experiments"_s))
      << layout.toStdString();
  EXPECT_TRUE(kept_test::words(layout).endsWith(u"A new sentence. "_s)) << layout.toStdString();
}

// What the document holds of the settings is stated again in place when it changes, the rest
// of the part as Word wrote it: the changed element where it stood, a new one where the
// part's order puts it, and a template's relationship beside the part's own.
TEST_F(DocxWordPaperTest, SettingsChangeOnlyWhereTheDocumentChangedThem) {
  const QString w = u"{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"_s;
  struct Case {
    const char* name;
    std::function<void(model::Document&)> change;
    QString element;   // the element that changes
    QString expected;  // as canonical text
    QString after;     // the element before it in the saved part
  };
  const QString templatePath = path(u"tavo.dot"_s);
  const Case cases[] = {
      {"tab stops", [](model::Document& d) { d.defaultTabStop = 30; }, u"defaultTabStop"_s,
       w + u"defaultTabStop["_s + w + u"val=600]"_s, u"proofState"_s},
      {"zoom", [](model::Document& d) { d.view().zoom = 150; }, u"zoom"_s,
       w + u"zoom["_s + w + u"percent=150]"_s, QString()},
      {"odd and even headers",
       [](model::Document& d) { d.pageSetup.oddAndEvenPagesHeaderFooter = true; },
       u"evenAndOddHeaders"_s, w + u"evenAndOddHeaders[]"_s, u"defaultTabStop"_s},
      {"template", [&](model::Document& d) { d.attachedTemplate = templatePath; },
       u"attachedTemplate"_s,
       w + u"attachedTemplate[{http://schemas.openxmlformats.org/officeDocument/2006/"_s
           u"relationships}id=rId1]",
       u"proofState"_s},
  };
  const QStringList read = rootChildren(*original_.part(kSettings));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ooxml::Package package =
        saved(u"settings.docx"_s, [&](Document&) { c.change(active()); });
    EXPECT_EQ(lines(differences(original_, package, {kMain, kSettings})),
              c.element == u"attachedTemplate" ? "added word/_rels/settings.xml.rels" : "");
    const QStringList now = rootChildren(*package.part(kSettings));
    const QString name = w + c.element + u'[';
    EXPECT_EQ(lines(without(now, name)), lines(without(read, name)));
    const auto at =
        std::find_if(now.begin(), now.end(), [&](const QString& e) { return e.startsWith(name); });
    ASSERT_NE(at, now.end());
    EXPECT_EQ(at->toStdString(), c.expected.toStdString());
    EXPECT_EQ(at == now.begin() ? QString() : (at - 1)->section(u'[', 0, 0),
              c.after.isEmpty() ? QString() : w + c.after);
  }
  const ooxml::Package withTemplate = ooxml::Package::read(path(u"settings.docx"_s));
  EXPECT_EQ(
      lines(word_paper_test::relationships(withTemplate, kSettings)),
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/attachedTemplate -> " +
          QUrl::fromLocalFile(templatePath).toString().toStdString() + " (external)");
}

// A list the word processor makes goes after the definitions and lists Word wrote, which stay as
// they were; opened again, both the new list and Word's number their paragraphs.
TEST_F(DocxWordPaperTest, NewListsJoinWordsNumberingAsItWas) {
  const auto numbers = [&](const Document& doc) {
    QStringList out;
    for (int p = 2; p <= 5; ++p)
      out << doc.paragraphs().item(p).range().listFormat().get(u"ListString"_s).toString();
    return out;
  };
  QStringList before;
  const ooxml::Package package = saved(u"lists.docx"_s, [&](Document& doc) {
    doc.paragraphs().item(2).range().listFormat().applyListTemplate(f.app.listTemplate(2, 1),
                                                                    false);
    before = numbers(doc);
  });
  EXPECT_EQ(before.mid(1), QStringList({u"1."_s, u"2."_s, u"\uF0B7"_s}));
  EXPECT_FALSE(before[0].isEmpty());
  EXPECT_EQ(lines(differences(original_, package, {kMain, kNumbering, kCore})), "");
  const QStringList read = rootChildren(*original_.part(kNumbering));
  const QStringList now = rootChildren(*package.part(kNumbering));
  const QString w = u"{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"_s;
  ASSERT_EQ(now.size(), read.size() + 2) << lines(now);
  const qsizetype firstNum =
      read.indexOf(QRegularExpression(u'^' + QRegularExpression::escape(w + u"num["_s) + u".*"_s));
  ASSERT_GT(firstNum, 0);
  QStringList expected = read;
  expected.insert(firstNum, now[firstNum]);
  expected << now.back();
  EXPECT_EQ(lines(now), lines(expected));  // Word's definitions and lists as they were
  EXPECT_TRUE(now[firstNum].startsWith(w + u"abstractNum["_s + w + u"abstractNumId=9"_s))
      << now[firstNum].toStdString();
  const QString numId = now.back().section(u'=', 1, 1).section(u']', 0, 0);
  EXPECT_EQ(elements(*package.part(kMain), u"numId")
                .count(w + u"numId["_s + w + u"val="_s + numId + u']'),
            1);

  Document again = f.app.documents().open(path(u"lists.docx"_s));
  EXPECT_EQ(lines(numbers(again)), lines(before));
}

// A document is laid out by the rules of its compatibility mode again when it comes back: a
// settings part the word processor makes states the mode, the current one for a new document and
// the one Word gives a file that names none for such a file; a file's own part keeps its mode.
TEST_F(DocxWordPaperTest, ADocumentComesBackInItsCompatibilityMode) {
  const QString bare = path(u"bare.docx"_s);
  {
    ooxml::PackageBuilder b;
    const QString main = u"word/document.xml"_s;
    b.add(main, docx::kTypeMain,
          R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
          R"(<w:body><w:p><w:r><w:t>No settings</w:t></w:r></w:p></w:body></w:document>)");
    b.relate(QString(), docx::kRelOfficeDocument, main);
    b.finish().write(bare);
  }
  struct Case {
    const char* name;
    std::function<Document()> open;
    int mode;
  };
  const Case cases[] = {
      {"new", [&] { return f.app.documents().add(); }, 15},
      {"no settings", [&] { return f.app.documents().open(bare); }, 12},
      {"Word's", [&] { return f.app.documents().open(paper_); }, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString saved = path(QString::fromLatin1(c.name) + u".docx"_s);
    Document doc = c.open();
    doc.saveAs(saved);
    doc.close(wdDoNotSaveChanges);
    const QByteArray settings = *ooxml::Package::read(saved).part(kSettings);
    QStringList modes = elements(settings, u"compatSetting");
    modes.removeIf([](const QString& e) { return !e.contains(u"}name=compatibilityMode"_s); });
    ASSERT_EQ(modes.size(), 1);
    EXPECT_TRUE(modes[0].contains(u"}val=%1"_s.arg(c.mode))) << modes[0].toStdString();
    Document again = f.app.documents().open(saved);
    EXPECT_EQ(active().context().compatibilityMode, c.mode);
    again.close(wdDoNotSaveChanges);
  }
}

// The last section's properties keep what the document did not change (the orientation, the
// columns, the grid, the gutter) when the margins change.
TEST_F(DocxWordPaperTest, TheLastSectionChangesOnlyWhatThePageSetupChanged) {
  const ooxml::Package package =
      saved(u"margins.docx"_s, [&](Document&) { active().pageSetup.topMargin = 54; });
  QString expected = elements(*original_.part(kMain), u"sectPr").join(u'\n');
  expected.replace(u"top=1440"_s, u"top=1080"_s);
  EXPECT_EQ(elements(*package.part(kMain), u"sectPr").join(u'\n').toStdString(),
            expected.toStdString());
}

// A paper the other word processor made with a landscape last page keeps that section's
// properties as that program wrote them, its orientation among them.
TEST_F(DocxWordPaperTest, AnotherProgramsLastSectionStaysAsWritten) {
  const QString made =
      kept_test::makeDocx(kept_test::chinesePaper(), path(u"made"_s), path(u"profile"_s));
  const QByteArray body = *ooxml::Package::read(made).part(kMain);
  Document doc = f.app.documents().open(made);
  doc.saveAs(path(u"again.docx"_s));
  const QByteArray savedBody = *ooxml::Package::read(path(u"again.docx"_s)).part(kMain);
  const QStringList sections = elements(body, u"sectPr");
  ASSERT_EQ(sections.size(), 2);
  EXPECT_TRUE(sections.back().contains(u"orient=landscape"_s)) << sections.back().toStdString();
  EXPECT_EQ(lines(elements(savedBody, u"sectPr")), lines(sections));
}

}  // namespace
}  // namespace word
