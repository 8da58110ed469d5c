#include "atoms/dzsi_yj.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include "atoms/atoms_fixture.h"
#include "drop/drop_windows.h"
#include "drop/shape_dr.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

class DzsiYJTest : public AtomsTest {
 protected:
  DzsiYJTest() {
    drop::defineDropWindows(forms.registry());
    DzsiYJ::MarkPhase.fill(false);
  }

  DzsiYJ& composer() {
    DzsiYJ* w = shell::touch<DzsiYJ>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Shows the composer and gives it the focus, as the user finds it.
  DzsiYJ& shown() {
    DzsiYJ& w = composer();
    w.Show();
    QApplication::setActiveWindow(&w);
    return w;
  }

  // The captions of an atom's eight marks, "-" for an empty one.
  QString marks(int atom) {
    QString all;
    for (int k = 1; k <= kMarkPlaces; ++k) {
      const QString caption = composer().Dzdd(atom, k).Caption();
      all += caption.isEmpty() ? u"-"_s : caption;
    }
    return all;
  }
  void press(forms::Label& label, int button) { Q_EMIT label.MouseDown(button, 0, 0, 0); }
  void press(controls::ucButtH& button, int mouse = kLeftButton) {
    Q_EMIT button.MouseDown(mouse, 0, 0, 0);
  }
};

TEST_F(DzsiYJTest, LoadsEmptyOnTopWithTheCounterStarted) {
  engine::shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 10, 10);
  DzsiYJ& w = composer();
  EXPECT_EQ(engine::shared().ShapeCounter, 2);
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_EQ(w.Width(), 8820);
  EXPECT_EQ(w.Height(), 2805);
  for (int atom = 1; atom <= kDotAtoms; ++atom) {
    EXPECT_EQ(w.txtDZ(atom).Text(), QString()) << atom;
    EXPECT_EQ(marks(atom), u"--------"_s) << atom;
    EXPECT_EQ(w.AtomFrame(atom).Visible(), atom <= kRowAtoms) << atom;
  }
  for (int atom = 1; atom <= kRowAtoms; ++atom) EXPECT_FALSE(w.Text(atom).Visible());
  EXPECT_EQ(w.Arrow(6).Caption(), u"↑ "_s);
  EXPECT_EQ(w.Arrow(9).Caption(), u"↓ "_s);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┏ "_s);
  EXPECT_EQ(w.ucButtons_H3.Caption(), u"W"_s);
  EXPECT_EQ(w.ucButtons_H3.toolTip(), u"输入到Word文档中"_s);
  EXPECT_EQ(w.Label3.Caption(), u"电子式表示形成过程所需符号"_s);
  // The palette shows the template's drawings.
  for (int i = 0; i < DzsiYJ::kPaletteItems; ++i) EXPECT_FALSE(w.Image1(i).Picture().isNull()) << i;
}

// Every text shows whole: the widest symbols in their element boxes, with each mark's electron
// outside the box and inside its atom's frame, and both lines of the palette's caption.
TEST_F(DzsiYJTest, SymbolsMarksAndCaptionShowWhole) {
  DzsiYJ& w = shown();
  for (int atom = 1; atom <= kDotAtoms; ++atom) {
    SCOPED_TRACE(atom);
    forms::TextBox& box = w.txtDZ(atom);
    // The text area of a line edit: inside its frame and text margins, less its own margin.
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int area =
        box.width() - 2 * frame - box.textMargins().left() - box.textMargins().right() - 2 * 2;
    for (const QString& symbol : {u"Mg"_s, u"Am"_s, u"W"_s, u"Cl"_s}) {
      EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(symbol), area) << symbol.toStdString();
    }
    const QRect frameRect = w.AtomFrame(atom).rect();
    for (int place = 1; place <= kMarkPlaces; ++place) {
      const QPoint electron = w.Dzdd(atom, place).geometry().center();
      EXPECT_FALSE(box.geometry().contains(electron)) << place;
      EXPECT_TRUE(frameRect.contains(electron)) << place;
    }
  }
  const QRect caption = QFontMetrics(w.Label3.font())
                            .boundingRect(QRect(0, 0, w.Label3.width(), 0),
                                          Qt::AlignHCenter | Qt::TextWordWrap, w.Label3.Caption());
  EXPECT_GT(caption.height(), QFontMetrics(w.Label3.font()).height());  // two lines
  EXPECT_LE(caption.height(), w.Label3.height());
}

