#include "platform/word/document/shape_anchoring.h"

#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"
#include "platform/word/layout/layout.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A document of four one-line paragraphs, the caret in the last one.
struct FourParagraphs : WordFixture {
  FourParagraphs() {
    for (const QString& text : {u"第一段"_s, u"第二段，图在旁边"_s, u"第三段"_s}) {
      sel.typeText(text);
      sel.typeParagraph();
    }
    sel.typeText(u"第四段"_s);
  }
  model::Document& document() const { return *model->activeDocument(); }
  model::Layout& layout() const { return document().layoutFor(document().mainStory()); }
  // The top of the first line whose text starts with `text`, on the page.
  double lineTop(const QString& text) const {
    const model::Story& story = *document().mainStory();
    for (const model::LineBox& l : layout().linesOfPage(1)) {
      if (story.text(l.start, l.end).startsWith(text)) return l.top;
    }
    ADD_FAILURE() << "no line " << text.toStdString();
    return 0;
  }
  // Where the shape stands on its page.
  QPointF onPage(const QString& name) const {
    document().shapesChanging();
    const auto s = document().shapes.find(name);
    const auto origin = layout().floatOrigin(s.get());
    EXPECT_TRUE(origin);
    return origin ? QPointF(origin->x + s->left, origin->y + s->top) : QPointF();
  }
  QString anchorText(const Shape& s) const { return Range(s.object(u"Anchor"_s)).text(); }
  // A square at the caret, moved to stand at `top` on the page.
  Shape squareAt(const QString& name, double left, double top) {
    const Shape s = doc.shapes().addShape(1, left, 0, 20, 20);
    s.setName(name);
    s.incrementTop(top - onPage(name).y());
    return s;
  }
};

// Let go beside the second paragraph, a drawing hangs there, where it stood: text typed above it
// moves it with that paragraph, as the paragraph's own line moves.
TEST(ShapeAnchoringTest, ADrawingLetGoHangsAtTheParagraphBesideIt) {
  FourParagraphs f;
  const double second = f.lineTop(u"第二段"_s);
  const Shape figure = f.squareAt(u"figure"_s, 300, second + 3);
  EXPECT_TRUE(f.anchorText(figure).startsWith(u"第四段"_s));
  const QPointF before = f.onPage(u"figure"_s);

  figure.setLockAnchor(false);
  EXPECT_TRUE(f.anchorText(figure).startsWith(u"第二段"_s)) << f.anchorText(figure).toStdString();
  EXPECT_EQ(figure.get(u"RelativeVerticalPosition"_s).toInt(), 2);
  EXPECT_NEAR(figure.top(), 3, 0.01);  // measured from its paragraph now
  EXPECT_NEAR(f.onPage(u"figure"_s).x(), before.x(), 0.01);
  EXPECT_NEAR(f.onPage(u"figure"_s).y(), before.y(), 0.01);

  f.sel.homeKey(word::wdStory);
  for (int i = 0; i < 3; ++i) {
    f.sel.typeText(u"新加的一行"_s);
    f.sel.typeParagraph();
  }
  EXPECT_GT(f.lineTop(u"第二段"_s), second + 30);
  EXPECT_NEAR(f.onPage(u"figure"_s).y() - f.lineTop(u"第二段"_s), 3, 0.01);
  EXPECT_NEAR(f.onPage(u"figure"_s).x(), before.x(), 0.01);
}

// The paragraph in which its top stands, whatever its frame was: one at the top of the page above
// every paragraph goes to the first; a locked anchor stays where it is.
TEST(ShapeAnchoringTest, TheParagraphBesideIsTheOneItsTopStandsIn) {
  FourParagraphs f;
  const struct {
    const char* name;
    double top;
    const char* paragraph;
  } cases[] = {
      {"at the line's top", f.lineTop(u"第三段"_s), "第三段"},
      {"within the first", f.lineTop(u"第一段"_s) + 5, "第一段"},
      {"above every line", f.lineTop(u"第一段"_s) - 40, "第一段"},
      {"below the last", f.lineTop(u"第四段"_s) + 80, "第四段"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Shape s = f.squareAt(QString::fromUtf8(c.name), 100, c.top);
    s.put(u"RelativeVerticalPosition"_s, 1);  // measured from the page
    s.setTop(c.top);
    s.setLockAnchor(false);
    EXPECT_TRUE(f.anchorText(s).startsWith(QString::fromUtf8(c.paragraph)))
        << f.anchorText(s).toStdString();
    EXPECT_NEAR(f.onPage(QString::fromUtf8(c.name)).y(), c.top, 0.01);
  }
  const Shape locked = f.squareAt(u"locked"_s, 100, f.lineTop(u"第一段"_s));
  locked.setLockAnchor(true);
  EXPECT_TRUE(f.anchorText(locked).startsWith(u"第四段"_s));
  EXPECT_EQ(locked.get(u"LockAnchor"_s).toInt(), -1);
}

// Drawings anchored apart and grouped keep where they stand: the group measures them from the
// first one's anchor.
TEST(ShapeAnchoringTest, AGroupOfDrawingsAnchoredApartKeepsEachWhereItStood) {
  FourParagraphs f;
  const Shape low = f.squareAt(u"low"_s, 100, f.lineTop(u"第三段"_s));
  f.sel.homeKey(word::wdStory);
  const Shape high = f.squareAt(u"high"_s, 160, f.lineTop(u"第一段"_s) + 10);
  EXPECT_TRUE(f.anchorText(high).startsWith(u"第一段"_s));
  low.setLockAnchor(false);
  const QPointF lowBefore = f.onPage(u"low"_s);
  const QPointF highBefore = f.onPage(u"high"_s);

  const Shape group = f.doc.shapes().range({u"high"_s, u"low"_s}).group();
  group.setName(u"both"_s);
  const QPointF corner = f.onPage(u"both"_s);
  const auto member = [&](const QString& name) {
    const Shape m = group.groupItems().item(name);
    return QPointF(corner.x() - group.left() + m.left(), corner.y() - group.top() + m.top());
  };
  EXPECT_NEAR(member(u"low"_s).x(), lowBefore.x(), 0.01);
  EXPECT_NEAR(member(u"low"_s).y(), lowBefore.y(), 0.01);
  EXPECT_NEAR(member(u"high"_s).x(), highBefore.x(), 0.01);
  EXPECT_NEAR(member(u"high"_s).y(), highBefore.y(), 0.01);
  EXPECT_TRUE(f.anchorText(group).startsWith(u"第一段"_s));
}

}  // namespace
}  // namespace word
