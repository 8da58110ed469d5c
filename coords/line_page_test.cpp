#include "coords/line_page.h"

#include <gtest/gtest.h>

#include <QTest>

#include "coords/coords_windows.h"
#include "coords/graph_elements.h"
#include "coords/shape_dr_lll.h"
#include "drop/drop_fixture.h"
#include "engine/drawing_helpers.h"
#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "platform/desktop/key_translation.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

using engine::shared;

using desktop::kAltMask;
using desktop::kCtrlMask;
using desktop::kShiftMask;

// The coordinate window over a running word processor with the drop windows, the dropped
// curves reaching the window's own curve list.
class LinePageTest : public drop::DropTest {
 protected:
  LinePageTest() { defineCoordsWindows(forms.registry()); }

  shapeDrLLL& window() {
    auto* w = forms.registry().touch<shapeDrLLL>(u"shapeDrLLL"_s);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  LinePage& page() { return window().linePage(); }
  void setCapsLock(bool on) { registry.current()->capsLock = on; }
  // A freeform through the points, made the current curve; returns its name.
  QString addCurve(const std::vector<QPointF>& points) {
    const QString name = u"曲线"_s + QString::number(++curves_);
    document().shapes().buildFreeform(points).setName(name);
    page().addCurve(name);
    return name;
  }
  // A base line of `count` vertices 10 pt apart at y.
  QString addBaseLine(int count, double y = 100) {
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) points.emplace_back(100 + 10 * i, y);
    return addCurve(points);
  }
  std::vector<QPointF> nodes(const QString& name) const {
    const word::ShapeNodes n = shape(name).nodes();
    std::vector<QPointF> all;
    for (int i = 1; i <= n.count(); ++i) all.push_back(n.point(i));
    return all;
  }
  std::vector<int> segments(const QString& name) const {
    const word::ShapeNodes n = shape(name).nodes();
    std::vector<int> all;
    for (int i = 1; i <= n.count(); ++i) all.push_back(n.segmentType(i));
    return all;
  }
  void lock() {
    if (!page().CurveLocked) page().Picture1_Click();
  }
  void press(int code, int shift = 0) { page().Picture1_KeyDown(code, shift); }
  void chooseEffect(int index) { page().Combo11.setListIndex(index); }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
  static QStringList items(const forms::ComboBox& combo) {
    QStringList all;
    for (int i = 0; i < combo.ListCount(); ++i) all << combo.List(i);
    return all;
  }
  bool gone(const QString& name) const {
    try {
      shape(name).name();
      return false;
    } catch (const word::AutomationError&) {
      return true;
    }
  }
  bool dropShown() {
    forms::Form* w = forms.registry().find(u"shapeDr"_s);
    return w && w->isVisible();
  }
  void dropAt(QPoint pixel = {400, 300}) {
    putWindowAt(dropWindow(), pixel);
    click();
  }

  drop::ScopedDropHooks realCurves{{&CoordinateWindowCurves(), nullptr}};
  int curves_ = 0;
};

// Every entry of the palette is in the shared template; the curve elements are each one
// freeform, the base lines with their vertex counts.
TEST_F(LinePageTest, EveryElementsEntryIsInTheTemplateAndTheCurvesAreFreeforms) {
  const std::map<int, int> vertices = {{31, 2}, {32, 3}, {38, 4}, {39, 5}, {40, 6}};
  for (int i = 0; i < kGraphElementCount; ++i) {
    SCOPED_TRACE(i);
    const word::Shape s = engine::InsertAutoTextShape(shared().TemplatePath, graphEntryName(i));
    EXPECT_FALSE(page().Phl(i).Picture().isNull());
    EXPECT_FALSE(page().picSource(i).Picture().isNull());
    if (graphElement(i).curve) {
      EXPECT_EQ(s.type(), 5);
      if (vertices.count(i))
        EXPECT_EQ(s.nodes().count(), vertices.at(i));
      else
        EXPECT_GE(s.nodes().count(), 3);
    }
    s.remove();
  }
}

