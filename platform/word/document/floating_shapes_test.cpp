#include <gtest/gtest.h>

#include <random>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/edit_step.h"
#include "platform/word/document/document_model.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

// The layout takes the main text's drawings afresh after every change, and what was taken
// before serves for the drawings no change named. After edits of every kind (drawings added,
// moved, rewrapped, hidden, deleted, grouped and ungrouped, a member moved, text typed before
// them, undone, a drawing changed while the layout asks between the change's announcement and
// the change), and with the layout asking after each as the window does, what is taken is what
// reading every drawing afresh gives.
TEST(FloatingShapesTest, TakenAgainTheDrawingsAreAsReadAfresh) {
  WordFixture f;
  for (int i = 0; i < 12; ++i) f.sel.typeText(u"第%1题 如图所示的装置\r"_s.arg(i + 1));
  const auto doc = f.model->activeDocument();
  const Story& main = *doc->mainStory();
  std::mt19937 rng(5);
  const auto random = [&](int n) { return int(rng() % unsigned(n)); };
  const auto toParagraph = [&] {
    const int pos = main.paragraphStartByIndex(random(main.paragraphCount()));
    f.doc.range(pos, pos).select();
  };
  int kinds = 0;
  for (int round = 0; round < 300; ++round) {
    const word::Shapes shapes = f.doc.shapes();
    const int count = shapes.count();
    const auto any = [&] { return shapes.item(random(count) + 1); };
    const int kind = count < 2 ? random(2) : random(11);
    kinds |= 1 << kind;
    switch (kind) {
      case 0:
        toParagraph();
        shapes.addTextbox(1, random(300), random(60), 60, 30).setWrapType(random(2) ? 0 : 3);
        break;
      case 1:
        toParagraph();
        shapes.addLine(random(200), random(40), random(400), random(80)).setWrapType(0);
        break;
      case 2:
        any().incrementTop(12);
        break;
      case 3:
        any().setWrapType(random(8));
        break;
      case 4:
        any().setVisible(random(3) > 0);
        break;
      case 5:
        any().remove();
        break;
      case 6: {
        const word::Shape first = any(), second = any();
        if (first.name() != second.name()) shapes.range({first.name(), second.name()}).group();
        break;
      }
      case 7: {
        const word::Shape shape = any();
        if (shape.type() == kGroup) {
          if (random(2)) {
            shape.ungroup();
          } else {
            shape.groupItems().item(1).incrementLeft(8);
          }
        }
        break;
      }
      case 8:
        toParagraph();
        f.sel.typeText(random(2) ? u"加热"_s : u"\r"_s);
        break;
      case 9:
        f.doc.undo();
        break;
      default: {
        // As anchoring a drawing asks where its paragraph stands.
        const EditStep step;
        Shape& shape = *doc->shapes.all()[size_t(random(count))];
        doc->journal().shapePropertiesChanging(shape);
        doc->layoutFor(doc->mainStory()).pageCount();
        shape.top += 15;
        break;
      }
    }
    doc->layoutFor(doc->mainStory()).pageCount();  // the layout takes them, as the window does
    std::vector<FloatingShape> afresh;
    for (const auto& s : doc->shapes.all()) {
      if (const auto taken = doc->floatingShape(*s, main, true)) afresh.push_back(*taken);
    }
    ASSERT_EQ(doc->floatingShapesIn(main, true), afresh) << "round " << round << " kind " << kind;
  }
  EXPECT_EQ(kinds, (1 << 11) - 1);  // every kind of edit was made
}

}  // namespace
}  // namespace word::model
