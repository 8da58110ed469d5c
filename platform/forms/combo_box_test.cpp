/*
 * Drives combo boxes on a fake desktop and checks the events they raise, the text and index they
 * end with, and the errors they throw. Each test creates its fake desktop before any box, so the
 * desktop outlives the boxes. Event recorders are connected only after a box is filled and in its
 * starting state, so the setup leaves no trace in them. Recorded events are compared as whole
 * lists, so an extra event or a wrong order fails just as a missing one does.
 */
#include "platform/forms/combo_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// The tests name these items by position (1 is H2SO4(稀), 2 MnO2, 3 CuO, 4 催化剂), so a new order
// would break their expected events. Two items begin with "H2", which gives the typing test
// something a completing box could fill in.
const QStringList kUpperConditions = {u"H2SO4(浓)"_s, u"H2SO4(稀)"_s, u"MnO2"_s, u"CuO"_s,
                                      u"催化剂"_s};

// Records the events of a box as "change <text> <ListIndex>" and "click <text> <ListIndex>", the
// state a handler sees.
struct ComboEventLog {
  // The handlers keep the addresses of this log and of the box. The log must therefore stay where
  // it was built, and the box must raise no event after the log is gone.
  explicit ComboEventLog(ComboBox& box) {
    QObject::connect(&box, &ComboBox::Change, [this, &box] { add(u"change"_s, box); });
    QObject::connect(&box, &ComboBox::Click, [this, &box] { add(u"click"_s, box); });
  }
  // Text and index are read while the handler runs, so an entry also proves that both were already
  // updated when the event came. An empty text leaves two spaces in a row: "change  -1".
  void add(const QString& event, const ComboBox& box) {
    seen << u"%1 %2 %3"_s.arg(event, box.Text()).arg(box.ListIndex());
  }
  QStringList seen;
};

void fillCombo(ComboBox& box, const QStringList& items) {
  for (const QString& item : items) box.AddItem(item);
}

QStringList comboItemsOf(const ComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.ListCount(); ++i) items << box.List(i);
  return items;
}

// Turns a thrown ControlError into its number. 0 means that nothing was thrown, so a call that
// wrongly succeeds fails a row expecting 380; an exception of another type passes through to the
// test.
int comboErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ControlError& e) {
    return e.number;
  }
  return 0;
}

// Each row acts on a box whose item 1 is chosen. Change comes before Click and only when the text
// differs, while setting ListIndex to an item clicks even if that item was chosen already. In an
// editable box setText finds a matching item but raises no Click; in a list it does.
TEST(ComboBoxTest, ChoosingAnItemByCodeRunsItsClick) {
  desktop::FakeDesktop desk;
  struct Case {
    const char* what;
    int style;
    std::function<void(ComboBox&)> act;
    QStringList events;  // after the box was filled and its item 1 chosen
  };
  const Case cases[] = {
      {"list: ListIndex",
       2,
       [](ComboBox& b) { b.setListIndex(0); },
       {u"change H2SO4(浓) 0"_s, u"click H2SO4(浓) 0"_s}},
      {"list: ListIndex of the chosen item",
       2,
       [](ComboBox& b) { b.setListIndex(1); },
       {u"click H2SO4(稀) 1"_s}},
      {"list: Text of an item",
       2,
       [](ComboBox& b) { b.setText(u"MnO2"_s); },
       {u"change MnO2 2"_s, u"click MnO2 2"_s}},
      {"list: ListIndex -1", 2, [](ComboBox& b) { b.setListIndex(-1); }, {u"change  -1"_s}},
      {"combo: ListIndex",
       0,
       [](ComboBox& b) { b.setListIndex(4); },
       {u"change 催化剂 4"_s, u"click 催化剂 4"_s}},
      {"combo: Text of an item chooses it without Click",
       0,
       [](ComboBox& b) { b.setText(u"CuO"_s); },
       {u"change CuO 3"_s}},
      {"combo: Text of no item",
       0,
       [](ComboBox& b) { b.setText(u"Pt、加热"_s); },
       {u"change Pt、加热 -1"_s}},
      {"combo: the same Text", 0, [](ComboBox& b) { b.setText(u"H2SO4(稀)"_s); }, {}},
      {"adding and removing other items",
       0,
       [](ComboBox& b) {
         // Pt goes in at 0, so the chosen item moves from 1 to 2 and the box holds six items.
         // Index 5 is then the last one, 催化剂. The chosen text stays the same through both calls,
         // so no event is due.
         b.AddItem(u"Pt"_s, 0);
         b.RemoveItem(5);
       },
       {}},
      {"removing the chosen item of a list",
       2,
       [](ComboBox& b) { b.RemoveItem(1); },
       {u"change  -1"_s}},
      {"removing the chosen item of a combo keeps its text",
       0,
       [](ComboBox& b) { b.RemoveItem(1); },
       {}},
      {"Clear", 0, [](ComboBox& b) { b.Clear(); }, {u"change  -1"_s}},
  };
  for (const Case& c : cases) {
    ComboBox box;
    box.setStyle(c.style);
    fillCombo(box, kUpperConditions);
    box.setListIndex(1);
    // Connected after item 1 is chosen; earlier, that choice's own change and click would head
    // every row's list.
    ComboEventLog log(box);
    c.act(box);
    EXPECT_EQ(log.seen, c.events) << c.what;
  }
}

