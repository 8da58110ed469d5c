// An exam paper Word 2007 wrote, its drawings in the older markup: the text box holding the score
// table, the vertical binding line, a cropped picture, a picture and an oval in a cell and a
// picture in the header are read as the shapes they draw and come back as read, each picture
// with its part, saved unchanged and after typing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/vml_2007_files.h"
#include "platform/word/testing/xpath_queries.h"
#include "platform/word/text/shape_model.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

class Vml2007Test : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return path(name);
  }
  static std::vector<xpath::Query> queries() {
    std::vector<xpath::Query> out;
    for (const vml_2007::PaperDrawing& d : vml_2007::drawings())
      out.push_back({QString::fromUtf8(d.kind), QString::fromUtf8(d.pict)});
    out.push_back({u"settings"_s, u"/w:settings/w:compat"_s});
    return out;
  }

  QTemporaryDir dir_;
  const QString paper_ =
      (vml_2007::writePaper(dir_.filePath(u"paper.docx"_s)), dir_.filePath(u"paper.docx"_s));
  WordFixture f;
};

// Read, the score box is a text box whose story holds the table, the binding line one whose text
// runs up the page, the cropped picture a picture; nothing is named as lost.
TEST_F(Vml2007Test, TheDrawingsAreReadAsWhatTheyDraw) {
  Document doc = f.app.documents().open(paper_);
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty())
      << f.model->activeDocument()->unkept.join(u',').toStdString();
  Shapes shapes = doc.shapes();
  ASSERT_EQ(shapes.count(), 4);  // the score box, the binding line, the picture, the oval
  const QString score = shapes.item(1).textFrame().textRange().text();
  EXPECT_TRUE(score.contains(u"得分"_s) && score.contains(u"评卷人"_s)) << score.toStdString();
  EXPECT_EQ(shapes.item(2).textFrame().orientation(), 2);  // upward
  EXPECT_EQ(shapes.item(3).type(), model::kPicture);
  EXPECT_NEAR(shapes.item(3).width(), 90, 0.01);
}

TEST_F(Vml2007Test, SavedUnchangedEveryDrawingComesBackWithItsPicture) {
  xpath::expectAsRead(paper_, saved(u"unchanged.docx"_s), queries());
}

TEST_F(Vml2007Test, TypingKeepsEveryDrawing) {
  const QString file = saved(u"typed.docx"_s, [&](Document& doc) {
    for (const QString& at : {u"1．"_s, u"3．"_s, u"4．"_s}) {
      ASSERT_TRUE(f.selectFirst(at));
      Selection sel = f.app.selection();
      sel.collapse(wdCollapseEnd);
      sel.typeText(u"（新）"_s);
    }
    doc.shapes().item(1).textFrame().textRange().insertBefore(u"新"_s);
    doc.headerRange(1, 1).insertBefore(u"新"_s);
  });
  std::vector<xpath::Query> kept = queries();
  kept.erase(kept.begin());  // the score box's text changed
  xpath::expectAsRead(paper_, file, kept);
  const xpath::Query box{u"document"_s, u"//v:textbox//w:tbl//w:t/text()"_s};
  EXPECT_EQ(xpath::found(file, {box}).at(box.line()).join(QString()).toStdString(), "新得分评卷人");
}

}  // namespace
}  // namespace word
