// The fill and outline Word 2010 gives a run's letters are read into the run's format and come
// back from a save as read.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/word_paper_test_files.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// Runs as Word writes text effects: a gradient with an outline of dashes, a half-transparent
// colour without an outline, letters without a fill, and a fill of a theme colour.
const QByteArray kEffectRuns =
    R"(<w:body><w:p>)"
    R"(<w:r><w:rPr><w:b/><w:color w:val="FF0000"/><w:sz w:val="72"/><w14:textOutline xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" w14:w="12700" w14:cap="flat" w14:cmpd="sng" w14:algn="ctr"><w14:solidFill><w14:srgbClr w14:val="00FF00"/></w14:solidFill><w14:prstDash w14:val="dash"/><w14:round/></w14:textOutline><w14:textFill xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"><w14:gradFill><w14:gsLst><w14:gs w14:pos="0"><w14:srgbClr w14:val="FF0000"/></w14:gs><w14:gs w14:pos="100000"><w14:srgbClr w14:val="0000FF"><w14:lumMod w14:val="75000"/></w14:srgbClr></w14:gs></w14:gsLst><w14:lin w14:ang="5400000" w14:scaled="0"/></w14:gradFill></w14:textFill></w:rPr><w:t>渐变</w:t></w:r>)"
    R"(<w:r><w:rPr><w14:textOutline xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" w14:w="9525"><w14:noFill/></w14:textOutline><w14:textFill xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"><w14:solidFill><w14:srgbClr w14:val="00B050"><w14:alpha w14:val="60000"/></w14:srgbClr></w14:solidFill></w14:textFill></w:rPr><w:t>半透明</w:t></w:r>)"
    R"(<w:r><w:rPr><w14:textFill xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"><w14:noFill/></w14:textFill></w:rPr><w:t>空心</w:t></w:r>)"
    R"(<w:r><w:rPr><w:color w:val="7030A0"/><w14:textFill xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"><w14:solidFill><w14:schemeClr w14:val="accent1"/></w14:solidFill></w14:textFill></w:rPr><w:t>主题</w:t></w:r>)"
    R"(</w:p></w:body>)";

class DocxTextEffectsTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // The format of the text `text` in the open document's body.
  const model::CharFormat& formatOf(const QString& text) {
    const model::Story& body = *f.model->activeDocument()->mainStory();
    return body.formatAt(int(body.text(0, body.length()).indexOf(text)));
  }

  QTemporaryDir dir_;
  WordFixture f;
};

TEST_F(DocxTextEffectsTest, TheLettersFillAndOutlineAreReadAndSavedAsRead) {
  word_paper_test::writePaper(path(u"paper.docx"_s), kEffectRuns);
  for (const QString& name : {u"paper.docx"_s, u"saved.docx"_s}) {
    SCOPED_TRACE(name.toStdString());
    Document doc = f.app.documents().open(path(name));

    const model::CharFormat& gradient = formatOf(u"渐变"_s);
    ASSERT_TRUE(gradient.textFill && gradient.textOutline);
    const model::Gradient* g = gradient.textFill->shownGradient();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->stops.size(), 2u);
    EXPECT_EQ(g->stops[0].color, 0x0000FF);  // BGR
    EXPECT_EQ(g->stops[1].position, 1);
    EXPECT_EQ(g->stops[1].color, 0xFF0000);
    EXPECT_DOUBLE_EQ(g->stops[1].lumMod, 0.75);
    EXPECT_EQ(g->angle, 90);
    EXPECT_EQ(g->scaled, false);
    EXPECT_TRUE(gradient.textOutline->visible);
    EXPECT_DOUBLE_EQ(gradient.textOutline->weight, 1);
    EXPECT_EQ(gradient.textOutline->color, 0x00FF00);
    EXPECT_EQ(gradient.textOutline->dashStyle, 4);  // dashes

    const model::CharFormat& clear = formatOf(u"半透明"_s);
    ASSERT_TRUE(clear.textFill && clear.textOutline);
    EXPECT_TRUE(clear.textFill->visible);
    EXPECT_EQ(clear.textFill->color, 0x50B000);
    EXPECT_DOUBLE_EQ(clear.textFill->transparency, 0.4);
    EXPECT_FALSE(clear.textFill->gradient);
    EXPECT_FALSE(clear.textOutline->visible);

    const model::CharFormat& hollow = formatOf(u"空心"_s);
    ASSERT_TRUE(hollow.textFill);
    EXPECT_FALSE(hollow.textFill->visible);
    EXPECT_FALSE(hollow.textOutline);

    // A theme's colour is not one the letters can be given here: they keep the run's.
    const model::CharFormat& themed = formatOf(u"主题"_s);
    EXPECT_FALSE(themed.textFill);
    EXPECT_EQ(themed.color, 0xA03070);

    if (name == u"paper.docx"_s) doc.saveAs(path(u"saved.docx"_s));
    doc.close(wdDoNotSaveChanges);
  }
  xpath::expectAsRead(path(u"paper.docx"_s), path(u"saved.docx"_s),
                      {{u"document"_s, u"//w:rPr/w14:textFill"_s},
                       {u"document"_s, u"//w:rPr/w14:textOutline"_s},
                       {u"document"_s, u"//w:rPr/w:color"_s}});

  // A colour given to the text takes the place of its letters' fill, in the model and the file;
  // their outline stays.
  Document doc = f.app.documents().open(path(u"paper.docx"_s));
  const model::Story& body = *f.model->activeDocument()->mainStory();
  const int at = int(body.text(0, body.length()).indexOf(u"渐变"_s));
  doc.range(at, at + 2).font().setColor(0x00FFFF);
  EXPECT_FALSE(formatOf(u"渐变"_s).textFill);
  EXPECT_TRUE(formatOf(u"渐变"_s).textOutline);
  EXPECT_EQ(formatOf(u"渐变"_s).color, 0x00FFFF);
  doc.saveAs(path(u"recoloured.docx"_s));
  doc.close(wdDoNotSaveChanges);
  const auto found = xpath::found(path(u"recoloured.docx"_s),
                                  {{u"document"_s, u"//w:r[w:t='渐变']/w:rPr/w14:textFill"_s},
                                   {u"document"_s, u"//w:r[w:t='渐变']/w:rPr/w14:textOutline"_s},
                                   {u"document"_s, u"//w:r[w:t='半透明']/w:rPr/w14:textFill"_s}});
  ASSERT_EQ(found.size(), 3u);
  for (const auto& [query, nodes] : found)
    EXPECT_EQ(nodes.size(), query.contains(u"'渐变']/w:rPr/w14:textFill"_s) ? 0 : 1)
        << query.toStdString();
}

}  // namespace
}  // namespace word
