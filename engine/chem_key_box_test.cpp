/*
 * Sends made-up Qt events to real line edits and combo boxes that have a routing installed, then
 * checks the text they hold. The fixture resets the shared state before and after each test, so
 * that nothing left there by one test reaches the next.
 */
#include "engine/chem_key_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "engine/shared_state.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

void press(QWidget& box, Qt::Key key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  // `sendEvent` returns only after the event filter and the box are done, so the text can be
  // checked at once and the event can live on the stack.
  QApplication::sendEvent(&box, &event);
}

// Letters typed with Shift, as capitals are.
void type(QWidget& box, const QString& keys) {
  for (const QChar c : keys) {
    // Qt's key codes for letters are those of the capitals, so "o" is sent as `Key_O` with the
    // text "o".
    const auto key = Qt::Key(c.toUpper().unicode());
    press(box, key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

class ChemKeyBoxTest : public ::testing::Test {
 protected:
  ChemKeyBoxTest() { shared() = SharedState{}; }
  ~ChemKeyBoxTest() override { shared() = SharedState{}; }
};

TEST_F(ChemKeyBoxTest, LineEditTypesThroughTheFilter) {
  QLineEdit edit;
  new ChemKeyRouting(edit);
  type(edit, u"CA"_s);
  EXPECT_EQ(edit.text(), u"Ca"_s);
  press(edit, Qt::Key_Escape);
  EXPECT_EQ(edit.text(), u"CA"_s);

  // Keys that type nothing move the caret as ever; the unit lands there.
  edit.setText(u"GMx"_s);
  // End and Left put the caret between "M" and "x". The "o" then turns "GM" into the five
  // characters "g/mol", which leaves the caret at 5 with "x" behind it.
  press(edit, Qt::Key_End);
  press(edit, Qt::Key_Left);
  type(edit, u"o"_s);
  EXPECT_EQ(edit.text(), u"g/molx"_s);
  EXPECT_EQ(edit.cursorPosition(), 5);
  press(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), u"g/mox"_s);
}

TEST_F(ChemKeyBoxTest, EditableComboBoxTypesThroughTheFilter) {
  QComboBox combo;
  combo.setEditable(true);
  new ChemKeyRouting(combo);
  type(*combo.lineEdit(), u"Kjm"_s);
  EXPECT_EQ(combo.currentText(), u"kJ/mol"_s);
  // A selection is replaced by what the filter lets through.
  combo.lineEdit()->selectAll();
  type(*combo.lineEdit(), u","_s);
  EXPECT_EQ(combo.currentText(), u"，"_s);
}

TEST_F(ChemKeyBoxTest, ListOnlyComboBoxIsMadeEditable) {
  QComboBox combo;
  new ChemKeyRouting(combo);
  // A list-only box has no line edit, so the pointer used next would be null had the routing not
  // made the box editable.
  ASSERT_TRUE(combo.isEditable());
  type(*combo.lineEdit(), u"Kjm"_s);
  EXPECT_EQ(combo.currentText(), u"kJ/mol"_s);
}

TEST_F(ChemKeyBoxTest, InputMethodTextGoesThroughCharacterByCharacter) {
  QLineEdit edit;
  new ChemKeyRouting(edit);
  QInputMethodEvent commit;
  // Two commas in one commit end as a single "、", where the lone comma above gave "，": each
  // character is filtered against the text the one before it left.
  commit.setCommitString(u"氧,,"_s);
  QApplication::sendEvent(&edit, &commit);
  EXPECT_EQ(edit.text(), u"氧、"_s);
}

}  // namespace
}  // namespace engine
