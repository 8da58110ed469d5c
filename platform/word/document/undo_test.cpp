#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/base/edit_step.h"
#include "platform/word/base/user_command.h"
#include "platform/word/document/document_model.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// Text with formats, a second paragraph and a text box, for edits to act on.
struct UndoFixture : WordFixture {
  UndoFixture() {
    sel.typeText(u"Hello world"_s);
    sel.typeParagraph();
    sel.font().setBold(true);
    sel.typeText(u"H2O"_s);
    doc.paragraphs().item(2).setAlignment(1);
    box = doc.shapes().addTextbox(1, 10, 20, 100, 50);
    box.textFrame().textRange().setText(u"box"_s);
    doc.shapes().addPolyline({{0, 0}, {40, 0}, {40, 30}});
  }
  Shape box;
};

struct EditCase {
  const char* name;
  std::function<void(UndoFixture&)> edit;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class UndoEditTest : public ::testing::TestWithParam<EditCase> {};

// One call is one step: undoing it gives back exactly the document before
// it, redoing it exactly the document after it.
TEST_P(UndoEditTest, UndoAndRedoRestoreTheDumpExactly) {
  UndoFixture f;
  const QString before = f.dumped();
  GetParam().edit(f);
  const QString after = f.dumped();
  ASSERT_NE(after, before);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), before);
  EXPECT_TRUE(f.doc.redo());
  EXPECT_EQ(f.dumped(), after);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoEditTest,
    ::testing::Values(
        EditCase{"Typing", [](UndoFixture& f) { f.sel.typeText(u"abc"_s); }},
        EditCase{"TypingOverASelection",
                 [](UndoFixture& f) {
                   f.doc.range(2, 9).select();
                   f.sel.typeText(u"xy"_s);
                 }},
        EditCase{"DeletingAcrossParagraphs", [](UndoFixture& f) { f.doc.range(3, 14).remove(); }},
        EditCase{"CharacterFormat",
                 [](UndoFixture& f) { f.doc.range(0, 5).font().setItalic(true); }},
        EditCase{"ParagraphFormat", [](UndoFixture& f) { f.doc.paragraphs().setLeftIndent(12); }},
        EditCase{"Field",
                 [](UndoFixture& f) { f.doc.fields().add(f.doc.range(0, 0), u"AUTONUM"_s); }},
        EditCase{"TextInATextBox",
                 [](UndoFixture& f) { f.box.textFrame().textRange().insertAfter(u"!"_s); }},
        EditCase{"ShapeMove", [](UndoFixture& f) { f.box.incrementLeft(30); }},
        EditCase{"ShapeProperty", [](UndoFixture& f) { f.box.setVisible(false); }},
        EditCase{"FreeformNodeMove",
                 [](UndoFixture& f) { f.doc.shapes().item(2).nodes().setPosition(3, 80, 90); }},
        EditCase{"FreeformNodeInsert",
                 [](UndoFixture& f) { f.doc.shapes().item(2).nodes().insert(1, 0, 0, 20, 50); }},
        EditCase{"ShapeAdded", [](UndoFixture& f) { f.doc.shapes().addShape(1, 5, 5, 10, 10); }},
        EditCase{"ShapeDeleted", [](UndoFixture& f) { f.box.remove(); }},
        EditCase{"ShapesGrouped",
                 [](UndoFixture& f) {
                   f.doc.shapes().range({f.box.name(), f.doc.shapes().item(2).name()}).group();
                 }},
        EditCase{"ShapeDuplicated",
                 [](UndoFixture& f) {
                   const EditStep step;
                   f.box.duplicate().setLeft(200);
                 }},
        EditCase{"ShapeFlippedAndScaled",
                 [](UndoFixture& f) {
                   const EditStep step;
                   f.doc.shapes().item(2).flip(0);
                   f.doc.shapes().item(2).scaleWidth(2);
                 }},
        EditCase{"ShapeTurned",
                 [](UndoFixture& f) { f.doc.shapes().item(2).incrementRotation(90); }},
        EditCase{"ShapeSetInLine", [](UndoFixture& f) { f.box.convertToInlineShape(); }},
        EditCase{
            "GroupUngroupedAndAMemberMoved",
            [](UndoFixture& f) {
              const EditStep step;
              f.doc.shapes().range({f.box.name(), f.doc.shapes().item(2).name()}).group().ungroup();
              f.box.setTop(60);
            }},
        // A step that sets one shape's properties keeps only that shape's
        // drawing; a later change in the same step that may reach others
        // keeps the rest as they were when the step began.
        EditCase{"PropertiesThenADeletionInOneStep",
                 [](UndoFixture& f) {
                   const EditStep step;
                   f.box.setName(u"renamed"_s);
                   f.box.setLeft(70);
                   f.doc.shapes().item(2).remove();
                 }},
        EditCase{"GroupedThenAMemberMovedInOneStep",
                 [](UndoFixture& f) {
                   const EditStep step;
                   const Shape group =
                       f.doc.shapes().range({f.box.name(), f.doc.shapes().item(2).name()}).group();
                   group.groupItems().item(2).setLeft(90);
                   group.setTop(5);
                 }},
        // Shapes added keep no copy of the others until a change in the same
        // step may reach one of those.
        EditCase{"ShapeAddedThenAnotherMovedInOneStep",
                 [](UndoFixture& f) {
                   const EditStep step;
                   f.doc.shapes().addShape(1, 5, 5, 10, 10).setLeft(40);
                   f.box.setLeft(70);
                 }},
        EditCase{"ShapesAddedGroupedThenAnotherDeletedInOneStep",
                 [](UndoFixture& f) {
                   const EditStep step;
                   const Shapes shapes = f.doc.shapes();
                   const QString a = shapes.addShape(1, 5, 5, 10, 10).name();
                   const QString b = shapes.addShape(1, 50, 5, 10, 10).name();
                   shapes.range({a, b}).group().setTop(40);
                   shapes.item(2).remove();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Adding inline objects keeps only the last id: undoing takes out those added
// and none that were there, alone in its step or followed in it by a change
// that may reach every object.
TEST(UndoTest, InlineObjectsAddedAmongOthersGoAndComeBackExactly) {
  const std::vector<EditCase> adds = {
      {"Added", [](UndoFixture& f) { f.doc.shapes().item(1).convertToInlineShape(); }},
      {"AddedThenRestackedInOneStep",
       [](UndoFixture& f) {
         const EditStep step;
         f.doc.shapes().item(1).convertToInlineShape();
         f.doc.shapes().addShape(1, 5, 5, 10, 10).zOrder(1);
       }},
  };
  for (const EditCase& c : adds) {
    SCOPED_TRACE(c.name);
    UndoFixture f;
    f.box.convertToInlineShape();  // an object there before the step
    const auto& objects = f.model->activeDocument()->inlineObjects;
    const auto idsOf = [&] {
      std::vector<int> ids;
      for (const auto& [id, object] : objects) ids.push_back(id);
      return ids;
    };
    const std::vector<int> idsBefore = idsOf();
    const QString before = f.dumped();
    c.edit(f);
    const std::vector<int> idsAfter = idsOf();
    const QString after = f.dumped();
    ASSERT_EQ(idsAfter.size(), idsBefore.size() + 1);
    EXPECT_TRUE(f.doc.undo());
    EXPECT_EQ(idsOf(), idsBefore);
    EXPECT_EQ(f.dumped(), before);
    EXPECT_TRUE(f.doc.redo());
    EXPECT_EQ(idsOf(), idsAfter);
    EXPECT_EQ(f.dumped(), after);
    // An object added after undoing takes the id the undone one had.
    EXPECT_TRUE(f.doc.undo());
    f.doc.shapes().item(1).convertToInlineShape();
    EXPECT_EQ(idsOf(), idsAfter);
  }
}

// A change to a member of a group, or to an object's drawing, keeps the
// drawing that holds it, found from the member up.
TEST(UndoTest, AMemberOfAGroupComesBackWithItsGroup) {
  UndoFixture f;
  const Shape group = f.doc.shapes().range({f.box.name(), f.doc.shapes().item(2).name()}).group();
  const QString before = f.dumped();
  group.groupItems().item(1).setLeft(300);
  const QString after = f.dumped();
  ASSERT_NE(after, before);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), before);
  EXPECT_TRUE(f.doc.redo());
  EXPECT_EQ(f.dumped(), after);
}

// A change to a shape made in an earlier step keeps that shape's drawing alone: moving,
// resizing, formatting or typing into one drawing of a full page copies neither the set of
// shapes nor the other drawings, while a change that takes a shape out or renames one keeps
// the set. Either way undo and redo give back the document exactly.
TEST(UndoTest, AChangeToAnOldShapeKeepsOnlyWhatItTouches) {
  struct Case {
    const char* name;
    std::function<void(Shape&)> change;
    bool keepsSet;
  };
  const std::vector<Case> cases = {
      {"moved", [](Shape& s) { s.setLeft(120); }, false},
      {"resized", [](Shape& s) { s.setHeight(44); }, false},
      {"typed into", [](Shape& s) { s.textFrame().textRange().setText(u"CH3"_s); }, false},
      {"renamed", [](Shape& s) { s.setName(u"renamed"_s); }, true},
      {"deleted", [](Shape& s) { s.remove(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    for (int k = 0; k < 40; ++k) {
      // Labels fit their text, as the chemistry drawings' do.
      const TextFrame frame = f.doc.shapes().addTextbox(1, 10 * k, 20, 30, 20).textFrame();
      frame.setAutoSize(true);
      frame.textRange().setText(u"C"_s);
    }
    Shape old = f.doc.shapes().item(7);
    const QString before = f.dumped();
    c.change(old);
    const QString after = f.dumped();
    ASSERT_NE(after, before);
    const model::ObjectState* kept = f.model->activeDocument()->journal().lastStepObjects();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->keepsSet(), c.keepsSet);
    EXPECT_EQ(kept->keptShapes(), 1u);
    EXPECT_TRUE(f.doc.undo());
    EXPECT_EQ(f.dumped(), before);
    EXPECT_TRUE(f.doc.redo());
    EXPECT_EQ(f.dumped(), after);
  }
}

// Undoing an addition takes the shape out of the names and gives its id back:
// the next shape made takes the same default name.
TEST(UndoTest, AShapeAddedThenUndoneLeavesNoNameAndItsIdComesBack) {
  UndoFixture f;
  const QString name = f.doc.shapes().addShape(1, 5, 5, 10, 10).name();
  EXPECT_TRUE(f.doc.undo());
  EXPECT_NE(errorOf([&] { f.doc.shapes().item(name); }), 0);
  EXPECT_EQ(f.doc.shapes().addShape(1, 5, 5, 10, 10).name(), name);
}

TEST(UndoTest, NodeEditsComeBackWithTheirPositions) {
  UndoFixture f;
  const ShapeNodes nodes = f.doc.shapes().item(2).nodes();
  nodes.setPosition(2, 55, 5);
  nodes.setSegmentType(1, 1);
  EXPECT_TRUE(f.doc.undo(2));
  EXPECT_EQ(nodes.point(2), QPointF(40, 0));
  EXPECT_EQ(nodes.segmentType(1), 0);
  EXPECT_TRUE(f.doc.redo(2));
  EXPECT_EQ(nodes.point(2), QPointF(55, 5));
  EXPECT_EQ(nodes.segmentType(1), 1);
}

TEST(UndoTest, AnswersWhetherThereWasSomethingToUndoOrRedo) {
  WordFixture f;
  EXPECT_FALSE(f.doc.undo());
  EXPECT_FALSE(f.doc.redo());
  f.sel.typeText(u"a"_s);
  EXPECT_FALSE(f.doc.redo());
  EXPECT_TRUE(f.doc.undo());
  EXPECT_FALSE(f.doc.undo());
  EXPECT_TRUE(f.doc.redo());
  EXPECT_FALSE(f.doc.redo());
  EXPECT_EQ(errorOf([&] { f.doc.undo(0); }), err::kBadParameter);
}

TEST(UndoTest, TimesUndoesAndRedoesSeveralSteps) {
  WordFixture f;
  std::vector<QString> states{f.dumped()};
  for (const QString& text : {u"one\r"_s, u"two\r"_s, u"three"_s}) {
    f.sel.typeText(text);
    states.push_back(f.dumped());
  }
  EXPECT_TRUE(f.doc.undo(2));
  EXPECT_EQ(f.dumped(), states[1]);
  EXPECT_TRUE(f.doc.undo(5));  // fewer steps than asked for still count
  EXPECT_EQ(f.dumped(), states[0]);
  EXPECT_TRUE(f.doc.redo(3));
  EXPECT_EQ(f.dumped(), states[3]);
}

TEST(UndoTest, ANewEditDropsTheStepsUndone) {
  WordFixture f;
  f.sel.typeText(u"a"_s);
  f.sel.typeParagraph();
  EXPECT_TRUE(f.doc.undo());
  f.sel.typeText(u"c"_s);
  EXPECT_FALSE(f.doc.redo());
  EXPECT_EQ(f.dumped(), u"\"ac\""_s);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), u"\"a\""_s);
}

// Text typed call after call, as a program types a line key by key, is one step: one Undo
// takes it back whole and one Redo brings it back whole. Moving the caret, another format,
// Enter, a command, a custom record or an edit elsewhere ends it: the typing after is a step of
// its own, and what came between undoes as it did.
TEST(UndoTest, TypingIsOneStepUntilSomethingElseHappens) {
  const auto typeKeyByKey = [](WordFixture& f, const QString& text) {
    for (const QChar key : text) f.sel.typeText(QString(key));
  };
  struct Case {
    const char* name;
    std::function<void(WordFixture&)> between;
    // The states each Undo goes back to: 0 empty, 1 after the first typing, 2 after what came
    // between.
    std::vector<int> undone;
  };
  const Case cases[] = {
      {"nothing", [](WordFixture&) {}, {0}},
      {"the caret moved", [](WordFixture& f) { f.sel.moveLeft(wdCharacter, 1); }, {1, 0}},
      {"the caret moved and back",
       [](WordFixture& f) {
         f.sel.moveLeft(wdCharacter, 1);
         f.sel.moveRight(wdCharacter, 1);
       },
       {1, 0}},
      {"typing elsewhere, then back",
       [](WordFixture& f) {
         f.sel.moveLeft(wdCharacter, 1);
         f.sel.typeText(u"!"_s);
         f.sel.moveRight(wdCharacter, 1);
       },
       {2, 1, 0}},
      {"another format", [](WordFixture& f) { f.sel.font().setSubscript(true); }, {1, 0}},
      {"Enter", [](WordFixture& f) { f.sel.typeParagraph(); }, {2, 1, 0}},
      {"a command",
       [](WordFixture& f) {
         const UserCommand command;
         f.sel.typeText(u"H"_s);
       },
       {2, 1, 0}},
      {"a custom record",
       [](WordFixture& f) {
         f.app.undoRecord().startCustomRecord(u"记录"_s);
         f.sel.typeText(u"H"_s);
         f.app.undoRecord().endCustomRecord();
       },
       {2, 1, 0}},
      {"an edit elsewhere",
       [](WordFixture& f) { f.doc.range(0, 0).insertBefore(u"题"_s); },
       {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    std::vector<QString> states{f.dumped()};
    typeKeyByKey(f, u"氢气的"_s);
    states.push_back(f.dumped());
    c.between(f);
    states.push_back(f.dumped());
    typeKeyByKey(f, u"化学式"_s);
    const QString typed = f.dumped();
    for (const int state : c.undone) {
      EXPECT_TRUE(f.doc.undo());
      EXPECT_EQ(f.dumped().toStdString(), states[state].toStdString());
    }
    EXPECT_FALSE(f.doc.undo());
    EXPECT_TRUE(f.doc.redo(int(c.undone.size())));
    EXPECT_EQ(f.dumped().toStdString(), typed.toStdString());
  }
}

// A line typed in the window with corrections, each key a command of its own: Backspace and
// Delete made while typing are part of the typing, so one Undo takes the line back whole and
// one Redo brings it back. A correction after the caret was moved begins a step of its own, and
// the typing after it goes with it.
TEST(UndoTest, CorrectionsMadeWhileTypingAreOfTheTypingStep) {
  WordFixture f;
  model::Selection& keys = f.model->activeDocument()->selection();
  const auto press = [&](const std::function<void()>& key) {
    const UserCommand command;
    key();
  };
  const auto type = [&](const QString& text) {
    for (const QChar key : text) press([&] { keys.typeKeystrokes(QString(key)); });
  };
  type(u"氢气的化x"_s);
  press([&] { keys.typeBackspace(); });
  type(u"学式是H2"_s);
  press([&] { keys.moveLeft(wdCharacter, 1, false); });
  press([&] { keys.moveRight(wdCharacter, 1, false); });
  type(u"O"_s);
  press([&] { keys.typeBackspace(); });
  type(u"0"_s);
  press([&] { keys.typeBackspace(); });
  type(u"O。"_s);
  const QString line = f.dumped();
  EXPECT_EQ(line, u"\"氢气的化学式是H2O。\""_s);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), u"\"氢气的化学式是H2\""_s);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), QString());
  EXPECT_FALSE(f.doc.undo());
  EXPECT_TRUE(f.doc.redo(2));
  EXPECT_EQ(f.dumped(), line);

  // Delete, after the caret went back over a wrong character.
  type(u"水"_s);
  press([&] { keys.moveLeft(wdCharacter, 1, false); });
  press([&] { keys.typeDelete(); });
  type(u"！"_s);
  EXPECT_EQ(f.dumped(), u"\"氢气的化学式是H2O。！\""_s);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), u"\"氢气的化学式是H2O。水\""_s);
}

