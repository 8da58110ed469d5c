/*
 * Feeds error numbers to HandleWordError and checks the prompts it shows and the state Word is
 * left in. Answers to prompts are queued before the call, since the handler asks while it runs.
 * Taking the cursor out of a text box is posted to the event queue, so those tests send the posted
 * events before they judge the outcome. The shape repair is also called directly where its return
 * value matters.
 */
#include "engine/word_error.h"

#include <QCoreApplication>

#include "engine/engine_fixture.h"
#include "engine/messages.h"
#include "engine/repair_shapes.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

using desktop::vbNo;
using desktop::vbYes;

const QString kMissingTemplate =
    u"与之关联的模板文件不存在或未加载，请到"_s + downloadAddress() + u"下载即可！"_s;

class WordErrorFixture : public EngineTest {
 protected:
  // The handler reads shared().WordApp instead of taking a Word object, so the running instance
  // has to be there before a test calls it.
  explicit WordErrorFixture(Provider provider) : EngineTest(State::Running, provider) {
    shared().WordApp = wordProcessor->running();
  }

  const word::Application& app() const { return shared().WordApp; }
  word::Document doc() const { return app().activeDocument(); }
  void loadTemplate(const QString& name) {
    writeTemplateFile(name);
    app().addIns().add(inFolder(name));
  }
  // A square named `name`, hidden when `hidden`.
  void addShape(const QString& name, bool hidden = false) {
    const word::Shape s = doc().shapes().addShape(1, 0, 0, 10, 10);
    s.setName(name);
    s.setVisible(!hidden);
  }
  // How often Word was activated, where that is counted: the in-process model
  // counts it, a wordhost process keeps it to itself.
  void expectActivations(int count) const {
    if (registry.current()) {
      EXPECT_EQ(registry.current()->activations, count);
    }
  }
  QStringList shapeNames() const {
    QStringList names;
    const word::Shapes shapes = doc().shapes();
    // Shapes are counted from 1, so the last index is count() itself.
    for (int i = 1; i <= shapes.count(); ++i) names << shapes.item(i).name();
    return names;
  }
};

// The templates loaded before the error, and whether the shared one is among them; if not, the
// prompt must equal kMissingTemplate exactly.
struct TemplateCase {
  const char* name;
  QStringList addIns;  // after the normal template
  bool tavoLoaded;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class WordErrorTest : public BothWays<WordErrorFixture> {};

INSTANTIATE_TEST_SUITE_P(HandleWordError, WordErrorTest, kBothProviders, ProviderName());

class MissingMemberTest : public BothWays<WordErrorFixture, std::tuple<Provider, TemplateCase>> {};

// The message follows from whether tavo.dot is loaded, wherever it stands
// among the templates, and never claims a repair that was not made.
TEST_P(MissingMemberTest, MessageSaysWhetherTheSharedTemplateIsLoaded) {
  for (const QString& name : testCase().addIns) loadTemplate(name);
  HandleWordError(word::err::kNoSuchMember);
  ASSERT_EQ(prompts().size(), 1u);
  const QString shown = prompts()[0];
  EXPECT_FALSE(shown.contains(u"已修复"_s));
  if (testCase().tavoLoaded) {
    // Here only a different text that still gives the download address is asked for, not its exact
    // wording.
    EXPECT_NE(shown, kMissingTemplate);
    EXPECT_TRUE(shown.contains(downloadAddress()));
  } else {
    EXPECT_EQ(shown, kMissingTemplate);
  }
  EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbOKOnly | desktop::vbExclamation);
  // The count stays as it was: the handler explains the missing member and loads nothing itself.
  EXPECT_EQ(app().addIns().count(), testCase().addIns.size());
}

// TAVO.DOT, in capitals and after a.dot, must count as loaded, while a.dot and b.dot together must
// not: the name decides, not the number of templates.
INSTANTIATE_TEST_SUITE_P(
    HandleWordError, MissingMemberTest,
    ::testing::Combine(
        kBothProviders,
        ::testing::Values(TemplateCase{"OnlyNormal", {}, false},
                          TemplateCase{"TavoSecond", {u"tavo.dot"_s}, true},
                          TemplateCase{"TavoAfterOthers", {u"a.dot"_s, u"TAVO.DOT"_s}, true},
                          TemplateCase{"ThreeOthers", {u"a.dot"_s, u"b.dot"_s}, false})),
    ProviderName());

