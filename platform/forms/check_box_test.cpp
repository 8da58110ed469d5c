/*
 * Drives the check box by setValue() and by simulated mouse and key input, and compares the Click
 * signals, the value and the state Qt shows. A fake desktop is set up in each test before its
 * boxes are made.
 */
#include "platform/forms/check_box.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;

// Records each Click with the value the handler sees.
void recordClicks(forms::CheckBox& box, QList<int>& clicks) {
  // The lambda refers to the caller's list, which must therefore exist whenever the box can raise
  // Click.
  QObject::connect(&box, &forms::CheckBox::Click, [&] { clicks << box.Value(); });
}

TEST(CheckBoxTest, SettingValueByCodeRunsClickWhenTheValueChanges) {
  desktop::FakeDesktop desk;
  const struct {
    QList<int> set;
    QList<int> clicks;  // the value each Click saw
    Qt::CheckState shown;
  } cases[] = {
      {{1}, {1}, Qt::Checked},
      {{0}, {}, Qt::Unchecked},  // already clear
      {{1, 1}, {1}, Qt::Checked},
      {{2}, {2}, Qt::PartiallyChecked},
      {{1, 0, 2}, {1, 0, 2}, Qt::PartiallyChecked},
  };
  for (const auto& c : cases) {
    forms::CheckBox box;
    QList<int> clicks;
    recordClicks(box, clicks);
    for (int v : c.set) box.setValue(v);
    EXPECT_EQ(clicks, c.clicks) << c.set.size();
    // The last value set is the one expected, so a case needs at least one value in its set list.
    EXPECT_EQ(box.Value(), c.set.last());
    EXPECT_EQ(box.checkState(), c.shown);
  }
}

TEST(CheckBoxTest, ValuesOtherThanZeroToTwoRaise380AndChangeNothing) {
  desktop::FakeDesktop desk;
  forms::CheckBox box;
  // Starting from 1 rather than the initial 0 shows that a refused value does not reset the box.
  box.setValue(1);
  for (int v : {3, 5, -1}) {
    try {
      box.setValue(v);
      ADD_FAILURE() << v << " was taken";
    } catch (const forms::ControlError& e) {
      EXPECT_EQ(e.number, 380);
    }
    EXPECT_EQ(box.Value(), 1);
  }
}

TEST(CheckBoxTest, AUserClickTicksAClearOrGrayedBoxAndClearsATickedOne) {
  desktop::FakeDesktop desk;
  const struct { int start, after; } cases[] = {{0, 1}, {1, 0}, {2, 1}};
  for (const auto& c : cases) {
    forms::CheckBox box;
    box.setCaption(u"嵌入式图"_s);
    box.resize(120, 20);
    // Set before recording starts, so that the Click of the preparation is not counted.
    box.setValue(c.start);
    QList<int> clicks;
    recordClicks(box, clicks);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(clicks, QList<int>({c.after})) << c.start;
    EXPECT_EQ(box.Value(), c.after);
  }
  forms::CheckBox box;
  QList<int> clicks;
  recordClicks(box, clicks);
  box.setFocus();
  // keyClick sends a press and a release; Qt's button clicks on the release.
  QTest::keyClick(&box, Qt::Key_Space);
  EXPECT_EQ(clicks, QList<int>({1})) << "Space clicks as well";
}

TEST(CheckBoxTest, AClickHandlerThatSetsValueAgainRaisesNoNestedClick) {
  desktop::FakeDesktop desk;
  forms::CheckBox box;
  int clicks = 0;
  QObject::connect(&box, &forms::CheckBox::Click, [&] {
    ++clicks;
    if (box.Value() == 2) box.setValue(0);  // the handler refuses the grayed state
  });
  // The handler's setValue(0) runs inside this Click: the value and the display change, but the
  // second Click is held back.
  box.setValue(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(box.checkState(), Qt::Unchecked);
  // A further change must raise Click again, which shows that the guard was lifted after the first
  // one.
  box.setValue(1);
  EXPECT_EQ(clicks, 2);
}

TEST(CheckBoxTest, CaptionReadsBack) {
  desktop::FakeDesktop desk;
  forms::CheckBox box;
  box.setCaption(u"以后都这样执行"_s);
  EXPECT_EQ(box.Caption(), u"以后都这样执行"_s);
  EXPECT_EQ(box.text(), u"以后都这样执行"_s);
}

}  // namespace