// Typing after an Undo or a Redo is a step of its own, also where the caret stands where the
// typing before left it.
TEST(UndoTest, TypingAfterUndoOrRedoIsAStepOfItsOwn) {
  const std::function<void(WordFixture&)> cases[] = {
      [](WordFixture& f) {
        f.sel.typeParagraph();
        EXPECT_TRUE(f.doc.undo());
      },
      [](WordFixture& f) {
        EXPECT_TRUE(f.doc.undo());
        EXPECT_TRUE(f.doc.redo());
      },
  };
  for (const auto& between : cases) {
    WordFixture f;
    f.sel.typeText(u"a"_s);
    f.sel.typeText(u"b"_s);
    between(f);
    f.sel.typeText(u"c"_s);
    EXPECT_TRUE(f.doc.undo());
    EXPECT_EQ(f.dumped(), u"\"ab\""_s);
  }
}

// Saving keeps the steps; an opened document and a new one have none.
TEST(UndoTest, SavingKeepsTheJournalAndOpeningStartsAFreshOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"a.docx"_s);
  WordFixture f;
  f.sel.typeText(u"kept"_s);
  f.doc.saveAs(path);
  EXPECT_TRUE(f.doc.saved());
  EXPECT_TRUE(f.doc.undo());
  EXPECT_FALSE(f.doc.saved());
  EXPECT_TRUE(f.doc.redo());
  f.doc.close(wdDoNotSaveChanges);
  const Document opened = f.app.documents().open(path);
  EXPECT_EQ(dump(opened), u"\"kept\""_s);
  EXPECT_FALSE(opened.undo());
  EXPECT_FALSE(f.app.documents().add().undo());
}