TEST_F(DzsiYJTest, ToolBarAndMenuShowTheComposer) {
  expectShownByBarAndMenu<DzsiYJ>(&shell::Tools::ucButtH3, &shell::hlp::Dzsi);
}

TEST_F(DzsiYJTest, ActivationMakesItTranslucentOnlyWhenSet) {
  DzsiYJ& w = composer();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 255);
  engine::shared().TransparentWindows = true;
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 200);
}

// Typing runs the element rule at each character and leaves the focus in the symbol box; the
// charge box takes digits and signs only, typed or pasted.
TEST_F(DzsiYJTest, TypingSymbolsAndCharges) {
  DzsiYJ& w = shown();
  w.txtDZ(3).setFocus();
  QTest::keyClicks(&w.txtDZ(3), u"Na"_s);
  EXPECT_EQ(w.txtDZ(3).Text(), u"Na"_s);
  EXPECT_EQ(marks(3), u"--------"_s);
  EXPECT_TRUE(w.Text(3).Visible());
  EXPECT_TRUE(w.txtDZ(3).hasFocus());

  w.txtDZ(1).setFocus();
  QTest::keyClicks(&w.txtDZ(1), u"O"_s);
  EXPECT_EQ(marks(1), u"········"_s);
  QTest::keyClick(&w.txtDZ(1), Qt::Key_Backspace);
  EXPECT_EQ(marks(1), u"--------"_s);
  EXPECT_FALSE(w.Text(1).Visible());

  w.Text(3).setFocus();
  QTest::keyClicks(&w.Text(3), u"2a+"_s);
  QTest::keyClick(&w.Text(3), Qt::Key_Return);
  EXPECT_EQ(w.Text(3).Text(), u"2＋"_s);
  EXPECT_EQ(w.Formula().Charge(3), u"2＋"_s);
  w.Text(3).setText(QString());
  QTest::keyClicks(&w.Text(3), u"-"_s);
  EXPECT_EQ(w.Text(3).Text(), u"－"_s);
  // Pasted text keeps only what a charge holds.
  w.Text(3).setText(u"x3-"_s);
  EXPECT_EQ(w.Text(3).Text(), u"3－"_s);
  EXPECT_EQ(w.Formula().Charge(3), u"3－"_s);
}

TEST_F(DzsiYJTest, MarksBracketsAndCharges) {
  DzsiYJ& w = shown();
  for (const int button : {kLeftButton, kLeftButton, kLeftButton, kRightButton, kLeftButton})
    press(w.Dzdd(10, 2), button);
  EXPECT_EQ(w.Dzdd(10, 2).Caption(), u"＊"_s);
  EXPECT_FALSE(DzsiYJ::MarkPhase[MarkNumber(10, 2)]);

  w.txtDZ(2).setText(u"Cl"_s);
  press(w.ZKh(4), kLeftButton);
  EXPECT_EQ(w.ZKh(4).Caption(), u"]"_s);
  EXPECT_EQ(w.ZKh(4).ForeColor(), 0x00FF00u);
  EXPECT_TRUE(w.Text(2).Visible());
  EXPECT_TRUE(w.Text(2).hasFocus());
  w.Text(2).setText(u"－"_s);
  press(w.ZKh(4), kRightButton);
  EXPECT_EQ(w.ZKh(4).Caption(), QString());
  EXPECT_FALSE(w.Text(2).Visible());
  EXPECT_EQ(w.Text(2).Text(), QString());
  // Atom 5's right bracket is ZKh0.
  press(w.ZKh(0), kLeftButton);
  EXPECT_EQ(w.Formula().RightBracket(5), u"]"_s);
  press(w.ZKh(9), kLeftButton);
  EXPECT_EQ(w.Formula().LeftBracket(5), u"["_s);
  // The grey square shows the charge box.
  Q_EMIT w.Label5(0).Click();
  EXPECT_TRUE(w.Text(1).Visible());
  EXPECT_TRUE(w.Text(1).hasFocus());
}

