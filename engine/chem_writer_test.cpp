#include "engine/chem_writer.h"

#include <vector>

#include "engine/autotext_insertion.h"
#include "engine/engine_fixture.h"
#include "engine/messages.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

using State = word::InProcessRegistry::State;

// Probe rules that stand in for the rules of the full chain, so that the
// frame's own work shows in the dump.

// A digit that reaches the chain becomes a subscript, as a count would.
bool probeCount(ChemWalk& walk) {
  if (walk.current() < u'0' || walk.current() > u'9') return false;
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.font().setSubscript(true); });
  walk.step([&] { sel.typeText(QString(walk.current())); });
  walk.step([&] { sel.font().setSubscript(false); });
  return true;
}

// "@" inserts an entry that the shared template lacks.
bool probeMissingEntry(ChemWalk& walk) {
  if (walk.current() != u'@') return false;
  walk.FlushPendingRun();
  walk.step([&] { InsertAutoText(walk.selection(), shared().TemplatePath, u"缺失"_s); });
  return true;
}

// "!" fails with the number in `probeError`.
int probeError = 0;
bool probeFailure(ChemWalk& walk) {
  if (walk.current() != u'!') return false;
  walk.FlushPendingRun();
  walk.step([] { word::raise(probeError); });
  return true;
}

// "?" makes a call of `refusedKind` to a member the selection does not have:
// the word processor itself refuses it, whether its answer is read or not,
// and whether the walk waits for it or sends it ahead.
word::CallKind refusedKind = word::CallKind::Get;
bool refusedAhead = false;
bool probeRefused(ChemWalk& walk) {
  if (walk.current() != u'?') return false;
  walk.FlushPendingRun();
  const word::DispatchPtr sel = walk.selection().dispatch();
  if (refusedAhead) {
    walk.stepAhead([&] { sel->post(u"NoSuchMember"_s, refusedKind, {1}); });
  } else {
    walk.step([&] { sel->invoke(u"NoSuchMember"_s, refusedKind, {1}); });
  }
  return true;
}

// "#" notes whether Word redraws at that moment.
std::vector<bool> redraws;
bool probeRedraw(ChemWalk& walk) {
  if (walk.current() != u'#') return false;
  walk.step([] { redraws.push_back(shared().WordApp.screenUpdating()); });
  return true;
}

// The frame's own rows (tab and carriage return) followed by probes, so that
// the frame is tested apart from the notation rules.
std::vector<ChemRule> probeChain() {
  std::vector<ChemRule> chain;
  for (const ChemRule& rule : ChemRules()) {
    const QString name = QString::fromUtf8(rule.name);
    if (name == QStringLiteral("tab") || name == QStringLiteral("carriage return")) {
      chain.push_back(rule);
    }
  }
  chain.push_back({"missing entry", kBothModes, probeMissingEntry});
  chain.push_back({"failure", kBothModes, probeFailure});
  chain.push_back({"refused", kBothModes, probeRefused});
  chain.push_back({"redraw", kBothModes, probeRedraw});
  chain.push_back({"count", kBothModes, probeCount});
  return chain;
}

class ChemWriterTest : public EngineTest {
 protected:
  explicit ChemWriterTest(Provider provider = Provider::InProcess)
      : EngineTest(State::Running, provider) {
    attachWithSharedTemplate();
    redraws.clear();
  }
  void writeLine(const QString& line) {
    tavo.type(line);
    WriteLineToWord(probeChain());
  }
  void writeText(const QString& text) { WriteChemText(text, probeChain()); }
};

