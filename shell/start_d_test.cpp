#include "shell/start_d.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/both_providers.h"
#include "engine/program_settings.h"
#include "shell/shell_fixture.h"
#include "shell/tools.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell {
namespace start_d_test {

// Twips between the rows of the list, and how far a value read back from pixels may stray.
constexpr int kRow = 360;
constexpr int kPixel = 15;

const QString kReasons =
    u"可能原因:\r\n1.没有打开该文件的权限。\r\n2.文件位置可能移动或删除。\r\n3.文件已损坏或格式不符。\r\n"_s;
const QString kDefaultFileFailed = u"\r\n\r\n《Corvane》在试图打开默认文件时遇到错误。\r\n"_s +
                                   kReasons + u"\r\n将新建文档......"_s;
QString chosenFileFailed(const QString& folder) {
  return u"\r\n\r\n《Corvane》不能打开所选文件。\r\n"_s + kReasons + u"("_s + folder + u")"_s;
}

// The name of recent file `number` as the tests save them: "r1.docx" is the most recent.
QString recentName(int number) { return u"r%1.docx"_s.arg(number); }

// The word processor of the test's provider, running with one document, the dialog's settings
// cleared, and files for its list of recent files.
class StartDFixture : public ShellTest {
 protected:
  explicit StartDFixture(Provider provider = Provider::InProcess)
      : ShellTest(State::Running, provider) {
    engine::shared().WordApp = wordProcessor->running();
  }

  static word::Application app() { return engine::shared().WordApp; }
  QString filePath(const QString& name) const { return files.filePath(name); }

  // Saves and closes one document per name, the first name last, so that the word processor
  // lists the first name as its most recent file. Each holds `shapes` shapes.
  void saveRecentFiles(const QStringList& newestFirst, int shapes = 2) const {
    for (auto name = newestFirst.rbegin(); name != newestFirst.rend(); ++name) {
      const word::Document doc = app().documents().add();
      for (int i = 0; i < shapes; ++i) doc.shapes().addShape(1, 20 * i, 20, 10, 10);
      doc.saveAs(filePath(*name));
      doc.close(word::wdDoNotSaveChanges);
    }
  }
  void saveRecentFiles(int count) const {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << recentName(i);
    saveRecentFiles(names);
  }

  // The dialog as the start-up brings it up: loaded, then shown modeless.
  static startD* showDialog() {
    startD* w = touch<startD>();
    if (w) w->Show(forms::Form::vbModeless);
    return w;
  }

  // The file name of the active document; empty for a document without a file.
  static QString activeFile() {
    const word::Document doc = app().activeDocument();
    return doc.path().isEmpty() ? QString() : doc.name();
  }