// A count below 2 or a distance below 0.5 warns and starts nothing, stores nothing, and keeps
// the window up; the lowest valid inputs draw their base line.
TEST_F(LinePageTest, BaseLineInputsWarnOrDraw) {
  struct Case {
    QString count, spacing;
    const char* warning;
    int vertices;
    double width;
  };
  const Case cases[] = {{u"1"_s, u"10"_s, kTooFewVertices, 0, 0},
                        {u"2"_s, u"10"_s, nullptr, 2, 10},
                        {u"6"_s, u"0.4"_s, kVerticesTooClose, 0, 0},
                        {u"6"_s, u"0.5"_s, nullptr, 6, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count.toStdString() + " " + c.spacing.toStdString());
    window().Show();
    desktop.messageBoxes.shown.clear();
    page().Text1.setText(c.count);
    page().Text2.setText(c.spacing);
    page().Phl_MouseDown(kBaseLineElement);
    if (c.warning) {
      EXPECT_EQ(prompts(), QStringList{QString::fromUtf8(c.warning)});
      EXPECT_EQ(desktop.messageBoxes.shown.at(0).title, u"Corvane"_s);
      EXPECT_FALSE(dropShown());
      EXPECT_TRUE(window().isVisible());
      EXPECT_EQ(shared().BaseLineVertexCount, 0);
      continue;
    }
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_TRUE(dropShown());
    EXPECT_FALSE(window().isVisible());
    dropAt();
    const QString name = page().Combo8.Text();
    EXPECT_EQ(shape(name).nodes().count(), c.vertices);
    EXPECT_DOUBLE_EQ(shape(name).width(), c.width);
    EXPECT_DOUBLE_EQ(shape(name).line().weight(), 0.3);
    click(2);
    EXPECT_TRUE(window().isVisible());
  }
}

// A rejected count is never stored: the next curve element inserts its entry; so does one after
// a base-line drop ended with the right button.
TEST_F(LinePageTest, ElementTenAfterARejectedCountOrAnEndedBaseLineInsertsItsEntry) {
  for (const bool rejected : {true, false}) {
    SCOPED_TRACE(rejected);
    window().Show();
    page().Text1.setText(rejected ? u"1"_s : u"6"_s);
    page().Phl_MouseDown(kBaseLineElement);
    if (!rejected) {
      dropAt();
      click(2);
    }
    page().Phl_MouseDown(10);
    dropAt({420, 320});
    const word::Shape dropped = shape(page().Combo8.Text());
    EXPECT_EQ(dropped.nodes().count(), 5);  // the broken line of the entry, not a base line
    click(2);
  }
}

TEST_F(LinePageTest, BaseLineBoxesTakeOnlyTheirCharacters) {
  window().Show();
  page().Text1.setText(QString());
  QTest::keyClicks(&page().Text1, u"-2.5a"_s);
  EXPECT_EQ(page().Text1.Text(), u"25"_s);
  page().Text2.setText(QString());
  QTest::keyClicks(&page().Text2, u"-0.5a"_s);
  EXPECT_EQ(page().Text2.Text(), u"0.5"_s);
}

// A failure of the word processor during the hand-off unloads the coordinate window; the key
// tips stay as they were.
TEST_F(LinePageTest, HandOffWithoutADocumentUnloadsTheWindow) {
  window().Show();
  document().close(0);
  page().Phl_MouseDown(10);
  EXPECT_EQ(forms.registry().find(u"shapeDrLLL"_s), nullptr);
  EXPECT_FALSE(dropShown());
}

