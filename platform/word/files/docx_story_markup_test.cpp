// Equations, revisions and drawings of the older markup kept the same way in every story of a
// paper: the body, cells at any depth, the header and footer, notes, a comment and text boxes of
// both kinds come back from a save as they were read, with the parts their drawings relate to,
// saved unchanged and after typing into each story the window edits.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/story_markup_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using story_markup::PaperStory;
using story_markup::stories;

// A query of the XPath checker: a kind of part and an XPath.
struct Query {
  QString kind;
  QString xpath;
  QString line() const { return kind + u'\t' + xpath; }
};

// What each query finds in the package at `path`, one node a line, by query.
std::map<QString, QStringList> found(const QString& path, const std::vector<Query>& queries) {
  QProcess python;
  python.start(u"/usr/bin/python3"_s, {QStringLiteral(DOCX_XPATH_SCRIPT), path});
  QStringList lines;
  for (const Query& q : queries) lines << q.line();
  python.write(lines.join(u'\n').toUtf8());
  python.closeWriteChannel();
  python.waitForFinished(60000);
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  std::map<QString, QStringList> out;
  QString query;
  for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
    if (line.isEmpty()) continue;
    if (line.startsWith(u"  ")) {
      out[query] << line.mid(2);
    } else {
      query = line;
      out[query];
    }
  }
  return out;
}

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
  // Each query finds in `file` what it finds in the paper as made.
  void expectAsRead(const QString& file, const std::vector<Query>& queries) {
    const std::map<QString, QStringList> was = found(paper_, queries);
    const std::map<QString, QStringList> is = found(file, queries);
    for (const Query& q : queries) {
      SCOPED_TRACE(q.line().toStdString());
      ASSERT_FALSE(was.at(q.line()).isEmpty());
      ASSERT_TRUE(is.contains(q.line()));
      EXPECT_EQ(is.at(q.line()).join(u'\n').toStdString(),
                was.at(q.line()).join(u'\n').toStdString());
    }
  }

  QTemporaryDir dir_;
  const QString paper_ =
      (story_markup::writePaper(dir_.filePath(u"paper.docx"_s)), dir_.filePath(u"paper.docx"_s));
  WordFixture f;
};

// Saved unchanged, each story's equation, insertion, deletion, oval and picture come back as
// read, each picture related to a part with the picture's bytes; so do the settings of the
// compatibility mode Word 2007 wrote.
TEST_F(StoryMarkupTest, SavedUnchangedEveryStoryKeepsItsMarkupAndItsPictures) {
  std::vector<Query> queries = markupQueries();
  queries.push_back({u"settings"_s, u"/w:settings/w:compat"_s});
  for (const QString& kind : {u"document"_s, u"header"_s, u"footer"_s})
    queries.push_back({kind, u"//v:imagedata"_s});
  expectAsRead(saved(u"unchanged.docx"_s), queries);
}

// Typed into at its start, each story the window edits keeps its markup as read, and holds the
// typed text before its label.
TEST_F(StoryMarkupTest, TypingIntoEachStoryKeepsItsMarkup) {
  const QString file = saved(u"typed.docx"_s, [&](Document& doc) {
    for (const char* label : {"正文", "单元格", "三层"}) {
      ASSERT_TRUE(f.selectFirst(QString::fromUtf8(label)));
      Selection sel = f.app.selection();
      sel.collapse(wdCollapseStart);
      sel.typeText(u"新"_s);
    }
    for (int i = 1; i <= doc.shapes().count(); ++i)
      doc.shapes().item(i).textFrame().textRange().insertBefore(u"新"_s);
    doc.headerRange(1, 1).insertBefore(u"新"_s);
  });
  expectAsRead(file, markupQueries());
  const Query inBody{u"document"_s, u"//w:t[starts-with(., '新')]/text()"_s};
  const Query inHeader{u"header"_s, u"//w:t[starts-with(., '新')]/text()"_s};
  const std::map<QString, QStringList> typed = found(file, {inBody, inHeader});
  EXPECT_EQ(typed.at(inBody.line()).join(u' ').toStdString(),
            "新正文： 新单元格： 新三层： 新文本框： 新旧文本框：");
  EXPECT_EQ(typed.at(inHeader.line()).join(u' ').toStdString(), "新页眉：");
}

}  // namespace
}  // namespace word