  QTemporaryDir files;
};

class StartDTest : public StartDFixture {};

// A case run against the in-process word processor and against a wordhost process.
template <class Case>
using StartDBothWays = engine::BothWays<StartDFixture, std::tuple<Provider, Case>>;

template <class Case>
auto bothProviders(std::initializer_list<Case> cases) {
  return ::testing::Combine(engine::kBothProviders, ::testing::ValuesIn(std::vector<Case>(cases)));
}

// ---- The list built at load ----

struct ListCase {
  const char* name;
  QStringList recent;    // newest first
  QStringList captions;  // of options 1 to n
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class StartDListTest : public StartDBothWays<ListCase> {};

// One option per recent file below "新建文档", captions cut to eight characters (not bytes)
// unless another's are the same, the full path as tooltip, and the rest of the dialog moved down
// to fit.
TEST_P(StartDListTest, LoadBuildsTheList) {
  const ListCase& c = testCase();
  saveRecentFiles(c.recent);
  startD* w = touch<startD>();
  ASSERT_NE(w, nullptr);
  const int n = int(c.recent.size());
  ASSERT_EQ(w->Option.Count(), n + 1);
  EXPECT_EQ(w->Option(0).Caption(), u"新建文档"_s);
  EXPECT_TRUE(w->Option(0).Value());
  const int top0 = w->Option(0).Top();
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->Option(i).Caption(), c.captions[i - 1]);
    EXPECT_EQ(w->Option(i).ToolTipText(), files.path() + u"/"_s + c.recent[i - 1]);
    EXPECT_NEAR(w->Option(i).Top(), top0 + kRow * i, kPixel);
    EXPECT_TRUE(w->Option(i).Visible());
    EXPECT_FALSE(w->Option(i).Value());
  }
  EXPECT_NEAR(w->Option1.Top(), top0 + kRow * (n + 1), kPixel);
  EXPECT_TRUE(w->Option1.Visible());
  EXPECT_NEAR(w->Check1.Top(), top0 + kRow * (n + 2), kPixel);
  EXPECT_TRUE(w->Check1.Visible());
  EXPECT_EQ(w->Check1.Enabled(), n > 0);
  const int frame = top0 + kRow * (n + 3);
  EXPECT_NEAR(w->Frame1.Height(), frame, kPixel);
  EXPECT_NEAR(topTwips(w->Command1), frame / 2 - 150, kPixel);
  EXPECT_NEAR(w->Label1.Top(), frame - 70, kPixel);
  EXPECT_NEAR(w->Height(), frame + 200, kPixel);
  // Fitted to its list, the dialog is not resized: no grip along its bottom edge.
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
  EXPECT_EQ(engine::shared().StartChoice, 0);  // what is marked
  EXPECT_TRUE(desktop.windows.isTopMost(w));
  EXPECT_EQ(app().documents().count(), 1);  // nothing opened or added
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(StartD, StartDListTest,
                         bothProviders<ListCase>({
                             {"NoRecentFile", {}, {}},
                             {"ThreeRecentFiles",
                              {u"第三章化学方程式练习.docx"_s, u"oxidation-notes.docx"_s,
                               u"Reactions 2012.docx"_s},
                              {u"第三章化学方程式..."_s, u"oxidatio..."_s, u"Reaction..."_s}},
                             {"ShortName", {u"ab.docx"_s}, {u"ab.docx..."_s}},
                             // Names alike in their first eight characters go on until they
                             // differ: no two options read the same.
                             {"AlikeNames",
                              {u"vml_compat_2003.docx"_s, u"vml_compat_2007.docx"_s,
                               u"vml_comp.docx"_s, u"第三章化学方程式练习.docx"_s},
                              {u"vml_compat_2003..."_s, u"vml_compat_2007..."_s, u"vml_comp...."_s,
                               u"第三章化学方程式..."_s}},
                         }),
                         engine::ProviderName());

// ---- The settings that act at load ----

struct LoadCase {
  const char* name;
  QString creatDoc;  // stored values; empty: none stored
  QString docOpen;
  bool createBefore;  // CreateNewDocument as the program holds it before the load
  int recent;         // recent files listed
  bool recentGone;    // the most recent file is no longer on the disk
  // What the load does:
  bool added;      // adds a new document
  bool opened;     // opens the most recent file
  bool listBuilt;  // builds the list of recent files
  bool message;    // reports the most recent file as failing
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class StartDLoadTest : public StartDBothWays<LoadCase> {};

TEST_P(StartDLoadTest, SettingsActAtLoad) {
  const LoadCase& c = testCase();
  saveRecentFiles(c.recent);
  if (c.recentGone) {
    ASSERT_TRUE(QFile::remove(filePath(recentName(1))));
  }
  if (!c.creatDoc.isEmpty()) engine::saveVok(u"CreatDoc"_s, c.creatDoc);
  if (!c.docOpen.isEmpty()) engine::saveVok(u"DocOpen"_s, c.docOpen);
  engine::shared().CreateNewDocument = c.createBefore;
  // The document already open keeps its own setting; only a new one gets it off.
  const QString first = app().activeDocument().name();
  app().activeDocument().setUpdateStylesOnOpen(true);

  startD* w = touch<startD>();
  ASSERT_NE(w, nullptr);

  EXPECT_EQ(app().documents().count(), 1 + int(c.added) + int(c.opened));
  EXPECT_TRUE(app().documents().item(first).updateStylesOnOpen());
  if (c.added) {
    EXPECT_NE(app().activeDocument().name(), first);
    EXPECT_EQ(activeFile(), QString());
    EXPECT_FALSE(app().activeDocument().updateStylesOnOpen());
  }
  if (c.opened) {
    EXPECT_EQ(activeFile(), recentName(1));
  }
  if (c.listBuilt) {
    EXPECT_EQ(w->Option.Count(), c.recent + 1);
    EXPECT_TRUE(w->Check1.Visible());
  } else {
    EXPECT_EQ(w->Option.Count(), 1);
    EXPECT_FALSE(w->Check1.Visible());
  }
  EXPECT_EQ(engine::shared().StartChoice, 0);
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
  if (c.message) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kDefaultFileFailed);
    EXPECT_EQ(messages.shown[0].button, u"新建文档    "_s);
  } else {
    EXPECT_TRUE(messages.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    StartD, StartDLoadTest,
    bothProviders<LoadCase>({
        // name, CreatDoc, DocOpen, before, recent, gone | added, opened, list, message
        {"NothingStored", {}, {}, false, 1, false, false, false, true, false},
        {"NewDocumentAndStillTheList", u"True"_s, {}, false, 1, false, true, false, true, false},
        {"NothingStoredMeansNoNewDocument", {}, {}, true, 0, false, false, false, true, false},
        {"NoNewDocumentStored", u"False"_s, {}, true, 0, false, false, false, true, false},
        {"MostRecentFileOpened", {}, u"True"_s, false, 2, false, false, true, false, false},
        {"MostRecentFileRatherThanNew", u"True"_s, u"True"_s, false, 2, false, false, true, false,
         false},
        {"NothingToOpenListsInstead", {}, u"True"_s, false, 0, false, false, false, true, false},
        {"MostRecentFileGone", {}, u"True"_s, false, 2, true, true, false, false, true},
    }),
    engine::ProviderName());

// ---- Clicks ----

// Each option says in Label1 what it does; "编辑当前文档" leaves the choice as it was.
TEST_F(StartDTest, ClicksSetTheChoiceAndTheLabel) {
  struct Case {
    const char* name;
    std::function<void(startD&)> click;
    int startChoice;
    QString label;
  };
  saveRecentFiles(3);
  const Case cases[] = {
      {"recent file", [](startD& w) { w.Option(2).click(); }, 2, filePath(recentName(2))},
      {"new document", [](startD& w) { w.Option(0).click(); }, 0, u"新建文档"_s},
      {"open dialog", [](startD& w) { w.Option1.click(); }, -1, u"打开文档"_s},
      {"edit current", [](startD& w) { w.Option2.click(); }, 0, u"编辑当前文档"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startD* w = showDialog();
    ASSERT_NE(w, nullptr);
    c.click(*w);
    EXPECT_EQ(engine::shared().StartChoice, c.startChoice);
    EXPECT_EQ(w->Label1.Caption(), c.label);
    w->Unload();
    settle();
  }
}

// Ticking the box makes the most recent file the choice, whatever was chosen before; confirming
// opens it and keeps the choice for the next start.
TEST_F(StartDTest, TickingTheBoxChoosesTheMostRecentFileFromNowOn) {
  saveRecentFiles(3);
  startD* w = showDialog();
  ASSERT_NE(w, nullptr);
  w->Option(3).click();
  w->Check1.click();
  EXPECT_TRUE(w->Option(1).Value());
  EXPECT_FALSE(w->Option(3).Value());
  EXPECT_EQ(engine::shared().StartChoice, 1);
  EXPECT_EQ(w->Label1.Caption(), filePath(recentName(1)));
  Q_EMIT w->Command1.Click();
  settle();
  EXPECT_EQ(activeFile(), recentName(1));
  EXPECT_EQ(engine::vokText(u"DocOpen"_s), u"True"_s);
  EXPECT_TRUE(engine::shared().OpenLastDocument);
}

// ---- Confirmation ----

struct ConfirmCase {
  const char* name;
  int recent = 0;            // recent files listed
  int gone = 0;              // number of a recent file no longer on the disk, 0 none
  bool noDocument = false;   // every document closed before the dialog comes up
  bool editCurrent = false;  // the start-up marks "编辑当前文档"
  int shapeCounter = 0;      // before the confirmation
  std::function<void(startD&)> click = [](startD&) {};
  // What the confirmation does:
  int added = 0;             // documents more than before it
  QString active = {};       // file of the active document; empty: a document without one
  bool message = false;      // reports the chosen file as failing
  bool staysLoaded = false;  // the dialog stays loaded, hidden
  int shapeCounterAfter = 0;
  bool docOpen = false;  // "True" stored for the next start
};

void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

class StartDConfirmTest : public StartDBothWays<ConfirmCase> {};

// Each choice does its own action and no other; the tool bar comes up and the program's place
// is recorded whatever the choice.
TEST_P(StartDConfirmTest, ConfirmationDoesTheChosenAction) {
  const ConfirmCase& c = testCase();
  saveRecentFiles(c.recent);
  if (c.gone > 0) {
    ASSERT_TRUE(QFile::remove(filePath(recentName(c.gone))));
  }
  if (c.noDocument) app().activeDocument().close(word::wdDoNotSaveChanges);
  if (c.editCurrent) startDHook.setOption2(true);
  startD* w = showDialog();
  ASSERT_NE(w, nullptr);
  c.click(*w);
  engine::shared().ShapeCounter = c.shapeCounter;
  const int before = app().documents().count();

  Q_EMIT w->Command1.Click();
  settle();

  EXPECT_EQ(app().documents().count(), before + c.added);
  EXPECT_EQ(activeFile(), c.active);
  EXPECT_EQ(engine::shared().ShapeCounter, c.shapeCounterAfter);
  if (c.message) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, chosenFileFailed(files.path()));
    EXPECT_EQ(messages.shown[0].button, u"OK"_s);
  } else {
    EXPECT_TRUE(messages.shown.empty());
  }
  startD* left = find<startD>();
  EXPECT_EQ(left != nullptr, c.staysLoaded);
  if (left) {
    EXPECT_FALSE(left->isVisible());
  }
  const Tools* tools = find<Tools>();
  ASSERT_NE(tools, nullptr);
  EXPECT_TRUE(tools->isVisible());
  EXPECT_EQ(engine::vokText(u"Apppath_D"_s), QCoreApplication::applicationFilePath());
  EXPECT_EQ(engine::vokText(u"Apppath_path"_s), QCoreApplication::applicationDirPath());
  EXPECT_FALSE(engine::vokText(u"Apppath_path"_s).endsWith(u'/'));
  EXPECT_EQ(engine::vokText(u"DocOpen"_s), c.docOpen ? u"True"_s : QString());
  EXPECT_EQ(engine::shared().OpenLastDocument, c.docOpen);
}

// Opened recent files hold two shapes, so the counter starts at 3 after opening one; the
// document open before the dialog holds none.
INSTANTIATE_TEST_SUITE_P(
    StartD, StartDConfirmTest,
    bothProviders<ConfirmCase>({
        {.name = "EditCurrentWithoutDocument", .noDocument = true, .editCurrent = true, .added = 1},
        {.name = "EditCurrentRatherThanRecent", .recent = 2, .editCurrent = true},
        {.name = "NewWithoutRecentFiles", .added = 1},
        // "新建文档" is marked when the dialog comes up: confirming makes a new document.
        {.name = "NewWithoutAClickAmongRecentFiles", .recent = 3, .added = 1},
        {.name = "NewWithoutAClickBesideOneRecentFile", .recent = 1, .added = 1},
        {.name = "ChosenRecentFile",
         .recent = 3,
         .click = [](startD& w) { w.Option(2).click(); },
         .added = 1,
         .active = recentName(2),
         .shapeCounterAfter = 3},
        {.name = "NewChosenAmongRecentFiles",
         .recent = 3,
         .click = [](startD& w) { w.Option(0).click(); },
         .added = 1},
        {.name = "ChosenFileGone",
         .recent = 3,
         .gone = 2,
         .click = [](startD& w) { w.Option(2).click(); },
         .message = true,
         .staysLoaded = true,
         .shapeCounterAfter = 1},
        {.name = "CounterAlreadyRunning",
         .recent = 1,
         .shapeCounter = 5,
         .click = [](startD& w) { w.Option(1).click(); },
         .added = 1,
         .active = recentName(1),
         .shapeCounterAfter = 5},
        {.name = "BoxTicked",
         .recent = 3,
         .click = [](startD& w) { w.Check1.click(); },
         .added = 1,
         .active = recentName(1),
         .shapeCounterAfter = 3,
         .docOpen = true},
    }),
    engine::ProviderName());

// ---- A list that no longer matches the word processor's ----

struct StaleListCase {
  const char* name;
  int recent;
  std::function<void(const QString& folder)> meanwhile;  // what changes after the load
  int chosen;
};

void PrintTo(const StaleListCase& c, std::ostream* os) { *os << c.name; }

class StartDStaleListTest : public StartDBothWays<StaleListCase> {};

// The file opened is the one the user chose from the list, whatever the word processor lists by
// then: activating the dialog trims its list to the configured count, and a file opened in it
// meanwhile moves to the top.
TEST_P(StartDStaleListTest, ChosenFileIsTheOneListed) {
  const StaleListCase& c = testCase();
  saveRecentFiles(c.recent);
  startD* w = showDialog();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  c.meanwhile(files.path());
  w->Option(c.chosen).click();
  Q_EMIT w->Command1.Click();
  settle();
  EXPECT_EQ(activeFile(), recentName(c.chosen));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(forms.registry().isLoaded(u"startD"_s));
}

INSTANTIATE_TEST_SUITE_P(StartD, StartDStaleListTest,
                         bothProviders<StaleListCase>({
                             {"TrimmedToTheCount", 6, [](const QString&) {}, 6},
                             {"ReorderedMeanwhile", 3,
                              [](const QString& folder) {
                                engine::shared()
                                    .WordApp.documents()
                                    .open(folder + u"/"_s + recentName(3))
                                    .close(word::wdDoNotSaveChanges);
                              },
                              2},
                         }),
                         engine::ProviderName());

// "打开文档" closes the dialog before the word processor's open dialog comes up; the counter
// then follows whatever document is active, the chosen one or, cancelled, the one before.
TEST_F(StartDTest, OpenDialogChoice) {
  struct Case {
    const char* name;
    bool chosen;
    int added;
    QString active;
    int shapeCounter;
  };
  const Case cases[] = {
      {"file chosen", true, 1, u"chosen.docx"_s, 4},
      {"cancelled", false, 0, {}, 1},
  };
  saveRecentFiles({u"chosen.docx"_s}, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::shared().ShapeCounter = 0;
    int asked = 0;
    bool dialogLoaded = true;
    registry.current()->prompts.openPath = [&] {
      ++asked;
      dialogLoaded = forms.registry().isLoaded(u"startD"_s);
      return c.chosen ? filePath(u"chosen.docx"_s) : QString();
    };
    startD* w = showDialog();
    ASSERT_NE(w, nullptr);
    w->Option1.click();
    const int before = app().documents().count();
    Q_EMIT w->Command1.Click();
    settle();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dialogLoaded);
    EXPECT_FALSE(forms.registry().isLoaded(u"startD"_s));
    EXPECT_EQ(app().documents().count(), before + c.added);
    EXPECT_EQ(activeFile(), c.active);
    EXPECT_EQ(engine::shared().ShapeCounter, c.shapeCounter);
    if (c.chosen) app().activeDocument().close(word::wdDoNotSaveChanges);
  }
}

