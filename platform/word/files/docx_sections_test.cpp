#include "platform/word/files/docx_sections.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

const char* const kTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
const char* const kRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";

const QString kPortrait =
    u"<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" "
    "w:bottom=\"1440\" w:left=\"1800\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/>"_s;
const QString kLandscape =
    u"<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/><w:pgMar w:top=\"1134\" "
    "w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"851\" w:footer=\"992\" "
    "w:gutter=\"0\"/>"_s;

QString paragraph(const QString& text, const QString& section = {}) {
  const QString props =
      section.isEmpty() ? QString() : u"<w:pPr><w:sectPr>"_s + section + u"</w:sectPr></w:pPr>"_s;
  return u"<w:p>"_s + props + u"<w:r><w:t>"_s + text + u"</w:t></w:r></w:p>"_s;
}

QString typed(const QString& type) { return u"<w:type w:val=\""_s + type + u"\"/>"_s; }

class DocxSectionsTest : public ::testing::Test {
 protected:
  // A package whose body is `paragraphs` and then the last section's properties.
  QString write(const QString& name, const QString& paragraphs, const QString& last) {
    ooxml::Package package;
    package.add(u"[Content_Types].xml"_s, kTypes);
    package.add(u"_rels/.rels"_s, kRels);
    package.add(
        u"word/document.xml"_s,
        (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
         "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"_s +
         paragraphs + u"<w:sectPr>"_s + last + u"</w:sectPr></w:body></w:document>"_s)
            .toUtf8());
    const QString path = dir_.filePath(name);
    package.write(path);
    return path;
  }
  model::Document& active() { return *f.model->activeDocument(); }
  // The page the first line holding `text` stands on.
  int pageOf(const QString& text) {
    const model::Story& story = *active().mainStory();
    const int at = story.text(0, story.length()).indexOf(text);
    return at < 0 ? 0 : active().layoutFor(active().mainStory()).place(at).page;
  }

  QTemporaryDir dir_;
  WordFixture f;
};

// A teacher's paper with a landscape page between portrait ones: each section starts a page of
// its own size and margins, its text laid out as wide as that page's, and a continuous section
// goes on on the page before it. The section ends are saved as they were read.
TEST_F(DocxSectionsTest, EachSectionHasItsOwnPages) {
  const QString wide = u"横向的表格说明文字很长很长。"_s.repeated(4);
  const QString body = paragraph(u"Alpha portrait."_s, kPortrait) +
                       paragraph(u"Beta landscape."_s) +
                       paragraph(wide, typed(u"nextPage"_s) + kLandscape) +
                       paragraph(u"Gamma continuous."_s, typed(u"continuous"_s) + kLandscape) +
                       paragraph(u"Delta portrait."_s);
  const QString made = write(u"made.docx"_s, body, typed(u"nextPage"_s) + kPortrait);
  Document doc = f.app.documents().open(made);
  model::Layout& layout = active().layoutFor(active().mainStory());

  ASSERT_EQ(layout.pageCount(), 3);
  struct Expected {
    int page;
    double width;
    double height;
    double left;
    double top;
  };
  for (const Expected& e :
       {Expected{1, 595.3, 841.9, 90, 72}, Expected{2, 841.9, 595.3, 56.7, 56.7},
        Expected{3, 595.3, 841.9, 90, 72}}) {
    SCOPED_TRACE(e.page);
    const model::LayoutFrame frame = layout.pageFrame(e.page);
    EXPECT_NEAR(frame.pageWidth, e.width, 0.1);
    EXPECT_NEAR(frame.pageHeight, e.height, 0.1);
    EXPECT_NEAR(frame.left, e.left, 0.1);
    EXPECT_NEAR(frame.top, e.top, 0.1);
    EXPECT_NEAR(layout.linesOfPage(e.page).front().top, e.top, 0.1);
  }
  EXPECT_EQ(pageOf(u"Alpha"_s), 1);
  EXPECT_EQ(pageOf(u"Beta"_s), 2);
  EXPECT_EQ(pageOf(wide.left(8)), 2);
  EXPECT_EQ(pageOf(u"Gamma"_s), 2);
  EXPECT_EQ(pageOf(u"Delta"_s), 3);
  // The long paragraph reaches past where a portrait page's text ends.
  double right = 0;
  for (const model::LineBox& line : layout.linesOfPage(2))
    right = std::max(right, line.units.back().x);
  EXPECT_GT(right, 595.3 - 90);
  EXPECT_LT(right, 841.9 - 56.7 + 1);

  // Drawn at its own size, a landscape page is wider than tall.
  model::DocumentRenderer renderer(f.model->activeDocument());
  const QImage landscape = renderer.renderPage(2, 100);
  const QImage portrait = renderer.renderPage(3, 100);
  EXPECT_GT(landscape.width(), landscape.height());
  EXPECT_LT(portrait.width(), portrait.height());

  // A click on the landscape page finds its text.
  const model::LineBox gamma = layout.linesOfPage(2).back();
  EXPECT_EQ(renderer.positionAt({2, QPointF(gamma.units.front().x + 1, gamma.top + 1)}),
            gamma.start);

  doc.saveAs(dir_.filePath(u"saved.docx"_s));
  const auto sections = [](const QString& file) {
    const QString xml = QString::fromUtf8(*ooxml::Package::read(file).part(u"word/document.xml"_s));
    QStringList found;
    static const QRegularExpression kSection(u"<w:sectPr>.*?</w:sectPr>"_s);
    for (auto it = kSection.globalMatch(xml); it.hasNext();) found << it.next().captured();
    return found;
  };
  const QStringList before = sections(made);
  const QStringList after = sections(dir_.filePath(u"saved.docx"_s));
  ASSERT_EQ(after.size(), 4);
  EXPECT_EQ(after.mid(0, 3), before.mid(0, 3));
}

