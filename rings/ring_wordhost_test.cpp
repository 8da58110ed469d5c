#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "engine/drawing_helpers.h"
#include "engine/inline_placement.h"
#include "engine/qstring_printer.h"
#include "engine/shape_names.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx2.h"
#include "rings/uc_hx34.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The shipped template and the word processor in its own process, the ring written as the ring
// window writes it: the circle first when asked for, then the editor's shapes, grouped by the
// counter's growth and set in line at the caret.
class RingThroughWordhostTest : public RingDrawingTest {
 protected:
  RingThroughWordhostTest() : RingDrawingTest(engine::Provider::Wordhost) {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp.addIns().add(s.TemplatePath);
  }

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

}  // namespace
}  // namespace rings