TEST_F(DzsiYJTest, ExtraAtomsComeAndGo) {
  DzsiYJ& w = shown();
  press(w.Arrow(6));
  EXPECT_TRUE(w.AtomFrame(6).Visible());
  EXPECT_TRUE(w.txtDZ(6).hasFocus());
  EXPECT_EQ(w.Arrow(6).Caption(), u"↓ "_s);
  w.txtDZ(6).setText(u"O"_s);
  EXPECT_EQ(marks(6), u"········"_s);
  press(w.Arrow(6));
  EXPECT_FALSE(w.AtomFrame(6).Visible());
  EXPECT_EQ(w.txtDZ(6).Text(), QString());
  EXPECT_EQ(marks(6), u"--------"_s);
  EXPECT_EQ(w.Arrow(6).Caption(), u"↑ "_s);

  press(w.Arrow(10));
  w.txtDZ(10).setText(u"H"_s);
  Q_EMIT w.AtomFrame(10).MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_TRUE(w.AtomFrame(10).Visible());
  Q_EMIT w.AtomFrame(10).MouseDown(kRightButton, 0, 0, 0);
  EXPECT_FALSE(w.AtomFrame(10).Visible());
  EXPECT_EQ(w.txtDZ(10).Text(), QString());
  EXPECT_EQ(w.Arrow(10).Caption(), u"↑ "_s);
}

TEST_F(DzsiYJTest, ShrinkClearExitAndClose) {
  DzsiYJ& w = shown();
  Q_EMIT w.ucButtons_H13.Click();
  // 560 twips, to the nearest whole pixel below.
  EXPECT_NEAR(w.Width(), 560, 15);
  EXPECT_NEAR(w.Height(), 560, 15);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┛ "_s);
  EXPECT_EQ(w.ucButtons_H13.toolTip(), u"扩展面板"_s);
  Q_EMIT w.ucButtons_H13.Click();
  EXPECT_EQ(w.Width(), 8820);
  EXPECT_EQ(w.Height(), 2805);

  w.txtDZ(1).setText(u"S"_s);
  press(w.Dzdd(1, 1), kLeftButton);  // the rule's dot: its first click shows a dot
  EXPECT_EQ(w.Dzdd(1, 1).Caption(), u"·"_s);
  press(w.ZKh(1), kLeftButton);
  press(w.ucButtons_H5);
  EXPECT_EQ(w.txtDZ(1).Text(), QString());
  EXPECT_EQ(marks(1), u"--------"_s);
  EXPECT_EQ(w.ZKh(1).Caption(), QString());
  EXPECT_TRUE(DzsiYJ::MarkPhase[MarkNumber(1, 1)]);

  // Hidden, the composer keeps its formula.
  w.txtDZ(2).setText(u"K"_s);
  press(w.ucButtons_H14);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(&composer(), &w);
  EXPECT_EQ(w.txtDZ(2).Text(), u"K"_s);

  // A double click closes it; reopened it is empty, and the phases go on.
  Q_EMIT w.DzsiF.DblClick();
  settle();
  EXPECT_EQ(shell::find<DzsiYJ>(), nullptr);
  DzsiYJ& again = shown();
  EXPECT_EQ(again.txtDZ(2).Text(), QString());
  press(again.Dzdd(1, 1), kLeftButton);
  EXPECT_EQ(again.Dzdd(1, 1).Caption(), u"＊"_s);
}

TEST_F(DzsiYJTest, DraggedByItsBackgroundAndShrinkButton) {
  DzsiYJ& w = shown();
  Q_EMIT w.DzsiF.MouseMove(kRightButton, 0, 0, 0);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT w.DzsiF.MouseMove(kLeftButton, 0, 0, 0);
  EXPECT_TRUE(desktop.windows.dragging());
  desktop.windows.finishDrag({5, 5});
  Q_EMIT w.ucButtons_H13.MouseMove(kLeftButton, 0, 0, 0);
  EXPECT_TRUE(desktop.windows.dragging());
  desktop.windows.finishDrag({5, 5});
}

