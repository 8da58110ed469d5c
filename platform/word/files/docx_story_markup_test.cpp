// Equations, revisions and drawings of the older markup kept the same way in every story of a
// paper: the body, cells at any depth, the header and footer, notes, a comment and text boxes of
// both kinds come back from a save as they were read, with the parts their drawings relate to,
// saved unchanged and after typing into each story the window edits.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using story_markup::PaperStory;
using story_markup::stories;
using xpath::Query;

// Each story's markup: its equation, insertion, deletion and drawings.
std::vector<Query> markupQueries() {
  std::vector<Query> out;
  for (const PaperStory& s : stories()) {
    for (const char* m : story_markup::markup())
      out.push_back({QString::fromUtf8(s.kind), QString::fromUtf8(s.paragraphs) + u'/' + m});
  }
  return out;
}

class StoryMarkupTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens the paper, has `change` change it, saves it as `name`.
  QString saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return path(name);
  }
  // Types `text` at the start of each story the window edits: the body, the cells, the text
  // boxes and the header.
  void typeIntoEachStory(Document& doc, const QString& text) {
    for (const char* label : {"正文", "单元格", "三层"}) {
      ASSERT_TRUE(f.selectFirst(QString::fromUtf8(label)));
      Selection sel = f.app.selection();
      sel.collapse(wdCollapseStart);
      sel.typeText(text);
    }
    for (int i = 1; i <= doc.shapes().count(); ++i)
      doc.shapes().item(i).textFrame().textRange().insertBefore(text);
    doc.headerRange(1, 1).insertBefore(text);
  }

  QTemporaryDir dir_;
  const QString paper_ =
      (story_markup::writePaper(dir_.filePath(u"paper.docx"_s)), dir_.filePath(u"paper.docx"_s));
  WordFixture f;
};

// Saved unchanged, each story's equation, insertion, deletion, oval and picture come back as
// read, each picture related to a part with the picture's bytes; so do the settings of the
// compatibility mode Word 2007 wrote, and nothing is named as lost on opening.
TEST_F(StoryMarkupTest, SavedUnchangedEveryStoryKeepsItsMarkupAndItsPictures) {
  Document doc = f.app.documents().open(paper_);
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty())
      << f.model->activeDocument()->unkept.join(u',').toStdString();
  doc.close(wdDoNotSaveChanges);
  std::vector<Query> queries = markupQueries();
  queries.push_back({u"settings"_s, u"/w:settings/w:compat"_s});
  for (const QString& kind : {u"document"_s, u"header"_s, u"footer"_s})
    queries.push_back({kind, u"//v:imagedata"_s});
  xpath::expectAsRead(paper_, saved(u"unchanged.docx"_s), queries);
}

// Typed into at its start, each story the window edits keeps its markup as read, and holds the
// typed text before its label.
TEST_F(StoryMarkupTest, TypingIntoEachStoryKeepsItsMarkup) {
  const QString file =
      saved(u"typed.docx"_s, [&](Document& doc) { typeIntoEachStory(doc, u"新"_s); });
  xpath::expectAsRead(paper_, file, markupQueries());
  const Query inBody{u"document"_s, u"//w:t[starts-with(., '新')]/text()"_s};
  const Query inHeader{u"header"_s, u"//w:t[starts-with(., '新')]/text()"_s};
  const std::map<QString, QStringList> typed = xpath::found(file, {inBody, inHeader});
  EXPECT_EQ(typed.at(inBody.line()).join(u' ').toStdString(),
            "新正文： 新单元格： 新三层： 新文本框： 新旧文本框：");
  EXPECT_EQ(typed.at(inHeader.line()).join(u' ').toStdString(), "新页眉：");
}

// Typed while changes are tracked, the text in each story is the typist's insertion, beside the
// reviewer's markup kept as read.
TEST_F(StoryMarkupTest, TrackedTypingInEachStoryIsTheTypistsInsertion) {
  f.app.setUserName(u"张老师"_s);
  const QString file = saved(u"tracked.docx"_s, [&](Document& doc) {
    doc.setTrackRevisions(true);
    typeIntoEachStory(doc, u"新"_s);
  });
  // The reviewer's markup as read, the typist's insertion beside it.
  std::vector<Query> reviewers = markupQueries();
  for (Query& q : reviewers) q.xpath.replace(u"w:ins"_s, u"w:ins[@w:author='审阅人']"_s);
  xpath::expectAsRead(paper_, file, reviewers);
  const Query inBody{u"document"_s, u"//w:ins[@w:author='张老师']//w:t/text()"_s};
  const Query inHeader{u"header"_s, u"//w:ins[@w:author='张老师']//w:t/text()"_s};
  const std::map<QString, QStringList> typed = xpath::found(file, {inBody, inHeader});
  EXPECT_EQ(typed.at(inBody.line()).join(u' ').toStdString(), "新 新 新 新 新");
  EXPECT_EQ(typed.at(inHeader.line()).join(u' ').toStdString(), "新");
}

}  // namespace
}  // namespace word