// Undo takes the selection out of a shape it takes away, and back to where
// the text changed.
TEST(UndoTest, TheSelectionFollows) {
  WordFixture f;
  f.sel.typeText(u"abc"_s);
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 50, 50);
  box.select();
  f.sel.typeText(u"in the box"_s);
  EXPECT_TRUE(f.doc.undo(2));
  f.sel.typeText(u"X"_s);
  EXPECT_EQ(f.dumped(), u"\"abcX\""_s);
  EXPECT_TRUE(f.doc.undo(2));
  f.sel.typeText(u"Y"_s);
  EXPECT_EQ(f.dumped(), u"\"Y\""_s);
}

// The set an undo step keeps carries no name index: putting it back builds one from the shapes
// as they are put back, so that of two shapes of one name the one that took it last is found,
// whatever their order in the set, and a shape taken out is found again.
TEST(UndoTest, ASetPutBackFindsTheShapeThatTookTheNameLast) {
  model::ShapeSet set;
  const auto make = [&](const QString& name) {
    auto s = std::make_shared<model::Shape>();
    s->name = name;
    set.add(s);
    return s;
  };
  const auto a = make(u"p"_s);
  const auto b = make(u"x"_s);
  set.rename(a, u"x"_s);  // the earlier shape takes the name later
  ASSERT_EQ(set.find(u"X"_s), a);
  const model::ShapeSet::Saved saved = set.saved();
  const model::Shape aBefore = *a;
  set.rename(a, u"q"_s);
  set.remove(*b);
  ASSERT_EQ(set.find(u"x"_s), nullptr);
  *a = aBefore;  // the shapes' own properties come back first, as an undo step puts them
  set.restore(saved);
  EXPECT_EQ(set.find(u"x"_s), a);
  EXPECT_EQ(set.find(u"q"_s), nullptr);
  EXPECT_TRUE(set.holds(*b));
  EXPECT_FALSE(set.nameInUse(u"q"_s, nullptr));
  set.rename(a, u"r"_s);
  EXPECT_EQ(set.find(u"x"_s), b);
}