// The W button draws the formula as one group; the composer stays as it was.
TEST_F(DzsiYJTest, DrawsSodiumChloride) {
  DzsiYJ& w = shown();
  w.txtDZ(1).setText(u"Na"_s);
  w.Text(1).setText(u"＋"_s);
  w.txtDZ(2).setText(u"Cl"_s);
  press(w.ZKh(3), kLeftButton);
  press(w.ZKh(4), kLeftButton);
  w.Text(2).setText(u"－"_s);
  engine::shared().ShapeCounter = 1;
  press(w.ucButtons_H3);
  const word::Shapes shapes = drawnShapes();
  ASSERT_EQ(shapes.count(), 1);
  // Na, +, [, eight dots, Cl, ], -.
  EXPECT_EQ(shapes.item(1).groupItems().count(), 14);
  EXPECT_EQ(engine::shared().ShapeCounter, 15);
  EXPECT_TRUE(prompts().isEmpty());
  EXPECT_EQ(shell::find<DzsiYJ>(), &w);
  EXPECT_EQ(w.txtDZ(2).Text(), u"Cl"_s);
}

// A failing word processor leaves the composer with its formula; the recovery is told and the
// screen is updated again.
TEST_F(DzsiYJTest, AWordErrorKeepsTheComposer) {
  DzsiYJ& w = shown();
  w.txtDZ(1).setText(u"Na"_s);
  engine::shared().WordApp.activeDocument().close(0);
  press(w.ucButtons_H3);
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_EQ(shell::find<DzsiYJ>(), &w);
  EXPECT_EQ(w.txtDZ(1).Text(), u"Na"_s);
}

// With no document open a palette press starts no drop: the failure is handled, and the
// composer stays with the user's formula.
TEST_F(DzsiYJTest, APaletteItemWithNoDocumentKeepsTheComposer) {
  DzsiYJ& w = shown();
  w.txtDZ(1).setText(u"Cl"_s);
  engine::shared().WordApp.activeDocument().close(0);
  Q_EMIT w.Image1(0).MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_EQ(shell::find<DzsiYJ>(), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.txtDZ(1).Text(), u"Cl"_s);
  const drop::shapeDr* dropWindow = shell::find<drop::shapeDr>();
  EXPECT_TRUE(dropWindow == nullptr || !dropWindow->isVisible());
}

// A word processor whose windows refuse to scroll: every object reached through it refuses too,
// and it notes whether screen updating was left off.
class ScrollRefusal : public word::Dispatch {
 public:
  ScrollRefusal(word::DispatchPtr inner, std::shared_ptr<bool> updating)
      : inner_(std::move(inner)), updating_(std::move(updating)) {}

  word::Variant invoke(const QString& member, word::CallKind kind,
                       const word::Args& args) override {
    if (member == u"ScrollIntoView"_s) throw word::AutomationError(4605, u"不能滚动"_s);
    if (member == u"ScreenUpdating"_s && kind == word::CallKind::Put)
      *updating_ = args.front().toBool();
    const word::Variant result = inner_->invoke(member, kind, args);
    if (result.type() != word::Variant::Type::Object) return result;
    return word::Variant(
        word::DispatchPtr(std::make_shared<ScrollRefusal>(result.toObject(), updating_)));
  }

 private:
  word::DispatchPtr inner_;
  std::shared_ptr<bool> updating_;
};

