/*
 * Exercises the list box through its public members, its error numbers, its sort order and the
 * signals it raises. Each test creates its FakeDesktop before the list, so the desktop is still
 * there when the list is destroyed. Selections are made by code, by mouse and by keyboard, and the
 * Click signals each route raises are counted or logged. Mouse positions are sent in pixels of the
 * viewport and expected back in twips, 15 to the pixel.
 */
#include "platform/forms/list_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// Collects the texts through List and ListCount, so the order compared is the one a caller sees.
QStringList listItemsOf(const ListBox& list) {
  QStringList items;
  for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
  return items;
}

// Gives the number of the ControlError thrown by the call, or 0 when nothing is thrown, so an
// expected error can be compared like any other value.
int listErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ControlError& e) {
    return e.number;
  }
  return 0;
}

TEST(ListBoxTest, MembersReadBackWhatWasSet) {
  desktop::FakeDesktop desk;
  ListBox list;
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), u""_s);
  list.AddItem(u"myjcD"_s);
  list.AddItem(u"myjcN"_s);
  list.AddItem(u"myjcY"_s, 0);  // at the index given
  // Index 3 equals the count at this point, the highest index allowed, and so appends.
  list.AddItem(u"myjcSD"_s, 3);
  EXPECT_EQ(listItemsOf(list), QStringList({u"myjcY"_s, u"myjcD"_s, u"myjcN"_s, u"myjcSD"_s}));
  EXPECT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.ListIndex(), -1) << "adding selects nothing";

  list.setListIndex(2);
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.Text(), u"myjcN"_s);
  // Inserting above the selected item pushes it from row 2 to row 3, so ListIndex changes while
  // Text does not.
  list.AddItem(u"first"_s, 0);
  EXPECT_EQ(list.Text(), u"myjcN"_s) << "the selection stays on its item";
  EXPECT_EQ(list.ListIndex(), 3);
  list.setList(3, u"{xy}"_s);
  EXPECT_EQ(list.Text(), u"{xy}"_s);
  EXPECT_EQ(list.List(4), u"myjcSD"_s);
  EXPECT_EQ(list.List(5), u""_s) << "past the end reads as empty";
  EXPECT_EQ(list.List(-1), u""_s);

  // Removing the row above brings the selected item back from 3 to 2, and the next call then
  // removes that item itself.
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), 2);
  list.RemoveItem(2);
  EXPECT_EQ(list.ListIndex(), -1) << "the selected item went";
  EXPECT_EQ(listItemsOf(list), QStringList({u"myjcY"_s, u"myjcD"_s, u"myjcSD"_s}));
  list.setListIndex(1);
  list.setListIndex(-1);
  EXPECT_EQ(list.ListIndex(), -1);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(ListBoxTest, OutOfRangeArgumentsRaiseTheStockErrors) {
  desktop::FakeDesktop desk;
  ListBox list;
  list.AddItem(u"a"_s);
  list.AddItem(u"b"_s);
  struct Case {
    const char* what;
    std::function<void()> action;
    int error;
  };
  // The list holds two items, so 2 is the first bad index for most calls. AddItem accepts 2 as an
  // append and is tried with 3, and with -2 because -1 means that the index was left out.
  const Case cases[] = {
      {"ListIndex past the end", [&] { list.setListIndex(2); }, 380},
      {"ListIndex below -1", [&] { list.setListIndex(-2); }, 380},
      {"List of a missing item", [&] { list.setList(2, u"x"_s); }, 381},
      {"List of a negative index", [&] { list.setList(-1, u"x"_s); }, 381},
      {"AddItem past the end", [&] { list.AddItem(u"x"_s, 3); }, 5},
      {"AddItem before the start", [&] { list.AddItem(u"x"_s, -2); }, 5},
      {"RemoveItem of a missing item", [&] { list.RemoveItem(2); }, 5},
      {"RemoveItem of -1", [&] { list.RemoveItem(-1); }, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(listErrorOf(c.action), c.error) << c.what;
  // Checked once after all the cases, which share one list, so a change made by any of them would
  // show here.
  EXPECT_EQ(listItemsOf(list), QStringList({u"a"_s, u"b"_s})) << "a refused call changes nothing";
}

TEST(ListBoxTest, SortedListsOrderAsTheChineseDesktopDoes) {
  desktop::FakeDesktop desk;
  struct Case {
    const char* what;
    QStringList added;
    QStringList sorted;
  };
  // In the last case the hyphens are passed over at first: "500-12-3" reads as 500123 and follows
  // 50000 because 1 is greater than 0 at the fourth character. "50-00-0" and "50000" are then
  // equal, and only there does the hyphen decide. In the case before it, "100" precedes "58.5"
  // because 1 sorts before 5.
  const Case cases[] = {
      {"Chinese names by pinyin",
       {u"硫酸"_s, u"氢氧化钠"_s, u"氯化钠"_s, u"乙醇"_s, u"苯"_s, u"碳酸钙"_s},
       {u"苯"_s, u"硫酸"_s, u"氯化钠"_s, u"氢氧化钠"_s, u"碳酸钙"_s, u"乙醇"_s}},
      {"digits, then Latin letters, then Chinese",
       {u"硫酸"_s, u"H2SO4"_s, u"7664-93-9"_s, u"sulfuric acid"_s},
       {u"7664-93-9"_s, u"H2SO4"_s, u"sulfuric acid"_s, u"硫酸"_s}},
      {"case ignored; equal texts keep the order they came in",
       {u"h2o"_s, u"CuSO4"_s, u"H2O"_s, u"cuso4"_s, u"H2O2"_s},
       {u"CuSO4"_s, u"cuso4"_s, u"h2o"_s, u"H2O"_s, u"H2O2"_s}},
      {"digits compare as text", {u"98"_s, u"100"_s, u"58.5"_s}, {u"100"_s, u"58.5"_s, u"98"_s}},
      {"hyphens count only between otherwise equal texts",
       {u"50-00-0"_s, u"500-12-3"_s, u"5000"_s, u"50000"_s},
       {u"5000"_s, u"50-00-0"_s, u"50000"_s, u"500-12-3"_s}},
  };
  for (const Case& c : cases) {
    ListBox list;
    // Turned on while the list is empty, so each AddItem has to find its own place. The second
    // list is sorted in one go, and both ways must agree, including on the order of equal texts.
    list.setSorted(true);
    for (const QString& item : c.added) list.AddItem(item);
    EXPECT_EQ(listItemsOf(list), c.sorted) << c.what;
    // Sorting a filled list afterwards gives the same order.
    ListBox later;
    for (const QString& item : c.added) later.AddItem(item);
    later.setSorted(true);
    EXPECT_EQ(listItemsOf(later), c.sorted) << c.what << " (sorted afterwards)";
  }
}

TEST(ListBoxTest, SortingKeepsTheSelectionAndAnIndexGivenWins) {
  desktop::FakeDesktop desk;
  ListBox list;
  for (const QString& item : {u"乙醇"_s, u"苯"_s, u"硫酸"_s}) list.AddItem(item);
  list.setListIndex(0);
  // The order becomes 苯, 硫酸, 乙醇, so the selected 乙醇 moves from row 0 to row 2.
  list.setSorted(true);
  EXPECT_EQ(list.Text(), u"乙醇"_s);
  EXPECT_EQ(list.ListIndex(), 2);
  // By pinyin 氨 would come first, so finding it at row 3 proves that the given index was used.
  list.AddItem(u"氨"_s, 3);
  EXPECT_EQ(list.List(3), u"氨"_s) << "an index given places the item there, sorted or not";
  // 水 would sort after 硫酸, so its staying at row 0 shows that a replaced text does not start a new
  // sort.
  list.setList(0, u"水"_s);
  EXPECT_EQ(list.List(0), u"水"_s) << "a replaced text is not moved";
}

// Records ListIndex at the moment of each Click, which also checks that the selection is in place
// before the handler runs. The connection captures `this`, so the log must stay where it is for as
// long as the list can raise Click.
struct ListClickLog {
  explicit ListClickLog(ListBox& list) {
    QObject::connect(&list, &ListBox::Click, [this, &list] { seen << list.ListIndex(); });
  }
  QList<int> seen;
};

TEST(ListBoxTest, ClickIsRaisedForEverySelectionByCodeMouseOrKeyboard) {
  desktop::FakeDesktop desk;
  ListBox list;
  list.resize(150, 200);
  for (const QString& field : {u"中文名称"_s, u"英文名称"_s, u"CAS登录号"_s, u"化学式"_s}) {
    list.AddItem(field);
  }
  ListClickLog log(list);

  list.setListIndex(1);
  list.setListIndex(1);  // the item already selected: its Click again
  list.setListIndex(-1);
  EXPECT_EQ(log.seen, QList<int>({1, 1})) << "clearing the selection raises no Click";

  // This becomes item 4, which the next line removes again. No item is selected here, so these
  // edits must leave the log at its two entries.
  list.AddItem(u"熔点"_s);
  list.RemoveItem(4);
  list.setList(0, u"中文名"_s);
  list.Clear();
  EXPECT_EQ(log.seen.size(), 2) << "editing the items raises no Click";

  for (const QString& field : {u"a"_s, u"b"_s, u"c"_s}) list.AddItem(field);
  list.show();
  log.seen.clear();
  // The click goes to the viewport, which receives the mouse events of a Qt item view and whose
  // coordinates visualItemRect uses. Keys go to the list itself.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(2)).center());
  list.setFocus();
  // Moves the selection from row 2 to row 1, which accounts for the second logged entry.
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(log.seen, QList<int>({2, 1}));
}

TEST(ListBoxTest, AHandlerThatSelectsAgainGetsNoNestedClick) {
  desktop::FakeDesktop desk;
  ListBox list;
  for (const QString& item : {u"a"_s, u"b"_s, u"c"_s}) list.AddItem(item);
  int clicks = 0;
  QObject::connect(&list, &ListBox::Click, [&] {
    ++clicks;
    // The inner call changes the selection while the first Click is still being handled. Its own
    // Click is held back, so the count stays at 1 and the list ends on row 0, not 2.
    list.setListIndex(0);
  });
  list.setListIndex(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST(ListBoxTest, MouseEventsComeInTheStockOrderWithTwips) {
  desktop::FakeDesktop desk;
  ListBox list;
  list.resize(150, 200);
  for (const QString& item : {u"a"_s, u"b"_s}) list.AddItem(item);
  list.show();
  QStringList log;
  auto record = [&](const char* name) {
    return [&log, name](int button, int shift, float x, float y) {
      log << u"%1 %2 %3 %4 %5"_s.arg(QString::fromLatin1(name))
                 .arg(button)
                 .arg(shift)
                 .arg(x)
                 .arg(y);
    };
  };
  QObject::connect(&list, &ListBox::MouseDown, record("down"));
  QObject::connect(&list, &ListBox::MouseUp, record("up"));
  QObject::connect(&list, &ListBox::MouseMove, record("move"));
  QObject::connect(&list, &ListBox::Click, [&] { log << u"click"_s; });
  QObject::connect(&list, &ListBox::DblClick, [&] { log << u"dblclick"_s; });
  const QPoint onB = list.visualItemRect(list.item(1)).center();
  auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
                  Qt::KeyboardModifiers keys) {
    QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(list.viewport(), &event);
  };
  send(QEvent::MouseMove, Qt::NoButton, {}, QPoint(3, 4), {});
  // Shift arrives as shift 1. Click falls between MouseDown and MouseUp because the item is
  // selected on the press, not on the release.
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, onB, Qt::ShiftModifier);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, onB, Qt::ShiftModifier);
  // The item is already selected, so this adds DblClick without another Click, and no MouseDown
  // either.
  send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, onB, {});
  send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, onB, {});
  // Row height depends on the font, so the expected twips are worked out from the item's real
  // place rather than written as constants.
  const std::string at = u"%1 %2"_s.arg(onB.x() * 15).arg(onB.y() * 15).toStdString();
  EXPECT_EQ(log.join(u"; "_s).toStdString(), "move 0 0 45 60; down 1 1 " + at + "; click; up 1 1 " +
                                                 at + "; dblclick; up 1 0 " + at);
}