struct FrameCase {
  const char* name;
  WriteMode mode;
  QString input;
  QString dump;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameTest : public ChemWriterTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, DumpsAsExpected) {
  const FrameCase& c = GetParam();
  if (c.mode == WriteMode::Line) {
    writeLine(c.input);
  } else {
    writeText(c.input);
  }
  EXPECT_EQ(dumped(), c.dump);
  EXPECT_TRUE(prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ChemWriter, FrameTest,
    ::testing::Values(
        FrameCase{"EmptyLine", kLine, u""_s, u""_s},
        // The leading coefficient is typed before the walk; later digits meet the rules.
        FrameCase{"LeadingDigitsBypassTheRules", kLine, u"2H2"_s, u"\"2H\" {sub}\"2\""_s},
        FrameCase{"DigitsOnly", kLine, u"12345"_s, u"\"12345\""_s},
        FrameCase{"DigitsOnlyText", kText, u"12345"_s, u"\"12345\""_s},
        FrameCase{"TabDroppedInLineMode", kLine, u"a\tb"_s, u"\"ab\""_s},
        FrameCase{"TabTypedInTextMode", kText, u"a\tb"_s, u"\"a\\tb\""_s},
        FrameCase{"CarriageReturnDroppedInLineMode", kLine, u"a\rb"_s, u"\"ab\""_s},
        FrameCase{"CarriageReturnDroppedInTextMode", kText, u"a\rb"_s, u"\"ab\""_s},
        FrameCase{"PlainSignsBecomeFullWidth", kLine, u"a+b-c＋d－"_s, u"\"a＋b－c＋d－\""_s},
        FrameCase{"PlainSignsBecomeFullWidthText", kText, u"+-"_s, u"\"＋－\""_s},
        FrameCase{"ItemMarkerElsewhereIsTyped", kLine, u"a┫b"_s, u"\"a┫b\""_s},
        FrameCase{"ItemMarkerInTextModeIsTyped", kText, u"┫b"_s, u"\"┫b\""_s},
        FrameCase{"ItemMarkerStartsANumberedItem", kLine, u"┫2H2"_s,
                  u"¶{cuFirst=-1.5} ⟨\"AUTONUM\"⟩=1 \"．2H\" {sub}\"2\""_s}));

TEST_F(ChemWriterTest, NumberedItemInAParagraphWithTextStartsANewOne) {
  shared().WordApp.selection().typeText(u"题干"_s);
  writeLine(u"┫A"_s);
  EXPECT_EQ(dumped(), u"\"题干\"\n¶{cuFirst=-1.5} ⟨\"AUTONUM\"⟩=1 \"．A\""_s);
}

TEST_F(ChemWriterTest, FormatOfTheSelectionIsKeptForPlainText) {
  const word::Selection sel = shared().WordApp.selection();
  sel.font().setName(u"宋体"_s);
  sel.font().setBold(true);
  writeLine(u"2Na"_s);
  EXPECT_EQ(dumped(), u"{b}\"2Na\""_s);
}

TEST_F(ChemWriterTest, LineIsKeptEmptiedAndRecalledOnce) {
  writeLine(u"H2O"_s);
  EXPECT_EQ(tavo.box.text(), u""_s);
  EXPECT_EQ(tavo.last, u"H2O"_s);
  EXPECT_EQ(registry.current()->windowState, word::wdWindowStateMaximize);

  RecallLastWrittenLine(tavo);
  EXPECT_EQ(tavo.box.text(), u"H2O"_s);
  EXPECT_EQ(tavo.last, u""_s);
  tavo.box.setSelStart(0);
  tavo.box.setSelLength(3);
  RecallLastWrittenLine(tavo);  // a second Ctrl+Z brings nothing
  EXPECT_EQ(tavo.box.text(), u""_s);
}

TEST_F(ChemWriterTest, EmptyLineEmptiesTheKeptLineAndStillMaximizes) {
  tavo.last = u"old"_s;
  writeLine(u""_s);
  EXPECT_EQ(tavo.last, u""_s);
  EXPECT_EQ(registry.current()->windowState, word::wdWindowStateMaximize);
}

TEST_F(ChemWriterTest, TextModeLeavesTheInputLineAndWordsWindowAlone) {
  tavo.type(u"typed"_s);
  writeText(u"x"_s);
  EXPECT_EQ(tavo.box.text(), u"typed"_s);
  EXPECT_EQ(tavo.last, u""_s);
  EXPECT_EQ(registry.current()->windowState, word::wdWindowStateNormal);
}

TEST_F(ChemWriterTest, LongTextsAreWrittenWithoutRedrawing) {
  for (const int length : {150, 151}) {
    writeLine(u"#"_s + QString(length - 1, u'a'));
    writeText(u"#"_s + QString(length - 1, u'a'));
    EXPECT_TRUE(registry.current()->screenUpdating);
  }
  EXPECT_EQ(redraws, (std::vector<bool>{true, true, false, false}));
}

// A 16-bit length or position would end such a line in an overflow.
TEST_F(ChemWriterTest, LinesPast32767CharactersAreWrittenWhole) {
  const QString body(40000, u'a');
  writeLine(body + u"2"_s);
  EXPECT_EQ(dumped(), u"\""_s + body + u"\" {sub}\"2\""_s);
  EXPECT_TRUE(prompts().empty());
  EXPECT_EQ(tavo.last, body + u"2"_s);
}

const QString kMarkerHint = u"\r        未正确输入的符号将以 （┉） 符号标示，注意修正！"_s;
const QString kEntryMissing = u"模板中缺少所需的自动图文集词条，请到"_s + downloadAddress() +
                              u"下载最新的模板！"_s + kMarkerHint;

// The failures of a line's steps, whether the engine reaches the word
// processor in this process or in another.
class ChemWriterErrorTest : public BothWays<ChemWriterTest> {
 protected:
  // The word processor as it is now, reached afresh.
  word::Application running() { return wordProcessor->running(); }
};

INSTANTIATE_TEST_SUITE_P(ChemWriter, ChemWriterErrorTest, kBothProviders, ProviderName());

TEST_P(ChemWriterErrorTest, MissingEntryIsMarkedInPlaceAndTheLineGoesOn) {
  writeLine(u"a@b"_s);
  // The template is loaded and only lacks the entry: nothing to repair, nothing claimed.
  EXPECT_EQ(prompts(), std::vector<QString>{kEntryMissing});
  EXPECT_EQ(dumped(), u"\"a  （┉）  b\""_s);
}

TEST_P(ChemWriterErrorTest, EachFailureGetsItsOwnMessageAndMarker) {
  writeLine(u"a@b@c"_s);
  EXPECT_EQ(prompts(), (std::vector<QString>{kEntryMissing, kEntryMissing}));
  EXPECT_EQ(dumped(), u"\"a  （┉）  b  （┉）  c\""_s);
}

TEST_P(ChemWriterErrorTest, MissingSharedTemplateIsSaidSo) {
  shared().WordApp.addIns().item(shared().TemplatePath).call(u"Delete"_s);
  writeLine(u"@"_s);
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], u"与之关联的模板文件不存在或未加载，请到"_s + downloadAddress() +
                              u"下载即可！"_s + kMarkerHint);
}