// Enter at the end of a section's last line, as a teacher adds a line under the last question
// before a landscape page: by the key, TypeParagraph or InsertParagraphAfter, in a paper as
// the other word processor writes its sections and as Word does. The section's end moves with
// the paragraph mark, so the new line and what is typed on it stay on the section's page, and
// are saved so: the other word processor prints them there.
TEST_F(DocxSectionsTest, EnterAtTheEndOfASectionKeepsTheNewLineInIt) {
  const QString question = u"5．写出氢气燃烧的化学方程式____"_s;
  const QString otherProgram =
      u"<w:type w:val=\"nextPage\"/>%1<w:pgNumType w:fmt=\"decimal\"/><w:formProt "
      "w:val=\"false\"/><w:textDirection w:val=\"lrTb\"/><w:docGrid w:type=\"default\" "
      "w:linePitch=\"100\" w:charSpace=\"0\"/>"_s;
  const QString word =
      u"%1<w:cols w:space=\"425\"/><w:docGrid w:type=\"lines\" "
      "w:linePitch=\"312\"/>"_s;
  enum Way { Key, TypeParagraph, InsertParagraphAfter };
  int made = 0;
  for (const QString& paper : {otherProgram, word}) {
    for (const Way way : {Key, TypeParagraph, InsertParagraphAfter}) {
      SCOPED_TRACE(testing::Message()
                   << (paper == word ? "Word's paper, way " : "paper, way ") << int(way));
      const QString body = paragraph(u"一、选择题"_s) + paragraph(u"1．下列说法正确的是"_s) +
                           paragraph(question, paper.arg(kPortrait)) +
                           paragraph(u"横向页的表格"_s, paper.arg(kLandscape)) +
                           paragraph(u"二、填空题"_s);
      const QString name = u"paper%1"_s.arg(++made);
      Document doc = f.app.documents().open(write(name + u".docx"_s, body, paper.arg(kPortrait)));
      const model::Story& story = *active().mainStory();
      const int after = int(story.text(0, story.length()).indexOf(question)) + question.size();
      Selection sel = f.app.selection();
      switch (way) {
        case Key: {  // a click after the blank, End, Enter, a key
          model::Selection& caret = active().selection();
          caret.setRange(after, after);
          caret.endKey(active().layoutFor(active().mainStory()), wdLine, false);
          caret.typeText(u"\r");
          caret.typeKeystrokes(u"Z");
          break;
        }
        case TypeParagraph:
          doc.range(after, after).select();
          sel.endKey();
          sel.typeParagraph();
          sel.typeText(u"Z"_s);
          break;
        case InsertParagraphAfter:
          doc.content().paragraphs(3).range().run(u"InsertParagraphAfter"_s);
          doc.content().paragraphs(4).range().insertBefore(u"Z"_s);
          break;
      }
      EXPECT_EQ(doc.content().paragraphs(4).range().text(), u"Z\x0c"_s);
      EXPECT_EQ(pageOf(u"Z"_s), 1);
      EXPECT_EQ(pageOf(question), 1);
      EXPECT_EQ(pageOf(u"横向页"_s), 2);
      EXPECT_EQ(active().layoutFor(active().mainStory()).pageCount(), 3);
      if (way == Key || way == TypeParagraph) {  // the caret stands after what it typed
        EXPECT_EQ(active().selection().start(), story.text(0, story.length()).indexOf(u"Z"_s) + 1);
      }

      const QString saved = dir_.filePath(name + u"-saved.docx"_s);
      doc.saveAs(saved);
      doc.close(wdDoNotSaveChanges);
      f.app.documents().open(saved);
      EXPECT_EQ(pageOf(u"Z"_s), 1);
      EXPECT_EQ(pageOf(u"横向页"_s), 2);
      if (way != Key || QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) continue;
      const auto pages = peer::wordsOfPages(peer::convertToPdf(saved, dir_.path()));
      ASSERT_EQ(pages.size(), 3u);
      const auto onFirst = std::any_of(pages[0].begin(), pages[0].end(),
                                       [](const peer::PdfWord& w) { return w.text == u"Z"_s; });
      EXPECT_TRUE(onFirst);
    }
  }
}

