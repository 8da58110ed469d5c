#include "shell/start_d0.h"

#include <QCoreApplication>

#include "engine/both_providers.h"
#include "engine/messages.h"
#include "platform/desktop/message_box.h"
#include "shell/shell_fixture.h"
#include "shell/start_d.h"
#include "shell/tools.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::start_d0_test {

using State = word::InProcessRegistry::State;

const QString kCaption = u"Corvane2012-A"_s;

// The message window's text for the templates that did not load.
QString templatesMissing(const QString& files) {
  return u"\r\n\r\n与之关联的模板:\r\n\r\n"_s + files +
         u"\r\n\r\n不存在。请到下列地址下载:\r\n相应网址"_s + engine::downloadAddress();
}

QString driverMissing() {
  return u"请到"_s + engine::downloadAddress() + u"下载程序驱动文件,这是一份单独的安装文件!"_s;
}

// The add-ins loaded in the word processor, in the order they were loaded, as full paths.
QStringList addInPaths(const word::Application& app) {
  QStringList paths;
  const word::AddIns addIns = app.addIns();
  for (int i = 1, n = addIns.count(); i <= n; ++i) {
    const word::Object addIn(addIns.object(u"Item"_s, {i}));
    paths << addIn.get(u"Path"_s).toString() + u'/' + addIn.get(u"Name"_s).toString();
  }
  return paths;
}

// Puts the word processor in a state before start-up. A gone one was running and has quit.
void prepareWord(engine::WordUnderTest& word, State state) {
  if (state == State::Gone) word.setState(State::Running);
  word.setState(state);
}

// Counts the windows shown while it lives.
class WindowsShown : public QObject {
 public:
  WindowsShown() { QCoreApplication::instance()->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
      ++count;
    }
    return false;
  }
};

// What the start window was like when the tool bar came to be created.
struct SplashSeen {
  bool loaded = false;
  bool visible = false;
  int alpha = 255;
  bool topMost = false;
};

class StartUp : public ShellTest {
 protected:
  explicit StartUp(Provider provider, bool anotherCopyRuns = false)
      : ShellTest(State::NotRunning, provider, anotherCopyRuns) {}

  // Notes how the start window looks at the moment the tool bar is created, the last thing
  // start-up does before the start window goes.
  void watchSplash() {
    forms.registry().define(QString::fromLatin1(Tools::kFormName), [this] {
      if (startD0* splash = find<startD0>()) {
        splash_.loaded = true;
        splash_.visible = splash->isVisible();
        splash_.alpha = desktop.windows.alphaOf(splash);
        splash_.topMost = desktop.windows.isTopMost(splash);
      }
      return new Tools;
    });
  }

  // Start-up carried on to its end: the start dialog shown, the tool bar loaded but hidden,
  // the start window (and any message window) gone.
  void expectStartUpFinished() {
    const startD* dialog = find<startD>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const Tools* tools = find<Tools>();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(forms.registry().loadedNames(), QStringList({u"Tools"_s, u"startD"_s}));
    EXPECT_FALSE(forms.registry().ended());
  }

  SplashSeen splash_;
};

// Start-up against each provider of the word processor, in each case of a table.
template <class Case>
using StartUpWith = engine::BothWays<StartUp, std::tuple<Provider, Case>>;

// The same started as a second copy of the program.
class SecondCopy : public StartUp {
 protected:
  explicit SecondCopy(Provider provider) : StartUp(provider, /*anotherCopyRuns=*/true) {}
};

// ---------------------------------------------------------------------------------------------
// The word processor found running, not running, unable to start, or gone since it ran.

