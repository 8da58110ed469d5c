/*
 * Checks the option button's grouping, its Click events and its graphical style, both by code and
 * by simulated mouse clicks. Several cases share a fixture whose handlers append to a log; they
 * compare that log with the expected events, and the options' values with a string of digits. The
 * last case measures caption and circle positions through the widget's own style.
 */
#include "platform/forms/option_button.h"

#include <gtest/gtest.h>

#include <QStyleOptionButton>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_array.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;

// Three options in one container and one in another, logging "<name>:<Value>" per Click.
struct OptionGroups {
  OptionGroups() {
    const QList<std::pair<forms::OptionButton*, const char*>> named = {
        {&a, "a"}, {&b, "b"}, {&c, "c"}, {&other, "other"}};
    for (const auto& entry : named) {
      forms::OptionButton* option = entry.first;
      const char* name = entry.second;
      option->resize(100, 20);
      QObject::connect(option, &forms::OptionButton::Click, [this, option, name] {
        // Value is read while Click runs, so "b:1" also shows that the option was set before its
        // event.
        log << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(option->Value());
      });
    }
  }
  // One digit per option, with `other` after a space: "010 0" means that of the four only b is
  // set.
  QString values() const {
    return QStringLiteral("%1%2%3 %4")
        .arg(a.Value())
        .arg(b.Value())
        .arg(c.Value())
        .arg(other.Value());
  }

  // Members are destroyed in reverse order, so the options go before the frames that are their
  // parents, and no frame tries to delete an option that is a member here.
  desktop::FakeDesktop desk;
  QWidget frame1, frame2;
  forms::OptionButton a{&frame1}, b{&frame1}, c{&frame1}, other{&frame2};
  QStringList log;
};

// An option cleared by its neighbour or by code must add nothing to the log. In "another set",
// setting c clears b silently, which leaves "b:1", "c:1" and "001 0".
TEST(OptionButtonTest, SettingValueTrueRunsClickAndClearsTheOthersOfItsContainer) {
  const struct {
    const char* name;
    std::function<void(OptionGroups&)> act;
    QStringList clicks;
    const char* values;  // a, b, c of the first container, then the other container's option
  } cases[] = {
      {"one set", [](OptionGroups& g) { g.b.setValue(true); }, {"b:1"}, "010 0"},
      {"another set",
       [](OptionGroups& g) { g.b.setValue(true), g.c.setValue(true); },
       {"b:1", "c:1"},
       "001 0"},
      {"set again",
       [](OptionGroups& g) { g.a.setValue(true), g.a.setValue(true); },
       {"a:1"},
       "100 0"},
      {"cleared by code",
       [](OptionGroups& g) { g.a.setValue(true), g.a.setValue(false); },
       {"a:1"},
       "000 0"},
      {"clear one never set", [](OptionGroups& g) { g.a.setValue(false); }, {}, "000 0"},
      {"containers apart",
       [](OptionGroups& g) { g.a.setValue(true), g.other.setValue(true); },
       {"a:1", "other:1"},
       "100 1"},
  };
  for (const auto& c : cases) {
    OptionGroups g;
    c.act(g);
    EXPECT_EQ(g.log, c.clicks) << c.name;
    EXPECT_EQ(g.values(), QLatin1String(c.values)) << c.name;
  }
}

