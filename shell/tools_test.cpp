#include "shell/tools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cmath>

#include "engine/both_providers.h"
#include "engine/program_settings.h"
#include "engine/word_caption.h"
#include "platform/settings/settings_store.h"
#include "shell/msg_b.h"
#include "shell/program_loop.h"
#include "shell/shell_fixture.h"
#include "shell/shell_windows.h"
#include "shell/tool_button.h"
#include "shell/tray_wnd_proc.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::tools_test {

using State = word::InProcessRegistry::State;

// The windows the bar's buttons show, each with the button's tooltip.
struct ShownBy {
  controls::ucButtH Tools::*button;
  const char* window;
  QString tip;
};
const ShownBy kShownBy[] = {
    {&Tools::ucButtH1, "TAVO", u"化学用语"_s},
    {&Tools::ucButtH2, "frmYJjg", u"「链状结构」输入窗"_s},
    {&Tools::ucButtH3, "DzsiYJ", u"电子式"_s},
    {&Tools::ucButtH4, "tavoTJ", u"复杂反应条件"_s},
    {&Tools::ucButtH5, "tavoYZ", u"原子结构"_s},
    {&Tools::ucButtH6, "frmYQW", u"化学仪器"_s},
    {&Tools::ucButtH9, "DTny", u"实用化学资料查询"_s},
    {&Tools::ucButtH10, "shapeDrLLL", u"座标系"_s},
    {&Tools::ucButtH12, "Dhuaxue", u"电化学"_s},
    {&Tools::ucButtH13, "Ktt", u"框图题工具与标注"_s},
    {&Tools::ucButtH14, "C60", u"晶体结构、比例模型、球棒模型"_s},
    {&Tools::ucButtH16, "SetWx", u"常用设置"_s},
    {&Tools::ucButtH17, "frmYQWo", u"自定义资源库"_s},
};

// Records the calls made on an automation object and on every object reached through it: the
// member, with the file name of a path argument, marked when the program had ended before.
class CallRecorder : public word::Dispatch {
 public:
  CallRecorder(word::DispatchPtr inner, std::shared_ptr<QStringList> log)
      : inner_(std::move(inner)), log_(std::move(log)) {}

  word::Variant invoke(const QString& member, word::CallKind kind,
                       const word::Args& args) override {
    QString entry = member;
    for (const word::Variant& a : args) {
      if (a.type() == word::Variant::Type::String)
        entry += u' ' + QFileInfo(a.toString()).fileName();
    }
    if (forms::registry().ended()) entry += u" (ended)"_s;
    log_->append(entry);
    const word::Variant result = inner_->invoke(member, kind, args);
    if (result.type() != word::Variant::Type::Object) return result;
    return word::Variant(
        word::DispatchPtr(std::make_shared<CallRecorder>(result.toObject(), log_)));
  }

 private:
  word::DispatchPtr inner_;
  std::shared_ptr<QStringList> log_;
};

// Notes in a log when the bar's icon goes.
class IconRemovals : public desktop::FakeSystem {
 public:
  explicit IconRemovals(std::shared_ptr<QStringList> log) : log_(std::move(log)) {}
  bool removeTrayIcon(QWidget* owner) override {
    log_->append(u"remove icon"_s);
    return FakeSystem::removeTrayIcon(owner);
  }

 private:
  std::shared_ptr<QStringList> log_;
};

// Notes in a log when a window hides.
class Hides : public QObject {
 public:
  Hides(QWidget& window, std::shared_ptr<QStringList> log) : log_(std::move(log)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) log_->append(u"hide"_s);
    return false;
  }

 private:
  std::shared_ptr<QStringList> log_;
};

class ToolsTest : public ShellTest {
 protected:
  explicit ToolsTest(Provider provider = Provider::InProcess)
      : ShellTest(State::Running, provider) {
    engine::shared().WordApp = wordProcessor->running();
  }

  Tools& bar() {
    Tools* tools = touch<Tools>();
    EXPECT_NE(tools, nullptr);
    return *tools;
  }