struct WordCase {
  const char* name;
  State state;
  bool running;     // found running: attached, maximized, "edit the current document"
  bool exists;      // a word processor is there after start-up
  int started;      // instances start-up started
  QString message;  // the message window's text; "" for none
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class StartD0WordStates : public StartUpWith<WordCase> {};

TEST_P(StartD0WordStates, AttachesOrStartsAndHandsOverToTheStartDialog) {
  const WordCase& c = testCase();
  installTemplate(u"tavo.dot"_s);
  installTemplate(u"user.dot"_s);
  prepareWord(*wordProcessor, c.state);
  if (c.running) {
    // Hidden, not maximized, and its document on another template: start-up changes all three.
    const word::Application before = wordProcessor->running();
    before.setVisible(false);
    before.activeDocument().setAttachedTemplate(inFolder(u"tavo.dot"_s));
  }
  watchSplash();

  EXPECT_EQ(touch<startD0>(), nullptr);

  if (c.exists) {
    EXPECT_EQ(wordProcessor->startCount(), c.started);
    const word::Application app = wordProcessor->running();
    EXPECT_TRUE(app.visible());
    EXPECT_EQ(app.windowState(),
              c.running ? word::wdWindowStateMaximize : word::wdWindowStateNormal);
    EXPECT_EQ(app.caption(), kCaption);
    EXPECT_EQ(addInPaths(app), QStringList({inFolder(u"user.dot"_s), inFolder(u"tavo.dot"_s)}));
    // A started word processor has no document yet, so only a running one's is attached.
    if (c.running) {
      EXPECT_EQ(app.activeDocument().attachedTemplateName(), u"Normal.dotm"_s);
    }
    EXPECT_EQ(engine::shared().WordApp.caption(), kCaption);
  } else {
    EXPECT_EQ(wordProcessor->registry().findMainWindow(), 0);
    EXPECT_TRUE(engine::shared().WordApp.isNothing());
  }
  EXPECT_EQ(engine::shared().WordHwnd != 0, c.running);
  EXPECT_EQ(engine::shared().TemplatePath, inFolder(u"tavo.dot"_s));
  EXPECT_EQ(engine::shared().UserTemplatePath, inFolder(u"user.dot"_s));

  std::vector<QString> texts;
  for (const ShownMessage& m : messages.shown) texts.push_back(m.text);
  EXPECT_EQ(texts, c.message.isEmpty() ? std::vector<QString>{} : std::vector{c.message});
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());

  const startD* dialog = find<startD>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Option2.Value(), c.running);
  EXPECT_EQ(dialog->Label1.Caption(), c.running ? u"编辑当前文档"_s : QString());

  EXPECT_TRUE(splash_.loaded);
  EXPECT_TRUE(splash_.visible);
  EXPECT_EQ(splash_.alpha, 150);
  EXPECT_TRUE(splash_.topMost);
  expectStartUpFinished();
}

INSTANTIATE_TEST_SUITE_P(
    Shell, StartD0WordStates,
    ::testing::Combine(
        engine::kBothProviders,
        ::testing::Values(WordCase{"Running", State::Running, true, true, 0, {}},
                          WordCase{"NotRunning", State::NotRunning, false, true, 1, {}},
                          WordCase{"QuitBefore", State::Gone, false, true, 1, {}},
                          WordCase{"CannotStart", State::CannotStart, false, false, 0,
                                   templatesMissing(u"*tavo.dot\r\n*user.dot"_s)})),
    engine::ProviderName());

// ---------------------------------------------------------------------------------------------
// Templates missing from the program folder.

struct TemplatesCase {
  const char* name;
  bool tavo;  // installed
  bool user;
  QString files;  // as the message lists them
};

void PrintTo(const TemplatesCase& c, std::ostream* os) { *os << c.name; }

class StartD0Templates : public StartUpWith<TemplatesCase> {};

TEST_P(StartD0Templates, OneMessageNamesTheMissingOnesAndStartUpGoesOn) {
  const TemplatesCase& c = testCase();
  if (c.tavo) installTemplate(u"tavo.dot"_s);
  if (c.user) installTemplate(u"user.dot"_s);
  wordProcessor->setState(State::Running);

  EXPECT_EQ(touch<startD0>(), nullptr);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, templatesMissing(c.files));
  EXPECT_EQ(messages.shown[0].button, u"OK"_s);
  QStringList loaded;
  if (c.user) loaded << inFolder(u"user.dot"_s);
  if (c.tavo) loaded << inFolder(u"tavo.dot"_s);
  EXPECT_EQ(addInPaths(wordProcessor->running()), loaded);
  EXPECT_EQ(wordProcessor->running().activeDocument().attachedTemplateName(), u"Normal.dotm"_s);
  expectStartUpFinished();
}

INSTANTIATE_TEST_SUITE_P(
    Shell, StartD0Templates,
    ::testing::Combine(engine::kBothProviders,
                       ::testing::Values(TemplatesCase{"UserMissing", true, false, u"*user.dot"_s},
                                         TemplatesCase{"TavoMissing", false, true, u"*tavo.dot"_s},
                                         TemplatesCase{"BothMissing", false, false,
                                                       u"*tavo.dot\r\n*user.dot"_s})),
    engine::ProviderName());

// ---------------------------------------------------------------------------------------------
// A second copy of the program: it only brings the running word processor to the front.

enum class Fault {
  None,
  DriverMissing,  // reaching the word processor fails for want of its driver (3706)
  DiesOnAttach,   // the instance found ends before it is used
};

// The test's word processor, reached the way a fault makes it.
class FaultyRegistry : public word::ApplicationRegistry {
 public:
  FaultyRegistry(engine::WordUnderTest& word, Fault fault) : word_(word), fault_(fault) {}