// Undo steps keep the set by sharing its list of shapes: whatever the set does after (adding,
// taking out, grouping, rolling back, being put back or copied), each set kept holds the shapes
// it held when it was kept.
TEST(UndoTest, ASetKeptHoldsItsShapesWhateverTheSetDoesAfter) {
  model::ShapeSet set;
  const auto make = [&] {
    auto s = std::make_shared<model::Shape>();
    set.add(s);
    return s;
  };
  using List = std::vector<std::shared_ptr<model::Shape>>;
  const auto listOf = [](const model::ShapeSet::Saved& saved) {
    return List(saved.shapes().begin(), saved.shapes().end());
  };
  const auto a = make();
  const auto b = make();
  const model::ShapeSet::Saved two = set.saved();
  const model::ShapeSet::Mark mark = set.mark();
  const auto c = make();
  const model::ShapeSet::Saved three = set.saved();
  set.remove(*a);
  const auto g = set.group({b, c});
  EXPECT_EQ(set.all(), List{g});
  const model::ShapeSet::Saved grouped = set.saved();
  set.ungroup(g);
  EXPECT_EQ(set.all(), (List{b, c}));
  set.rollBack(set.mark());
  const auto d = make();
  EXPECT_EQ(listOf(two), (List{a, b}));
  EXPECT_EQ(listOf(three), (List{a, b, c}));
  EXPECT_EQ(listOf(grouped), List{g});
  EXPECT_EQ(listOf(set.saved(mark)).size(), 2u);

  set.restore(three);
  EXPECT_EQ(set.all(), (List{a, b, c}));
  model::ShapeSet copy = set;
  const auto e = make();
  copy.remove(*b);
  EXPECT_EQ(set.all(), (List{a, b, c, e}));
  EXPECT_EQ(copy.all(), (List{a, c}));
  EXPECT_EQ(listOf(three), (List{a, b, c}));
  EXPECT_EQ(listOf(two), (List{a, b}));
}

