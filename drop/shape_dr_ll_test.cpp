#include "drop/shape_dr_ll.h"

#include "drop/drop_fixture.h"
#include "drop/drop_placement.h"
#include "drop/text_box_drop_fixture.h"

namespace drop {
namespace {

using namespace Qt::Literals::StringLiterals;

// While the placement lasts the boxes hang at the caret, where attaching measures them from: a
// box put just below another attaches under it. When it ends, each is let go at the paragraph
// beside which it stands, where it stood.
TEST_F(TextBoxDropTest, BoxesAttachWhilePlacedAndAreLetGoBesideTheirParagraphsAtTheEnd) {
  const PageProbe page{model()->activeDocument()};
  page.typeParagraphs({u"第一段"_s, u"第二段"_s, u"第三段"_s, u"第四段"_s});
  const QPointF frame = page.caretFrame();
  const word::Shape a = place(u"A"_s, 60, page.lineTop(u"第一段"_s) + 1 - frame.y());
  const QString first = cursor().CurrentBoxName;
  const word::Shape b = place(u"B"_s, 60, a.top() + a.height() + 2);
  const QString second = cursor().CurrentBoxName;
  EXPECT_DOUBLE_EQ(b.top(), a.top() + a.height());  // stacked below it
  const QPointF placedA = page.onPage(first);
  const QPointF placedB = page.onPage(second);

  cursor().Form_MouseDown(2, 0, 0, 0);
  settle();
  EXPECT_FALSE(cursorLoaded());
  EXPECT_TRUE(page.anchorText(first).startsWith(u"第一段"_s))
      << page.anchorText(first).toStdString();
  QString besideB;
  for (const QString& paragraph : {u"第一段"_s, u"第二段"_s, u"第三段"_s, u"第四段"_s}) {
    if (page.lineTop(paragraph) <= placedB.y()) besideB = paragraph;
  }
  EXPECT_NE(besideB, u"第一段"_s);
  EXPECT_TRUE(page.anchorText(second).startsWith(besideB)) << page.anchorText(second).toStdString();
  for (const auto& [name, placed] : {std::pair{first, placedA}, {second, placedB}}) {
    EXPECT_NEAR(page.onPage(name).x(), placed.x(), 0.01);
    EXPECT_NEAR(page.onPage(name).y(), placed.y(), 0.01);
  }
}

TEST_F(TextBoxDropTest, AClickWritesANamedBoxUnderTheWindowCorner) {
  struct Case {
    bool border;
    double left, top;  // where the box lands for a corner at (60, 90)
  };
  // A framed box moves right by the outline's half width; a frameless one
  // moves left by it and down by it.
  ktt.option3 = true;  // the second box stays where it is put
  double y = 90;
  for (const Case& c : {Case{false, 59.75, 90.25}, Case{true, 60.25, 90}}) {
    engine::shared().BoxBorder = c.border;
    const int counter = engine::shared().ShapeCounter;
    const word::Shape box = place(u"H2O"_s, 60, y);
    y += 90;
    EXPECT_EQ(box.name(), u"Txtsme_VOK%1"_s.arg(counter + 1));
    EXPECT_DOUBLE_EQ(box.left(), c.left) << c.border;
    EXPECT_DOUBLE_EQ(box.top(), c.top + y - 180) << c.border;
    EXPECT_EQ(box.line().visible(), c.border);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.textFrame().textRange().text(), u"H2O\r"_s);
    // Every box is one line high, measured in the box's own font.
    EXPECT_GT(engine::shared().LastBoxHeight, 0);
    EXPECT_DOUBLE_EQ(box.height(), engine::shared().LastBoxHeight);
    EXPECT_FALSE(hasShape(u"0Y01"_s));
    EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
  }
  // The count of the formula is written as a subscript, as the input line writes it.
  EXPECT_TRUE(wordProcessor->dump(doc()).contains(u"H"_s));
}

TEST_F(TextBoxDropTest, AtOtherZoomsTheOffsetsAreDividedByTheZoomAndTheWindowKeepsItsWidth) {
  setZoom(150);
  const int width = cursor().Width();
  const word::Shape box = place(u"A"_s, 60, 90);
  EXPECT_NEAR(box.left(), 60 - 0.25 / 1.5, 0.01);
  EXPECT_NEAR(box.top(), 90 + 0.25 / 1.5, 0.01);
  EXPECT_EQ(cursor().Width(), width);
  // At 100 % the window takes the width of the box it placed.
  setZoom(100);
  const word::Shape next = place(u"ABCDEF"_s, 200, 90);
  const int twips = int(std::lround(next.width() * 20 + 10));
  EXPECT_EQ(cursor().Width(), forms::pixelsToTwipsX(forms::twipsToPixelsX(twips)));
}

TEST_F(TextBoxDropTest, SameSizeTakesThePreviousWidthUnlessTheTextIsWider) {
  engine::SharedState& s = engine::shared();
  s.BoxSameSize = true;
  s.LastBoxWidth = 80;
  const word::Shape narrow = place(u"A"_s, 60, 90);
  EXPECT_DOUBLE_EQ(narrow.width(), 80);
  EXPECT_TRUE(prompts().isEmpty());

  s.LastBoxWidth = 20;
  const word::Shape wide = place(u"ABCDEFGHIJKL"_s, 60, 200);
  EXPECT_EQ(prompts(),
            QStringList{u"当前文本框内容过长,不宜缩短至上一文本框大小.将调整为适宜大小!"_s});
  EXPECT_EQ(desktop.messageBoxes.shown.back().title, u"Corvane"_s);
  EXPECT_GT(wide.width(), 20);
  EXPECT_DOUBLE_EQ(s.LastBoxWidth, wide.width());
  EXPECT_TRUE(cursorLoaded());
}

TEST_F(TextBoxDropTest, AnEmptyTextGivesAFramedSquare) {
  engine::shared().BoxBorder = false;
  const word::Shape box = place(QString(), 60, 90);
  EXPECT_DOUBLE_EQ(box.width(), 14);
  EXPECT_DOUBLE_EQ(box.height(), 14);
  EXPECT_TRUE(box.line().visible());
}

TEST_F(TextBoxDropTest, NumberedBoxesTakeTheSequenceInTurn) {
  engine::SharedState& s = engine::shared();
  s.BoxSequenceOn = true;
  s.BoxSequenceItems = {u"1"_s, u"2"_s, u"3"_s, ""};
  s.BoxSequenceIndex = 0;
  s.BoxSequenceWidth = 30;
  cursor().LaText.setCaption(u"1"_s);
  QStringList texts;
  for (int i = 0; i < 5; ++i) {
    placeAt(60, 30 + 40 * i);
    const word::Shape box = doc().shapes().item(cursor().CurrentBoxName);
    texts << box.textFrame().textRange().text().chopped(1);
    EXPECT_DOUBLE_EQ(box.width(), 30);
  }
  EXPECT_EQ(texts.join(','), u"1,2,3,1,2"_s);
  EXPECT_EQ(cursor().LaText.Caption(), u"3"_s);
}

TEST_F(TextBoxDropTest, AnEmptySequenceLeavesTheTextAndTheIndexAlone) {
  engine::SharedState& s = engine::shared();
  s.BoxSequenceOn = true;
  for (const QStringList& items : {QStringList{}, QStringList{""}}) {
    s.BoxSequenceItems = items;
    s.BoxSequenceIndex = 0;
    place(u"X"_s, 60, 90);
    EXPECT_TRUE(cursorLoaded());
    EXPECT_EQ(cursor().LaText.Caption(), u"X"_s);
    EXPECT_EQ(s.BoxSequenceIndex, 0);
  }
}

TEST_F(TextBoxDropTest, BoxesAttachToThePreviousOne) {
  const word::Shape first = place(u"AB"_s, 50, 100);
  const double right = first.left() + first.width();
  const double top = first.top();
  // Within five points of the first box's top and right edge.
  const word::Shape second = place(u"CD"_s, right + 3, top + 2);
  EXPECT_DOUBLE_EQ(second.top(), top);
  EXPECT_DOUBLE_EQ(second.left(), right);
  // The second box is now the reference: the third goes right below it.
  const word::Shape third = place(u"EF"_s, right + 1, top + second.height() + 3);
  EXPECT_DOUBLE_EQ(third.top(), top + second.height());
  EXPECT_DOUBLE_EQ(third.left(), right);
}

TEST_F(TextBoxDropTest, TheFirstBoxSnapsToNothing) {
  // Close to the page corner, where an empty reference would pull it to 0.
  const word::Shape box = place(u"A"_s, 3, 3);
  EXPECT_DOUBLE_EQ(box.left(), 3 - 0.25);
  EXPECT_DOUBLE_EQ(box.top(), 3 + 0.25);
}

TEST_F(TextBoxDropTest, CentreAttachingKeepsTheFirstBox) {
  engine::shared().BoxSnapMode = -1;
  const word::Shape centre = place(u"AB"_s, 100, 100);
  const double right = centre.left() + centre.width();
  const word::Shape east = place(u"C"_s, right + 2, centre.top() + 1);
  EXPECT_DOUBLE_EQ(east.left(), right);
  EXPECT_DOUBLE_EQ(east.top(), centre.top());
  // Placed after the east box, yet it attaches below the centre box.
  const word::Shape south = place(u"D"_s, centre.left() + 1, centre.top() + centre.height() + 2);
  EXPECT_DOUBLE_EQ(south.left(), centre.left());
  EXPECT_DOUBLE_EQ(south.top(), centre.top() + centre.height());
}

TEST_F(TextBoxDropTest, WithNoAttachingChosenBoxesStayAndTheReferenceToo) {
  place(u"AB"_s, 48, 99);
  const SnapReference before = cursor().Snap;
  ktt.option3 = true;
  // Within reach of the first box's top left corner.
  const word::Shape second = place(u"CD"_s, 51, 102);
  EXPECT_DOUBLE_EQ(second.left(), 51 - 0.25);
  EXPECT_DOUBLE_EQ(second.top(), 102 + 0.25);
  EXPECT_EQ(cursor().Snap.box.top, before.box.top);
  EXPECT_EQ(cursor().Snap.box.left, before.box.left);
}

TEST_F(TextBoxDropTest, AFailedClickEndsThePlacementAndTakesTheAnchorAway) {
  engine::shared().DropAutoTextName = u"no such entry"_s;
  cursor();
  placeAt(60, 90);
  settle();
  EXPECT_FALSE(cursorLoaded());
  EXPECT_FALSE(hasShape(u"0Y01"_s));
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
  // The shared recovery explained the missing entry.
  EXPECT_FALSE(messages.shown.empty() && prompts().isEmpty());
}

TEST_F(TextBoxDropTest, ARightClickEndsThePlacementAndShowsThePalette) {
  forms.registry().define(u"Ktt"_s, [] { return new forms::Form; });
  engine::shared().DropCallerName = u"Ktt"_s;
  cursor().Form_MouseDown(2, 0, 0, 0);
  settle();
  EXPECT_FALSE(cursorLoaded());
  ASSERT_TRUE(forms.registry().isLoaded(u"Ktt"_s));
  EXPECT_TRUE(forms.registry().find(u"Ktt"_s)->isVisible());
  EXPECT_FALSE(ktt.check3Enabled);  // no box yet to take the size of

  engine::shared().LastBoxWidth = 40;
  cursor().Form_MouseDown(2, 0, 0, 0);
  settle();
  EXPECT_TRUE(ktt.check3Enabled);
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
}

TEST_F(TextBoxDropTest, AWindowForBoxesWithoutBackgroundIsTranslucent) {
  engine::shared().BoxOpaque = false;
  EXPECT_EQ(desktop.windows.alphaOf(&cursor()), 200);
  EXPECT_TRUE(desktop.windows.isTopMost(&cursor()));
}

TEST_F(TextBoxDropTest, AWindowForFilledBoxesIsOpaque) {
  engine::shared().BoxOpaque = true;
  EXPECT_EQ(desktop.windows.alphaOf(&cursor()), 255);
}

TEST_F(TextBoxDropTest, TheWindowFollowsThePointer) {
  desktop.cursor.setPos({300, 400});
  cursor();
  desktop.timers.advance(kFollowIntervalMs);
  // 25 twips up and left of the pointer, in whole pixels.
  EXPECT_EQ(cursor().pos(),
            QPoint(forms::twipsToPixelsX(300 * 15 - 25), forms::twipsToPixelsY(400 * 15 - 25)));
}

}  // namespace
}  // namespace drop
