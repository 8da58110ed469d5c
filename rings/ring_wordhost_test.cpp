#include <gtest/gtest.h>

#include <QTest>

#include "engine/drawing_helpers.h"
#include "engine/inline_placement.h"
#include "engine/qstring_printer.h"
#include "engine/shape_names.h"
#include "rings/frm_yjjg1.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/rings_windows.h"
#include "rings/uc_hx1.h"
#include "rings/uc_hx2.h"
#include "shell/windows.h"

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
}

}  // namespace
}  // namespace rings

namespace rings {
namespace {

// The ring window in front of the word processor in its own process, on the shipped template.
class RingWindowThroughWordhostTest : public RingDrawingTest {
 protected:
  RingWindowThroughWordhostTest() : RingDrawingTest(engine::Provider::Wordhost) {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp.addIns().add(s.TemplatePath);
    s.CircleFlagHx1 = 0;
    defineRingsWindows(forms.registry());
  }

  frmYJjg1& window() { return *shell::touch<frmYJjg1>(); }
  ucHx1& carbon() { return *dynamic_cast<ucHx1*>(window().UCtr(1).control); }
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
  ASSERT_EQ(document().shapes().count(), 1);
  QString text = dumped();
  // The circle, the six sides, the stroke and the label in one group.
  EXPECT_TRUE(text.contains(u"[shape \"ucYX2\""_s)) << text.toStdString();
  EXPECT_EQ(text.count(u"[line"_s), 6 + 1);
  EXPECT_EQ(text.count(u"[textbox"_s), 1);
  EXPECT_FALSE(text.contains(u"0Y01"_s));

  document().shapes().item(1).remove();
  write(3, 1, u"CH3"_s, true);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_EQ(document().inlineShapes().count(), 1);
}

// Phenol and benzoic acid from the Kekulé ring: double sides of two lines, and the label at
// the end of its stroke.
TEST_F(RingWindowThroughWordhostTest, PhenolAndBenzoicAcid) {
  write(2, 1, u"OH"_s, false);
  write(2, 4, u"COOH"_s, false);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  ASSERT_EQ(document().shapes().count(), 2);
  const QString text = dumped();
  EXPECT_EQ(text.count(u"[line"_s), 2 * (9 + 1));
  EXPECT_TRUE(text.contains(u"\"COOH\""_s)) << text.toStdString();
}

}  // namespace
}  // namespace rings
