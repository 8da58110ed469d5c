#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "chains/chain_insertion.h"
#include "chains/chain_writer.h"
#include "chains/chains_windows.h"
#include "chains/frm_yjjg.h"
#include "engine/drawing_helpers.h"
#include "engine/inline_placement.h"
#include "engine/qstring_printer.h"
#include "engine/shape_names.h"
#include "rings/frm_yjjg1.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/rings_windows.h"
#include "rings/uc_hx1.h"
#include "rings/uc_hx2.h"
#include "rings/uc_hx34.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The shipped template and the word processor in its own process, the ring written as the ring
// window writes it: the circle first when asked for, then the editor's shapes, grouped by the
// counter's growth and set in line at the caret.
class RingThroughWordhostTest : public RingDrawingTest {
 protected:
  RingThroughWordhostTest() : RingDrawingTest(engine::Provider::Wordhost) { useShippedTemplate(); }

  void insertRing(RingEditor& editor) {
    engine::SharedState& s = engine::shared();
    const engine::SavedCaret caret = engine::SaveCaret();
    const int before = s.ShapeCounter;
    if (editor.circleRequested()) {
      const word::Shape circle = engine::InsertAutoTextShape(s.TemplatePath, editor.circleEntry());
      circle.setName(engine::UniqueShapeName());
    }
    editor.write();
    document().shapes().item(engine::GroupNewShapes(s.ShapeCounter - before)).select();
    engine::SetInLine(caret);
  }

  word::Document document() const { return engine::shared().WordApp.activeDocument(); }
  QString dumped() const { return wordProcessor->dump(document()); }
  // Set WORDHOST_SCREENSHOT_DIR to keep the document for looking at it.
  void keep(const QString& name) const {
    if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty())
      document().saveAs(QDir(dir).filePath(name));
  }
  static void press(controls::BondToggle& bond, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(&bond, Qt::LeftButton);
  }

  ucHx2 editor;
};

TEST_F(RingThroughWordhostTest, PyridineWithAHydroxyGroupBecomesOneGroupInLine) {
  editor.preset(3);
  editor.HC(4).Deltxt(u"N"_s);
  QTest::mouseClick(&editor.ucZ(12), Qt::LeftButton);
  editor.ucTx(12).Deltxt(u"HO"_s);
  insertRing(editor);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(document().shapes().count(), 0);
  ASSERT_EQ(document().inlineShapes().count(), 1);
  const QString text = dumped();
  // The ring's group; the two upright sides, the level substituent glyph and the ring atom are
  // groups of their own.
  EXPECT_EQ(text.count(u"[group"_s), 5) << text.toStdString();
  EXPECT_EQ(text.count(u"[textbox"_s), 2);
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 1 + 6 + 2 + 1);
  keep(u"upright_pyridine.docx"_s);
}

// Benzene on its side, then toluene, benzaldehyde and aniline, with labels on both sides, each
// one group in line.
TEST_F(RingThroughWordhostTest, HorizontalCarbonRingsWithLabelsOnBothSides) {
  engine::shared().CircleFlagHx3 = 0;
  ucHx3 ring;
  const struct {
    int preset;
    int k;  // substituent
    int order;
    const char16_t* text;
  } rings[] = {
      {2, 0, 0, u""},     {2, 6, 1, u"CH3"},   {2, 13, 1, u"CH3"},  {3, 6, 1, u"CHO"},
      {3, 13, 1, u"OHC"}, {2, 2, 1, u"NH2"},   {2, 10, 1, u"NH2"},  {4, 5, 1, u"OH"},
      {4, 12, 1, u"HO"},  {5, 7, 1, u"NO2"},   {5, 14, 1, u"HOOC"}, {2, 4, 1, u"Cl"},
      {2, 11, 1, u"Br"},  {2, 8, 1, u"CH2OH"}, {2, 3, 2, u"O"},
  };
  int shapesSoFar = 0;
  for (const auto& r : rings) {
    SCOPED_TRACE(r.k);
    ring.clear();
    ring.preset(r.preset);
    if (r.k) {
      press(ring.ucLHZ(r.k), r.order);
      ring.ucLHZx(r.k).Deltxt(QString::fromUtf16(r.text));
    }
    insertRing(ring);
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    ASSERT_EQ(document().inlineShapes().count(), ++shapesSoFar);
    const word::Selection sel = engine::shared().WordApp.selection();
    sel.endKey(6);        // the end of the document
    sel.typeParagraph();  // one ring a line: readers differ in how rings of a line align
  }
  EXPECT_EQ(document().shapes().count(), 0);
  const QString text = dumped();
  EXPECT_EQ(text.count(u"[textbox"_s), 14) << text.toStdString();
  keep(u"horizontal_carbon_rings.docx"_s);
}