TEST_P(WordErrorTest, NoDocumentIsExplainedAndADocumentCreated) {
  doc().close(word::wdDoNotSaveChanges);
  HandleWordError(word::err::kNoDocument);
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], word::errorDescription(word::err::kNoDocument) +
                              u"\r导致此现象的原因是您还没建立文档！现在将完成文档的创建！"_s);
  // The handler ignores a failure of its add(), so only this count tells whether the document was
  // made.
  EXPECT_EQ(app().documents().count(), 1);
}

TEST_P(WordErrorTest, UnknownNumberIsReportedWithItsNumber) {
  // 438 has no case of its own in the handler and falls to the default branch, which puts "(438)"
  // after the description.
  HandleWordError(word::AutomationError(438, u"对象不支持该属性或方法"_s));
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0],
            u"对象不支持该属性或方法(438)\r产生该现象的原因暂不清楚，请将此页面拷屏"
            u"（按下键盘上的PrtSc键获得）发送至"_s +
                supportAddress() + u"给以修正！"_s);
}

TEST_P(WordErrorTest, FloatingEntryInATextBoxDeclinedChangesNothing) {
  const word::Shape box = doc().shapes().addTextbox(1, 0, 0, 40, 20);
  box.select();
  desktop.messageBoxes.answers = {vbNo};
  HandleWordError(word::err::kUnspecified);
  // Runs whatever the handler may have posted; without this, a cursor move queued in spite of the
  // refusal would go unseen.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(prompts().size(), 1u);
  EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbYesNo | desktop::vbExclamation);
  expectActivations(0);
  EXPECT_EQ(shared().WordApp.selection().shapeRange().count(), 1);
}

TEST_P(WordErrorTest, FloatingEntryInATextBoxAcceptedLeavesTheBoxAfterTheHandler) {
  shared().WordApp.selection().typeText(u"正文"_s);
  const word::Shape box = doc().shapes().addTextbox(1, 0, 0, 40, 20);
  box.select();
  shared().WordApp.selection().typeText(u"框"_s);
  desktop.messageBoxes.answers = {vbYes};
  HandleWordError(word::err::kUnspecified);
  expectActivations(1);
  // The caller's next step still types into the box.
  shared().WordApp.selection().typeText(u"内"_s);
  // The queued step runs only here. Until then typing goes into the box, so "框" and "内" make "框内";
  // afterwards the cursor stands at the box's anchor in the main text, and "后" joins "正文" to make
  // "正文后".
  QCoreApplication::sendPostedEvents();
  shared().WordApp.selection().typeText(u"后"_s);
  EXPECT_EQ(prompts().size(), 1u);
  EXPECT_EQ(dumped(), u"\"正文后\"\n◇ textbox \"文本框 1\" 0,0 40x20 {\"框内\"}"_s);
}

TEST_P(WordErrorTest, RepairOfADocumentWithoutShapesAsksAboutANameClash) {
  desktop.messageBoxes.answers = {vbYes};
  HandleWordError(word::err::kPermissionDenied);
  // The first prompt is the repair's own question; the second is the handler's report, which says
  // success only when the repair returns -1.
  EXPECT_EQ(prompts(), (std::vector<QString>{u"\r导致此现象的原因是命名冲突！现在是否修正？"_s,
                                             u"成功处理！见意保存后重新启动该文档再进行编辑。"_s}));
  EXPECT_EQ(desktop.messageBoxes.shown[1].buttons, desktop::vbOKOnly);
}

TEST_P(WordErrorTest, NameClashAcceptedRenumbersEveryShape) {
  for (const QString& name : {u"a"_s, u"b"_s, u"c"_s}) addShape(name);
  desktop.messageBoxes.answers = {vbYes};
  // Called directly to check -1, the value the handler takes as success.
  EXPECT_EQ(RepairDocumentShapes(), -1);
  EXPECT_EQ(shapeNames(), (QStringList{u"MY_1"_s, u"MY_2"_s, u"MY_3"_s}));
}