  // Stand-ins for tool windows that are built.
  void buildWindows(const QStringList& names) {
    for (const QString& name : names) forms.registry().define(name, [] { return new forms::Form; });
  }

  // Loads both templates into the word processor as the start-up does.
  void loadTemplates() {
    installTemplate(u"tavo.dot"_s);
    installTemplate(u"user.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.UserTemplatePath = inFolder(u"user.dot"_s);
    s.WordApp.addIns().add(s.UserTemplatePath);
    s.WordApp.addIns().add(s.TemplatePath);
  }

  static QStringList addInNames(const word::Application& app) {
    QStringList names;
    const word::AddIns addIns = app.addIns();
    for (int i = 1, n = addIns.count(); i <= n; ++i)
      names << word::Object(addIns.object(u"Item"_s, {i})).get(u"Name"_s).toString();
    return names;
  }
};

// ---------------------------------------------------------------------------------------------
// Load, placement and drag.

TEST_F(ToolsTest, LoadClearsTheDropOffsetsAddsTheIconAndStaysOnTop) {
  engine::shared().DropOffsetX = 12;
  engine::shared().DropOffsetY = -3;
  Tools& tools = bar();
  EXPECT_EQ(engine::shared().DropOffsetX, 0);
  EXPECT_EQ(engine::shared().DropOffsetY, 0);
  EXPECT_EQ(desktop.system.trayTip(&tools), u"激活《Corvane》"_s);
  EXPECT_TRUE(tools.HasTrayIcon());
  EXPECT_TRUE(desktop.windows.isTopMost(&tools));
  EXPECT_FALSE(tools.isVisible());
  EXPECT_EQ(tools.Frame1.BorderStyle(), forms::Frame::kFixedSingle);
  EXPECT_EQ(tools.Frame1.BackColor(), 0x8000000Cu);
}

TEST_F(ToolsTest, StoredPlaceOrTheDefaultPlace) {
  struct Case {
    const char* name;
    QString left;  // ToolsLeft; empty: absent
    QString top;   // ToolsTop
    bool stored;   // placed where stored, otherwise at the default place
  };
  // The screen is 1024 x 768 pixels of 15 twips: 15360 x 11520 twips.
  const Case cases[] = {
      {"absent", {}, {}, false},
      {"on the screen", u"3000"_s, u"1500"_s, true},
      {"top and left 1", u"1"_s, u"1"_s, true},
      {"last twip inside", u"15359"_s, u"11519"_s, true},
      {"top below the screen", u"3000"_s, u"11520"_s, false},
      {"left right of the screen", u"15360"_s, u"1500"_s, false},
      {"left 0", u"0"_s, u"1500"_s, false},
      {"top 0", u"3000"_s, u"0"_s, false},
      {"negative", u"-600"_s, u"-15"_s, false},
      {"top only", {}, u"1500"_s, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    if (!c.left.isEmpty()) engine::saveVok(u"ToolsLeft"_s, c.left);
    if (!c.top.isEmpty()) engine::saveVok(u"ToolsTop"_s, c.top);
    Tools& tools = bar();
    if (c.stored) {
      EXPECT_EQ(tools.pos(), QPoint(forms::twipsToPixelsX(c.left.toInt()),
                                    forms::twipsToPixelsY(c.top.toInt())));
    } else {
      // The right edge 600 twips (40 pixels) inside the screen's, the top at the free height
      // divided by 1.88.
      EXPECT_EQ(tools.x() + tools.width(), 1024 - 40);
      EXPECT_EQ(tools.y(),
                forms::twipsToPixelsY(int(std::lround((11520 - tools.Height()) / 1.88))));
    }
    tools.Unload();
    settle();
  }
}

TEST_F(ToolsTest, DraggingTheFrameStoresThePlaceTheNextLoadUses) {
  Tools& tools = bar();
  Q_EMIT tools.Frame1.MouseMove(0, 0, 0, 0);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT tools.Frame1.MouseMove(2, 0, 0, 0);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT tools.Frame1.MouseMove(1, 0, 0, 0);
  ASSERT_TRUE(desktop.windows.dragging());
  desktop.windows.finishDrag(QPoint(300, 200));
  EXPECT_EQ(engine::vokText(u"ToolsLeft"_s), u"4500"_s);
  EXPECT_EQ(engine::vokText(u"ToolsTop"_s), u"3000"_s);
  tools.Unload();
  settle();
  EXPECT_EQ(bar().pos(), QPoint(300, 200));
}

TEST_F(ToolsTest, ActivationMakesTheBarTranslucentOnlyWhenAsked) {
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent);
    engine::shared().TransparentWindows = transparent;
    Tools& tools = bar();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&tools, &activate);
    EXPECT_EQ(desktop.windows.alphaOf(&tools), transparent ? 100 : 255);
    tools.Unload();
    settle();
  }
}