TEST(ComboBoxTest, MembersReadBackWhatWasSet) {
  desktop::FakeDesktop desk;
  ComboBox box;
  EXPECT_EQ(box.Style(), ComboBox::kDropDownCombo);
  EXPECT_EQ(box.ListIndex(), -1);
  fillCombo(box, {u"五号"_s, u"小五"_s});
  EXPECT_EQ(box.ListIndex(), -1) << "adding to an empty box chooses nothing";
  EXPECT_EQ(box.Text(), u""_s);
  box.AddItem(u"六号"_s, 1);
  EXPECT_EQ(comboItemsOf(box), QStringList({u"五号"_s, u"六号"_s, u"小五"_s}));
  box.setListIndex(2);
  // Inserting before the chosen item shifts its index from 2 to 3, while the text stays 小五.
  box.AddItem(u"四号"_s, 0);
  EXPECT_EQ(box.ListIndex(), 3) << "the chosen item stays chosen";
  EXPECT_EQ(box.Text(), u"小五"_s);
  // Renaming the chosen item of an editable box changes the list entry alone. The same call on a
  // drop-down list, further down, does change Text, because a list has no text apart from its
  // item.
  box.setList(3, u"小五号"_s);
  EXPECT_EQ(box.List(3), u"小五号"_s);
  EXPECT_EQ(box.Text(), u"小五"_s) << "the edit field keeps its text";
  // Reading outside the items 0 to 3 gives an empty text. Writing there is an error instead:
  // setList on a missing item raises 381.
  EXPECT_EQ(box.List(4), u""_s);
  EXPECT_EQ(box.List(-1), u""_s);
  box.setText(u"10.5"_s);
  EXPECT_EQ(box.Text(), u"10.5"_s);
  EXPECT_EQ(box.ListIndex(), -1);

  // The text 10.5 matches no item, so it cannot survive the switch to a list.
  box.setStyle(ComboBox::kDropDownList);
  EXPECT_EQ(box.Style(), ComboBox::kDropDownList);
  EXPECT_EQ(box.Text(), u""_s) << "a list shows only its chosen item";
  box.setListIndex(0);
  box.setList(0, u"初号"_s);
  EXPECT_EQ(box.Text(), u"初号"_s);
  box.setMatchEntry(ComboBox::kMatchFirstLetter);
  EXPECT_EQ(box.MatchEntry(), ComboBox::kMatchFirstLetter);
}

// The box holds two items, so 0 and 1 are the valid indexes and -1 means none. The rows cover the
// first value past each end as well as styles and match modes the box does not take.
TEST(ComboBoxTest, OutOfRangeArgumentsRaiseTheStockErrors) {
  desktop::FakeDesktop desk;
  ComboBox box;
  box.setStyle(ComboBox::kDropDownList);
  fillCombo(box, {u"取消隐藏"_s, u"隐藏至左侧"_s});
  box.setListIndex(0);
  struct Case {
    const char* what;
    std::function<void()> action;
    int error;
  };
  const Case cases[] = {
      {"ListIndex past the end", [&] { box.setListIndex(2); }, 380},
      {"ListIndex below -1", [&] { box.setListIndex(-2); }, 380},
      {"Text of a list that is no item", [&] { box.setText(u"资源"_s); }, 383},
      {"List of a missing item", [&] { box.setList(2, u"x"_s); }, 381},
      {"AddItem past the end", [&] { box.AddItem(u"x"_s, 3); }, 5},
      {"RemoveItem of a missing item", [&] { box.RemoveItem(5); }, 5},
      {"Style 1", [&] { box.setStyle(1); }, 380},
      {"MatchEntry 1", [&] { box.setMatchEntry(1); }, 380},
  };
  for (const Case& c : cases) EXPECT_EQ(comboErrorOf(c.action), c.error) << c.what;
  // All rows share one box, so these two checks would reveal a call that changed something before
  // it threw.
  EXPECT_EQ(box.Text(), u"取消隐藏"_s) << "a refused call changes nothing";
  EXPECT_EQ(box.ListCount(), 2);
}

