/*
 * Checks the life of a window in the registry, from first touch through loading, showing and
 * unloading to the end of the program. Each test works on a scoped registry with one defined name
 * and one declared name. A counting window records its load and unload events in static counters,
 * which outlast the windows themselves. Since destruction is deferred, tests that look for it call
 * `settle` first.
 */
#include "platform/forms/form_registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// A window that counts its events and can be told to unload itself while loading.
class CountingForm : public Form {
 public:
  static inline int loads = 0;
  static inline int unloads = 0;
  static inline bool unloadWhileLoading = false;

  int designValue = 7;  // what a fresh window starts with

 protected:
  void Form_Load() override {
    ++loads;
    if (unloadWhileLoading) Unload();
  }
  void Form_Unload() override { ++unloads; }
};

class FormRegistryTest : public ::testing::Test {
 protected:
  FormRegistryTest() {
    // The counters are static and shared by all tests; each test gets a new fixture, so each
    // starts from zero.
    CountingForm::loads = CountingForm::unloads = 0;
    CountingForm::unloadWhileLoading = false;
    forms.registry().define(u"startD"_s, [] { return new CountingForm; });
    forms.registry().declare(u"TAVO"_s);
  }
  FormRegistry& reg() { return forms.registry(); }
  static void settle() {
    // No event loop runs around a test body, so deferred deletions are asked for by type; plain
    // event processing there would leave them queued.
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declared before the registry and so destroyed after it: windows still loaded at the end of a
  // test are deleted while the desktop exists.
  desktop::FakeDesktop desk;
  ScopedFormRegistry forms;
};

TEST_F(FormRegistryTest, ATouchCreatesAndLoadsOnceAndAFindNeverCreates) {
  EXPECT_EQ(reg().find(u"startD"_s), nullptr);
  EXPECT_EQ(CountingForm::loads, 0) << "finding created nothing";
  Form* first = reg().touch(u"startD"_s);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CountingForm::loads, 1) << "loaded before the toucher sees it";
  EXPECT_EQ(first->Name(), u"startD"_s);
  // The second touch returns the recorded window, so the load count below stays at 1.
  EXPECT_EQ(reg().touch(u"startD"_s), first);
  EXPECT_EQ(reg().find(u"startD"_s), first);
  EXPECT_EQ(CountingForm::loads, 1);
  EXPECT_EQ(&forms::registry(), &reg()) << "the scoped registry is in force";

  // Names of windows not built, and unknown names, give nothing and create nothing.
  EXPECT_EQ(reg().touch(u"TAVO"_s), nullptr);
  EXPECT_TRUE(reg().known(u"TAVO"_s));
  EXPECT_FALSE(reg().isBuilt(u"TAVO"_s));
  EXPECT_TRUE(reg().isBuilt(u"startD"_s));
  EXPECT_EQ(reg().touch(u"SymB"_s), nullptr);
  EXPECT_FALSE(reg().known(u"SymB"_s));
  EXPECT_FALSE(reg().isBuilt(u"SymB"_s));
  // A touch that gives nothing leaves no entry behind, so only the one loaded name is listed.
  EXPECT_EQ(reg().loadedNames(), QStringList({u"startD"_s}));
}

TEST_F(FormRegistryTest, AWindowUnloadingItselfIsGoneAndTheNextTouchMakesAFreshOne) {
  auto* form = reg().touch<CountingForm>(u"startD"_s);
  ASSERT_NE(form, nullptr);
  // Marks this instance. The later check for 7 tells a new window from a reused one, which
  // comparing addresses could not, as freed memory may be handed out again.
  form->designValue = 99;
  form->Show();
  QPointer<CountingForm> watched = form;
  // From inside one of its own handlers, as a button would.
  QTimer::singleShot(0, form, [form] { form->Unload(); });
  QCoreApplication::processEvents();
  EXPECT_EQ(CountingForm::unloads, 1);
  EXPECT_FALSE(reg().isLoaded(u"startD"_s)) << "forgotten at once";
  settle();
  EXPECT_TRUE(watched.isNull()) << "destroyed once back in the event loop";
  auto* fresh = reg().touch<CountingForm>(u"startD"_s);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->designValue, 7);
  EXPECT_EQ(CountingForm::loads, 2);
}

TEST_F(FormRegistryTest, ClosingTheWindowUnloadsIt) {
  Form* form = reg().touch(u"startD"_s);
  form->Show();
  // Closing by Qt's own call must take the same way out as Unload: one Form_Unload, then the name
  // is free.
  form->close();
  EXPECT_EQ(CountingForm::unloads, 1);
  EXPECT_EQ(reg().find(u"startD"_s), nullptr);
}

TEST_F(FormRegistryTest, AWindowThatUnloadsWhileLoadingGivesNothing) {
  // The touch records the window and runs Form_Load, which counts 1 and calls Unload at once. The
  // window may still await deletion at that point, so touch must also look at its unloading flag
  // to return nothing.
  CountingForm::unloadWhileLoading = true;
  EXPECT_EQ(reg().touch(u"startD"_s), nullptr);
  EXPECT_EQ(CountingForm::loads, 1);
  EXPECT_EQ(CountingForm::unloads, 1);
  EXPECT_TRUE(reg().loadedNames().isEmpty());
}

TEST_F(FormRegistryTest, AModalShowReturnsWhenTheWindowIsHiddenOrUnloaded) {
  struct Case {
    const char* name;
    std::function<void(Form&)> end;
    bool stillLoaded;
  };
  const Case cases[] = {
      {"hidden", [](Form& f) { f.Hide(); }, true},
      {"unloaded", [](Form& f) { f.Unload(); }, false},
  };
  for (const Case& c : cases) {
    Form* form = reg().touch(u"startD"_s);
    ASSERT_NE(form, nullptr);
    bool ranAfter = false;
    // Queued before the modal show, because that call blocks; the timer then fires in the loop the
    // show runs. Capturing locals by reference works since they stay in scope until the show
    // returns.
    QTimer::singleShot(0, form, [&] {
      EXPECT_TRUE(form->isModal()) << c.name;
      ranAfter = true;
      c.end(*form);
    });
    form->Show(Form::vbModal);
    EXPECT_TRUE(ranAfter) << c.name << ": the show waited for the window";
    EXPECT_EQ(reg().isLoaded(u"startD"_s), c.stillLoaded) << c.name;
    // After the unloaded case the pointer must not be used any more, so the window is looked at
    // only where it is still loaded.
    if (c.stillLoaded) {
      EXPECT_FALSE(form->isModal()) << c.name;
      // The hidden window is still registered; without this the next case would touch the same one
      // instead of a fresh one.
      form->Unload();
    }
    settle();
  }
  // Modeless returns at once.
  Form* form = reg().touch(u"startD"_s);
  form->Show();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
}

TEST_F(FormRegistryTest, EndClosesEveryWindowWithoutItsUnloadAndCreatesNoMore) {
  QPointer<Form> form = reg().touch(u"startD"_s);
  form->Show();
  // End hides the window at once but only queues its deletion, so it can still be asked whether it
  // is visible until `settle` runs.
  reg().End();
  EXPECT_TRUE(reg().ended());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(CountingForm::unloads, 0);
  // The factory is still defined; it is the ended flag that stops the creation.
  EXPECT_EQ(reg().touch(u"startD"_s), nullptr);
  settle();
  EXPECT_TRUE(form.isNull());
}

}  // namespace