// ---------------------------------------------------------------------------------------------
// The buttons.

TEST_F(ToolsTest, ButtonsOfWindowsNotBuiltAreGreyedWithTheirTooltips) {
  Tools& tools = bar();
  for (const ShownBy& s : kShownBy) {
    SCOPED_TRACE(s.window);
    const controls::ucButtH& button = tools.*s.button;
    // The library button also opens the panel of the exam and formula palettes, which are built.
    const bool panelBuilt = &button == &tools.ucButtH17;
    EXPECT_EQ(button.isEnabled(),
              panelBuilt || forms.registry().isBuilt(QString::fromLatin1(s.window)));
    EXPECT_EQ(button.toolTip(), s.tip);
  }
  EXPECT_TRUE(tools.ucButtH8.isEnabled());
  EXPECT_EQ(tools.ucButtH8.toolTip(), u"最小化"_s);
  EXPECT_EQ(tools.Frame1.ToolTipText(), u"按下鼠标左键可拖动"_s);
  EXPECT_EQ(tools.Image1.ToolTipText(), u"最小化"_s);
  EXPECT_EQ(tools.ucButtH15.ToolTipText(), u"仅关闭《Corvane》"_s);
  EXPECT_EQ(tools.ucButtH7.ToolTipText(), u"关闭《Corvane》和《Word》并保存文档"_s);
  EXPECT_FALSE(tools.Image1.Picture().isNull());
  // The tooltips show over the bar while another window is active, as it mostly is.
  EXPECT_TRUE(tools.testAttribute(Qt::WA_AlwaysShowToolTips));
}

// A disabled tool button shows its coloured icon as a grey shape on its face: two colours only.
// A button that also opens a hover panel stays live while a window of its panel is built, though
// its own window is not: its panel is reached by moving over it, and a press shows nothing.
TEST_F(ToolsTest, AHoverButtonStaysLiveForItsPanel) {
  struct Case {
    const char* name;
    QStringList built;
    bool chainLive;
    bool libraryLive;
  };
  for (const Case& c : {Case{"none", {}, false, false}, Case{"ring", {u"frmYJjg1"_s}, true, false},
                        Case{"formula palette", {u"Form2"_s}, false, true}}) {
    SCOPED_TRACE(c.name);
    forms::ScopedFormRegistry own;
    for (const char* name : {"frmYJjg", "frmYJjg1", "frmYJjg2", "frmYQWo", "Form1", "Form2"})
      own.registry().declare(QString::fromLatin1(name));
    for (const QString& name : c.built) own.registry().define(name, [] { return new forms::Form; });
    own.registry().define(u"Tools"_s, [] { return new Tools; });
    auto* tools = own.registry().touch<Tools>(u"Tools"_s);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->ucButtH2.isEnabled(), c.chainLive);
    EXPECT_EQ(tools->ucButtH17.isEnabled(), c.libraryLive);
    Q_EMIT tools->ucButtH17.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(own.registry().loadedNames(), QStringList({u"Tools"_s}));
    own.registry().End();
    settle();
  }
}