TEST_F(LinePageTest, HandOffWritesTheElementsDropParameters) {
  window().Show();
  struct Case {
    int element;
    bool curve;
    bool thin;
    double offsetX, offsetY;
  };
  for (const Case& c : {Case{0, false, false, 0, 0}, Case{11, true, true, 0, 0},
                        Case{14, false, true, 2.25, -5.25}, Case{31, true, false, 0, 0}}) {
    SCOPED_TRACE(c.element);
    window().CurrentVertex = 7;
    const int curves = page().Combo8.ListCount();
    page().Phl_MouseDown(c.element);
    EXPECT_EQ(window().CurrentVertex, 2);
    EXPECT_EQ(shared().DropAutoTextName, graphEntryName(c.element));
    EXPECT_EQ(shared().DropCurveMode, c.curve ? -1 : 0);
    EXPECT_EQ(shared().DropThinLine, c.thin ? -1 : 0);
    EXPECT_EQ(shared().DropOffsetX, c.offsetX);
    EXPECT_EQ(shared().DropOffsetY, c.offsetY);
    EXPECT_EQ(shared().DropCallerName, u"shapeDrLLL"_s);
    dropAt();
    EXPECT_EQ(page().Combo8.ListCount(), curves + (c.curve ? 1 : 0));
    click(2);
    EXPECT_TRUE(window().isVisible());
  }
}

