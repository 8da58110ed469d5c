/*
 * Sends synthetic mouse, key and focus input to ucButtH controls and compares the events they
 * raise, joined by an EventLog into one line of text, with the expected sequence. A FakeDesktop
 * stands in for the cursor and the timers, so hovering can be stepped without waiting. One fixture
 * holds a single button, the other two groups of option buttons, and the default button test
 * builds its own window. Taking a log also empties it, so each comparison covers what happened
 * since the previous take.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "controls/test_support.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;
using namespace controls::test_support;

// One shown button, 75 by 23 pixels at (10, 10), which the fake cursor reports as the widget under
// it. The members rely on their order: the fake desktop is built before the widgets and goes after
// them, and the button is destroyed before the host, which would otherwise delete it as its child.
class ButtonInputTest : public ::testing::Test {
 protected:
  ButtonInputTest() {
    host.resize(200, 100);
    button.setGeometry(10, 10, 75, 23);
    button.setCaption(u"Okay"_s);
    host.show();
    fake.cursor.setWidgetUnder(&button);
  }

  desktop::FakeDesktop fake;
  QWidget host;
  ucButtH button{&host};
  EventLog log{&button};
};

// The rows share one button and run in order, so each must leave it released. The number in an
// expected mouse event is the mouse button: 1 left, 2 right, 4 middle. Click follows the left
// button alone.
TEST_F(ButtonInputTest, MouseSequences) {
  const struct {
    const char* name;
    int mode;
    std::function<void(ucButtH*)> act;
    const char* events;
  } cases[] = {
      {"left click", 0,
       [](ucButtH* b) {
         press(b);
         release(b);
       },
       "MouseDown(1) MouseUp(1) Click"},
      {"right press", 0,
       [](ucButtH* b) {
         press(b, Qt::RightButton);
         release(b, Qt::RightButton);
       },
       "MouseDown(2) MouseUp(2)"},
      {"middle press", 1,
       [](ucButtH* b) {
         press(b, Qt::MiddleButton);
         release(b, Qt::MiddleButton);
       },
       "MouseDown(4) MouseUp(4)"},
      {"left double-click", 0,
       [](ucButtH* b) {
         press(b);
         release(b);
         // Qt delivers a double-click in place of the second press, so DoubleClick comes first and
         // MouseDown after it. The release that ends it raises MouseUp but no second Click.
         doubleClick(b);
         release(b);
       },
       "MouseDown(1) MouseUp(1) Click DoubleClick(1) MouseDown(1) MouseUp(1)"},
      {"right double-click replays a left press", 0,
       [](ucButtH* b) {
         press(b, Qt::RightButton);
         release(b, Qt::RightButton);
         // The MouseDown that follows DoubleClick(2) carries 1 although the right button is held,
         // while the release still reports 2.
         doubleClick(b, Qt::RightButton);
         release(b, Qt::RightButton);
       },
       "MouseDown(2) MouseUp(2) DoubleClick(2) MouseDown(1) MouseUp(2)"},
      {"release outside", 0,
       [](ucButtH* b) {
         press(b);
         // x = 200 lies beyond the button's 75 pixels. The button still gets its MouseUp, but a
         // release out there is no Click.
         sendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {200, 5});
       },
       "MouseDown(1) MouseUp(1)"},
  };
  for (const auto& c : cases) {
    button.setMode(c.mode);
    // Drops anything the mode change logged, so that the row compares its own input alone.
    log.take();
    c.act(&button);
    EXPECT_EQ(log.take(), QString::fromLatin1(c.events)) << c.name;
  }
}

TEST_F(ButtonInputTest, CheckButtonsToggleBeforeClick) {
  button.setMode(1);
  bool valueAtClick = false;
  // Reads Value from inside the Click handler: a toggle done after raising the event would still
  // show the old value here.
  QObject::connect(&button, &ucButtH::Click, &button, [&] { valueAtClick = button.Value(); });
  press(&button);
  release(&button);
  EXPECT_TRUE(valueAtClick);
  press(&button);
  release(&button);
  EXPECT_FALSE(button.Value());
  button.setValue(true);  // setting Value raises nothing
  EXPECT_EQ(log.take(), u"MouseDown(1) MouseUp(1) Click MouseDown(1) MouseUp(1) Click");
}

// The mode decides where Click falls: mode 0 raises it ahead of KeyUp, modes 1 and 2 behind it.
TEST_F(ButtonInputTest, SpaceClicksBeforeKeyUpOnPushButtonsAndAfterOnOthers) {
  const struct {
    int mode;
    const char* events;
  } cases[] = {
      {0, "KeyDown(32) KeyPress(32) Click KeyUp(32)"},
      {1, "KeyDown(32) KeyPress(32) KeyUp(32) Click"},
      {2, "KeyDown(32) KeyPress(32) KeyUp(32) Click"},
  };
  for (const auto& c : cases) {
    button.setMode(c.mode);
    // The check button row ends with the value set. An option button that is already set raises no
    // Click, so the next row has to start from a cleared value.
    button.setValue(false);
    log.take();
    sendKey(&button, QEvent::KeyPress, Qt::Key_Space, u" "_s);
    // Pressed, the lit middle ring (pale at rest) is gone.
    EXPECT_EQ(button.backBuffer().pixel(1, 10), qRgb(240, 240, 240)) << "pressed look " << c.mode;
    sendKey(&button, QEvent::KeyRelease, Qt::Key_Space, u" "_s);
    EXPECT_EQ(log.take(), QString::fromLatin1(c.events)) << c.mode;
  }
  // Shift yields no character, so KeyPress is missing as well as KeyUp.
  sendKey(&button, QEvent::KeyPress, Qt::Key_Shift);
  sendKey(&button, QEvent::KeyRelease, Qt::Key_Shift);
  EXPECT_EQ(log.take(), u"KeyDown(16)");  // no KeyUp for Shift
}

TEST_F(ButtonInputTest, AccessKeysAndDefaultOrCancelActivation) {
  // Access keys arrive as character codes: a letter, 13 for Enter or 27 for Esc. Each of the three
  // calls clicks the push button once, which gives the three Clicks below.
  button.AccessKeyPress('o');
  button.setDefault(true);
  button.AccessKeyPress(13);
  button.AccessKeyPress(27);
  EXPECT_EQ(log.take(), u"Click Click Click");
  button.setMode(1);
  button.AccessKeyPress(13);  // Enter and Esc leave check and option buttons alone
  button.AccessKeyPress(27);
  EXPECT_EQ(log.take(), u"");
  // A letter still works on a check button: it toggles the value and clicks.
  button.AccessKeyPress('o');
  EXPECT_TRUE(button.Value());
  EXPECT_EQ(log.take(), u"Click");
}

// The default button shows itself as the default and takes Enter, unless another push button of
// its window has the focus: then that one does.
TEST(DefaultButtonTest, TheDefaultIndicationAndEnterFollowTheFocus) {
  desktop::FakeDesktop fake;
  QWidget window;
  QLineEdit edit(&window);
  ucButtH ok(&window), cancel(&window), check(&window);
  // A check button can hold the focus without taking over as the default, so ok keeps the
  // indication in that row.
  check.setMode(1);
  ok.setDefault(true);
  window.show();
  // Qt moves the keyboard focus only within the active window; without this the setFocus calls
  // below would not show in focusWidget().
  QApplication::setActiveWindow(&window);
  EventLog okLog(&ok), cancelLog(&cancel);
  // KeyUp(13) appears only where the push button itself has the focus, because the release goes to
  // the focused widget. From the line edit or the check button, ok receives just the Click.
  const struct {
    const char* name;
    QWidget* focus;
    bool okShows, cancelShows;
    const char* okEvents;
    const char* cancelEvents;
  } cases[] = {
      {"line edit", &edit, true, false, "Click", ""},
      {"other push button", &cancel, false, true, "", "Click KeyUp(13)"},
      {"check button", &check, true, false, "Click", ""},
      {"default button", &ok, true, false, "Click KeyUp(13)", ""},
  };
  for (const auto& c : cases) {
    c.focus->setFocus();
    QCoreApplication::processEvents();
    // Stops the test here, since the checks after it mean nothing with the focus elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), c.focus) << c.name;
    EXPECT_EQ(ok.ShowsDefault(), c.okShows) << c.name;
    EXPECT_EQ(cancel.ShowsDefault(), c.cancelShows) << c.name;
    QTest::keyClick(c.focus, Qt::Key_Return);
    EXPECT_EQ(okLog.take(), QString::fromLatin1(c.okEvents)) << c.name;
    EXPECT_EQ(cancelLog.take(), QString::fromLatin1(c.cancelEvents)) << c.name;
  }
  ok.setDefault(false);  // no longer the default: Enter in the line edit clicks nothing
  edit.setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ok.ShowsDefault());
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(okLog.take(), u"");
}

TEST_F(ButtonInputTest, HoverEndsAtTheFirstTickAwayFromTheButton) {
  // Style 5 is flat at rest and raised while hovered, so the pixel at the left edge tells the two
  // states apart.
  button.setButtonStyle(5);
  move(&button);
  EXPECT_TRUE(button.HoverActive());
  EXPECT_EQ(button.backBuffer().pixel(0, 10), qRgb(255, 255, 255));  // raised ring
  move(&button);  // a move while hovering starts nothing new
  EXPECT_EQ(log.take(), u"MouseOnButton(True)");

  fake.timers.advance(200);  // still over the button
  EXPECT_TRUE(button.HoverActive());
  fake.cursor.setWidgetUnder(&host);
  // Moving the cursor away does not end the hover by itself. With 200 already elapsed, 49 more
  // make 249 and the hover holds; one more makes 250, where the timer looks again and ends it.
  fake.timers.advance(49);
  EXPECT_TRUE(button.HoverActive());
  fake.timers.advance(1);
  EXPECT_FALSE(button.HoverActive());
  EXPECT_EQ(log.take(), u"MouseOnButton(False)");
  // The timer must stop along with the hover, or it would go on polling for an idle button.
  EXPECT_EQ(fake.timers.activeCount(), 0);
  EXPECT_EQ(button.backBuffer().pixel(0, 10), qRgb(240, 240, 240));  // flat again
}

TEST_F(ButtonInputTest, HoverStartsOnlyWhereTheButtonIsTheWindowUnderTheCursor) {
  // Undoes the fixture's setting so that the cursor positions below decide what lies under it.
  fake.cursor.setWidgetUnder(nullptr);
  button.setMask(QRegion(0, 0, 75, 23, QRegion::Ellipse));
  fake.cursor.moveOnto(&button, {0, 0});  // cut off by the button's region
  move(&button);
  EXPECT_FALSE(button.HoverActive());
  // (37, 11) is the middle of the 75 by 23 ellipse, well inside the mask, whereas the corner (0,
  // 0) lies outside it.
  fake.cursor.moveOnto(&button, {37, 11});
  move(&button);
  EXPECT_TRUE(button.HoverActive());
}

// Options a, b and c share the frame, while other sits directly in the window, which makes two
// groups. The constructor sets the modes in the order a, b, c, and that is the order in which the
// frame records its members.
class OptionGroupTest : public ::testing::Test {
 protected:
  OptionGroupTest() {
    for (ucButtH* b : {&a, &b, &c, &other}) {
      b->setMode(2);
      b->resize(40, 20);
    }
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    fake.cursor.setWidgetUnder(&b);
  }

  desktop::FakeDesktop fake;
  QWidget window;
  QWidget frame{&window};
  ucButtH a{&frame}, b{&frame}, c{&frame};
  ucButtH other{&window};
};

TEST_F(OptionGroupTest, ClickingOneMemberClearsTheOthersOfItsContainerOnly) {
  a.setValue(true);
  other.setValue(true);
  EventLog logA(&a), logB(&b), logC(&c);
  press(&b);
  release(&b);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_FALSE(c.Value());
  EXPECT_TRUE(other.Value());  // a different container, a different group
  EXPECT_EQ(logB.take(), u"MouseDown(1) MouseUp(1) Click");
  // Losing the value to another member is silent: a was set, is cleared, and logs nothing.
  EXPECT_EQ(logA.take() + logC.take(), u"");

  press(&b);  // already set: no Click
  release(&b);
  EXPECT_EQ(logB.take(), u"MouseDown(1) MouseUp(1)");
  // The container itself carries the group's bookkeeping as dynamic properties, so the frame
  // counts 3 and the window counts its 1 separately.
  EXPECT_EQ(frame.property("kx_OptCount").toInt(), 3);
  EXPECT_EQ(window.property("kx_OptCount").toInt(), 1);
}

TEST_F(OptionGroupTest, FocusSetsTheFirstMemberOnlyWhenNothingIsSet) {
  // Activating the window focused the first option, which set it.
  EXPECT_EQ(QApplication::focusWidget(), &a);
  EXPECT_TRUE(a.Value());
  // Leaves the group with no set member, the one case in which gaining the focus sets an option
  // and raises Click.
  a.setValue(false);

  EventLog logB(&b), logC(&c);
  b.setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(logB.take(), u"Click");

  c.setFocus();  // the group has a set member: nothing changes
  QCoreApplication::processEvents();
  EXPECT_FALSE(c.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(logC.take(), u"");

  // An arrow key moves on; its release sets the option it arrives at.
  b.setFocus();
  sendKey(&b, QEvent::KeyPress, Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), &c);
  // The press moved the focus, so the release goes to c. It sets c with a Click and no KeyUp,
  // while b has logged just the KeyDown(39).
  sendKey(&c, QEvent::KeyRelease, Qt::Key_Right);
  EXPECT_TRUE(c.Value());
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(logC.take(), u"Click");
  EXPECT_EQ(logB.take(), u"KeyDown(39)");
}

TEST_F(OptionGroupTest, LeavingKeepsTheOrderOfTheRest) {
  // Changing the mode takes b out of the group and the later entries close up: c moves from place
  // 3 to place 2, and place 3 is removed.
  b.setMode(0);
  EXPECT_EQ(frame.property("kx_OptCount").toInt(), 2);
  EXPECT_EQ(frame.property("kx_Obj1").value<QObject*>(), &a);
  EXPECT_EQ(frame.property("kx_Obj2").value<QObject*>(), &c);
  EXPECT_FALSE(frame.property("kx_Obj3").isValid());
  {
    ucButtH late(&frame);
    late.setMode(2);
    EXPECT_EQ(frame.property("kx_OptCount").toInt(), 3);
  }  // a member destroyed before its container leaves the group
  EXPECT_EQ(frame.property("kx_OptCount").toInt(), 2);
  a.setMode(1);
  c.setMode(0);
  // The last member to leave takes the count property with it, so it reads as invalid and not as
  // 0.
  EXPECT_FALSE(frame.property("kx_OptCount").isValid());
}

}  // namespace