// The box has its default editable style. Enter looks the typed text up among the items: MnO2 ends
// with index 2, ZnSO4 with -1, and the list stays as it was filled.
TEST(ComboBoxTest, EnterInTheEditFieldNeverAddsAnItem) {
  desktop::FakeDesktop desk;
  struct Case {
    QString typed;
    int listIndex;  // after Enter
  };
  const Case cases[] = {
      {u"ZnSO4"_s, -1}, {u"MnO2"_s, 2},  // the text of an item: found, not added, not clicked
  };
  for (const Case& c : cases) {
    ComboBox box;
    fillCombo(box, kUpperConditions);
    box.show();
    box.setFocus();
    QList<int> keyDowns;
    // The code arrives by reference because a handler may change it; this one only records it.
    QObject::connect(&box, &ComboBox::KeyDown, [&](int& code, int) { keyDowns << code; });
    ComboEventLog log(box);
    QTest::keyClicks(&box, c.typed);
    // Typing has raised its own Change events. Dropping them leaves only what Enter causes.
    log.seen.clear();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(comboItemsOf(box), kUpperConditions) << c.typed.toStdString();
    EXPECT_EQ(box.Text(), c.typed);
    EXPECT_EQ(box.ListIndex(), c.listIndex) << c.typed.toStdString();
    EXPECT_EQ(log.seen, QStringList()) << "Enter raises neither Change nor Click";
    EXPECT_EQ(keyDowns.last(), 13) << "the window's handler still sees Enter";
  }
}

TEST(ComboBoxTest, TypingChangesTheTextAndLeavesNoItemChosen) {
  desktop::FakeDesktop desk;
  ComboBox box;
  fillCombo(box, kUpperConditions);
  box.setListIndex(2);
  box.show();
  box.setFocus();
  // Puts the caret at the end with nothing selected, so Backspace takes just the last character
  // and MnO2 becomes MnO. With the text selected it would remove all of it.
  box.lineEdit()->end(false);
  ComboEventLog log(box);
  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClicks(&box, u"x"_s);
  EXPECT_EQ(log.seen, QStringList({u"change MnO -1"_s, u"change MnOx -1"_s}));

  log.seen.clear();
  // Clearing the text raises a Change too, which is why the expected list below starts with an
  // empty text.
  box.setText(QString());
  // Completion may depend on real keyboard focus, so the window is active before the keys are
  // sent. A completing box would then show H2SO4(浓) or the like instead of H and H2.
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::keyClicks(&box, u"H2"_s);
  EXPECT_EQ(log.seen, QStringList({u"change  -1"_s, u"change H -1"_s, u"change H2 -1"_s}))
      << "the stock box completes nothing";
}

// A user's choice raises the same pair as a choice by code, Change and then Click, in both styles.
// The Down key moves from item 0 to 1, and the mouse then picks item 3.
TEST(ComboBoxTest, ChoosingWithTheKeyboardOrTheListClicks) {
  desktop::FakeDesktop desk;
  for (const int style : {0, 2}) {
    ComboBox box;
    box.setStyle(style);
    fillCombo(box, kUpperConditions);
    box.setListIndex(0);
    box.show();
    box.setFocus();
    ComboEventLog log(box);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(log.seen, QStringList({u"change H2SO4(稀) 1"_s, u"click H2SO4(稀) 1"_s}))
        << "style " << style;

    log.seen.clear();
    box.showPopup();
    QAbstractItemView* view = box.view();
    const QRect item = view->visualRect(view->model()->index(3, 0));
    // The click goes to the viewport because visualRect is in viewport coordinates and an item
    // view takes its mouse events there.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(log.seen, QStringList({u"change CuO 3"_s, u"click CuO 3"_s})) << "style " << style;
  }
}

