// A paper template's details (position tabs in the header, a name line fitted to its width,
// cells whose text reads vertically, legacy form fields, numbering fields, East Asian line
// breaking switched off) come back from a save as the file gave them, unchanged or after typing.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/testing/template_paper_files.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::elements;
using word_paper_test::lines;

const QString kMainPart = u"word/document.xml"_s;
const QString kHeaderPart = u"word/header1.xml"_s;

// Each part's elements that carry the details, by name, with all they hold.
const std::vector<std::pair<QString, QStringList>> kDetails = {
    {kHeaderPart, {u"ptab"_s}},
    {kMainPart,
     {u"fitText"_s, u"textDirection"_s, u"ffData"_s, u"fldChar"_s, u"instrText"_s, u"kinsoku"_s,
      u"overflowPunct"_s}},
};

QStringList details(const ooxml::Package& package) {
  QStringList out;
  for (const auto& [part, names] : kDetails) {
    const QByteArray* data = package.part(part);
    if (!data) {
      out << part + u" is missing"_s;
      continue;
    }
    for (const QString& name : names) out << elements(*data, name);
  }
  return out;
}

class DocxTemplatePaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"template.docx"_s);
  const ooxml::Package original_ =
      (template_paper::writePaper(paper_), ooxml::Package::read(paper_));
  WordFixture f;
};

// Saved unchanged, after typing in the body, and after typing in the header, each detail is in
// the file as read: every position tab, fitted run, text direction, form field's data and
// field character and code, and the paragraph's line-breaking switches.
TEST_F(DocxTemplatePaperTest, EveryDetailComesBackAsRead) {
  const QStringList read = details(original_);
  const auto count = [&](const QString& name) {
    return read.filter(QRegularExpression(u"^\\{[^}]*\\}"_s + name + u"\\["_s)).size();
  };
  ASSERT_EQ(count(u"ptab"_s), 2) << lines(read);
  ASSERT_EQ(count(u"ffData"_s), 4) << lines(read);

  const std::vector<std::pair<QString, std::function<void(Document&)>>> changes = {
      {u"unchanged"_s, [](Document&) {}},
      {u"typed in the body"_s,
       [&](Document&) {
         ASSERT_TRUE(f.selectFirst(u"下列说法"_s));
         Selection sel = f.app.selection();
         sel.collapse(wdCollapseStart);
         sel.typeText(u"（新）"_s);
         ASSERT_TRUE(f.selectFirst(u"考号："_s));
         sel.collapse(wdCollapseEnd);
         sel.typeText(u"*"_s);
       }},
      {u"typed in the header"_s,
       [](Document& doc) {
         Range header = doc.headerRange(1, 1);
         header.collapse(wdCollapseStart);
         header.insertAfter(u"新"_s);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what.toStdString());
    Document doc = f.app.documents().open(paper_);
    change(doc);
    const QString saved = path(what + u".docx"_s);
    doc.saveAs(saved);
    doc.close(wdDoNotSaveChanges);
    const ooxml::Package package = ooxml::Package::read(saved);
    EXPECT_EQ(lines(details(package)), lines(read));

    // Opened again, it saves the same once more.
    Document again = f.app.documents().open(saved);
    again.saveAs(path(what + u"-again.docx"_s));
    again.close(wdDoNotSaveChanges);
    EXPECT_EQ(lines(details(ooxml::Package::read(path(what + u"-again.docx"_s)))), lines(read));
  }
}

// A position tab goes to the left edge, middle or right edge of the margins or of the indents,
// whatever stops the paragraph has, the text after it aligned there, its leader shown; a plain
// tab beside it still goes to the paragraph's stop. Measured with fixed metrics: a Latin letter
// of the paper's 12 points is 6 wide, the page's text 72 to 523.3.
TEST_F(DocxTemplatePaperTest, PositionTabsGoToTheirPlaceWhateverTheStops) {
  const auto ptab = [](const QString& alignment, const QString& relativeTo, const QString& leader) {
    return uR"(<w:r><w:ptab w:relativeTo="%1" w:alignment="%2" w:leader="%3"/></w:r>)"_s.arg(
        relativeTo, alignment, leader);
  };
  const struct {
    QString tab;
    double bAt;  // where the text after it starts
    int leader;
  } cases[] = {
      {ptab(u"center"_s, u"margin"_s, u"none"_s), 297.65 - 6, 0},
      {ptab(u"right"_s, u"margin"_s, u"dot"_s), 523.3 - 12, 1},
      {ptab(u"center"_s, u"indent"_s, u"hyphen"_s), 72 + (36 + 379.3) / 2 - 6, 2},
      {ptab(u"right"_s, u"indent"_s, u"underscore"_s), 72 + 379.3 - 12, 3},
      {ptab(u"left"_s, u"margin"_s, u"middleDot"_s), 72 + 36 + 6, 5},  // passed: no room
      {u"<w:r><w:tab/></w:r>"_s, 72 + 150, 0},
  };
  QString body;
  for (const auto& c : cases) {
    body +=
        uR"(<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="3000"/></w:tabs><w:ind w:left="720" w:right="1440"/></w:pPr><w:r><w:t>A</w:t></w:r>%1<w:r><w:t>BB</w:t></w:r></w:p>)"_s
            .arg(c.tab);
  }
  const QString paper = path(u"tabs.docx"_s);
  word_paper::writePaper(paper, {body, 14, {}});
  const auto doc = docx::openDocx(paper, model::ListGalleries());
  const std::shared_ptr<model::Story> story = doc->mainStory();
  const std::vector<model::LineBox> lines = doc->layoutFor(story).linesOfPage(1);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(cases[k].tab.toStdString());
    const std::vector<model::LineBox::Unit>& units = lines[k].units;
    ASSERT_GE(units.size(), 3u);
    EXPECT_NEAR(units[0].x, 108, 0.01);
    EXPECT_EQ(units[1].leader, cases[k].leader);
    EXPECT_NEAR(units[2].x, cases[k].bAt, 0.01);
  }
}

// Text fitted to a width fills it: its characters but the last take the room left over in equal
// shares after them, and what follows starts past the width; a character alone takes it all
// after it. Measured with fixed metrics: a Latin letter of the paper's 12 points is 6 wide.
TEST_F(DocxTemplatePaperTest, FittedTextFillsItsWidth) {
  const auto fitted = [](const QString& text, int twips, int id) {
    return uR"(<w:r><w:rPr><w:fitText w:val="%1" w:id="%2"/></w:rPr><w:t>%3</w:t></w:r>)"_s
        .arg(twips)
        .arg(id)
        .arg(text);
  };
  const QString body = u"<w:p><w:r><w:t>A</w:t></w:r>"_s + fitted(u"BBB"_s, 1200, 1) +
                       u"<w:r><w:t>C</w:t></w:r>"_s + fitted(u"D"_s, 600, 2) +
                       u"<w:r><w:t>E</w:t></w:r></w:p>"_s;
  const QString paper = path(u"fitted.docx"_s);
  word_paper::writePaper(paper, {body, 14, {}});
  const auto doc = docx::openDocx(paper, model::ListGalleries());
  const std::vector<model::LineBox> lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
  ASSERT_EQ(lines.size(), 1u);
  std::vector<double> xs;
  for (const model::LineBox::Unit& u : lines[0].units) xs.push_back(u.x);
  // A, the three fitted Bs 60 wide, C, D fitted 30 wide, E.
  const std::vector<double> expected = {72, 78, 78 + 27, 78 + 54, 138, 144, 174};
  ASSERT_GE(xs.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(xs[k], expected[k], 0.01) << k;
}

}  // namespace
}  // namespace word