// Through the automation: after undoing a rename, a deletion, a grouping and an ungrouping,
// each shape is found by the name it has again and by no other.
TEST(UndoTest, NamesAreFoundAgainAfterUndo) {
  WordFixture f;
  Shapes shapes = f.doc.shapes();
  for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
    shapes.addShape(1, 0, 0, 20, 20).setName(name);
  shapes.range({u"b"_s, u"c"_s}).group().setName(u"g"_s);
  const auto names = [&] {
    QStringList found;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"g"_s, u"renamed"_s}) {
      if (errorOf([&] { shapes.item(name); }) == 0) found << name;
    }
    return found;
  };
  const QStringList before = names();
  ASSERT_EQ(before, QStringList({u"a"_s, u"g"_s}));
  const std::function<void()> edits[] = {
      [&] { shapes.item(u"a"_s).setName(u"renamed"_s); },
      [&] { shapes.item(u"a"_s).remove(); },
      [&] { shapes.item(u"g"_s).remove(); },
      [&] { shapes.item(u"g"_s).ungroup(); },
      [&] {
        shapes.range({u"a"_s, u"g"_s}).group();
      },
  };
  for (const auto& edit : edits) {
    edit();
    ASSERT_NE(names(), before);
    EXPECT_TRUE(f.doc.undo());
    EXPECT_EQ(names(), before);
  }
}

