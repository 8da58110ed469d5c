// A paper protected read-only, for comments or for forms lets its user change only what its
// author left open: editable ranges open to everyone or to the user, form fields' results and
// sections left open. Any other edit, made by the user or a program, fails with the
// protected-area error and changes nothing; saving keeps the protection and the ranges as read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_unkept.h"
#include "platform/word/testing/protected_paper_files.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

namespace paper = protected_paper;

// The range over the first `text` of the active document, found as the user finds it.
Range spanOf(const Application& app, const QString& text) {
  // Starting from the top makes the result independent of where the last step left the selection.
  // The search also leaves the found text selected, and several callers below rely on that side
  // effect.
  const Selection sel = app.selection();
  sel.homeKey(wdStory);
  sel.find().setText(text);
  EXPECT_TRUE(sel.find().execute()) << text.toStdString();
  return sel.range();
}

// Runs `edit`, which must fail as an edit of a protected area does.
void expectRefused(const std::function<void()>& edit) {
  // An AutomationError with another number fails as well, so an edit that breaks for an unrelated
  // reason does not pass as refused.
  try {
    edit();
    ADD_FAILURE() << "the edit was made";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kProtectedArea) << e.description().toStdString();
  }
}

// The kind counts only while enforced: enforcement "0" or a missing attribute answers
// wdNoProtection although w:edit names a kind, and "on" is accepted as true.
TEST(EditProtectionTest, ProtectionTypeAnswersTheEnforcedKind) {
  const struct {
    QString settings;
    int type;
  } cases[] = {
      {paper::protection(u"readOnly"_s), wdAllowOnlyReading},
      {paper::protection(u"comments"_s), wdAllowOnlyComments},
      {paper::protection(u"forms"_s), wdAllowOnlyFormFields},
      {paper::protection(u"trackedChanges"_s), wdAllowOnlyRevisions},
      {uR"(<w:documentProtection w:edit="readOnly" w:enforcement="on"/>)"_s, wdAllowOnlyReading},
      {uR"(<w:documentProtection w:edit="readOnly" w:enforcement="0"/>)"_s, wdNoProtection},
      {uR"(<w:documentProtection w:edit="readOnly"/>)"_s, wdNoProtection},
      {QString(), wdNoProtection},
  };
  QTemporaryDir dir;
  WordFixture f;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.toStdString());
    // One application opens the papers in turn without closing them, so each case gets a file of
    // its own.
    const QString path = dir.filePath(QString::number(++n) + u".docx"_s);
    paper::write(path, c.settings, paper::kRangesBody);
    EXPECT_EQ(f.app.documents().open(path).protectionType(), c.type);
  }
}

TEST(EditProtectionTest, OnlyTheRangesOpenToTheUserChangeInAReadOnlyOrCommentsPaper) {
  // Each entry takes the application and document as arguments because the loop below builds new
  // ones for each kind of protection.
  const std::pair<const char*, std::function<void(const Application&, const Document&)>> refused[] =
      {
          {"text of the question",
           [](const Application& app, const Document&) {
             spanOf(app, u"无色无味"_s).setText(u"有色"_s);
           }},
          {"insert after the question",
           [](const Application& app, const Document&) {
             spanOf(app, u"气体。"_s).insertAfter(u"对吗"_s);
           }},
          {"bold the question",
           [](const Application& app, const Document&) {
             spanOf(app, u"氧气"_s).font().setBold(true);
           }},
          {"delete across the range's start",
           [](const Application& app, const Document& doc) {
             // The span starts in the locked label and ends inside the open range; having one end
             // in an open range must not be enough.
             doc.range(spanOf(app, u"答"_s).start(), spanOf(app, u"填这"_s).end()).remove();
           }},
          {"type after the question",
           [](const Application& app, const Document&) {
             // Called for the selection it leaves; moving the start to the end then makes an
             // insertion point right after the question.
             spanOf(app, u"气体。"_s);
             const Selection sel = app.selection();
             sel.setStart(sel.end());
             sel.typeText(u"甲"_s);
           }},
          {"backspace at the range's start",
           [](const Application& app, const Document&) {
             const Selection sel = app.selection();
             // The search selects the open text, and pulling the end back to its start leaves an
             // insertion point there. Backspace would then take the character before the range,
             // which is locked.
             sel.setEnd(spanOf(app, u"填这里"_s).start());
             sel.typeBackspace();
           }},
          {"type in the range open to another teacher",
           [](const Application& app, const Document&) {
             // This range is open to 李老师, while the user is set to 张老师 below.
             spanOf(app, u"李老师写"_s).select();
             app.selection().typeText(u"乙"_s);
           }},
          {"paste over the question",
           [](const Application& app, const Document&) {
             // The copied text comes from the open range, so it is the place pasted over that
             // makes the edit fail.
             spanOf(app, u"填这里"_s).select();
             app.selection().copy();
             spanOf(app, u"氧气"_s).select();
             app.selection().paste();
           }},
          {"replace the whole text",
           [](const Application&, const Document& doc) { doc.content().setText(u"空"_s); }},
      };
  for (const QString& edit : {u"readOnly"_s, u"comments"_s}) {
    SCOPED_TRACE(edit.toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"paper.docx"_s);
    paper::write(path, paper::protection(edit), paper::kRangesBody);
    WordFixture f;
    // Ranges open to a named user are matched against this name, so it decides which of the edits
    // are refused.
    f.app.setUserName(u"张老师"_s);
    const Document doc = f.app.documents().open(path);
    const QString before = doc.content().text();
    for (const auto& c : refused) {
      SCOPED_TRACE(c.first);
      expectRefused([&] { c.second(f.app, doc); });
      // Checked after each edit, so a refused edit that still altered the text is reported under
      // its own name.
      EXPECT_EQ(doc.content().text().toStdString(), before.toStdString());
    }

    // Inside the range open to everyone, typing, formatting and Text all work.
    spanOf(f.app, u"填这里"_s).select();
    // Replaces the whole text of the open range. The steps after it depend on the range surviving
    // that and covering the new text.
    f.app.selection().typeText(u"助燃性"_s);
    spanOf(f.app, u"助燃"_s).font().setBold(true);
    EXPECT_TRUE(spanOf(f.app, u"助燃"_s).font().bold());
    // Inserts right at the range's end, which must still count as inside it, unlike the insertion
    // after the question above.
    spanOf(f.app, u"性"_s).insertAfter(u"强"_s);
    // At the line's end, past the range's end, keys type into the range, one after another.
    const int lineEnd = doc.content().paragraphs(2).range().end() - 1;
    const Selection sel = f.app.selection();
    sel.setStart(lineEnd);
    sel.typeText(u"！"_s);
    sel.typeText(u"？"_s);
    // The other range opens to its teacher.
    f.app.setUserName(u"李老师"_s);
    // The same text refused typing under the other name. The paper is not reopened, so permission
    // has to follow the current user name.
    spanOf(f.app, u"李老师写"_s).setText(u"很好"_s);
    // The question stands here unchanged as well, so this also shows that the permitted edits
    // stayed within their ranges.
    EXPECT_EQ(doc.content().text().toStdString(),
              u"1．氧气是一种无色无味的气体。\r答：助燃性强！？\r评语：很好\r"_s.toStdString());
  }
}

