#include "platform/word/document/kept_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/word/base/edit_step.h"

namespace word::model {
namespace {

std::shared_ptr<Shape> outlined(double weight) {
  auto s = std::make_shared<Shape>();
  s->line.weight = weight;
  return s;
}

std::shared_ptr<Shape> groupOf(std::vector<std::shared_ptr<Shape>> members) {
  auto g = std::make_shared<Shape>();
  g->type = kGroup;
  g->line.weight = 50;  // a group draws no outline of its own
  for (const auto& m : members) m->parent = g.get();
  g->items = std::move(members);
  return g;
}

// A drawing: a group of a square and of a group holding a line.
struct Drawing {
  std::shared_ptr<Shape> square = outlined(1);
  std::shared_ptr<Shape> line = outlined(2);
  std::shared_ptr<Shape> inner = groupOf({line});
  std::shared_ptr<Shape> top = groupOf({square, inner});
};

// Whatever is named before a change, a member deep down or the drawing itself, the drawing's
// reach follows it, and a drawing not named keeps what was worked out of it.
TEST(KeptFiguresTest, AChangeToADrawingOrAnyMemberReachesTheDrawing) {
  const struct {
    const char* name;
    std::function<const Shape&(Drawing&)> named;
    std::function<void(Drawing&)> change;
    double reach;
  } cases[] = {
      {"a member of a member widened", [](Drawing& d) -> const Shape& { return *d.line; },
       [](Drawing& d) { d.line->line.weight = 6; }, 3},
      {"the drawing's outlines hidden", [](Drawing& d) -> const Shape& { return *d.top; },
       [](Drawing& d) {
         d.square->line.visible = false;
         d.line->line.visible = false;
       },
       0},
      {"a member taken out", [](Drawing& d) -> const Shape& { return *d.inner; },
       [](Drawing& d) { d.top->items.pop_back(); }, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeptFigures reaches;
    Drawing d;
    const auto other = outlined(4);
    EXPECT_EQ(reaches.reach(*d.top), 1);
    EXPECT_EQ(reaches.reach(*other), 2);
    {
      const EditStep step;
      reaches.changing(c.named(d));
      c.change(d);
    }
    EXPECT_EQ(reaches.reach(*d.top), c.reach);
    other->line.weight = 8;  // unannounced, so not seen
    EXPECT_EQ(reaches.reach(*other), 2);
  }
}

// A change is announced before it is made, and the layout may be asked for in between: what is
// worked out then is of the drawing as it was, and must not stand for it once changed.
TEST(KeptFiguresTest, WhatIsWorkedOutWhileAChangeIsUnderWayIsNotKept) {
  for (const bool inStep : {true, false}) {
    SCOPED_TRACE(inStep ? "in an edit step" : "outside any step");
    KeptFigures reaches;
    Drawing d;
    {
      std::optional<EditStep> step;
      if (inStep) step.emplace();
      reaches.changing(*d.square);
      EXPECT_EQ(reaches.reach(*d.top), 1);
      d.square->line.weight = 10;
      EXPECT_EQ(reaches.reach(*d.top), 5);
    }
    EXPECT_EQ(reaches.reach(*d.top), 5);
    // Kept again from the next step on, which may be a key typed.
    {
      const EditStep step;
      EXPECT_EQ(reaches.reach(*d.top), 5);
    }
    EXPECT_EQ(reaches.reach(*d.top), 5);
    d.square->line.weight = 12;  // unannounced
    EXPECT_EQ(reaches.reach(*d.top), 5);
  }
}

// Undo gives a drawing back the properties it had, and pasting makes a copy: neither carries
// over what was worked out of the drawing before, nor does another document's figure count.
TEST(KeptFiguresTest, CopiesRestoredDrawingsAndOtherDocumentsWorkItOutAgain) {
  KeptFigures reaches;
  const auto s = outlined(2);
  EXPECT_EQ(reaches.reach(*s), 1);

  Shape copy = *s;
  copy.line.weight = 6;
  EXPECT_EQ(reaches.reach(copy), 3);

  Shape before = *s;
  before.line.weight = 4;
  *s = before;
  EXPECT_EQ(reaches.reach(*s), 2);

  KeptFigures another;
  s->line.weight = 8;
  EXPECT_EQ(another.reach(*s), 4);
}

}  // namespace
}  // namespace word::model
