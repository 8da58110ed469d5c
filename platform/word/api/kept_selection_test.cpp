#include "platform/word/api/kept_selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/forwarding_dispatch.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The selection is kept while nothing changes; whatever may change it, made by an add-in's own
// automation object in the same word processor or by the user in its window, makes the next
// ask fetch it again. Fetching the selection or the document changes nothing; other calls count,
// reads too, since most members cannot tell a read from a method.
TEST(KeptSelectionTest, KeptUntilSomethingMayHaveChanged) {
  WordFixture f;
  const Application addIn = Application::inProcess(f.model);
  KeptSelection kept;
  const struct {
    const char* name;
    std::function<void()> act;
    bool fetchedAgain;
  } acts[] = {
      {"nothing", [] {}, false},
      {"an add-in fetches the selection and the document",
       [&] {
         addIn.selection();
         addIn.activeDocument();
       },
       false},
      {"an add-in reads the text", [&] { addIn.activeDocument().content().text(); }, true},
      {"an add-in types", [&] { addIn.selection().typeText(u"ab"_s); }, true},
      {"an add-in moves the selection", [&] { addIn.selection().homeKey(wdStory); }, true},
      {"an add-in sets the font", [&] { addIn.selection().font().setSuperscript(true); }, true},
      {"the user acts in the window", [&] { f.model->changes.bump(); }, true},
      {"the caller types through the kept selection", [&] { kept.of(f.app).typeText(u"c"_s); },
       true},
  };
  for (const auto& a : acts) {
    const DispatchPtr before = kept.of(f.app).dispatch();
    a.act();
    EXPECT_EQ(kept.of(f.app).dispatch() != before, a.fetchedAgain) << a.name;
  }
}

// After another document became active, the selection asked for is that document's.
TEST(KeptSelectionTest, AnotherActiveDocumentsSelection) {
  WordFixture f;
  KeptSelection kept;
  kept.of(f.app).typeText(u"first"_s);
  const Document second = Application::inProcess(f.model).documents().add();
  kept.of(f.app).typeText(u"second"_s);
  EXPECT_EQ(f.doc.content().text(), u"first\r"_s);
  EXPECT_EQ(second.content().text(), u"second\r"_s);
}

// A word processor gone fails the next ask as fetching the selection does; one that cannot tell
// its count (an object passing calls on), or another application object, is asked every time.
TEST(KeptSelectionTest, AskedAgainWhenItCannotTell) {
  WordFixture f;
  KeptSelection kept;
  kept.of(f.app);
  struct Passing : ForwardingDispatch {
    using ForwardingDispatch::ForwardingDispatch;
    std::shared_ptr<ForwardingDispatch> wrap(DispatchPtr inner) const override {
      return std::make_shared<Passing>(std::move(inner));
    }
  };
  const Application passing(std::make_shared<Passing>(f.app.dispatch()));
  EXPECT_FALSE(passing.changeCount());
  EXPECT_NE(kept.of(passing).dispatch(), kept.of(passing).dispatch());
  const Application again = Application::inProcess(f.model);
  const DispatchPtr before = kept.of(f.app).dispatch();
  EXPECT_NE(kept.of(again).dispatch(), before);
  f.model->kill();
  EXPECT_FALSE(f.app.changeCount());
  EXPECT_EQ(errorOf([&] { kept.of(f.app); }), err::kServerGone);
}

}  // namespace
}  // namespace word
