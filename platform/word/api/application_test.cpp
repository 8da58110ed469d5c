#include <gtest/gtest.h>

#include <map>

#include "platform/word/api/app_registry.h"
#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

TEST(ApplicationTest, PropertiesRoundTrip) {
  WordFixture f;
  f.app.setVisible(true);
  f.app.setWindowState(wdWindowStateMaximize);
  f.app.setCaption(QStringLiteral("Corvane2012-A"));
  f.app.setScreenUpdating(false);
  EXPECT_TRUE(f.app.visible());
  EXPECT_EQ(f.app.windowState(), wdWindowStateMaximize);
  EXPECT_EQ(f.app.caption(), QStringLiteral("Corvane2012-A"));
  EXPECT_FALSE(f.app.screenUpdating());
  EXPECT_EQ(errorOf([&] { f.app.setWindowState(7); }), err::kBadParameter);
  EXPECT_NEAR(f.app.centimetersToPoints(12.5), 354.33, 0.01);
  EXPECT_DOUBLE_EQ(f.app.pixelsToPoints(96), 72);
}

// Every object answers the application it belongs to: callers ask
// X.Application.Name to tell whether the word processor is still there.
TEST(ApplicationTest, EveryObjectAnswersItsApplication) {
  WordFixture f;
  f.sel.typeText(u"text"_s);
  const Shape shape = f.doc.shapes().addTextbox(1, 10, 10, 50, 20);
  const Object objects[] = {f.app,        f.app.documents(), f.doc,          f.sel,
                            f.sel.font(), f.doc.range(0, 2), f.doc.shapes(), shape,
                            shape.line()};
  for (const Object& o : objects) {
    const Object app(o.get(u"application"_s).toObject());
    EXPECT_EQ(app.get(u"Name"_s).toString(), u"wordhost"_s);
  }
  f.app.call(u"Quit"_s, {wdDoNotSaveChanges});
  EXPECT_EQ(errorOf([&] { f.doc.get(u"Application"_s); }), err::kServerGone);
}

TEST(ApplicationTest, DocumentsNewestFirstAndByName) {
  WordFixture f;
  const Document second = f.app.documents().add();
  EXPECT_EQ(f.app.documents().count(), 2);
  EXPECT_EQ(f.app.documents().item(1).name(), second.name());
  EXPECT_EQ(f.app.activeDocument().name(), second.name());
  EXPECT_EQ(f.app.documents().item(f.doc.name()).name(), f.doc.name());
  EXPECT_NE(f.doc.name(), second.name());
  EXPECT_EQ(errorOf([&] { f.app.documents().item(3); }), err::kNoSuchMember);
  EXPECT_EQ(errorOf([&] { f.app.documents().item(u"nope"_s); }), err::kNoSuchMember);
  // Each document keeps its own selection.
  f.app.selection().typeText(QStringLiteral("in second"));
  f.doc.activate();
  EXPECT_EQ(f.app.selection().start(), 0);
}

TEST(ApplicationTest, SavedFollowsEdits) {
  WordFixture f;
  EXPECT_TRUE(f.doc.saved());
  f.sel.typeText(QStringLiteral("x"));
  EXPECT_FALSE(f.doc.saved());
  f.doc.setSaved(true);
  EXPECT_TRUE(f.doc.saved());
}

TEST(ApplicationTest, CallErrors) {
  auto model = std::make_shared<model::Application>();
  const Application app = Application::inProcess(model);
  EXPECT_EQ(errorOf([&] { app.activeDocument(); }), err::kNoDocument);
  EXPECT_EQ(errorOf([&] { app.selection(); }), err::kNoDocument);
  EXPECT_EQ(errorOf([&] { app.get(u"NoSuchMember"_s); }), err::kNotSupported);
  EXPECT_EQ(errorOf([&] { Selection().typeText(u"x"_s); }), err::kObjectNotSet);
  EXPECT_EQ(errorOf([&] { app.put(u"Name"_s, u"x"_s); }), err::kNotSupported);
  // Member names are not case-sensitive.
  EXPECT_EQ(app.get(u"VISIBLE"_s).toBool(), false);
}