// The insertion point cannot be brought into view: no drop starts, the key tips and the drop
// window go, screen updating comes back on and the failure is reported; the composer stays
// with the user's formula.
TEST_F(DzsiYJTest, APaletteItemWhoseDropCannotBeScrolledIntoViewStartsNoDrop) {
  DzsiYJ& w = shown();
  w.txtDZ(1).setText(u"Cl"_s);
  auto updating = std::make_shared<bool>(true);
  engine::SharedState& s = engine::shared();
  s.WordApp = word::Application(std::make_shared<ScrollRefusal>(s.WordApp.dispatch(), updating));
  Q_EMIT w.Image1(3).MouseDown(kLeftButton, 0, 0, 0);
  settle();
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_TRUE(*updating);
  EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDr"_s));
  EXPECT_EQ(shell::find<DzsiYJ>(), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.txtDZ(1).Text(), u"Cl"_s);
}

TEST_F(DzsiYJTest, PaletteItemsStartADropOfTheirEntry) {
  DzsiYJ& w = shown();
  w.txtDZ(1).setText(u"Cl"_s);
  const struct {
    int index;
    int button;
    QString entry;
    double offsetY;
  } items[] = {{0, kLeftButton, u"-→"_s, 2.55},  {11, kRightButton, u"Y["_s, 0.75},
               {12, 4, u"Y＋＋＋"_s, 0},         {13, kLeftButton, u"Y－－－"_s, 0},
               {5, kLeftButton, u"N:::N"_s, 0},  {10, kLeftButton, u":..:"_s, 0},
               {1, kLeftButton, u"DzsR_j"_s, 0}, {4, kLeftButton, u"Dzs_CC"_s, 0}};
  engine::SharedState& s = engine::shared();
  for (const auto& item : items) {
    SCOPED_TRACE(item.index);
    s.DropOffsetX = 7;
    s.DropUseUserTemplate = -1;
    Q_EMIT w.Image1(item.index).MouseDown(item.button, 0, 0, 0);
    EXPECT_EQ(s.DropAutoTextName, item.entry);
    EXPECT_EQ(s.DropOffsetX, 0);
    EXPECT_EQ(s.DropOffsetY, item.offsetY);
    EXPECT_EQ(s.DropUseUserTemplate, 0);
    EXPECT_EQ(s.DropCallerName, u"DzsiYJ"_s);
    EXPECT_FALSE(w.isVisible());
    drop::shapeDr* dropWindow = shell::find<drop::shapeDr>();
    ASSERT_NE(dropWindow, nullptr);
    EXPECT_TRUE(dropWindow->isVisible());
    // The preview is the palette's picture, the entry as the document will show it.
    EXPECT_EQ(dropWindow->Image1.Picture(), w.Image1(item.index).Picture());
    // The right click that ends the drop brings the composer back as it was.
    Q_EMIT dropWindow->Image1.MouseDown(kRightButton, 0, 1, 1);
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtDZ(1).Text(), u"Cl"_s);
  }
}

// Dragged on from a press, the drop window follows the pointer over the palette.
TEST_F(DzsiYJTest, ADragFromThePaletteBringsTheDropWindow) {
  DzsiYJ& w = shown();
  Q_EMIT w.Image1(3).MouseDown(kLeftButton, 0, 0, 0);
  drop::shapeDr* dropWindow = shell::find<drop::shapeDr>();
  ASSERT_NE(dropWindow, nullptr);
  desktop.cursor.setPos({40, 30});
  Q_EMIT w.Image1(3).MouseMove(kLeftButton, 0, 0, 0);
  EXPECT_EQ(dropWindow->Left(), 600);
  EXPECT_EQ(dropWindow->Top(), 450);
  EXPECT_TRUE(dropWindow->isVisible());
}

TEST_F(DzsiYJTest, HoverBorderFollowsTheMouse) {
  DzsiYJ& w = shown();
  Q_EMIT w.Image1(3).MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.Image1(3).BorderStyle(), 1);
  Q_EMIT w.Image1(4).MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.Image1(3).BorderStyle(), 0);
  EXPECT_EQ(w.Image1(4).BorderStyle(), 1);
  Q_EMIT w.Label2.MouseMove(0, 0, 0, 0);
  for (int i = 0; i < DzsiYJ::kPaletteItems; ++i) EXPECT_EQ(w.Image1(i).BorderStyle(), 0) << i;
}

}  // namespace
}  // namespace atoms