// How a section begins decides the page its first paragraph stands on: an odd page after the
// first is the third, with a blank page between. The last section's type is saved as the file
// stated it, the usual one and one the layout takes for it included.
TEST_F(DocxSectionsTest, ASectionBeginsOnThePageItsTypeNames) {
  struct Case {
    QString type;
    int page;
    QString saved;  // the last section's w:type as saved
  };
  for (const Case& c :
       {Case{u"nextPage"_s, 2, u"nextPage"_s}, Case{u"continuous"_s, 1, u"continuous"_s},
        Case{u"evenPage"_s, 2, u"evenPage"_s}, Case{u"oddPage"_s, 3, u"oddPage"_s},
        Case{u"nextColumn"_s, 2, u"nextColumn"_s}}) {
    SCOPED_TRACE(c.type.toStdString());
    const QString made =
        write(c.type + u".docx"_s, paragraph(u"One."_s, kPortrait) + paragraph(u"Two."_s),
              typed(c.type) + kPortrait);
    Document doc = f.app.documents().open(made);
    EXPECT_EQ(pageOf(u"One."_s), 1);
    EXPECT_EQ(pageOf(u"Two."_s), c.page);
    EXPECT_EQ(active().layoutFor(active().mainStory()).pageCount(), c.page);
    const QString saved = dir_.filePath(c.type + u"-saved.docx"_s);
    doc.saveAs(saved);
    const QString xml =
        QString::fromUtf8(*ooxml::Package::read(saved).part(u"word/document.xml"_s));
    EXPECT_EQ(xml.contains(u"<w:type"_s), !c.saved.isEmpty());
    if (!c.saved.isEmpty()) {
      EXPECT_TRUE(xml.contains(typed(c.saved))) << xml.toStdString();
    }
  }
}