TEST(OptionButtonTest, AUserClickSetsTheOptionAndAClickOnTheSetOneRunsClickAgain) {
  OptionGroups g;
  g.a.setValue(true);
  // Setting a by code has logged "a:1", which would otherwise show up in the comparisons below.
  g.log.clear();
  QTest::mouseClick(&g.b, Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(g.log, QStringList({"b:1"}));
  EXPECT_EQ(g.values(), u"010 0"_s);
  // b is already set, so its Value does not change; Click still runs because it follows the
  // clicked signal and not the comparison in setValue.
  QTest::mouseClick(&g.b, Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(g.log, QStringList({"b:1", "b:1"}));
  EXPECT_EQ(g.values(), u"010 0"_s) << "a set option stays set";
}

TEST(OptionButtonTest, AnArrayReportsClicksWithTheIndexAndKeepsOneSet) {
  desktop::FakeDesktop desk;
  QWidget frame;
  QList<int> clicked;
  forms::ControlArray<forms::OptionButton> options(&frame, [&](forms::OptionButton& o) {
    QObject::connect(&o, &forms::OptionButton::Click, [&clicked, &o] { clicked << o.Index(); });
  });
  const QStringList captions = {u"完整式"_s, u"简化式"_s, u"价电层"_s};
  for (int i = 0; i < 3; ++i) {
    forms::OptionButton& o = options.Load(i);
    o.setCaption(captions[i]);
    o.Move(75 + 870 * i, 315, 855, 225);
  }
  options(0).setValue(true);
  QTest::mouseClick(&options(2), Qt::LeftButton, {}, QPoint(5, 7));
  options(1).setValue(true);
  // Code set 0, the mouse chose 2 and code set 1, so the indexes arrive in that order and 1 is
  // left set.
  EXPECT_EQ(clicked, QList<int>({0, 2, 1}));
  QList<bool> values;
  options.forEach([&](forms::OptionButton& o) { values << o.Value(); });
  EXPECT_EQ(values, QList<bool>({false, true, false}));
}

TEST(OptionButtonTest, AClickHandlerThatSetsValueAgainRaisesNoNestedClick) {
  OptionGroups g;
  // This handler is connected after the fixture's, so b's log entry comes first. Its last line
  // sets b again, which clears c but logs nothing because b's Click is still running.
  QObject::connect(&g.b, &forms::OptionButton::Click, [&] {
    if (g.log.size() > 8) return;  // bounds the recursion should the guard fail
    g.b.setValue(false);
    g.c.setValue(true);  // another option's Click still runs
    g.b.setValue(true);
  });
  g.b.setValue(true);
  EXPECT_EQ(g.log, QStringList({"b:1", "c:1"}));
  EXPECT_EQ(g.values(), u"010 0"_s);
  // Setting a clears b; with b still set, the next call would return without an event.
  g.a.setValue(true);
  g.b.setValue(true);
  EXPECT_EQ(g.log, QStringList({"b:1", "c:1", "a:1", "b:1", "c:1"}))
      << "the guard is released after the handler";
}

TEST(OptionButtonTest, AGraphicalOptionIsAButtonThatStaysDownAndTakesClicksAnywhere) {
  OptionGroups g;
  g.a.setCaption(u"默认"_s);
  EXPECT_EQ(g.a.Caption(), u"默认"_s);
  g.a.setStyle(1);
  EXPECT_EQ(g.a.Style(), 1);
  EXPECT_THROW(g.a.setStyle(2), forms::ControlError);
  QTest::mouseClick(&g.a, Qt::LeftButton, {}, QPoint(90, 10));  // far from a radio mark
  QTest::mouseClick(&g.a, Qt::LeftButton, {}, QPoint(90, 10));
  EXPECT_EQ(g.log, QStringList({"a:1", "a:1"}));
  const QImage down = g.a.grab().toImage();
  g.a.setValue(false);
  EXPECT_NE(g.a.grab().toImage(), down) << "a set graphical option is drawn pressed";
}

}  // namespace

namespace forms {
namespace {

using namespace Qt::StringLiterals;

// Three options side by side in the widths laid out for the stock control: each caption stays
// clear of the next option's circle, and sits closer to its own circle than to the next one.
TEST(OptionButtonTest, ACaptionKeepsCloseToItsOwnCircle) {
  desktop::FakeDesktop desk;
  QWidget row;
  ControlArray<OptionButton> options(&row);
  const char* captions[] = {"等号", "可逆", "箭头"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = options.Load(i);
    o.setFont(QFont(u"SimSun"_s, 9));
    o.setCaption(QString::fromUtf8(captions[i]));
    o.setGeometry(i * 44, 0, 44, 14);
  }
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = options(i);
    QStyleOptionButton option;
    option.initFrom(&o);
    option.text = o.Caption();
    const QRect circle = o.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &o);
    const QRect text = o.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &o);
    // right() is the last pixel inside the circle, hence the 1: a circle ending at 12 and a
    // caption starting at 16 are 16 - 12 - 1 = 3 apart.
    EXPECT_LE(text.left() - circle.right() - 1, 3) << i;
    // In the row's coordinates: the second option starts at 44, so the first caption must end
    // before 44 plus the circle's left inset.
    const int captionEnd = o.x() + text.left() + o.fontMetrics().horizontalAdvance(o.Caption());
    if (i < 2) {
      EXPECT_LT(captionEnd, options(i + 1).x() + circle.left()) << i;
    }
  }
}

}  // namespace
}  // namespace forms