// Between StartCustomRecord and EndCustomRecord every call is one step, in each document it
// changes; records nest and the outermost one names the step; an end with none open does
// nothing.
TEST(UndoRecordTest, CallsWithinARecordAreOneStepAndRecordsNest) {
  UndoFixture f;
  const Document other = f.app.documents().add();
  f.doc.activate();
  const QString before = f.dumped();
  const UndoRecord record = f.app.undoRecord();
  EXPECT_FALSE(record.isRecordingCustomRecord());
  record.startCustomRecord(u"方程组"_s);
  record.startCustomRecord(u"inner"_s);
  EXPECT_EQ(record.customRecordLevel(), 2);
  EXPECT_EQ(record.customRecordName(), u"方程组"_s);
  f.sel.typeText(u"x"_s);
  other.content().insertAfter(u"elsewhere"_s);
  record.endCustomRecord();
  EXPECT_TRUE(record.isRecordingCustomRecord());
  f.box.incrementLeft(5);
  f.doc.shapes().addShape(1, 5, 5, 10, 10);
  f.doc.range(0, 5).font().setItalic(true);
  record.endCustomRecord();
  EXPECT_FALSE(record.isRecordingCustomRecord());
  EXPECT_EQ(record.customRecordName(), QString());
  record.endCustomRecord();
  const QString after = f.dumped();
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), before);
  EXPECT_TRUE(f.doc.redo());
  EXPECT_EQ(f.dumped(), after);
  EXPECT_TRUE(other.undo());
  EXPECT_EQ(dump(other), u""_s);
  EXPECT_FALSE(other.undo());
}