// A section's page as its properties give it: sizes within what a page can hold, margins that
// leave its text room, and what they leave out a new document's.
TEST(DocxSectionSetup, ReadsPageMarginsAndStartWithinAPage) {
  const auto kept = [](QList<model::KeptXml::Attribute> size,
                       QList<model::KeptXml::Attribute> margins, const QString& type) {
    model::KeptXml sectPr{u"w"_s, u"sectPr"_s, {}, {}, {}};
    if (!size.isEmpty()) sectPr.children.push_back({u"w"_s, u"pgSz"_s, size, {}, {}});
    if (!margins.isEmpty()) sectPr.children.push_back({u"w"_s, u"pgMar"_s, margins, {}, {}});
    if (!type.isEmpty()) {
      sectPr.children.push_back({u"w"_s, u"type"_s, {{u"w"_s, u"val"_s, type}}, {}, {}});
    }
    return docx::readSectionSetup(sectPr);
  };
  using A = model::KeptXml::Attribute;
  const model::SectionSetup none = kept({}, {}, {});
  EXPECT_EQ(none, model::SectionSetup{});

  const model::SectionSetup landscape =
      kept({A{u"w"_s, u"w"_s, u"16838"_s}, A{u"w"_s, u"h"_s, u"11906"_s}},
           {A{u"w"_s, u"left"_s, u"1134"_s}}, u"continuous"_s);
  EXPECT_NEAR(landscape.pageWidth, 841.9, 0.01);
  EXPECT_NEAR(landscape.pageHeight, 595.3, 0.01);
  EXPECT_NEAR(landscape.leftMargin, 56.7, 0.01);
  EXPECT_EQ(landscape.rightMargin, 90);  // not given
  EXPECT_EQ(landscape.start, model::SectionStart::Continuous);

  // Beyond the largest page, margins wider than the page, lengths that are no numbers.
  const model::SectionSetup hostile =
      kept({A{u"w"_s, u"w"_s, u"9999999"_s}, A{u"w"_s, u"h"_s, u"nan"_s}},
           {A{u"w"_s, u"left"_s, u"99999"_s}, A{u"w"_s, u"right"_s, u"99999"_s},
            A{u"w"_s, u"top"_s, u"-5"_s}},
           u"sideways"_s);
  EXPECT_EQ(hostile.pageWidth, word::kExtentRange.max);
  EXPECT_NEAR(hostile.pageHeight, 841.9, 0.01);
  EXPECT_NEAR(hostile.leftMargin + hostile.rightMargin, hostile.pageWidth - docx::kLeastText, 0.01);
  EXPECT_EQ(hostile.topMargin, 72);
  EXPECT_EQ(hostile.start, model::SectionStart::NextPage);
}