TEST_P(ChemWriterErrorTest, TextModeHandsFailuresToTheSharedRecoveryWithoutMarker) {
  writeText(u"a@b@c"_s);
  EXPECT_EQ(prompts().size(), 2u);
  EXPECT_FALSE(prompts()[0].contains(u"（┉）"_s));
  EXPECT_EQ(dumped(), u"\"abc\""_s);
}

struct FailureCase {
  int number;
  QString tail;  // what follows the description
};

class LineFailureTest : public ChemWriterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LineFailureTest, MessageThenTheRestOfTheLine) {
  probeError = GetParam().number;
  writeLine(u"a!b"_s);
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], word::errorDescription(probeError) + GetParam().tail);
  EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbOKOnly | desktop::vbExclamation);
  EXPECT_EQ(dumped(), u"\"ab\""_s);
}

INSTANTIATE_TEST_SUITE_P(
    ChemWriter, LineFailureTest,
    ::testing::Values(
        FailureCase{word::err::kUnspecified,
                    u"\r导致此现象的原因是您正试图向文本框中插入非嵌入式自动图文集！"_s},
        FailureCase{word::err::kNotSupported, u"(438)"_s},
        FailureCase{word::err::kNoDocument, u"(4248)"_s}));

// A call the word processor refuses, of each kind: line mode reports it with
// the line writer's own message, text mode through the shared recovery.
struct RefusedCase {
  const char* name;
  word::CallKind kind;
  WriteMode mode;
  QString tail;  // what follows the description
  bool ahead = false;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const QString kLineTail = u"(438)"_s;
const QString kTextTail =
    u"(438)\r产生该现象的原因暂不清楚，请将此页面拷屏（按下键盘上的PrtSc键获得）"
    u"发送至"_s +
    supportAddress() + u"给以修正！"_s;

class RefusedCallTest : public BothWays<ChemWriterTest, std::tuple<Provider, RefusedCase>> {};

TEST_P(RefusedCallTest, ReportedByTheModesPolicyThenTheRestIsWritten) {
  refusedKind = testCase().kind;
  refusedAhead = testCase().ahead;
  if (testCase().mode == kLine) {
    writeLine(u"a?b"_s);
  } else {
    writeText(u"a?b"_s);
  }
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], word::errorDescription(word::err::kNotSupported) + testCase().tail);
  EXPECT_EQ(dumped(), u"\"ab\""_s);
}