TEST_F(ToolsTest, DisabledButtonsShowTheirPictureAsAGreyShape) {
  QWidget host;
  controls::ucButtH disabled(&host);
  setUpToolButton(disabled, 0, 0, u"乙"_s, u"program"_s, false);
  host.show();
  disabled.Refresh();
  EXPECT_EQ(disabled.toolTip(), u"乙"_s);
  EXPECT_FALSE(disabled.isEnabled());
  const controls::Rect p = disabled.PictureRect();
  ASSERT_GT(p.width(), 0);
  std::set<QRgb> colours;
  for (int y = p.top; y <= p.bottom; ++y) {
    for (int x = p.left; x <= p.right; ++x) colours.insert(disabled.backBuffer().pixel(x, y));
  }
  EXPECT_EQ(colours.size(), 2u);
  EXPECT_TRUE(colours.count(qRgb(0x80, 0x80, 0x80)));
}

TEST_F(ToolsTest, EachButtonShowsItsOwnWindowOnAnyPress) {
  QStringList all;
  for (const ShownBy& s : kShownBy) all << QString::fromLatin1(s.window);
  buildWindows(all);
  Tools& tools = bar();
  for (const ShownBy& s : kShownBy) {
    SCOPED_TRACE(s.window);
    controls::ucButtH& button = tools.*s.button;
    EXPECT_TRUE(button.isEnabled());
    Q_EMIT button.MouseDown(2, 0, 1, 1);  // the right button too
    const forms::Form* shown = forms.registry().find(QString::fromLatin1(s.window));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(forms.registry().loadedNames().size(), 2);  // the bar and that window
    forms.registry().find(QString::fromLatin1(s.window))->Unload();
    settle();
  }
}

// The chain-structure window comes with the word processor's rulers and paragraph marks hidden;
// a word processor that cannot be reached neither keeps the window away nor ends the program.
TEST_F(ToolsTest, ChainButtonHidesRulersAndMarksAndSurvivesAWordGone) {
  buildWindows({u"frmYJjg"_s});
  const auto document = registry.current()->activeDocument();
  document->view().showParagraphs = true;
  Tools& tools = bar();
  Q_EMIT tools.ucButtH2.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(forms.registry().find(u"frmYJjg"_s)->isVisible());
  EXPECT_FALSE(document->view().displayRulers);
  EXPECT_FALSE(document->view().showParagraphs);

  forms.registry().find(u"frmYJjg"_s)->Unload();
  settle();
  wordProcessor->setState(State::Gone);
  Q_EMIT tools.ucButtH2.MouseDown(1, 0, 1, 1);
  const forms::Form* chain = forms.registry().find(u"frmYJjg"_s);
  ASSERT_NE(chain, nullptr);
  EXPECT_TRUE(chain->isVisible());
  EXPECT_FALSE(forms.registry().ended());
  EXPECT_TRUE(messages.shown.empty());
}

// ---------------------------------------------------------------------------------------------
// Minimize.