TEST(ApplicationTest, RegistryStates) {
  InProcessRegistry registry(InProcessRegistry::State::NotRunning);
  EXPECT_EQ(registry.findMainWindow(), 0);
  EXPECT_EQ(errorOf([&] { registry.getRunning(); }), err::kCannotCreate);

  // Started by automation: invisible, no document.
  const Application started = registry.start();
  EXPECT_EQ(registry.state(), InProcessRegistry::State::Running);
  EXPECT_NE(registry.findMainWindow(), 0);
  EXPECT_FALSE(started.visible());
  EXPECT_EQ(started.documents().count(), 0);
  EXPECT_EQ(registry.getRunning().documents().count(), 0);

  // Gone: whoever still holds it gets 462, even through objects taken before.
  const Documents docs = started.documents();
  registry.setState(InProcessRegistry::State::Gone);
  EXPECT_EQ(registry.findMainWindow(), 0);
  EXPECT_EQ(errorOf([&] { started.visible(); }), err::kServerGone);
  EXPECT_EQ(errorOf([&] { docs.count(); }), err::kServerGone);

  registry.setState(InProcessRegistry::State::CannotStart);
  EXPECT_EQ(errorOf([&] { registry.start(); }), err::kCannotCreate);

  // Started by the user: visible with a document.
  registry.setState(InProcessRegistry::State::Running);
  const Application running = registry.getRunning();
  EXPECT_TRUE(running.visible());
  EXPECT_EQ(running.documents().count(), 1);

  running.quit();
  EXPECT_EQ(registry.state(), InProcessRegistry::State::NotRunning);
  EXPECT_EQ(errorOf([&] { running.caption(); }), err::kServerGone);
  EXPECT_EQ(registry.startCount(), 1);
}

}  // namespace
}  // namespace word

namespace word {
namespace {

// Scrolling to a range inside a text box scrolls to where the box hangs in the main text: the
// window never sees a position of another story.
TEST(WindowTest, ScrollIntoViewOfATextBoxRangeGoesToTheBoxAnchor) {
  WordFixture f;
  std::vector<int> scrolledTo;
  f.model->screen.scrollIntoView = [&](int pos) { scrolledTo.push_back(pos); };
  f.sel.typeText(u"one two three four five six seven"_s);
  f.sel.collapse(wdCollapseEnd);
  f.sel.homeKey(wdStory);
  f.sel.moveRight(wdCharacter, 8);
  const Shape box = f.doc.shapes().addTextbox(1, 10, 10, 50, 20);
  box.textFrame().textRange().setText(u"much longer than the anchor position in the main text"_s);
  box.select();
  const Range inBox = f.app.selection().range();
  f.app.activeWindow().scrollIntoView(inBox);
  f.app.activeWindow().scrollIntoView(f.doc.range(3, 3));
  ASSERT_EQ(scrolledTo.size(), 2u);
  EXPECT_LE(scrolledTo[0], 8);
  EXPECT_EQ(scrolledTo[1], 3);
}

// The scroll positions are the window's: without one on the screen they read 0 and a new one
// is let go; a percentage outside 0 to 100 is refused.
TEST(WindowTest, PercentScrolledIsTheScreensOwn) {
  WordFixture f;
  const Window window = f.app.activeWindow();
  EXPECT_EQ(window.verticalPercentScrolled(), 0);
  window.setVerticalPercentScrolled(40);
  std::map<Qt::Orientation, int> at{{Qt::Vertical, 0}, {Qt::Horizontal, 0}};
  f.model->screen.percentScrolled = [&](Qt::Orientation way) { return at[way]; };
  f.model->screen.setPercentScrolled = [&](Qt::Orientation way, int percent) { at[way] = percent; };
  window.setVerticalPercentScrolled(40);
  window.setHorizontalPercentScrolled(100);
  EXPECT_EQ(window.verticalPercentScrolled(), 40);
  EXPECT_EQ(window.horizontalPercentScrolled(), 100);
  EXPECT_THROW(window.setVerticalPercentScrolled(101), AutomationError);
  EXPECT_EQ(window.verticalPercentScrolled(), 40);
}

TEST(WindowTest, PageBoundariesAndViewTypeRoundTrip) {
  WordFixture f;
  const View view = f.app.activeWindow().view();
  EXPECT_TRUE(view.displayPageBoundaries());
  view.setDisplayPageBoundaries(false);
  view.setType(1);
  EXPECT_FALSE(view.displayPageBoundaries());
  EXPECT_EQ(view.type(), 1);
}

}  // namespace
}  // namespace word

namespace word {
namespace {

// Caps Lock is the keyboard's at the moment of each call, where the host knows it.
TEST(ApplicationTest, CapsLockIsReadFromTheKeyboardAtEveryCall) {
  WordFixture f;
  EXPECT_FALSE(f.app.capsLock());
  bool keyboard = true;
  f.model->capsLockState = [&] { return keyboard; };
  EXPECT_TRUE(f.app.capsLock());
  keyboard = false;
  EXPECT_FALSE(f.app.capsLock());
}

}  // namespace
}  // namespace word