// Pyridine on its side, pyrimidine, and the five-membered rings with O, S and N, with
// substituents; the atoms lie over their corners.
TEST_F(RingThroughWordhostTest, HorizontalHeteroRingsWithAtomsAndLabels) {
  engine::shared().CircleFlagHx4 = 0;
  ucHx4 ring;
  const struct {
    int preset;
    QList<std::pair<int, const char16_t*>> atoms;
    int k;  // substituent
    const char16_t* text;
  } rings[] = {
      {2, {{4, u"N"}}, 0, u""},
      {3, {{3, u"N"}}, 13, u"CH3"},
      {2, {{2, u"N"}, {4, u"N"}}, 13, u"HO"},
      {9, {{3, u"O"}}, 2, u"CHO"},
      {8, {{6, u"S"}}, 4, u"COOH"},
      {9, {{3, u"N"}}, 10, u"CH3"},
      {2, {{4, u"N"}}, 5, u"NH2"},
      {2, {{2, u"N"}}, 14, u"HOOC"},
      {2, {{6, u"N"}}, 6, u"CH2OH"},
  };
  int shapesSoFar = 0;
  for (const auto& r : rings) {
    SCOPED_TRACE(r.k);
    ring.clear();
    ring.preset(r.preset);
    for (const auto& [n, atom] : r.atoms) ring.HC(n).Deltxt(QString::fromUtf16(atom));
    if (r.k) {
      press(ring.ucLHZ(r.k));
      ring.ucLHZx(r.k).Deltxt(QString::fromUtf16(r.text));
    }
    insertRing(ring);
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    ASSERT_EQ(document().inlineShapes().count(), ++shapesSoFar);
    const word::Selection sel = engine::shared().WordApp.selection();
    sel.endKey(6);        // the end of the document
    sel.typeParagraph();  // one ring a line: readers differ in how rings of a line align
  }
  EXPECT_EQ(document().shapes().count(), 0);
  keep(u"horizontal_hetero_rings.docx"_s);
}

// Rings and a chain on one worksheet line, as a teacher sets them side by side.
class WorksheetThroughWordhostTest : public RingThroughWordhostTest {
 protected:
  WorksheetThroughWordhostTest() {
    chains::defineChainsWindows(forms.registry());
    chains::chainInsertion() = chains::InsertChain;
  }
  ~WorksheetThroughWordhostTest() override {
    chains::chainInsertion() = nullptr;
    chains::chainWindowState() = chains::ChainWindowState{};
  }
  // On along the line, after what was written last.
  static void gap() {
    const word::Selection sel = engine::shared().WordApp.selection();
    sel.endKey(6);
    sel.typeText(u"    "_s);
  }
  void written(int inlineShapes) {
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    EXPECT_EQ(document().shapes().count(), 0);
    ASSERT_EQ(document().inlineShapes().count(), inlineShapes);
  }
};

// Benzene, pyridine, toluene, furan and ethanol's chain, each one group in line on one line.
TEST_F(WorksheetThroughWordhostTest, RingsAndAChainOnOneLine) {
  ucHx1 carbon;
  carbon.clear();
  carbon.preset(2);
  insertRing(carbon);
  written(1);
  gap();
  editor.clear();
  editor.preset(3);
  editor.HC(4).Deltxt(u"N"_s);
  insertRing(editor);
  written(2);
  gap();
  carbon.clear();
  carbon.preset(2);
  press(carbon.ucLabelHX(1));
  carbon.UserControl(1).Deltxt(u"CH3"_s);
  insertRing(carbon);
  written(3);
  gap();
  editor.clear();
  editor.preset(7);  // five-membered, point down: the oxygen there, double bonds on both sides
  for (int n : {1, 4}) {
    editor.ucZH(n).Fr();
    press(editor.ucZH(n), 2);
  }
  editor.HC(4).Deltxt(u"O"_s);
  insertRing(editor);
  written(4);
  gap();
  chains::frmYJjg& w = *shell::touch<chains::frmYJjg>();
  w.Show();
  w.Cell(1).Cletxt(u"CH3"_s);
  w.Cell(2).Cletxt(u"CH2"_s);
  w.Cell(3).Cletxt(u"OH"_s);
  QTest::mouseClick(&w.Cell(1).ucLabelHXJ0(chains::E - 1), Qt::LeftButton);
  QTest::mouseClick(&w.Cell(2).ucLabelHXJ0(chains::E - 1), Qt::LeftButton);
  w.Check1.setValue(0);
  Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  written(5);
  EXPECT_EQ(document().paragraphs().count(), 1);
  keep(u"ring_worksheet.docx"_s);
}

// Every common skeleton of every ring editor is written as one group in line: a line an
// editor.
TEST_F(WorksheetThroughWordhostTest, EveryPresetOfEveryEditor) {
  ucHx1 uprightCarbon;
  ucHx3 horizontalCarbon;
  ucHx4 horizontalHetero;
  RingEditor* editors[] = {&uprightCarbon, &editor, &horizontalCarbon, &horizontalHetero};
  int count = 0;
  for (RingEditor* e : editors) {
    for (int i = 0; i < e->presetCount(); ++i) {
      SCOPED_TRACE(count);
      e->clear();
      e->preset(i);
      insertRing(*e);
      written(++count);
      gap();
    }
    engine::shared().WordApp.selection().typeParagraph();
  }
  keep(u"ring_presets.docx"_s);
}

}  // namespace
}  // namespace rings