TEST_F(ToolsTest, MinimizeTakesTheRememberedActionOrAsks) {
  struct Case {
    const char* name;
    QString wordMsgOn;  // empty: absent
    QString wordMsg;    // empty: absent
    int windowState;    // the word processor's afterwards; it starts normal (0)
    int asked;          // the option marked in the question; -1: not asked
  };
  const Case cases[] = {
      {"remembered: maximize", u"True"_s, u"1"_s, word::wdWindowStateMaximize, -1},
      {"remembered: minimize", u"True"_s, u"0"_s, word::wdWindowStateMinimize, -1},
      {"remembered: minimize by default", u"True"_s, {}, word::wdWindowStateMinimize, -1},
      {"remembered: leave the word processor", u"True"_s, u"2"_s, 0, -1},
      {"remembered: unknown action", u"True"_s, u"5"_s, 0, -1},
      {"not remembered", {}, u"1"_s, 0, 1},
      {"remembering switched off", u"False"_s, u"2"_s, 0, 2},
      {"nothing stored", {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    if (!c.wordMsgOn.isEmpty()) engine::saveVok(u"WordMsgon"_s, c.wordMsgOn);
    if (!c.wordMsg.isEmpty()) engine::saveVok(u"WordMsg"_s, c.wordMsg);
    registry.current()->windowState = 0;
    Tools& tools = bar();
    tools.Show();
    Q_EMIT tools.ucButtH8.MouseDown(1, 0, 1, 1);
    EXPECT_FALSE(tools.isVisible());
    EXPECT_EQ(registry.current()->windowState, c.windowState);
    const MsgB* question = find<MsgB>();
    EXPECT_EQ(question != nullptr, c.asked >= 0);
    if (question) {
      EXPECT_TRUE(question->isVisible());
      EXPECT_EQ(question->windowModality(), Qt::NonModal);
      EXPECT_FALSE(question->Check2.isHidden());
      EXPECT_EQ(question->Check2.Caption(), u"以后都这样执行"_s);
      for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(question->Opt(i).isHidden());
        EXPECT_EQ(question->Opt(i).Value(), i == c.asked) << i;
      }
      find<MsgB>()->Unload();
    }
    // The icon's left press now reaches the tray procedure, which brings the bar back.
    tools.WindowProc(kTrayCallbackMessage, 0, desktop::kTrayLeftDown);
    EXPECT_TRUE(tools.isVisible());
    settle();
  }
}

TEST_F(ToolsTest, MinimizeWithTheWordProcessorGoneStillGoesToTheTray) {
  engine::saveVok(u"WordMsgon"_s, u"True"_s);
  engine::saveVok(u"WordMsg"_s, u"1"_s);
  Tools& tools = bar();
  tools.Show();
  wordProcessor->setState(State::Gone);
  Q_EMIT tools.ucButtH8.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(tools.isVisible());
  EXPECT_FALSE(forms.registry().ended());
  EXPECT_TRUE(messages.shown.empty());
}

// ---------------------------------------------------------------------------------------------
// The exits.

// The word processor goes on with its add-ins, under the title it had before the program named
// itself there.
TEST_F(ToolsTest, ClosingOnlyTheProgramLeavesTheWordProcessorWithBothAddIns) {
  loadTemplates();
  const word::Application word = wordProcessor->running();
  word.setCaption(u"Lumo教学"_s);
  engine::showProgramCaption(word);
  Tools& tools = bar();
  tools.Show();
  EXPECT_EQ(runInProgramLoop([&] { Q_EMIT tools.ucButtH15.MouseDown(2, 0, 0, 0); }), 0);
  EXPECT_TRUE(forms.registry().ended());
  EXPECT_TRUE(desktop.system.trayTip(&tools).isEmpty());
  EXPECT_EQ(addInNames(word), QStringList({u"user.dot"_s, u"tavo.dot"_s}));
  EXPECT_EQ(word.documents().count(), 1);
  EXPECT_EQ(word.caption(), u"Lumo教学"_s);
}

TEST_F(ToolsTest, ClosingOnlyTheProgramWithoutItsIconStillEnds) {
  Tools& tools = bar();
  DeleteTrayIcon(tools);
  EXPECT_EQ(runInProgramLoop([&] { Q_EMIT tools.ucButtH15.MouseDown(1, 0, 0, 0); }), 0);
  EXPECT_TRUE(forms.registry().ended());
}

class ToolsExit : public engine::BothWays<ToolsTest> {};

// Everything of the program goes before the word processor is asked to quit, the shared
// templates first; the program ends last.
TEST_P(ToolsExit, HidesRemovesTheIconThenTavoThenUserThenQuitsThenEnds) {
  loadTemplates();
  auto log = std::make_shared<QStringList>();
  IconRemovals system(log);
  desktop::ScopedServices recorded(desktop::Services{.system = &system});
  engine::SharedState& s = engine::shared();
  s.WordApp = word::Application(std::make_shared<CallRecorder>(s.WordApp.dispatch(), log));
  Tools& tools = bar();
  tools.Show();
  Hides hides(tools, log);
  log->clear();
  EXPECT_EQ(runInProgramLoop([&] { Q_EMIT tools.ucButtH7.MouseDown(1, 0, 0, 0); }), 0);
  EXPECT_EQ(*log,
            QStringList({u"hide"_s, u"remove icon"_s, u"AddIns"_s, u"Item tavo.dot"_s, u"Delete"_s,
                         u"AddIns"_s, u"Item user.dot"_s, u"Delete"_s, u"Quit"_s}));
  EXPECT_TRUE(forms.registry().ended());
  QElapsedTimer waited;
  waited.start();
  while (wordProcessor->registry().findMainWindow() != 0 && waited.elapsed() < 10000)
    QThread::msleep(10);
  EXPECT_EQ(wordProcessor->registry().findMainWindow(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothProviders, ToolsExit, engine::kBothProviders, engine::ProviderName());

// The word processor asks about a changed document: saving and not saving both let it quit and
// the program end; cancelling keeps it running with every document open and unchanged, and the
// program stays with it: the bar back with its icon and both templates loaded again.
TEST_F(ToolsTest, ClosingWithWordAsksAboutChangedDocumentsAndCancelKeepsEverything) {
  struct Case {
    const char* name;
    int answer;
    bool quits;
  };
  const Case cases[] = {
      {"don't save", word::wdDoNotSaveChanges, true},
      {"cancel", word::wdPromptToSaveChanges, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wordProcessor->setState(State::Gone);
    wordProcessor->setState(State::Running);
    forms::ScopedFormRegistry program;
    defineShellWindows(program.registry(), false);
    engine::shared().WordApp = wordProcessor->running();
    const auto model = registry.current();
    loadTemplates();
    model->addDocument();
    model->documents().front()->setSaved(false);
    const auto changed = model->documents().front();
    // A tool window open beside the bar: it stays on top of everything, so it steps aside while
    // the word processor asks.
    program.registry().define(u"Other"_s, [] { return new forms::Form; });
    forms::Form* other = program.registry().touch(u"Other"_s);
    ASSERT_NE(other, nullptr);
    other->show();
    std::vector<const word::model::Document*> askedAbout;
    bool windowsAsideWhileAsked = false;
    model->prompts.saveChanges = [&](const word::model::Document& doc) {
      askedAbout.push_back(&doc);
      windowsAsideWhileAsked = !other->isVisible() && !find<Tools>()->isVisible();
      return c.answer;
    };
    Tools* tools = touch<Tools>();
    ASSERT_NE(tools, nullptr);
    tools->Show();
    EXPECT_EQ(runInProgramLoop([&] { Q_EMIT tools->ucButtH7.MouseDown(1, 0, 0, 0); }),
              c.quits ? 0 : -1);
    EXPECT_EQ(askedAbout, std::vector<const word::model::Document*>({changed.get()}));
    EXPECT_TRUE(windowsAsideWhileAsked);
    EXPECT_EQ(program.registry().ended(), c.quits);
    EXPECT_EQ(model->alive(), !c.quits);
    if (!c.quits) {
      EXPECT_EQ(model->documents().size(), 2u);
      EXPECT_FALSE(changed->saved());
      EXPECT_TRUE(tools->isVisible());
      EXPECT_TRUE(other->isVisible());
      EXPECT_FALSE(desktop.system.trayTip(tools).isEmpty());
      EXPECT_EQ(addInNames(engine::shared().WordApp), QStringList({u"user.dot"_s, u"tavo.dot"_s}));
    }
    settle();
  }
}

TEST_F(ToolsTest, ClosingWithWordGoneStillEndsTheProgram) {
  loadTemplates();
  Tools& tools = bar();
  tools.Show();
  wordProcessor->setState(State::Gone);
  // The ended program's windows are gone once its loop has run.
  const QPointer<Tools> watched(&tools);
  QWidget* const owner = &tools;
  EXPECT_EQ(runInProgramLoop([&] { Q_EMIT tools.ucButtH7.MouseDown(1, 0, 0, 0); }), 0);
  EXPECT_TRUE(forms.registry().ended());
  EXPECT_TRUE(!watched || !watched->isVisible());
  EXPECT_TRUE(desktop.system.trayTip(owner).isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace shell::tools_test
