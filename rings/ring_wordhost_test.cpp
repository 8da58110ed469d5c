#include <gtest/gtest.h>

#include <QTest>

#include "engine/drawing_helpers.h"
#include "engine/inline_placement.h"
#include "engine/qstring_printer.h"
#include "engine/shape_names.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/uc_hx2.h"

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