// Each letter moves to the next item that begins with it, ignoring case and wrapping at the end.
// Typing sssq visits S烧杯, S试管, s烧杯(l) and Q启普发生器; a third q goes from Q气球 back to Q启普发生器. A letter
// without an item leaves a list as it is, with no Click, while an editable box types it.
TEST(ComboBoxTest, FirstLettersWalkThroughTheItemsThatBeginWithThem) {
  desktop::FakeDesktop desk;
  struct Case {
    const char* what;
    int style;
    int match;
    QString typed;
    QStringList texts;  // after each key
    int clicks;
  };
  const QStringList search = {u"S烧杯"_s,       u"S试管"_s, u"J具支试管"_s,
                              u"Q启普发生器"_s, u"Q气球"_s, u"s烧杯(l)"_s};
  const Case cases[] = {
      {"list", 2, 2, u"sssq"_s, {u"S烧杯"_s, u"S试管"_s, u"s烧杯(l)"_s, u"Q启普发生器"_s}, 4},
      {"list: a letter no item begins with", 2, 2, u"jx"_s, {u"J具支试管"_s, u"J具支试管"_s}, 1},
      {"editable box matching first letters",
       0,
       0,
       u"qqq"_s,
       {u"Q启普发生器"_s, u"Q气球"_s, u"Q启普发生器"_s},
       3},
      {"editable box: no item begins with the letter", 0, 0, u"x"_s, {u" 查找x"_s}, 0},
      {"editable box without matching", 0, 2, u"q"_s, {u" 查找q"_s}, 0},
  };
  for (const Case& c : cases) {
    ComboBox box;
    box.setStyle(c.style);
    box.setMatchEntry(c.match);
    fillCombo(box, search);
    // Only the editable rows start from this text: a list would refuse it with error 383, as it is
    // no item.
    if (c.style == 0) box.setText(u" 查找"_s);
    box.show();
    box.setFocus();
    // The test allows for a box without an edit field, as in list style. Where there is one, the
    // caret goes to the end so that an unmatched letter is appended.
    if (box.lineEdit()) box.lineEdit()->end(false);
    int clicks = 0;
    QObject::connect(&box, &ComboBox::Click, [&] { ++clicks; });
    QStringList texts;
    for (const QChar ch : c.typed) {
      // keyClick takes a char here, so a row can type only letters that Latin-1 holds.
      QTest::keyClick(&box, ch.toLatin1());
      texts << box.Text();
    }
    EXPECT_EQ(texts, c.texts) << c.what;
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST(ComboBoxTest, KeyHandlersSeeWindowsCodesAndMayChangeOrSwallowThem) {
  desktop::FakeDesktop desk;
  struct Case {
    const char* what;
    // An empty function leaves the event without a handler.
    std::function<void(int&, int)> keyDown;
    // A Chinese character comes as one number made of its two code page bytes, the first one high,
    // so 0xA3AB is the byte A3 followed by AB.
    std::function<void(int&)> keyPress;
    int key;
    QString text;  // of the box after the key
  };
  const Case cases[] = {
      {"KeyDown code 0 swallows the key",
       [](int& code, int) { code = 0; },
       {},
       Qt::Key_A,
       u"取消隐藏"_s},
      {"KeyPress code 0 swallows the character",
       {},
       [](int& ascii) { ascii = 0; },
       Qt::Key_A,
       u"取消隐藏"_s},
      {"KeyPress with another character types that one",
       {},
       [](int& ascii) { ascii = 0xA3AB; },  // "＋" in code page 936
       Qt::Key_A,
       u"取消隐藏＋"_s},
      {"Backspace swallowed at KeyDown",
       [](int& code, int) { code = code == 8 ? 0 : code; },
       {},
       Qt::Key_Backspace,
       u"取消隐藏"_s},
      {"Backspace let through", {}, {}, Qt::Key_Backspace, u"取消隐"_s},
  };
  for (const Case& c : cases) {
    ComboBox box;
    fillCombo(box, {u"取消隐藏"_s, u"隐藏至左侧"_s});
    box.setListIndex(0);
    box.show();
    box.setFocus();
    // With the caret at the end, Backspace removes 藏 and a typed character lands after it.
    box.lineEdit()->end(false);
    // An empty function must not be connected, because calling one throws std::bad_function_call.
    if (c.keyDown) QObject::connect(&box, &ComboBox::KeyDown, c.keyDown);
    if (c.keyPress) QObject::connect(&box, &ComboBox::KeyPress, c.keyPress);
    QTest::keyClick(&box, Qt::Key(c.key));
    EXPECT_EQ(box.Text(), c.text) << c.what;
  }
}

TEST(ComboBoxTest, KeyEventsComeInOrderWithTheirCodes) {
  desktop::FakeDesktop desk;
  ComboBox box;
  box.show();
  box.setFocus();
  QStringList log;
  QObject::connect(&box, &ComboBox::KeyDown,
                   [&](int& code, int shift) { log << u"down %1 %2"_s.arg(code).arg(shift); });
  QObject::connect(&box, &ComboBox::KeyPress, [&](int& ascii) { log << u"press %1"_s.arg(ascii); });
  QObject::connect(&box, &ComboBox::KeyUp,
                   [&](int& code, int shift) { log << u"up %1 %2"_s.arg(code).arg(shift); });
  QTest::keyClick(&box, Qt::Key_Escape);
  QTest::keyClick(&box, 'A', Qt::ShiftModifier);
  // Shift is a key of its own: it goes down (16) before A and comes up after it, and raises no
  // press. Its up carries shift state 0 because the key is no longer held by then. One joined
  // string checks the order across all three events.
  EXPECT_EQ(log.join(u"; "_s).toStdString(),
            "down 27 0; press 27; up 27 0; down 16 1; down 65 1; press 65; up 65 1; up 16 0");
}

TEST(ComboBoxTest, TypedChineseReachesKeyPressOneCharacterAtATime) {
  desktop::FakeDesktop desk;
  ComboBox box;
  box.show();
  box.setFocus();
  QList<int> codes;
  QObject::connect(&box, &ComboBox::KeyPress, [&](int& ascii) {
    codes << ascii;
    if (ascii == 0xC1F2) ascii = 0;  // "硫" refused
  });
  // An input method delivers its text in a commit event, not as key presses. The box must still
  // offer each character to KeyPress, so refusing 硫 (0xC1F2) leaves 酸 (0xCBE1) alone in the field.
  QInputMethodEvent commit;
  commit.setCommitString(u"硫酸"_s);
  QApplication::sendEvent(&box, &commit);
  EXPECT_EQ(codes, QList<int>({0xC1F2, 0xCBE1}));
  EXPECT_EQ(box.Text(), u"酸"_s);
}

TEST(ComboBoxTest, HandlersThatSetTheValueAgainGetNoNestedEvents) {
  desktop::FakeDesktop desk;
  ComboBox box;
  box.setStyle(ComboBox::kDropDownList);
  fillCombo(box, kUpperConditions);
  int clicks = 0;
  int changes = 0;
  QObject::connect(&box, &ComboBox::Click, [&] {
    ++clicks;
    // Setting ListIndex normally clicks even for the chosen item, so a nested Click would call
    // this handler again without end. Here item 0 gives Change and Click, and item 4 adds a second
    // Change but no second Click.
    box.setListIndex(4);
  });
  QObject::connect(&box, &ComboBox::Change, [&] { ++changes; });
  box.setListIndex(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 2) << "each new text once; the second from inside Click";
  EXPECT_EQ(box.Text(), u"催化剂"_s);

  ComboBox typed;
  int typedChanges = 0;
  QObject::connect(&typed, &ComboBox::Change, [&] {
    ++typedChanges;
    // Sets new text from inside Change itself. The text becomes MNO2, yet no second Change
    // follows, unlike the Change raised from inside Click above.
    typed.setText(typed.Text().toUpper());
  });
  typed.setText(u"mno2"_s);
  EXPECT_EQ(typedChanges, 1);
  EXPECT_EQ(typed.Text(), u"MNO2"_s);
}

// Chinese items are expected in pinyin order (hei, song; liu, qi, wu) after the Latin ones.
// Unicode order would differ, putting 七 and 五 before 六.
TEST(ComboBoxTest, SortedBoxesOrderTheirItems) {
  desktop::FakeDesktop desk;
  ComboBox box;
  box.setSorted(true);
  fillCombo(box, {u"黑体"_s, u"宋体"_s, u"Times New Roman"_s, u"Arial"_s});
  EXPECT_EQ(comboItemsOf(box),
            QStringList({u"Arial"_s, u"Times New Roman"_s, u"黑体"_s, u"宋体"_s}));
  ComboBox later;
  fillCombo(later, {u"七号"_s, u"五号"_s, u"六号"_s});
  later.setListIndex(0);
  // Sorting a filled box reorders the items it has, and the choice follows its item: 七号 moves from
  // 0 to 1.
  later.setSorted(true);
  EXPECT_EQ(comboItemsOf(later), QStringList({u"六号"_s, u"七号"_s, u"五号"_s}));
  EXPECT_EQ(later.Text(), u"七号"_s);
  EXPECT_EQ(later.ListIndex(), 1);
}

}  // namespace