TEST(ListBoxTest, ItemFromPointFindsTheNearestItemInsideTheList) {
  desktop::FakeDesktop desk;
  ListBox list;
  list.resize(150, 200);
  const auto twips = [](QPoint p) { return std::pair<float, float>(p.x() * 15.f, p.y() * 15.f); };
  // The point is 2 pixels in from each edge and so inside the list, which leaves emptiness as the
  // reason for -1.
  EXPECT_EQ(list.ItemFromPoint(30, 30), -1) << "an empty list has no item";
  for (const QString& item : {u"硫酸"_s, u"硫酸铜"_s, u"硫酸亚铁铵六水合物"_s}) list.AddItem(item);
  list.show();
  struct Case {
    const char* what;
    QPoint pixels;
    int item;
  };
  // Measured after show(), so the rectangles are those of the laid-out list.
  const QRect second = list.visualItemRect(list.item(1));
  const QRect inner = list.viewport()->rect();
  // The third point is below the last row but still in the viewport, so the nearest item answers.
  // The last three lie 3 pixels outside it, where even a point level with an item gives -1.
  const Case cases[] = {
      {"on an item", second.center(), 1},
      {"on the first item's left edge", QPoint(0, 1), 0},
      {"below the last item", QPoint(5, inner.bottom() - 1), 2},
      {"left of the list", QPoint(-3, second.center().y()), -1},
      {"below the list", QPoint(5, inner.bottom() + 3), -1},
      {"right of the list", QPoint(inner.right() + 3, second.center().y()), -1},
  };
  for (const Case& c : cases) {
    const auto [x, y] = twips(c.pixels);
    EXPECT_EQ(list.ItemFromPoint(x, y), c.item) << c.what;
  }
}

}  // namespace