  qint64 findMainWindow() override { return word_.registry().findMainWindow(); }
  word::Application getRunning() override {
    if (fault_ == Fault::DriverMissing) word::raise(3706, u"Provider cannot be found."_s);
    const word::Application app = word_.registry().getRunning();
    if (fault_ == Fault::DiesOnAttach) word_.setState(State::Gone);
    return app;
  }
  word::Application start() override { return word_.registry().start(); }

 private:
  engine::WordUnderTest& word_;
  Fault fault_;
};

struct SecondCopyCase {
  const char* name;
  State state;
  Fault fault;
  QString message;  // the message box's text; "" for none
};

void PrintTo(const SecondCopyCase& c, std::ostream* os) { *os << c.name; }

class StartD0SecondCopy
    : public engine::BothWays<SecondCopy, std::tuple<Provider, SecondCopyCase>> {};

TEST_P(StartD0SecondCopy, BringsWordToTheFrontOrSaysWhyAndEnds) {
  const SecondCopyCase& c = testCase();
  installTemplate(u"tavo.dot"_s);
  installTemplate(u"user.dot"_s);
  prepareWord(*wordProcessor, c.state);
  const bool running = wordProcessor->registry().findMainWindow() != 0;
  if (running) wordProcessor->running().setWindowState(word::wdWindowStateMinimize);
  FaultyRegistry faulty(*wordProcessor, c.fault);
  engine::Wiring viaFaulty = engine::wiring();
  viaFaulty.registry = &faulty;
  const engine::ScopedWiring faultyWiring(viaFaulty);
  const WindowsShown shown;

  EXPECT_EQ(touch<startD0>(), nullptr);

  EXPECT_EQ(shown.count, 0);
  EXPECT_TRUE(forms.registry().ended());
  EXPECT_EQ(forms.registry().loadedNames(), QStringList());
  EXPECT_TRUE(messages.shown.empty());
  if (c.message.isEmpty()) {
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  } else {
    ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes.shown[0].prompt, c.message);
    EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
    EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbOKOnly);
  }
  EXPECT_EQ(wordProcessor->startCount(), 0);
  if (c.fault == Fault::None && running) {
    const word::Application app = wordProcessor->running();
    EXPECT_EQ(app.windowState(), word::wdWindowStateMaximize);
    EXPECT_NE(app.caption(), kCaption);  // nothing of the first copy's start-up ran
    EXPECT_EQ(app.addIns().count(), 0);
    if (engine::providerOf(GetParam()) == Provider::InProcess) {
      EXPECT_EQ(registry.current()->activations, 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, StartD0SecondCopy,
    ::testing::Combine(
        engine::kBothProviders,
        ::testing::Values(
            SecondCopyCase{"WordRunning", State::Running, Fault::None, {}},
            SecondCopyCase{"WordNotRunning", State::NotRunning, Fault::None, driverMissing()},
            SecondCopyCase{"WordCannotStart", State::CannotStart, Fault::None, driverMissing()},
            SecondCopyCase{"WordQuitBefore", State::Gone, Fault::None, driverMissing()},
            SecondCopyCase{"DriverMissing", State::Running, Fault::DriverMissing, driverMissing()},
            SecondCopyCase{"WordDiesOnAttach", State::Running, Fault::DiesOnAttach,
                           u"未知的错误！远程服务器不存在或不能使用。(462)"_s})),
    engine::ProviderName());

// ---------------------------------------------------------------------------------------------
// The engine's hook on the start dialog.

class StartDialogHookTest : public ShellTest {};

// Marks "edit the current document" on the dialog that is there, or on a new one, loaded but
// not shown.
TEST_F(StartDialogHookTest, MarksOption2OnTheDialogCreatingItHidden) {
  for (const bool shownBefore : {false, true}) {
    SCOPED_TRACE(shownBefore ? "shown before" : "not loaded");
    startD* before = nullptr;
    if (shownBefore) {
      startD* dialog = touch<startD>();
      ASSERT_NE(dialog, nullptr);
      dialog->Show(forms::Form::vbModeless);
      before = dialog;
    }
    startDHook.setOption2(true);
    startD* dialog = find<startD>();
    ASSERT_NE(dialog, nullptr);
    if (before) {
      EXPECT_EQ(dialog, before);
    }
    EXPECT_EQ(dialog->isVisible(), shownBefore);
    EXPECT_TRUE(dialog->Option2.Value());
    EXPECT_EQ(dialog->Label1.Caption(), u"编辑当前文档"_s);
    EXPECT_TRUE(desktop.windows.isTopMost(dialog));  // its load ran
    dialog->Unload();
    settle();
  }
}

}  // namespace shell::start_d0_test
