/*
 * Checks the scroll bar's properties, range errors, events and focus by driving it from code and
 * with simulated mouse and key input. The event tests set the bar up first and only then attach a
 * recorder, so the log holds just what the tested act raises. Expected values are in the bar's own
 * numbering, in which Min may exceed Max, while the Qt value beneath may differ.
 */
#include "platform/forms/scroll_bar.h"

#include <gtest/gtest.h>

#include <QStyleOptionSlider>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using forms::ControlError;

// A vertical bar 100 pixels high that can tell where its arrows and thumb are.
class ProbedScrollBar : public forms::VScrollBar {
 public:
  ProbedScrollBar() { Move(0, 0, 255, 1500); }

  // The geometry is worked out for the bar's present size, range and value, so a point for the
  // thumb goes stale once the thumb has moved.
  QPoint centreOf(QStyle::SubControl part) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).center();
  }
};

// Records the bar's events as "C<value>" (Change) and "S<value>" (Scroll).
void recordScrollEvents(forms::ScrollBar& bar, QStringList& log) {
  // The lambdas keep references to the bar and the log, so both must outlive the last event.
  QObject::connect(&bar, &forms::ScrollBar::Change,
                   [&] { log << QStringLiteral("C%1").arg(bar.Value()); });
  QObject::connect(&bar, &forms::ScrollBar::Scroll,
                   [&] { log << QStringLiteral("S%1").arg(bar.Value()); });
}

TEST(ScrollBarTest, MembersReadBackWhatWasSetInEitherDirection) {
  desktop::FakeDesktop desk;
  const struct {
    int min, max, small, large, value;
  } cases[] = {
      {0, 103, 1, 1, 103},   {15, 13185, 1, 3315, 9885},
      {0, 20, 1, 1, 20},     {10, 0, 2, 5, 3},  // reversed: Min at the top
      {-5, -50, 1, 10, -50},
  };
  for (const auto& c : cases) {
    forms::VScrollBar bar;
    bar.setMin(c.min);
    bar.setMax(c.max);
    bar.setSmallChange(c.small);
    bar.setLargeChange(c.large);
    // Value comes last because it is checked against both ends. For Min 10 and Max 0, setting 3
    // stores 10 + 0 - 3 = 7 in the Qt bar, and reading gives 10 + 0 - 7 = 3 again.
    bar.setValue(c.value);
    EXPECT_EQ(bar.Min(), c.min);
    EXPECT_EQ(bar.Max(), c.max);
    EXPECT_EQ(bar.SmallChange(), c.small);
    EXPECT_EQ(bar.LargeChange(), c.large);
    EXPECT_EQ(bar.Value(), c.value) << c.min << ".." << c.max;
  }
  forms::HScrollBar defaults;
  EXPECT_EQ(defaults.orientation(), Qt::Horizontal);
  EXPECT_EQ(defaults.Min(), 0);
  EXPECT_EQ(defaults.Max(), 32767);
  EXPECT_EQ(defaults.SmallChange(), 1);
  EXPECT_EQ(defaults.LargeChange(), 1);
}

TEST(ScrollBarTest, ValuesOutsideTheRangeAndStepsBelowOneRaise380) {
  desktop::FakeDesktop desk;
  const struct {
    int min, max, value;
    bool refused;
  } cases[] = {
      {0, 2, 0, false},  {0, 2, 2, false},   {0, 2, 3, true},   {0, 2, -1, true},
      {10, 0, 0, false}, {10, 0, 10, false}, {10, 0, 11, true}, {10, 0, -1, true},
  };
  for (const auto& c : cases) {
    forms::VScrollBar bar;
    bar.setMin(c.min);
    bar.setMax(c.max);
    // Setting the ends may already have pulled Value along: Min 10 moves it from 0 to 10. The
    // value is therefore noted here, to show that a refused one leaves it alone.
    const int before = bar.Value();
    try {
      bar.setValue(c.value);
      EXPECT_FALSE(c.refused) << c.min << ".." << c.max << " took " << c.value;
    } catch (const ControlError& e) {
      EXPECT_TRUE(c.refused) << c.min << ".." << c.max << " refused " << c.value;
      EXPECT_EQ(e.number, 380);
      EXPECT_EQ(bar.Value(), before);
    }
  }
  forms::VScrollBar bar;
  for (int step : {0, -1}) {
    EXPECT_THROW(bar.setSmallChange(step), ControlError);
    EXPECT_THROW(bar.setLargeChange(step), ControlError);
  }
}

// Moving an end raises Change only if Value had to follow. With 0..10 and Value 5, Min 20 makes
// the span 10..20 and pulls Value to 10, giving C10; Max 0 then widens the span to 0..20, and 10
// stays without an event. Turning the direction at Value 0 moves the Qt value from 0 to -9, yet
// Value still reads 0, so no second event follows.
TEST(ScrollBarTest, ChangeFiresForEveryNewValueSetByCode) {
  desktop::FakeDesktop desk;
  const struct {
    const char* name;
    std::function<void(forms::ScrollBar&)> act;
    QStringList events;
  } cases[] = {
      {"a new value", [](forms::ScrollBar& b) { b.setValue(7); }, {"C7"}},
      {"the same value", [](forms::ScrollBar& b) { b.setValue(5); }, {}},
      {"two values", [](forms::ScrollBar& b) { b.setValue(1), b.setValue(0); }, {"C1", "C0"}},
      {"Max moved below Value", [](forms::ScrollBar& b) { b.setMax(3); }, {"C3"}},
      {"Min moved above Value", [](forms::ScrollBar& b) { b.setMin(6); }, {"C6"}},
      {"Min moved past Max", [](forms::ScrollBar& b) { b.setMin(20), b.setMax(0); }, {"C10"}},
      {"direction turned at Value",
       [](forms::ScrollBar& b) { b.setValue(0), b.setMax(-9); },
       {"C0"}},
      {"an end moved, Value inside", [](forms::ScrollBar& b) { b.setMax(50); }, {}},
  };
  for (const auto& c : cases) {
    forms::VScrollBar bar;
    bar.setMin(0);
    bar.setMax(10);
    bar.setValue(5);
    QStringList log;
    recordScrollEvents(bar, log);
    c.act(bar);
    EXPECT_EQ(log, c.events) << c.name;
  }
}