INSTANTIATE_TEST_SUITE_P(
    ChemWriter, RefusedCallTest,
    ::testing::Combine(
        kBothProviders,
        ::testing::Values(
            RefusedCase{"GetInLine", word::CallKind::Get, kLine, kLineTail},
            RefusedCase{"PutInLine", word::CallKind::Put, kLine, kLineTail},
            RefusedCase{"CallInLine", word::CallKind::Call, kLine, kLineTail},
            RefusedCase{"GetInText", word::CallKind::Get, kText, kTextTail},
            RefusedCase{"PutInText", word::CallKind::Put, kText, kTextTail},
            RefusedCase{"CallInText", word::CallKind::Call, kText, kTextTail},
            RefusedCase{"PutAheadInLine", word::CallKind::Put, kLine, kLineTail, true},
            RefusedCase{"CallAheadInLine", word::CallKind::Call, kLine, kLineTail, true},
            RefusedCase{"PutAheadInText", word::CallKind::Put, kText, kTextTail, true},
            RefusedCase{"CallAheadInText", word::CallKind::Call, kText, kTextTail, true})),
    ProviderName());

// Word went away since the last line: the line goes into a new Word.
TEST_P(ChemWriterErrorTest, GoneWordIsStartedAgainAndTheWholeLineWritten) {
  writeTemplateFile(u"tavo.dot"_s);
  writeTemplateFile(u"user.dot"_s);
  wordProcessor->setState(State::Gone);
  writeLine(u"2H2"_s);
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_TRUE(
      prompts()[0].endsWith(u"\r导致此现象的原因是您还没建立文档！现在将完成文档的创建！"_s));
  EXPECT_EQ(wordProcessor->startCount(), 1);
  EXPECT_EQ(dumped(), u"\"2H\" {sub}\"2\""_s);
  EXPECT_EQ(running().windowState(), word::wdWindowStateMaximize);
  EXPECT_EQ(tavo.last, u"2H2"_s);
  EXPECT_TRUE(msgB.shown.empty());
}

// A running Word without a document gets one before the rest is written.
TEST_P(ChemWriterErrorTest, RunningWordWithoutDocumentGetsOne) {
  wordProcessor->setState(State::Gone);
  wordProcessor->setState(State::Running);
  running().activeDocument().close(word::wdDoNotSaveChanges);
  writeLine(u"Na"_s);
  EXPECT_EQ(running().documents().count(), 1);
  EXPECT_EQ(dumped(), u"\"Na\""_s);
  EXPECT_TRUE(startD.option2);
}

// When no Word can be had, the user hears it once and the line is kept.
TEST_P(ChemWriterErrorTest, WordThatCannotStartIsReportedOnce) {
  wordProcessor->setState(State::CannotStart);
  writeLine(u"a@b!c"_s);
  EXPECT_EQ(prompts().size(), 2u);  // the line writer's message, then the failed start
  EXPECT_EQ(tavo.last, u"a@b!c"_s);
  EXPECT_EQ(tavo.box.text(), u""_s);
}

// A text written for a window of a Word that has gone: Word is attached again
// once, and the rest of the text, whose place went with the old Word, is not
// reported again at every character.
struct GoneCase {
  const char* name;
  State state;
  size_t messages;  // message boxes: the failed start
  size_t lists;     // message windows: the templates the new Word lacks
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class TextModeGoneTest : public BothWays<ChemWriterTest, std::tuple<Provider, GoneCase>> {};

TEST_P(TextModeGoneTest, WordIsAttachedAgainOnce) {
  wordProcessor->setState(testCase().state);
  writeText(u"Na2Cl2"_s);
  EXPECT_EQ(prompts().size(), testCase().messages);
  EXPECT_EQ(msgB.shown.size(), testCase().lists);
  EXPECT_LE(wordProcessor->startCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ChemWriter, TextModeGoneTest,
    ::testing::Combine(kBothProviders,
                       ::testing::Values(GoneCase{"CannotStart", State::CannotStart, 1u, 0u},
                                         GoneCase{"StartedWithoutTemplates", State::Gone, 0u, 1u})),
    ProviderName());

}  // namespace
}  // namespace engine