TEST_P(WordErrorTest, HiddenShapesDeclinedStayHiddenSelectedAndOnTheClipboard) {
  for (int i = 1; i <= 5; ++i) addShape(u"s%1"_s.arg(i), i == 2 || i == 4);
  desktop.messageBoxes.answers = {vbNo};
  HandleWordError(word::err::kPermissionDenied);
  // The renaming happens even though the user declines: all five shapes, visible or hidden, carry
  // new numbers in their old order.
  EXPECT_EQ(shapeNames(),
            (QStringList{u"MYone_1"_s, u"MYone_2"_s, u"MYone_3"_s, u"MYone_4"_s, u"MYone_5"_s}));
  EXPECT_FALSE(doc().shapes().item(2).visible());
  EXPECT_FALSE(doc().shapes().item(4).visible());
  const word::Shape selected = shared().WordApp.selection().shapeRange();
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(selected.item(1).name(), u"MYone_2"_s);
  EXPECT_EQ(selected.item(2).name(), u"MYone_4"_s);
  // Pasting into a new document shows that the clipboard holds the two hidden shapes, apart from
  // their being selected in the first one.
  app().documents().add();
  app().selection().paste();
  EXPECT_EQ(app().activeDocument().shapes().count(), 2);
  EXPECT_EQ(prompts(),
            (std::vector<QString>{u"\r导致此现象的原因是不正确的隐藏图形！现在是否修正？\r"
                                  u"共有2个隐藏图形，已复制到剪切板！可新建一文档进行粘贴查看。"_s,
                                  u"处理失败！"_s}));
}

// A text selection before the repair is no part of what gets deleted.
TEST_P(WordErrorTest, HiddenShapesAcceptedDeletesExactlyThoseShapes) {
  shared().WordApp.selection().typeText(u"保留的文字"_s);
  for (int i = 1; i <= 3; ++i) addShape(u"s%1"_s.arg(i), i == 2);
  // Selects the whole text first, so a repair that deleted the current selection without replacing
  // it would take the text too.
  doc().content().select();
  desktop.messageBoxes.answers = {vbYes};
  EXPECT_EQ(RepairDocumentShapes(), -1);
  // The gap at 2 shows that numbering comes before deletion: s2 became MYone_2 and was then
  // removed, and the others were not numbered again.
  EXPECT_EQ(shapeNames(), (QStringList{u"MYone_1"_s, u"MYone_3"_s}));
  EXPECT_EQ(doc().content().text(), u"保留的文字\r"_s);
}

class NotRunningFixture : public EngineTest {
 protected:
  explicit NotRunningFixture(Provider provider) : EngineTest(State::NotRunning, provider) {}
};

class RecoveryNotRunningTest : public BothWays<NotRunningFixture> {};

INSTANTIATE_TEST_SUITE_P(HandleWordError, RecoveryNotRunningTest, kBothProviders, ProviderName());

TEST_P(RecoveryNotRunningTest, WordGoneStartsWordWithoutDocumentAndLoadsTheTemplates) {
  writeTemplateFile(u"tavo.dot"_s);
  writeTemplateFile(u"user.dot"_s);
  // This number leads to AttachWord in its recovery variant. With no instance running it must
  // start exactly one, visible and without a document, and load both template files, all without a
  // prompt.
  HandleWordError(word::err::kObjectNotSet);
  const word::Application word = wordProcessor->running();
  EXPECT_EQ(wordProcessor->startCount(), 1);
  EXPECT_TRUE(word.visible());
  EXPECT_EQ(word.windowState(), word::wdWindowStateNormal);
  EXPECT_EQ(word.documents().count(), 0);
  EXPECT_EQ(word.addIns().count(), 2);
  EXPECT_TRUE(msgB.shown.empty());
  EXPECT_TRUE(prompts().empty());
}

}  // namespace
}  // namespace engine