// ---- The word processor gone while the dialog is up ----

struct GoneCase {
  const char* name;
  int recent;
  std::function<void(startD&)> click;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class StartDWordGoneTest : public StartDBothWays<GoneCase> {};

// No choice reports anything: the tool bar still comes up and the dialog goes.
TEST_P(StartDWordGoneTest, ConfirmationIsSilent) {
  const GoneCase& c = testCase();
  saveRecentFiles(c.recent);
  startD* w = showDialog();
  ASSERT_NE(w, nullptr);
  c.click(*w);
  wordProcessor->setState(State::Gone);
  Q_EMIT w->Command1.Click();
  settle();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(forms.registry().isLoaded(u"startD"_s));
  const Tools* tools = find<Tools>();
  ASSERT_NE(tools, nullptr);
  EXPECT_TRUE(tools->isVisible());
  EXPECT_EQ(engine::shared().ShapeCounter, 0);
  EXPECT_EQ(engine::vokText(u"Apppath_path"_s), QCoreApplication::applicationDirPath());
}

INSTANTIATE_TEST_SUITE_P(StartD, StartDWordGoneTest,
                         bothProviders<GoneCase>({
                             {"NewDocument", 0, [](startD&) {}},
                             {"NewAmongRecentFiles", 2, [](startD&) {}},
                             {"ChosenRecentFile", 2, [](startD& w) { w.Option(2).click(); }},
                             {"OpenDialog", 0, [](startD& w) { w.Option1.click(); }},
                             {"EditCurrent", 0, [](startD& w) { w.Option2.click(); }},
                         }),
                         engine::ProviderName());

// ---- Activation ----

struct ActivationCase {
  const char* name;
  QString workDocZj;  // empty: none stored
  int maximum;
};

void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }

