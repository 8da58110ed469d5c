#include "platform/word/api/application_events.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/document_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// What a holder heard, one line an event: "NewDocument 文档2", "WindowActivate 文档2", "Quit".
struct Heard {
  explicit Heard(const Application& app) {
    events.documentOpen = [this](const Document& d) { lines << u"DocumentOpen "_s + d.name(); };
    events.newDocument = [this](const Document& d) { lines << u"NewDocument "_s + d.name(); };
    events.windowActivate = [this](const Document& d, const Window& w) {
      // The window handed along is the document's.
      EXPECT_EQ(w.get(u"Caption"_s).toString(), d.name());
      lines << u"WindowActivate "_s + d.name();
    };
    events.quit = [this] { lines << u"Quit"_s; };
    events.bind(app);
  }
  QStringList take() { return std::exchange(lines, {}); }

  ApplicationEvents events;
  QStringList lines;
};

// Each event, whether a program called the automation object or the word processor's own
// commands (the ones its window runs) did the same.
TEST(ApplicationEventsTest, EachEventFromAutomationAndFromTheModel) {
  QTemporaryDir dir;
  const QString file = dir.filePath(u"saved.docx"_s);
  {
    WordFixture f;
    f.doc.saveAs(file);
    f.doc.close();
  }
  struct Case {
    const char* what;
    std::function<void(WordFixture&)> act;
    QStringList expected;
  };
  const std::vector<Case> cases = {
      {"Documents.Add",
       [](WordFixture& f) { f.app.documents().add(); },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s}},
      {"new document in the window",
       [](WordFixture& f) { f.model->addDocument(); },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s}},
      {"Documents.Open",
       [&](WordFixture& f) { f.app.documents().open(file); },
       {u"DocumentOpen saved.docx"_s, u"WindowActivate saved.docx"_s}},
      {"open in the window",
       [&](WordFixture& f) { model::openDocument(*f.model, file); },
       {u"DocumentOpen saved.docx"_s, u"WindowActivate saved.docx"_s}},
      {"Document.Activate",
       [](WordFixture& f) {
         f.app.documents().add();
         f.doc.activate();
       },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s, u"WindowActivate 文档1"_s}},
      {"Window.Activate",
       [](WordFixture& f) {
         f.app.documents().add();
         f.doc.activeWindow().activate();
       },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s, u"WindowActivate 文档1"_s}},
      {"switching in the window",
       [](WordFixture& f) {
         f.model->addDocument();
         f.model->activate(f.model->documents().back());
       },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s, u"WindowActivate 文档1"_s}},
      {"activating the active document", [](WordFixture& f) { f.doc.activate(); }, {}},
      {"closing the active document activates the next",
       [](WordFixture& f) {
         f.app.documents().add();
         f.app.activeDocument().close(wdDoNotSaveChanges);
       },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s, u"WindowActivate 文档1"_s}},
      {"Application.Quit with two documents",
       [](WordFixture& f) {
         f.app.documents().add();
         f.app.call(u"Quit"_s, {wdDoNotSaveChanges});
       },
       {u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s, u"Quit"_s}},
      {"quit in the window",
       [](WordFixture& f) { model::quitApplication(*f.model, wdDoNotSaveChanges); },
       {u"Quit"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WordFixture f;
    Heard heard(f.app);
    c.act(f);
    EXPECT_EQ(heard.take(), c.expected);
  }
}

TEST(ApplicationEventsTest, NewDocumentIsHeardBeforeAddReturns) {
  WordFixture f;
  ApplicationEvents events;
  int documentsSeen = 0;
  events.newDocument = [&](const Document&) { documentsSeen = f.app.documents().count(); };
  events.bind(f.app);
  f.app.documents().add();
  EXPECT_EQ(documentsSeen, 2);
}

// A quit cancelled at its question is no quit.
TEST(ApplicationEventsTest, ACancelledQuitRaisesNothing) {
  WordFixture f;
  Heard heard(f.app);
  f.sel.typeText(u"changed"_s);
  EXPECT_EQ(errorOf([&] { f.app.quit(); }), err::kCommandFailed);  // nobody answers: cancelled
  EXPECT_EQ(heard.take(), QStringList());
  EXPECT_EQ(f.app.documents().count(), 1);
}

// A handler whose own calls raise its event again is not entered again; other handlers still
// hear the inner event, and a handler that fails stops neither the others nor the call.
TEST(ApplicationEventsTest, HandlersAreNotReenteredAndTheirFailuresAreContained) {
  WordFixture f;
  ApplicationEvents adding;
  int entered = 0;
  adding.newDocument = [&](const Document&) {
    ++entered;
    f.app.documents().add();  // would recurse without end
  };
  adding.bind(f.app);
  ApplicationEvents failing;
  failing.newDocument = [&](const Document&) { f.app.documents().item(99); };  // raises 5941
  failing.bind(f.app);
  Heard heard(f.app);

  f.app.documents().add();
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(f.app.documents().count(), 3);
  // The inner document's events reached the last holder first, while the outer ones waited.
  EXPECT_EQ(heard.take(), (QStringList{u"NewDocument 文档3"_s, u"WindowActivate 文档3"_s,
                                       u"NewDocument 文档2"_s}));
}

// One subscription per holder: binding again replaces the earlier one, releasing ends it, and
// a holder that is gone hears nothing.
TEST(ApplicationEventsTest, BindingAgainReplacesAndReleasingEnds) {
  WordFixture f;
  int heard = 0;
  {
    ApplicationEvents events;
    events.newDocument = [&](const Document&) { ++heard; };
    for (int i = 0; i < 5; ++i) events.bind(f.app);
    f.app.documents().add();
    EXPECT_EQ(heard, 1);
    events.release();
    EXPECT_FALSE(events.bound());
    f.app.documents().add();
    EXPECT_EQ(heard, 1);
    events.bind(f.app);
  }
  f.app.documents().add();
  EXPECT_EQ(heard, 1);
  // Letting go after the word processor has gone is quiet.
  ApplicationEvents late;
  late.bind(f.app);
  f.app.call(u"Quit"_s, {wdDoNotSaveChanges});
  late.release();
  EXPECT_EQ(errorOf([&] { f.app.call(u"Unadvise"_s, {1}); }), err::kServerGone);
}

}  // namespace
}  // namespace word