TEST(ScrollBarTest, ArrowsAndKeysStepTowardMaxAlsoWhenItIsTheLowerNumber) {
  desktop::FakeDesktop desk;
  const struct {
    int min, max, start;
    QStringList afterDownArrow, afterUpKey;
  } cases[] = {
      {0, 103, 50, {"C51"}, {"C51", "C50"}},
      {103, 0, 50, {"C49"}, {"C49", "C50"}},
  };
  for (const auto& c : cases) {
    ProbedScrollBar bar;
    bar.setMin(c.min);
    bar.setMax(c.max);
    bar.setValue(c.start);
    bar.show();
    QStringList log;
    recordScrollEvents(bar, log);
    // In the 103..0 case the Qt value starts at 103 - 50 = 53; the arrow makes it 54, which reads
    // as 49. The Up key then takes it back to 53, or 50. The log is not cleared in between, so the
    // second list includes the first event.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.centreOf(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(log, c.afterDownArrow) << c.min << ".." << c.max;
    QTest::keyClick(&bar, Qt::Key_Up);
    EXPECT_EQ(log, c.afterUpKey) << c.min << ".." << c.max;
  }
}

TEST(ScrollBarTest, DraggingTheThumbScrollsAndChangesOnceWhenReleased) {
  desktop::FakeDesktop desk;
  ProbedScrollBar bar;
  bar.setMin(0);
  bar.setMax(100);
  bar.setLargeChange(10);
  bar.show();
  QStringList log;
  recordScrollEvents(bar, log);
  const QPoint grip = bar.centreOf(QStyle::SC_ScrollBarSlider);
  QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
  QTest::mouseMove(&bar, grip + QPoint(0, 10));
  QTest::mouseMove(&bar, grip + QPoint(0, 20));
  // This must be an ASSERT, since the next line indexes both entries. The value reached depends on
  // the style's geometry, so the test only asks that it is above 0.
  ASSERT_EQ(log.size(), 2) << log.join(u' ').toStdString();
  EXPECT_TRUE(log[0].startsWith(u'S') && log[1].startsWith(u'S')) << "no Change while dragging";
  const int dragged = bar.Value();
  EXPECT_GT(dragged, 0);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip + QPoint(0, 20));
  EXPECT_EQ(log.size(), 3);
  EXPECT_EQ(log.value(2), QStringLiteral("C%1").arg(dragged)) << "the end of the drag";

  // A drag that ends where it began changes nothing.
  log.clear();
  // The thumb now sits lower, so its centre is looked up again. The two moves give two Scroll
  // events, but the release finds the value noted at the press and raises no Change.
  const QPoint back = bar.centreOf(QStyle::SC_ScrollBarSlider);
  QTest::mousePress(&bar, Qt::LeftButton, {}, back);
  QTest::mouseMove(&bar, back + QPoint(0, 15));
  QTest::mouseMove(&bar, back);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, back);
  EXPECT_EQ(log.size(), 2) << log.join(u' ').toStdString();
  EXPECT_EQ(log.filter(QStringLiteral("C")), QStringList());
}

TEST(ScrollBarTest, AHandlerSettingValueAgainRaisesNoNestedChange) {
  desktop::FakeDesktop desk;
  forms::VScrollBar bar;
  bar.setMax(20);
  int changes = 0;
  QObject::connect(&bar, &forms::ScrollBar::Change, [&] {
    ++changes;
    // Setting 15 enters this handler once; the inner call stores 10 while the bar's guard is up,
    // so the count stays at 1.
    if (bar.Value() > 10) bar.setValue(10);  // the handler caps the value
  });
  bar.setValue(15);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar.Value(), 10);
  bar.setValue(3);
  EXPECT_EQ(changes, 2) << "the guard is released after the handler";
}

TEST(ScrollBarTest, TakesTheFocusWhenClickedWithGotFocusAndLostFocus) {
  desktop::FakeDesktop desk;
  QWidget window;
  ProbedScrollBar* bar = new ProbedScrollBar;
  bar->setParent(&window);
  QWidget* other = new QWidget(&window);
  other->setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The other widget gets the focus before the log is connected, so the bar starts without it and
  // the click must bring a real change of focus.
  other->setFocus();
  QStringList log;
  QObject::connect(bar, &forms::ScrollBar::GotFocus, [&] { log << "GotFocus"; });
  QObject::connect(bar, &forms::ScrollBar::LostFocus, [&] { log << "LostFocus"; });
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->centreOf(QStyle::SC_ScrollBarAddLine));
  EXPECT_TRUE(bar->hasFocus());
  other->setFocus();
  EXPECT_EQ(log, QStringList({"GotFocus", "LostFocus"}));
}

}  // namespace