TEST(EditProtectionTest, OnlyFormResultsAndOpenSectionsChangeInAFormsPaper) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"form.docx"_s);
  paper::write(path, paper::protection(u"forms"_s), paper::kFormsBody);
  WordFixture f;
  const Document doc = f.app.documents().open(path);
  const QString before = doc.content().text();
  const std::pair<const char*, std::function<void()>> refused[] = {
      {"label of the field", [&] { spanOf(f.app, u"姓名："_s).setText(u"名字"_s); }},
      {"text after the box", [&] { spanOf(f.app, u"已完成"_s).insertAfter(u"了"_s); }},
      {"bold the label", [&] { spanOf(f.app, u"姓名"_s).font().setBold(true); }},
  };
  for (const auto& [what, run] : refused) {
    SCOPED_TRACE(what);
    expectRefused(run);
    EXPECT_EQ(doc.content().text().toStdString(), before.toStdString());
  }
  // The field's result can be replaced whole, though the label right beside it was refused above.
  spanOf(f.app, u"某某"_s).select();
  f.app.selection().typeText(u"王小明"_s);
  // This text stands in the section left open, where plain text outside a field may change.
  spanOf(f.app, u"附注"_s).insertAfter(u"：可随意写"_s);
  const QString text = doc.content().text();
  EXPECT_TRUE(text.contains(u"王小明"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"附注：可随意写"_s)) << text.toStdString();
}

TEST(EditProtectionTest, SavingKeepsTheProtectionAndTheRangesAsRead) {
  const struct {
    const char* edit;
    const QString& body;
    // Chosen to end inside an open place: typing after "填这" lands before "里", and after the first
    // "某" between the two characters of the field's result. `locked` is text that must still
    // refuse edits in the saved copy.
    const char* typedAfter;
    const char* locked;
    // Each query pairs a part with an XPath; what it selects must be the same in the saved files
    // as in the original.
    std::vector<xpath::Query> queries;
  } cases[] = {
      {"readOnly",
       paper::kRangesBody,
       "填这",
       "氧气",
       {{u"settings"_s, u"//w:documentProtection"_s},
        {u"document"_s, u"//w:permStart"_s},
        {u"document"_s, u"//w:permEnd"_s}}},
      {"forms",
       paper::kFormsBody,
       "某",
       "姓名",
       {{u"settings"_s, u"//w:documentProtection"_s},
        {u"document"_s, u"//w:ffData"_s},
        {u"document"_s, u"//w:formProt"_s}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    QTemporaryDir dir;
    const QString original = dir.filePath(u"paper.docx"_s);
    paper::write(original, paper::protection(QString::fromUtf8(c.edit)), c.body);
    // Opening it says nothing is lost.
    EXPECT_TRUE(docx::unkeptContent(*ooxml::Package::read(original).part(paper::kMain)).isEmpty());
    const QString unchanged = dir.filePath(u"unchanged.docx"_s);
    const QString typed = dir.filePath(u"typed.docx"_s);
    {
      // A scope of its own, so this application is gone before the saved files are compared and
      // reopened.
      WordFixture f;
      const Document doc = f.app.documents().open(original);
      // Saved before the edit, so a loss in plain saving shows apart from one caused by typing.
      doc.saveAs(unchanged);
      spanOf(f.app, QString::fromUtf8(c.typedAfter)).collapse(wdCollapseEnd);
      const Selection sel = f.app.selection();
      sel.setStart(sel.end());
      sel.typeText(u"丙"_s);
      doc.saveAs(typed);
    }
    xpath::expectAsRead(original, unchanged, c.queries);
    xpath::expectAsRead(original, typed, c.queries);
    // The copy saved under another name is as protected as the paper.
    WordFixture f;
    const Document copy = f.app.documents().open(typed);
    EXPECT_TRUE(copy.content().text().contains(u"丙"_s)) << copy.content().text().toStdString();
    // Finding the markup in the file is not enough; the reopened copy has to enforce it.
    expectRefused([&] { spanOf(f.app, QString::fromUtf8(c.locked)).insertAfter(u"丁"_s); });
  }
}

}  // namespace
}  // namespace word