class StartDActivationTest : public StartDBothWays<ActivationCase> {};

// The word processor keeps as many recent files as the setting says from the moment the dialog
// is active; the list already built keeps every file it found.
TEST_P(StartDActivationTest, ActivationAppliesTheRecentFileCount) {
  const ActivationCase& c = testCase();
  saveRecentFiles(6);
  if (!c.workDocZj.isEmpty()) engine::saveVok(u"WorkDocZj"_s, c.workDocZj);
  startD* w = showDialog();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(app().recentFiles().maximum(), c.maximum);
  EXPECT_EQ(app().recentFiles().count(), c.maximum);
  EXPECT_EQ(w->Option.Count(), 7);
}

INSTANTIATE_TEST_SUITE_P(StartD, StartDActivationTest,
                         bothProviders<ActivationCase>({
                             {"NothingStored", {}, 4},
                             {"Stored", u"2"_s, 2},
                         }),
                         engine::ProviderName());

// Activated after the word processor is gone, the dialog stays up and says nothing.
TEST_F(StartDTest, ActivationWithTheWordProcessorGoneIsIgnored) {
  startD* w = touch<startD>();
  ASSERT_NE(w, nullptr);
  wordProcessor->setState(State::Gone);
  w->Show(forms::Form::vbModeless);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace start_d_test
}  // namespace shell