// A user's command is one step whatever its calls are, also when one of them fails midway.
TEST(UndoRecordTest, AUserCommandIsOneStepAlsoWhenACallFails) {
  UndoFixture f;
  const QString before = f.dumped();
  {
    const UserCommand command;
    f.sel.typeText(u"ab"_s);
    f.box.setTop(80);
    EXPECT_NE(errorOf([&] { f.doc.shapes().item(u"missing"_s).remove(); }), 0);
    f.sel.typeText(u"c"_s);
  }
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), before);
}

// What a command puts into a document only to take it away again (marks laid over a page while
// it is pictured, a text box typed into and deleted) leaves no step: the next undo undoes what
// the user did before the command. A command that leaves a shape behind is a step as ever.
TEST(UndoRecordTest, ACommandThatLeavesADocumentAsItFoundItLeavesNoStep) {
  const std::vector<EditCase> temporary = {
      {"MarksLaidCopiedAndDeleted",
       [](UndoFixture& f) {
         const Shape mark =
             f.doc.shapes().addTextEffect(2, u"水印"_s, u"宋体"_s, 40, 180, 120, false, true);
         mark.select();
         f.sel.shapeRange().setRotation(-45);
         f.sel.shapeRange().zOrder(5);
         f.sel.copy();
         f.sel.paste();
         f.sel.shapeRange().incrementTop(135);
         f.sel.shapeRange().remove();
         mark.remove();
       }},
      {"TextBoxTypedIntoAndDeleted",
       [](UndoFixture& f) {
         const Shape box = f.doc.shapes().addTextbox(1, 10, 10, 50, 20);
         box.textFrame().textRange().setText(u"CH3"_s);
         box.remove();
       }},
  };
  for (const EditCase& c : temporary) {
    SCOPED_TRACE(c.name);
    UndoFixture f;
    const QString beforeTyping = f.dumped();
    f.sel.typeText(u"typed"_s);
    const QString typed = f.dumped();
    {
      const UserCommand command;
      c.edit(f);
    }
    EXPECT_EQ(f.dumped().toStdString(), typed.toStdString());
    EXPECT_TRUE(f.doc.undo());
    EXPECT_EQ(f.dumped().toStdString(), beforeTyping.toStdString());
  }
  UndoFixture f;
  const QString before = f.dumped();
  {
    const UserCommand command;
    f.doc.shapes().addShape(1, 5, 5, 10, 10);
    f.doc.shapes().addShape(1, 50, 5, 10, 10).remove();
  }
  const QString after = f.dumped();
  ASSERT_NE(after, before);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), before);
}

}  // namespace
}  // namespace word