// The curve refresh counts the nodes and lists them; a deleted shape leaves the count blank and
// the vertex list empty.
TEST_F(LinePageTest, CurveRefreshAndADeletedShape) {
  addBaseLine(4);
  EXPECT_EQ(page().Label9.Caption(), u"4"_s);
  EXPECT_EQ(page().VertexCount, 4);
  EXPECT_EQ(items(page().Combo9), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
  EXPECT_EQ(page().Combo9.Text(), u"2"_s);
  EXPECT_EQ(page().Label19.Caption(), u"2"_s);
  EXPECT_EQ(page().VertexPoints, QPointF(110, 100));

  const QString gone = addBaseLine(3);
  shape(gone).remove();
  page().Combo8.setListIndex(1);
  EXPECT_EQ(page().Label9.Caption(), QString());
  EXPECT_EQ(page().VertexCount, 0);
  EXPECT_EQ(page().Combo9.ListCount(), 0);
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(LinePageTest, PickTakesOnlyAFreeform) {
  document().shapes().addShape(1, 10, 10, 40, 40).select();
  page().Image9_Click();
  EXPECT_EQ(prompts(), QStringList{u"您选择的对象不是一个多边形，在此不能进行此图形的操作！"_s});
  EXPECT_EQ(page().Combo8.ListCount(), 0);

  document().shapes().buildFreeform({{0, 0}, {20, 0}, {40, 10}}).setName(u"自由"_s);
  shape(u"自由"_s).select();
  page().Image9_Click();
  page().Image9_Click();
  EXPECT_EQ(items(page().Combo8), (QStringList{u"自由"_s, u"自由"_s}));
  EXPECT_EQ(page().Label9.Caption(), u"3"_s);

  page().Image8_Click();
  EXPECT_EQ(items(page().Combo8), QStringList{u"自由"_s});
  EXPECT_EQ(document().shapes().count(), 1);
}

// Odd and even count up to the vertex entries left in Combo12, not the numbers still there.
TEST_F(LinePageTest, OddAndEvenAfterHandPicking) {
  addBaseLine(6);
  page().Check2.setValue(1);
  EXPECT_EQ(items(page().Combo12).mid(0, 3),
            (QStringList{u"选择奇数点"_s, u"选择偶数点"_s, u"1"_s}));
  page().Combo12.setListIndex(3);  // "2"
  page().Combo12.setListIndex(2);  // "1"
  EXPECT_EQ(items(page().Combo10), (QStringList{u"2"_s, u"1"_s}));
  EXPECT_EQ(items(page().Combo12).mid(2), (QStringList{u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
  page().Combo12.setListIndex(0);
  EXPECT_EQ(items(page().Combo10), (QStringList{u"1"_s, u"3"_s}));
  page().Combo12.setListIndex(1);
  EXPECT_EQ(items(page().Combo10), (QStringList{u"2"_s, u"4"_s}));
  page().Check2.setValue(0);
  EXPECT_EQ(page().Combo10.ListCount(), 0);
}

TEST_F(LinePageTest, LockingWithCapsLockOnTellsTheUser) {
  page().Picture1_Click();
  EXPECT_TRUE(page().CurveLocked);
  EXPECT_EQ(page().Picture1.Picture(), page().Image7.Picture());
  EXPECT_TRUE(prompts().isEmpty());
  setCapsLock(true);
  page().Picture1_Click();
  page().Picture1_Click();
  EXPECT_EQ(prompts(), (QStringList{u"当前大写键被锁定"_s, u"当前大写键被锁定"_s}));
  EXPECT_TRUE(page().CurveLocked);
}

// What each key does to the document: whole-shape moves with Caps Lock on, vertex steps with
// it off, and the mask rules of the table.
TEST_F(LinePageTest, KeysMoveTheShapeOrTheVertexByModeAndMask) {
  struct Case {
    const char* what;
    int key, shift;
    bool caps;
    QPointF shapeMove;   // of the shape's left and top, with Caps Lock on
    QPointF vertexMove;  // of vertex 2
  };
  const Case cases[] = {
      {"Ctrl+A, Caps Lock on", 'A', kCtrlMask, true, {-0.25, 0}, {-0.25, 0}},
      {"Ctrl+A, Caps Lock off", 'A', kCtrlMask, false, {}, {-0.5, 0}},
      {"Shift+W, Caps Lock on", 'W', kShiftMask, true, {0, -2.5}, {0, -2.5}},
      {"Shift+W, Caps Lock off", 'W', kShiftMask, false, {}, {0, -1.5}},
      {"Alt+W, Caps Lock off", 'W', kAltMask, false, {}, {0, -5}},
      {"Ctrl+Shift+W, Caps Lock off", 'W', kCtrlMask | kShiftMask, false, {}, {0, -5}},
      {"right arrow, Caps Lock off", 39, 0, false, {}, {5, 0}},
      {"keypad 1", 97, 0, false, {}, {}},
      {"keypad plus, Caps Lock on", 107, 0, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = addBaseLine(4, 100);
    lock();
    setCapsLock(c.caps);
    const QPointF corner(shape(name).left(), shape(name).top());
    press(c.key, c.shift);
    if (c.caps) {
      EXPECT_EQ(QPointF(shape(name).left(), shape(name).top()) - corner, c.shapeMove);
    }
    EXPECT_EQ(nodes(name).at(1) - QPointF(110, 100), c.vertexMove);
    EXPECT_EQ(nodes(name).at(0) - QPointF(100, 100), c.caps ? c.shapeMove : QPointF());
    EXPECT_TRUE(prompts().isEmpty());
    shape(name).remove();
  }
}

TEST_F(LinePageTest, DigitsPlusAndMinusChooseVertices) {
  const QString name = addBaseLine(10);
  lock();
  press('9', kCtrlMask);
  EXPECT_EQ(window().CurrentVertex, 9);
  EXPECT_EQ(page().VertexPoints, QPointF(180, 100));
  press('9', kShiftMask);
  press('0' + 9);
  EXPECT_EQ(page().Label19.Caption(), u"9"_s);
  press(187);
  press(187);
  EXPECT_EQ(window().CurrentVertex, 1);  // past the last vertex
  press(189);
  EXPECT_EQ(window().CurrentVertex, 10);
  EXPECT_EQ(page().Combo9.Text(), u"10"_s);
  EXPECT_EQ(nodes(name).size(), 10u);
}

// A key in the panel's lists, check box or options reaches the curve keys; one in the list of
// chosen vertices only gives the lock the focus.
TEST_F(LinePageTest, KeysInThePanelsControlsGoToTheCurveKeys) {
  const QString name = addBaseLine(3, 100);
  lock();
  window().Show();
  Q_EMIT window().ucButtH2.MouseDown(1, 0, 1, 1);
  QTest::keyClick(&page().Check2, Qt::Key_W);
  EXPECT_EQ(nodes(name).at(1), QPointF(110, 95));
  QTest::keyClick(&page().Option2, Qt::Key_S);
  EXPECT_EQ(nodes(name).at(1), QPointF(110, 100));
  QTest::keyClick(&page().Combo10, Qt::Key_W);
  EXPECT_EQ(nodes(name).at(1), QPointF(110, 100));
}

TEST_F(LinePageTest, CapsLockTurnsFlipsAndScalesTheShape) {
  const QString name = addCurve({{100, 100}, {140, 100}, {140, 120}});
  lock();
  setCapsLock(true);
  press('4');
  EXPECT_EQ(shape(name).rotation(), 90);
  press('3');
  press('8');
  EXPECT_EQ(shape(name).rotation(), 1);
  press('9');
  EXPECT_NEAR(shape(name).width(), 44, 1e-9);
  press('0', kCtrlMask);
  EXPECT_NEAR(shape(name).height(), 18, 1e-9);
  press(8, kCtrlMask);  // Backspace keeps the proportions
  EXPECT_NEAR(shape(name).width(), 46.2, 1e-9);
  EXPECT_NEAR(shape(name).height(), 18.9, 1e-9);
  press('1');
  EXPECT_EQ(nodes(name).at(0).x(), shape(name).left() + shape(name).width());
}

// With the multi-vertex mode, radial puts every chosen vertex on the point one step from the
// current vertex; parallel moves each by the step.
TEST_F(LinePageTest, RadialAndParallelMoves) {
  for (const bool radial : {true, false}) {
    SCOPED_TRACE(radial);
    const QString name = addBaseLine(5, 100);
    lock();
    page().Check2.setValue(1);
    page().Combo12.setListIndex(0);  // odd vertices
    (radial ? page().Option1 : page().Option2).setValue(true);
    press('W');
    const std::vector<QPointF> expected =
        radial ? std::vector<QPointF>{{110, 95}, {110, 100}, {110, 95}, {130, 100}, {110, 95}}
               : std::vector<QPointF>{{100, 95}, {110, 100}, {120, 95}, {130, 100}, {140, 95}};
    EXPECT_EQ(nodes(name), expected);
    // Without chosen vertices the move keys change nothing.
    page().Check2.setValue(0);
    page().Check2.setValue(1);
    press('S');
    EXPECT_EQ(nodes(name), expected);
    page().Check2.setValue(0);
    shape(name).remove();
  }
}

TEST_F(LinePageTest, InsertDeleteSmoothAndSegmentKeys) {
  const QString name = addBaseLine(4, 100);
  lock();
  press('1');
  press('R');  // vertex 1 goes, vertex 1 stays current
  EXPECT_EQ(nodes(name).size(), 3u);
  EXPECT_EQ(window().CurrentVertex, 1);
  EXPECT_EQ(page().Label9.Caption(), u"3"_s);
  EXPECT_EQ(page().VertexPoints, QPointF(110, 100));
  press('E');  // 5 pt right of the stored position, current
  EXPECT_EQ(nodes(name).at(1), QPointF(115, 100));
  EXPECT_EQ(window().CurrentVertex, 2);
  EXPECT_EQ(items(page().Combo9).size(), 4);
  press('V');
  EXPECT_EQ(segments(name).at(1), 1);
  press('V');
  EXPECT_EQ(segments(name).at(1), 0);
  press('C');
  const auto editing = [&](int i) {
    return word::Object(shape(name).nodes().object(u"Item"_s, {i})).get(u"EditingType"_s).toInt();
  };
  EXPECT_EQ(editing(2), 3);
  EXPECT_EQ(editing(1), 0);
  // With Caps Lock on, E changes nothing but the lists are refreshed.
  setCapsLock(true);
  page().Label9.setCaption(QString());
  press('E');
  EXPECT_EQ(nodes(name).size(), 4u);
  EXPECT_EQ(page().Label9.Caption(), u"4"_s);
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(LinePageTest, MarkCopyAndEscape) {
  const QString name = addBaseLine(3, 100);
  shape(name).put(u"RelativeHorizontalPosition"_s, 1);  // the page
  shape(name).put(u"RelativeVerticalPosition"_s, 2);    // the paragraph
  lock();
  press('P');
  // The mark is centred on vertex 2 in the frame the curve is placed in.
  const word::Shape mark = document().shapes().item(document().shapes().count());
  EXPECT_TRUE(mark.name().contains(u"Zb_D"_s));
  EXPECT_EQ(mark.get(u"RelativeHorizontalPosition"_s).toInt(), 1);
  EXPECT_EQ(mark.get(u"RelativeVerticalPosition"_s).toInt(), 2);
  EXPECT_DOUBLE_EQ(mark.left() + mark.width() / 2, 110);
  EXPECT_DOUBLE_EQ(mark.top() + mark.height() / 2, 100);
  EXPECT_TRUE(mark.visible());

  setCapsLock(true);
  press('F');
  EXPECT_EQ(page().Combo8.ListCount(), 2);
  const QString copy = page().Combo8.Text();
  EXPECT_TRUE(copy.contains(u"Shapes-"_s));
  EXPECT_EQ(shape(copy).nodes().count(), 3);

  press(27);
  EXPECT_EQ(items(page().Combo8), QStringList{name});
  EXPECT_TRUE(gone(copy));
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(LinePageTest, UndoAndRedoInBothModes) {
  const QString name = addBaseLine(3, 100);
  lock();
  for (const bool caps : {false, true}) {
    SCOPED_TRACE(caps);
    setCapsLock(false);
    press('W');
    EXPECT_EQ(nodes(name).at(1), QPointF(110, 95));
    setCapsLock(caps);
    press('Z', kCtrlMask);
    EXPECT_EQ(nodes(name).at(1), QPointF(110, 100));
    press('Y', kCtrlMask);
    EXPECT_EQ(nodes(name).at(1), QPointF(110, 95));
    press('Z', kCtrlMask);
  }
  // Nothing left to redo or undo is not reported.
  press('Y', kCtrlMask);
  press('Y', kCtrlMask);
  EXPECT_TRUE(prompts().isEmpty());
}

// Unlocked, no curve is looked for; locked, a missing curve is reported for every key, and an
// effect without a curve too.
TEST_F(LinePageTest, NoCurveIsReportedOnlyWhenLocked) {
  press('W');
  EXPECT_TRUE(prompts().isEmpty());
  lock();
  press('W');
  press(27);
  ASSERT_EQ(prompts().size(), 2);
  EXPECT_EQ(desktop.messageBoxes.shown.at(0).title, u"Corvane"_s);
  EXPECT_EQ(desktop.messageBoxes.shown.at(0).buttons, 48);
  chooseEffect(0);
  EXPECT_EQ(prompts().size(), 3);
}

TEST_F(LinePageTest, EffectsOnATwoNodeLine) {
  struct Case {
    int effect;
    int segment;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
    SCOPED_TRACE(c.effect);
    const QString name = addCurve({{100, 12.5}, {110, 12.5}});
    chooseEffect(c.effect);
    EXPECT_EQ(nodes(name), (std::vector<QPointF>{{100, 12.5}, {110, 22}}));
    EXPECT_EQ(segments(name).at(0), c.segment);
    shape(name).remove();
  }
}

TEST_F(LinePageTest, GrowingEffectsAndCompounding) {
  const QString zigzag = addBaseLine(5, 100);
  chooseEffect(4);
  std::vector<double> heights;
  for (const QPointF& p : nodes(zigzag)) heights.push_back(p.y());
  EXPECT_EQ(heights, (std::vector<double>{95, 110, 85, 120, 75}));
  EXPECT_EQ(segments(zigzag), (std::vector<int>{0, 0, 0, 0, 0}));

  const QString wave = addBaseLine(5, 100);
  chooseEffect(3);
  EXPECT_EQ(segments(wave).at(0), 1);
  chooseEffect(1);
  chooseEffect(1);  // each choice applies again
  EXPECT_EQ(nodes(wave).at(1).y(), 130);
  EXPECT_EQ(nodes(wave).at(0).y(), 95);
  chooseEffect(5);  // 随机振荡 leaves the curve as it is
  EXPECT_EQ(nodes(wave).at(1).y(), 130);
}

}  // namespace
}  // namespace coords