// A section's columns as its w:cols states them: a count of equal columns and the room between
// them, or each w:col's own width and room where the file does not say they are equal, and the
// line between them; counts and lengths no page holds come within it.
TEST(DocxSectionSetup, ReadsColumnsAsTheFileStatesThem) {
  using A = model::KeptXml::Attribute;
  const auto col = [](const QString& w, const QString& space) {
    return model::KeptXml{
        u"w"_s, u"col"_s, {A{u"w"_s, u"w"_s, w}, A{u"w"_s, u"space"_s, space}}, {}, {}};
  };
  const auto even = [](int count, double spacing, bool line) {
    model::SectionColumns c;
    c.count = count;
    c.spacing = spacing;
    c.lineBetween = line;
    return c;
  };
  model::SectionColumns own = even(2, 36, false);
  own.evenlySpaced = false;
  own.columns = {{100, 20}, {200, 0}};
  const struct {
    QList<A> attributes;
    model::KeptChildren children;
    model::SectionColumns read;
  } cases[] = {
      {{}, {}, model::SectionColumns{}},
      {{A{u"w"_s, u"space"_s, u"720"_s}}, {}, model::SectionColumns{}},
      {{A{u"w"_s, u"num"_s, u"2"_s}, A{u"w"_s, u"space"_s, u"425"_s}}, {}, even(2, 21.25, false)},
      {{A{u"w"_s, u"num"_s, u"3"_s}, A{u"w"_s, u"sep"_s, u"1"_s}}, {}, even(3, 36, true)},
      {{A{u"w"_s, u"num"_s, u"3"_s}, A{u"w"_s, u"sep"_s, u"off"_s}}, {}, even(3, 36, false)},
      {{A{u"w"_s, u"equalWidth"_s, u"0"_s}, A{u"w"_s, u"num"_s, u"2"_s}},
       {col(u"2000"_s, u"400"_s), col(u"4000"_s, u"0"_s)},
       own},
      // Columns said to be equal take no widths of their own.
      {{A{u"w"_s, u"equalWidth"_s, u"1"_s}, A{u"w"_s, u"num"_s, u"2"_s}},
       {col(u"2000"_s, u"400"_s), col(u"4000"_s, u"0"_s)},
       even(2, 36, false)},
      // More columns than a page takes, no number, a room below nothing.
      {{A{u"w"_s, u"num"_s, u"1000"_s}}, {}, even(model::kMostColumns, 36, false)},
      {{A{u"w"_s, u"num"_s, u"two"_s}, A{u"w"_s, u"space"_s, u"-5"_s}},
       {},
       model::SectionColumns{}},
      {{A{u"w"_s, u"num"_s, u"2"_s}, A{u"w"_s, u"space"_s, u"99999999"_s}},
       {},
       even(2, kExtentRange.max, false)},
  };
  for (const auto& c : cases) {
    model::KeptXml cols{u"w"_s, u"cols"_s, c.attributes, {}, c.children};
    QString shown;
    for (const A& a : c.attributes) shown += a.name + u'=' + a.value + u' ';
    SCOPED_TRACE(shown.toStdString());
    EXPECT_EQ(docx::readColumns(cols), c.read);
  }
}

// The columns of every section are saved as the file stated them, and those of the last change
// only where the object model changed them: the rest of its w:cols stays as read.
TEST_F(DocxSectionsTest, ColumnsAreSavedAsReadAndChangedThroughTheObjectModel) {
  const QString uneven =
      uR"(<w:cols w:equalWidth="0" w:num="2" w:space="425"><w:col w:w="3000" w:space="425"/><w:col w:w="4881"/></w:cols>)"_s;
  const QString last = uR"(<w:cols w:space="425" w:num="2" w:sep="1"/>)"_s;
  const QString made =
      write(u"columns.docx"_s, paragraph(u"One."_s, kPortrait + uneven) + paragraph(u"Two."_s),
            typed(u"continuous"_s) + kPortrait + last);
  Document doc = f.app.documents().open(made);
  const TextColumns columns = doc.pageSetup().textColumns();
  EXPECT_EQ(columns.count(), 2);
  EXPECT_NEAR(columns.spacing(), 21.25, 0.001);
  EXPECT_TRUE(columns.lineBetween());
  const auto colsOf = [&](const QString& file) {
    const QString xml = QString::fromUtf8(*ooxml::Package::read(file).part(u"word/document.xml"_s));
    QStringList found;
    static const QRegularExpression kCols(u"<w:cols[^>]*?(/>|>.*?</w:cols>)"_s);
    for (auto it = kCols.globalMatch(xml); it.hasNext();) found << it.next().captured();
    return found.join(u'\n').toStdString();
  };
  const QString saved = dir_.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  EXPECT_EQ(colsOf(saved), colsOf(made));

  columns.setCount(3);
  doc.saveAs(saved);
  EXPECT_EQ(colsOf(saved), (uneven + uR"(
<w:cols w:space="425" w:num="3" w:sep="1"/>)"_s)
                               .toStdString());
  columns.setLineBetween(false);
  columns.setCount(1);
  doc.saveAs(saved);
  EXPECT_EQ(colsOf(saved), (uneven + uR"(
<w:cols w:space="425" w:num="1"/>)"_s)
                               .toStdString());
  Document reopened = f.app.documents().open(saved);
  EXPECT_EQ(reopened.pageSetup().textColumns().count(), 1);
}

}  // namespace
}  // namespace word
