#include "drop/shape_dr.h"

#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <limits>

#include "drop/drop_fixture.h"
#include "drop/drop_placement.h"
#include "drop/drop_start.h"
#include "drop/fcs.h"
#include "drop/shape_keys.h"
#include "engine/shared_state.h"
#include "platform/forms/label.h"
#include "platform/word/base/constants.h"

using namespace Qt::StringLiterals;

namespace drop {
namespace {

using engine::shared;

class ShapeDrTest : public DropTest {
 protected:
  // A drop of the vertical bond line, the window's corner at `corner`.
  shapeDr& startLineDrop(QPoint corner = {300, 200}) {
    shared().DropAutoTextName = u"Y_J04"_s;
    shapeDr& w = dropWindow();
    putWindowAt(w, corner);
    return w;
  }
  // Where the entry lands when it is inserted and not moved.
  QPointF insertedAt(const QString& entry) {
    shared()
        .WordApp.templates()
        .item(shared().TemplatePath)
        .autoTextEntries()
        .item(entry)
        .insert(shared().WordApp.selection().range(), true);
    const word::Shape s = shape(entry);
    const QPointF at(s.left(), s.top());
    s.remove();
    return at;
  }
};

// The new shape's top-left corner lands under the window's, to whole document points: the screen
// distance is converted to points, divided by the zoom and rounded half to even; the offsets
// come after the rounding, unscaled.
TEST_F(ShapeDrTest, NewShapeLandsUnderTheWindowCornerAtTheZoom) {
  struct Case {
    int zoom;
    QPoint fromShape;  // pixels from the unmoved shape's screen corner to the window's
    double offsetX, offsetY;
    QPointF move;  // expected, points
  };
  const Case cases[] = {
      {100, {6, 2}, 0, 0, {4, 2}},              // 4.5 pt gives 4, 1.5 pt gives 2
      {100, {40, 100}, 0, 0, {30, 75}},         // whole points stay
      {200, {40, 100}, 0, 0, {15, 38}},         // half as many document points; 37.5 gives 38
      {200, {6, 2}, 1.25, -2.5, {3.25, -1.5}},  // 2.25 gives 2, 0.75 gives 1; offsets added
      {100, {-30, -7}, 0, 0, {-22, -5}},        // -22.5 gives -22, -5.25 gives -5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    engine::shared().WordApp.activeWindow().view().setZoom(c.zoom);
    const QPointF start = insertedAt(u"Y_J04"_s);
    const double scale = c.zoom / 100.0 * 96 / 72;
    const QPoint shapeCorner = kPageCorner + QPoint(int(std::lround(start.x() * scale)),
                                                    int(std::lround(start.y() * scale)));
    shared().DropOffsetX = c.offsetX;
    shared().DropOffsetY = c.offsetY;
    startLineDrop(shapeCorner + c.fromShape);
    click();
    const word::Shape dropped = shape(shapeDr::CurrentShapeName);
    EXPECT_DOUBLE_EQ(dropped.left() - start.x(), c.move.x());
    EXPECT_DOUBLE_EQ(dropped.top() - start.y(), c.move.y());
    dropped.remove();
  }
}

// On the screen: at zoom 100 and 200 the shape's box starts at the clicked corner, within what
// rounding to whole points can leave.
TEST_F(ShapeDrTest, DroppedShapeIsWhereTheWindowWasOnTheScreen) {
  for (const int z : {100, 200}) {
    SCOPED_TRACE(z);
    engine::shared().WordApp.activeWindow().view().setZoom(z);
    const QPoint corner(517, 403);
    startLineDrop(corner);
    click();
    const QRect box = screenBox(shapeDr::CurrentShapeName);
    const double tolerance = 0.5 * z / 100.0 * 96 / 72 + 0.5;
    EXPECT_LE(std::abs(box.left() - corner.x()), tolerance);
    EXPECT_LE(std::abs(box.top() - corner.y()), tolerance);
  }
}

TEST_F(ShapeDrTest, EachLeftClickInsertsOneNamedCopyAndCountsIt) {
  shared().ShapeCounter = 41;
  startLineDrop();
  click();
  const QString first = shapeDr::CurrentShapeName;
  EXPECT_TRUE(first.endsWith(u"Shapes-42"_s)) << first.toStdString();
  click();
  EXPECT_TRUE(shapeDr::CurrentShapeName.endsWith(u"Shapes-43"_s));
  EXPECT_EQ(shared().ShapeCounter, 43);
  EXPECT_EQ(document().shapes().count(), 2);
  EXPECT_TRUE(shape(first).visible());
  EXPECT_TRUE(shared().WordApp.screenUpdating());
}

TEST_F(ShapeDrTest, ThinLineItemsGetHalfPointLines) {
  shared().DropThinLine = -1;
  startLineDrop();
  click();
  EXPECT_DOUBLE_EQ(shape(shapeDr::CurrentShapeName).line().weight(), 0.5);
}

// A drawing dropped beside text above the caret hangs at the caret while the drop lasts, where
// the keys measure it from; when the drop ends it is let go at the paragraph beside which it
// stands, where it stood: text typed above it later moves it with that paragraph.
TEST_F(ShapeDrTest, ADrawingIsLetGoAtTheParagraphBesideItWhenTheDropEnds) {
  const PageProbe page{registry.current()->activeDocument()};
  page.typeParagraphs({u"第一段"_s, u"第二段，图在旁边"_s, u"第三段"_s});
  const QPointF wanted(300, page.lineTop(u"第二段"_s) + 2);
  startLineDrop(kPageCorner + ((wanted - page.caretFrame()) * (96.0 / 72)).toPoint());
  click();
  const QString name = shapeDr::CurrentShapeName;
  // At the caret while the drop lasts.
  EXPECT_FALSE(page.anchorText(name).startsWith(u"第二段"_s));
  const QPointF dropped = page.onPage(name);
  EXPECT_NEAR(dropped.y(), wanted.y(), 1);

  click(2);
  settle();
  EXPECT_TRUE(page.anchorText(name).startsWith(u"第二段"_s)) << page.anchorText(name).toStdString();
  EXPECT_NEAR(page.onPage(name).x(), dropped.x(), 0.01);
  EXPECT_NEAR(page.onPage(name).y(), dropped.y(), 0.01);

  const double beside = dropped.y() - page.lineTop(u"第二段"_s);
  shared().WordApp.selection().homeKey(word::wdStory);
  page.typeParagraphs({u"新加的一行"_s, u"新加的一行"_s, u"新加的一行"_s});
  EXPECT_NEAR(page.onPage(name).y() - page.lineTop(u"第二段"_s), beside, 0.01);
  EXPECT_NEAR(page.onPage(name).x(), dropped.x(), 0.01);
}

TEST_F(ShapeDrTest, RightClickEndsTheDropAndShowsTheCallerByItsExactName) {
  struct Case {
    QString caller;
    bool shown;
  };
  for (const Case& c : {Case{u"frmYQW"_s, true}, Case{u"Ktt"_s, true}, Case{u"frmyqw"_s, false},
                        Case{QString(), false}}) {
    SCOPED_TRACE(c.caller.toStdString());
    forms::Form* palette = forms.registry().touch(u"frmYQW"_s);
    palette->Hide();
    forms.registry().touch(u"Ktt"_s)->Hide();
    shared().DropCallerName = c.caller;
    shared().DropOffsetX = 3;
    shared().DropOffsetY = 4;
    shared().DropThinLine = -1;
    shared().DropCurveMode = -1;
    shared().BaseLineVertexCount = 5;
    shared().DropAutoTextName = u"Y_J04"_s;
    shared().BaseLineVertexSpacing = 2;
    engine::shared().WordApp.activeWindow().view().setZoom(200);
    dropWindow();
    desktop.keyboard.activate(0x04040404);  // the user's layout before the drop
    forms.registry().find(u"shapeDr"_s)->Unload();
    shapeDr& w = dropWindow();
    EXPECT_EQ(desktop.keyboard.current(), shapeDr::kDropKeyboardLayout);
    Q_EMIT w.Image1.MouseDown(2, 0, 1, 1);
    settle();
    EXPECT_FALSE(forms.registry().isLoaded(u"shapeDr"_s));
    EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
    EXPECT_EQ(zoom(), 100);
    EXPECT_EQ(desktop.keyboard.current(), 0x04040404u);
    EXPECT_EQ(shared().DropOffsetX, 0);
    EXPECT_EQ(shared().DropOffsetY, 0);
    EXPECT_EQ(shared().DropThinLine, 0);
    EXPECT_EQ(shared().DropCurveMode, 0);
    EXPECT_EQ(shared().BaseLineVertexCount, 0);
    // What the next drop of the same palette needs stays.
    EXPECT_EQ(shared().DropAutoTextName, u"Y_J04"_s);
    EXPECT_EQ(shared().BaseLineVertexSpacing, 2);
    EXPECT_EQ(shared().DropCallerName, c.caller);
    const bool anyShown = forms.registry().find(u"frmYQW"_s)->isVisible() ||
                          forms.registry().find(u"Ktt"_s)->isVisible();
    EXPECT_EQ(anyShown, c.shown);
    if (c.shown) {
      EXPECT_TRUE(forms.registry().find(c.caller)->isVisible());
    }
  }
}

TEST_F(ShapeDrTest, MiddleClickChangesNothing) {
  startLineDrop();
  click();
  const QString before = dumped();
  const int counter = shared().ShapeCounter;
  click(4);
  click(3);
  EXPECT_EQ(dumped(), before);
  EXPECT_EQ(shared().ShapeCounter, counter);
  EXPECT_TRUE(forms.registry().isLoaded(u"shapeDr"_s));
  EXPECT_TRUE(shared().WordApp.screenUpdating());
}

// Six vertices ten points apart: one horizontal freeform 50 points long, 0.3 pt (0.5 pt for a
// thin-line item), and as a curve of the coordinate window it becomes that window's current
// curve.
TEST_F(ShapeDrTest, BaseLineIsAFreeformHandedToTheCurveList) {
  for (const int thin : {0, -1}) {
    SCOPED_TRACE(thin);
    shared().DropCallerName = u"shapeDrLLL"_s;
    shared().DropCurveMode = -1;
    shared().BaseLineVertexCount = 6;
    shared().BaseLineVertexSpacing = 10;
    shared().DropThinLine = thin;
    shapeDr& w = dropWindow();
    putWindowAt(w, {400, 300});
    click();
    const word::Shape line = shape(shapeDr::CurrentShapeName);
    EXPECT_DOUBLE_EQ(line.width(), 50);
    EXPECT_DOUBLE_EQ(line.height(), 0);
    EXPECT_EQ(line.nodes().count(), 6);
    EXPECT_DOUBLE_EQ(line.line().weight(), thin ? 0.5 : 0.3);
    EXPECT_EQ(curveList.curves.value(curveList.curves.size() - 1), shapeDr::CurrentShapeName);
  }
  EXPECT_EQ(curveList.curves.size(), 2);
}

// Only a curve item of the coordinate window goes to its curve list.
TEST_F(ShapeDrTest, OtherDropsDoNotReachTheCurveList) {
  struct Case {
    QString caller;
    int curveMode;
    bool handed;
  };
  for (const Case& c : {Case{u"shapeDrLLL"_s, -1, true}, Case{u"shapeDrLLL"_s, 0, false},
                        Case{u"shapedrlll"_s, -1, false}, Case{u"frmYQW"_s, -1, false}}) {
    curveList.curves.clear();
    shared().DropCallerName = c.caller;
    shared().DropCurveMode = c.curveMode;
    startLineDrop();
    click();
    EXPECT_EQ(curveList.curves.size(), c.handed ? 1 : 0) << c.caller.toStdString();
  }
}

// A failing click ends the drop: the error is reported, the caller comes back whoever it was,
// the per-drop flags are cleared and the offsets stay.
TEST_F(ShapeDrTest, FailingClickEndsTheDropAndShowsTheCaller) {
  forms.registry().touch(u"Ktt"_s)->Hide();
  shared().DropCallerName = u"Ktt"_s;
  shared().DropAutoTextName = u"no such entry"_s;
  shared().DropOffsetX = 7;
  shared().DropThinLine = -1;
  startLineDrop();
  shared().DropAutoTextName = u"no such entry"_s;
  const int counter = shared().ShapeCounter;
  desktop.keyboard.activate(0x04040404);
  forms.registry().find(u"shapeDr"_s)->Unload();
  dropWindow();
  click();
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDr"_s));
  EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
  EXPECT_FALSE(desktop.messageBoxes.shown.empty());
  EXPECT_TRUE(forms.registry().find(u"Ktt"_s)->isVisible());
  EXPECT_EQ(desktop.keyboard.current(), 0x04040404u);
  EXPECT_EQ(shared().DropThinLine, 0);
  EXPECT_EQ(shared().DropOffsetX, 7);
  EXPECT_EQ(shared().ShapeCounter, counter + 1);
  EXPECT_TRUE(shared().WordApp.screenUpdating());
}

TEST_F(ShapeDrTest, CounterAtItsEndInsertsNothing) {
  shared().ShapeCounter = std::numeric_limits<int>::max();
  startLineDrop();
  click();
  settle();
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_EQ(shared().ShapeCounter, std::numeric_limits<int>::max());
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDr"_s));
}

TEST_F(ShapeDrTest, UserTemplateDropTakesTheEntryFromUserDot) {
  installTemplate(u"user.dot"_s);
  shared().WordApp.addIns().add(shared().UserTemplatePath);
  shared().DropUseUserTemplate = -1;
  startLineDrop();  // user.dot has no bond lines
  click();
  settle();
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDr"_s));
}

TEST_F(ShapeDrTest, LoadPrintsLayoutWithPageBoundariesAndShowsTips) {
  const word::View view = shared().WordApp.activeWindow().view();
  view.setType(1);
  view.setDisplayPageBoundaries(false);
  dropWindow();
  EXPECT_EQ(view.type(), 3);
  EXPECT_TRUE(view.displayPageBoundaries());
  EXPECT_TRUE(desktop.windows.isTopMost(&dropWindow()));
  EXPECT_EQ(desktop.windows.alphaOf(&dropWindow()), 150);
  auto* tips = forms.registry().find(u"fcs"_s);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(desktop.windows.alphaOf(tips), 150);
}

// The titles, the keys, the scale keys and the arrowhead keys of both panels stand out in bold
// Song; every other text is plain.
TEST_F(ShapeDrTest, KeyTipsStandOutInBoldSong) {
  dropWindow();
  auto* tips = forms.registry().find(u"fcs"_s);
  ASSERT_NE(tips, nullptr);
  const QStringList strong =
      u"操作提示 1 2 3 4 5 6 7 8 < > PgDn PgUp Backspace 9(标准)/-(微调) 0(标准)/+(微调)"_s.split(
          u' ') +
      QStringList{u"按下< 或 > 给线加箭头连按切换箭头类型"_s};
  QStringList found;
  for (const forms::Label* label : tips->findChildren<forms::Label*>()) {
    const QString text = label->Caption();
    SCOPED_TRACE(text.toStdString());
    const bool expected = strong.contains(text);
    EXPECT_EQ(label->FontBold(), expected);
    if (expected) {
      EXPECT_EQ(label->FontName(), u"宋体"_s);
      EXPECT_EQ(label->FontSize(), 9);
      found << text;
    }
  }
  for (const QString& text : strong) EXPECT_TRUE(found.contains(text)) << text.toStdString();
}

TEST_F(ShapeDrTest, TipFlagsDecideWhetherAndHowTheTipsShow) {
  shared().TipsHidden = -1;
  shared().TextBoxMode = -1;
  dropWindow();
  EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
  EXPECT_EQ(shared().TextBoxMode, -1);
  forms.registry().find(u"shapeDr"_s)->Unload();
  settle();
  shared().TipsHidden = 0;
  shared().TipsOpaque = -1;
  dropWindow();
  auto* tips = forms.registry().find(u"fcs"_s);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(desktop.windows.alphaOf(tips), 255);
  EXPECT_EQ(shared().TextBoxMode, 0);
}

// The window follows the pointer on a short timer; the tips stand beside it.
TEST_F(ShapeDrTest, WindowAndTipsFollowThePointer) {
  shapeDr& w = dropWindow();
  w.Show();
  desktop.cursor.setPos({300, 200});
  desktop.timers.advance(kFollowIntervalMs);
  EXPECT_EQ(w.Left(), 300 * 15 - 15);  // 10 twips back, to whole pixels
  EXPECT_EQ(w.Top(), 200 * 15 - 15);
  auto* tips = forms.registry().find(u"fcs"_s);
  ASSERT_NE(tips, nullptr);
  desktop.timers.advance(fcs::kFollowMs);
  EXPECT_NEAR(tips->Left(), w.Left() + w.Width() + 100, 15);  // to whole pixels
  EXPECT_NEAR(tips->Top(), w.Top() + w.Height() / 2, 15);
  EXPECT_GE(kFollowIntervalMs, 10);
}

// The tips keep wholly on the screen and off the drop window, whose corner is where the drawing
// lands: beside it on the right, on its left at the right edge, level with its middle as far as
// the screen's height lets them, under or over it where neither side has room.
TEST_F(ShapeDrTest, KeyTipsStayOnTheScreenAndOffTheDropWindow) {
  const QSize tips(4455, 8145);
  const QRect screen(0, 0, 1600 * 15, 1000 * 15);
  const struct {
    const char* where;
    QRect target;
    QPoint expected;
  } cases[] = {
      {"middle", QRect(6000, 3000, 900, 900), QPoint(7000, 3450)},
      {"right edge", QRect(22000, 3000, 900, 900), QPoint(22000 - 100 - 4455, 3450)},
      {"bottom edge", QRect(6000, 14000, 900, 900), QPoint(7000, 15000 - 8145)},
      {"bottom right corner", QRect(23000, 14000, 900, 900), QPoint(23000 - 100 - 4455, 6855)},
      {"top left corner", QRect(0, 0, 900, 900), QPoint(1000, 450)},
      {"left edge, near the bottom", QRect(0, 13500, 900, 900), QPoint(1000, 6855)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const QPoint at = keyTipsCorner(tips, c.target, screen, 100);
    EXPECT_EQ(at, c.expected);
    const QRect placed(at, tips);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_FALSE(placed.intersects(c.target));
  }
  // A screen too narrow for either side: under the window, or over it at the bottom.
  const QRect narrow(0, 0, 6000, 30000);
  EXPECT_EQ(keyTipsCorner(tips, QRect(2000, 1000, 900, 900), narrow, 100), QPoint(1545, 2000));
  EXPECT_EQ(keyTipsCorner(tips, QRect(2000, 25000, 900, 900), narrow, 100),
            QPoint(1545, 25000 - 100 - 8145));
}

// A shipped figure dropped wraps square, the text beside it making room; other drops keep the
// wrap their entry was stored with.
TEST_F(ShapeDrTest, AFigureDroppedWrapsSquare) {
  for (const bool figure : {true, false}) {
    SCOPED_TRACE(figure);
    shapeDr& w = startLineDrop();
    w.WrapsSquare = figure;
    click();
    const word::Shape dropped = shape(shapeDr::CurrentShapeName);
    EXPECT_EQ(word::Object(dropped.object(u"WrapFormat"_s)).get(u"Type"_s).toInt(), figure ? 0 : 3);
  }
}

// Where the window's own surface shows beside the preview, the left button held drags it.
TEST_F(ShapeDrTest, LeftButtonHeldOnTheWindowDragsIt) {
  shapeDr& w = dropWindow();
  w.Show();
  w.Image1.Move(0, 0, 150, 150);
  w.Move(w.Left(), w.Top(), 600, 600);
  QTest::mouseMove(&w, QPoint(30, 30));
  EXPECT_FALSE(desktop.windows.dragging());
  QMouseEvent held(QEvent::MouseMove, QPointF(30, 30), w.mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &held);
  EXPECT_TRUE(desktop.windows.dragging());
}

// The tips never bring a window into being: with the text-box cursor not open they stay put.
TEST_F(ShapeDrTest, TipsFollowOnlyAnOpenWindow) {
  dropWindow().Show();
  auto* tips = forms.registry().find(u"fcs"_s);
  ASSERT_NE(tips, nullptr);
  tips->Move(1000, 2000);
  shared().TextBoxMode = -1;
  desktop.timers.advance(fcs::kFollowMs * 3);
  EXPECT_EQ(tips->Left(), 1005);
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDrLL"_s));
}

// Where windows cannot follow the pointer, the user is told once, and each click puts the shape
// at the insertion point, where the user clicked in the word processor's window.
TEST_F(ShapeDrTest, WithoutFollowingTheShapeGoesToTheInsertionPoint) {
  const ScopedPointerFollowing cannot(false);
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"一二三"_s);
  const QPointF caret(sel.information(word::wdHorizontalPositionRelativeToPage).toDouble(),
                      sel.information(word::wdVerticalPositionRelativeToPage).toDouble());
  shared().DropOffsetX = 1.5;
  shared().DropOffsetY = -2;
  shapeDr& w = startLineDrop();
  desktop.cursor.setPos({900, 700});
  desktop.timers.advance(kFollowIntervalMs * 5);
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(300, 200));  // not moved
  click();
  click();
  EXPECT_EQ(desktop.messageBoxes.shown.size(), 1u);
  const word::Shape dropped = shape(shapeDr::CurrentShapeName);
  EXPECT_EQ(dropped.get(u"RelativeHorizontalPosition"_s).toInt(), 1);
  EXPECT_DOUBLE_EQ(dropped.left(), caret.x() + 1.5);
  EXPECT_DOUBLE_EQ(dropped.top(), caret.y() - 2);
}

TEST_F(ShapeDrTest, StartDropWritesTheParametersAndSizesThePreviewToTheZoom) {
  shared().WordApp.activeWindow().view().setZoom(200);
  forms::Form* palette = forms.registry().touch(u"frmYQW"_s);
  palette->Show();
  shared().DropCallerName = u"old"_s;
  shared().DropOffsetX = 9;
  QImage picture(30, 20, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  StartDrop({u"Y_J04"_s, 0, 1.5, true, false, picture, u"frmYQW"_s});
  const shapeDr& w = dropWindow();
  EXPECT_EQ(shared().DropAutoTextName, u"Y_J04"_s);
  EXPECT_EQ(shared().DropOffsetX, 0);
  EXPECT_EQ(shared().DropOffsetY, 1.5);
  EXPECT_EQ(shared().DropThinLine, -1);
  EXPECT_EQ(shared().DropUseUserTemplate, 0);
  EXPECT_EQ(shared().DropCallerName, u"frmYQW"_s);
  EXPECT_FALSE(palette->isVisible());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Image1.width(), 60);
  EXPECT_EQ(w.Image1.height(), 40);
  EXPECT_EQ(w.size(), QSize(60, 40));
  // A palette that parks itself off-screen stays as it is and leaves no caller name.
  StartDrop({u"Y_J04"_s, 0, 0, false, true, picture, QString()});
  EXPECT_TRUE(shared().DropCallerName.isEmpty());
  EXPECT_EQ(shared().DropUseUserTemplate, -1);
  EXPECT_FALSE(dropWindow().WrapsSquare);
  DropRequest figure{u"Y_J04"_s, 0, 0, false, false, picture, QString()};
  figure.wrapsSquare = true;
  StartDrop(figure);
  EXPECT_TRUE(dropWindow().WrapsSquare);
}

}  // namespace
}  // namespace drop