namespace rings {
namespace {

// The ring window in front of the word processor in its own process, on the shipped template.
class RingWindowThroughWordhostTest : public RingDrawingTest {
 protected:
  RingWindowThroughWordhostTest() : RingDrawingTest(engine::Provider::Wordhost) {
    useShippedTemplate();
    engine::shared().CircleFlagHx1 = 0;
    defineRingsWindows(forms.registry());
  }

  frmYJjg1& window() { return *shell::touch<frmYJjg1>(); }
  ucHx1& carbon() { return *dynamic_cast<ucHx1*>(window().UCtr(1).control); }
  ucHx2& hetero() { return *dynamic_cast<ucHx2*>(window().UCtr(2).control); }
  word::Document document() const { return engine::shared().WordApp.activeDocument(); }
  QString dumped() const { return wordProcessor->dump(document()); }

  // The carbon ring from `preset`, with `text` on stub k, written with "嵌入式图" as `embed`.
  void write(int preset, int k, const QString& text, bool embed) {
    frmYJjg1& w = window();
    w.Show();
    w.Option2.setValue(true);
    w.Check2.setValue(embed ? 1 : 0);
    Q_EMIT w.ucButtH2(preset).MouseDown(1, 0, 1, 1);
    for (int j = 1; j <= 14; ++j) carbon().ucLabelHX(j).Fr();
    QTest::mouseClick(&carbon().ucLabelHX(k), Qt::LeftButton);
    carbon().UserControl(k).Deltxt(text);
    Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  }
};

TEST_F(RingWindowThroughWordhostTest, TolueneAsAGroupAndAsAnEmbeddedPicture) {
  write(3, 1, u"CH3"_s, false);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  // The group stands in line at the caret.
  EXPECT_EQ(document().shapes().count(), 0);
  ASSERT_EQ(document().inlineShapes().count(), 1);
  QString text = dumped();
  // The circle, the six sides, the stroke and the label in one group.
  EXPECT_TRUE(text.contains(u"[shape \"ucYX2\""_s)) << text.toStdString();
  EXPECT_EQ(text.count(u"[line"_s), 6 + 1);
  EXPECT_EQ(text.count(u"[textbox"_s), 1);
  EXPECT_FALSE(text.contains(u"0Y01"_s));

  write(3, 1, u"CH3"_s, true);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_EQ(document().inlineShapes().count(), 2);
}

// Phenol and benzoic acid from the Kekulé ring: double sides of two lines, and the label at
// the end of its stroke.
TEST_F(RingWindowThroughWordhostTest, PhenolAndBenzoicAcid) {
  write(2, 1, u"OH"_s, false);
  write(2, 4, u"COOH"_s, false);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  ASSERT_EQ(document().inlineShapes().count(), 2);
  const QString text = dumped();
  EXPECT_EQ(text.count(u"[line"_s), 2 * (9 + 1));
  EXPECT_TRUE(text.contains(u"\"COOH\""_s)) << text.toStdString();
}

// The hetero ring from the window's own insert button: the circle, the six sides, the stroke,
// its label and the ring atom, all in one group, the label ending at its stroke.
TEST_F(RingWindowThroughWordhostTest, PyridinolFromTheHeteroEditorIsOneGroup) {
  frmYJjg1& w = window();
  w.Show();
  w.Option1.setValue(true);
  w.Check2.setValue(0);
  Q_EMIT w.ucButtH2(3).MouseDown(1, 0, 1, 1);
  hetero().HC(4).Deltxt(u"N"_s);
  QTest::mouseClick(&hetero().ucZ(12), Qt::LeftButton);
  hetero().ucTx(12).Deltxt(u"HO"_s);
  const int before = engine::shared().ShapeCounter;
  Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(engine::shared().ShapeCounter, before + 1 + 6 + 2 + 1);
  ASSERT_EQ(document().inlineShapes().count(), 1);
  const QString text = dumped();
  EXPECT_TRUE(text.contains(u"[shape \"ucYX4\""_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"\"HO\""_s));
  // After the circle and the six sides: the stroke, then its label, ending at the stroke and
  // level with it. The group stands in line: its members are read from the dump.
  static const QRegularExpression item(
      uR"(\[(\w+) "[^"]*" ([-\d.]+),([-\d.]+) ([-\d.]+)x([-\d.]+))"_s);
  std::vector<QRectF> boxes;
  qsizetype labelAt = -1;
  for (const QRegularExpressionMatch& m : item.globalMatch(text)) {
    if (m.capturedStart() > text.indexOf(u"\"HO\""_s)) break;
    boxes.emplace_back(m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                       m.captured(5).toDouble());
    if (m.captured(1) == u"textbox"_s) labelAt = qsizetype(boxes.size()) - 1;
  }
  ASSERT_GE(labelAt, 1);
  const QRectF label = boxes[std::size_t(labelAt)];
  const QRectF stroke = boxes[std::size_t(labelAt - 1)];
  EXPECT_NEAR(label.right(), stroke.left(), 1.0);
  EXPECT_NEAR(label.center().y(), stroke.center().y(), 1.0);
}

}  // namespace
}  // namespace rings
