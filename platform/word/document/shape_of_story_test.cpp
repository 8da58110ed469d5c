#include <gtest/gtest.h>

#include <functional>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/document/document_model.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The text box whose story `story` is, found by walking every shape the document holds.
std::shared_ptr<model::Shape> searched(const model::Document& doc, const model::Story* story) {
  const std::function<std::shared_ptr<model::Shape>(
      const std::vector<std::shared_ptr<model::Shape>>&)>
      walk = [&](const std::vector<std::shared_ptr<model::Shape>>& list) {
        for (const auto& s : list) {
          if (s->text.get() == story) return s;
          if (auto inner = walk(s->items)) return inner;
        }
        return std::shared_ptr<model::Shape>();
      };
  return walk(doc.shapes.all());
}

// Every text box the document holds, group members included.
void collectBoxes(const std::vector<std::shared_ptr<model::Shape>>& list,
                  std::vector<std::shared_ptr<model::Shape>>& boxes) {
  for (const auto& s : list) {
    if (s->text) boxes.push_back(s);
    collectBoxes(s->items, boxes);
  }
}

// The text box of a story is the one the document holds with that story, through grouping,
// ungrouping, deleting, copying and pasting, and undoing and redoing each: every box ever seen
// is asked for after each edit (so that what an earlier answer remembered is put to the test),
// and the answer is the box a walk of the shapes finds, or none for a box gone.
TEST(ShapeOfStoryTest, FollowsTheBoxesThroughEditsUndoAndRedo) {
  WordFixture f;
  Shapes shapes = f.doc.shapes();
  for (int k = 0; k < 6; ++k) {
    const Shape box = shapes.addTextbox(1, 40 * k, 20, 30, 20);
    box.setName(u"box%1"_s.arg(k));
    box.textFrame().textRange().setText(u"C%1"_s.arg(k));
  }
  model::Document& doc = *f.model->activeDocument();
  std::vector<std::shared_ptr<model::Shape>> seen;
  std::vector<std::shared_ptr<model::Story>> stories;
  const auto check = [&](const char* after) {
    SCOPED_TRACE(after);
    collectBoxes(doc.shapes.all(), seen);
    for (const auto& s : seen) stories.push_back(s->text);
    for (const auto& story : stories) {
      EXPECT_EQ(doc.shapeOfStory(story.get()).get(), searched(doc, story.get()).get());
    }
    EXPECT_EQ(doc.shapeOfStory(doc.mainStory().get()).get(), nullptr);
  };
  check("added");
  const struct Edit {
    const char* name;
    std::function<void()> edit;
  } edits[] = {
      {"grouped",
       [&] {
         shapes.range({u"box1"_s, u"box2"_s, u"box3"_s}).group().setName(u"g"_s);
       }},
      {"a member deleted", [&] { shapes.item(u"g"_s).groupItems().item(2).remove(); }},
      {"undone", [&] { f.doc.undo(); }},
      {"ungrouped", [&] { shapes.item(u"g"_s).ungroup(); }},
      {"undone", [&] { f.doc.undo(); }},
      {"redone", [&] { f.doc.redo(); }},
      {"regrouped",
       [&] {
         shapes.range({u"box2"_s, u"box3"_s}).group().setName(u"h"_s);
       }},
      {"a box deleted", [&] { shapes.item(u"box4"_s).remove(); }},
      {"undone", [&] { f.doc.undo(); }},
      {"redone", [&] { f.doc.redo(); }},
      {"a group duplicated", [&] { shapes.item(u"h"_s).duplicate(); }},
      {"a box cut",
       [&] {
         shapes.item(u"box5"_s).select();
         f.sel.cut();
       }},
      {"pasted", [&] { f.sel.paste(); }},
      {"undone twice", [&] { f.doc.undo(2); }},
      {"a group deleted", [&] { shapes.item(u"h"_s).remove(); }},
      {"undone", [&] { f.doc.undo(); }},
  };
  for (const Edit& e : edits) {
    e.edit();
    check(e.name);
  }
}

// A story of the document that is no text box's (a header's) has no box.
TEST(ShapeOfStoryTest, AHeaderHasNoBox) {
  WordFixture f;
  f.doc.shapes().addTextbox(1, 10, 20, 30, 20).textFrame().textRange().setText(u"C"_s);
  model::Document& doc = *f.model->activeDocument();
  EXPECT_EQ(doc.shapeOfStory(doc.header(1).get()), nullptr);
  EXPECT_NE(doc.shapeOfStory(doc.shapes.all().front()->text.get()), nullptr);
}

}  // namespace
}  // namespace word
