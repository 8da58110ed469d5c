/*
 * These tests drive the menu holder by triggering its actions and judge it by the fake desktop,
 * the window registry and the word processor model. The fixture wires a fake input line, defines
 * TAVO as a plain form and moves the process into the test's folder; attachWord() then puts a
 * CallLog between the program and the word processor where the calls matter. One group covers the
 * menu, the import, the resource grid and the mouse and keyboard handling, another the open dialog
 * and the exit. The exit tests check the order of the steps as well as the result, so attachWord()
 * and toolBar() come before the trigger.
 */
#include "shell/hlp.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

#include "engine/fake_windows.h"
#include "platform/forms/control_error.h"
#include "platform/forms/twips.h"
#include "shell/msg_b.h"
#include "shell/program_loop.h"
#include "shell/rege_code_form.h"
#include "shell/shell_fixture.h"
#include "shell/tools.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::hlp_test {

using State = word::InProcessRegistry::State;

// Passes every call on to the word processor and names it, with the objects it hands out, so
// that a test sees the calls in the order they were made: "AddIns.Item(/p/tavo.dot).Delete".
class CallLog : public word::Dispatch {
 public:
  using Note = std::function<void(const QString& call)>;

  // An empty path marks the root object, whose calls are then noted without a leading dot.
  CallLog(word::DispatchPtr target, QString path, Note note)
      : target_(std::move(target)), path_(std::move(path)), note_(std::move(note)) {}

  // Each object handed out is wrapped with the text of the call that gave it, so the text grows
  // along a chain. Deleting an add-in leaves three notes: "AddIns", "AddIns.Item(path)" and
  // "AddIns.Item(path).Delete". The kind of call is not noted, so reading and setting a property
  // differ only by their arguments.
  word::Variant invoke(const QString& member, word::CallKind kind,
                       const word::Args& args) override {
    QStringList shown;
    for (const word::Variant& arg : args) shown << arg.toString();
    const QString call = (path_.isEmpty() ? QString() : path_ + u'.') + member +
                         (args.empty() ? QString() : u'(' + shown.join(u", "_s) + u')');
    // Noting comes before forwarding, so a listener sees the program as it was before the call
    // took effect, and a call that throws is noted too.
    note_(call);
    const word::Variant result = target_->invoke(member, kind, args);
    // Plain values go back unwrapped; only an object can receive further calls that need noting.
    if (result.type() != word::Variant::Type::Object) return result;
    return word::Variant(
        word::DispatchPtr(std::make_shared<CallLog>(result.toObject(), call, note_)));
  }

 private:
  word::DispatchPtr target_;
  QString path_;
  Note note_;
};

// A window whose own unload handling fails.
class FailingUnload : public forms::Form {
 protected:
  void Form_Unload() override { throw forms::ControlError(5, u"unload failed"_s); }
};

// The menu's holder with the input window built and a stand-in of its input line wired in, the
// program's current folder in the test's folder.
class HlpTest : public ShellTest {
 protected:
  // The folder to return to is read in the initializer list, before the body changes the current
  // one.
  HlpTest() : inputLineWired(withInputLine(&tavo)), previousFolder(QDir::currentPath()) {
    forms.registry().define(u"TAVO"_s, [] { return new forms::Form; });
    QDir::setCurrent(folder.path());
  }
  ~HlpTest() override { QDir::setCurrent(previousFolder); }

  // Starts from a copy of the wiring in force and replaces the input line alone, so the other
  // entries stay as they were.
  static engine::Wiring withInputLine(engine::InputLine* line) {
    engine::Wiring wiring = engine::wiring();
    wiring.TAVO = line;
    return wiring;
  }

  // The bytes go out without text translation, so the line ends in a test's data reach the program
  // exactly as written. A failed ASSERT leaves this helper only; the calling test runs on.
  void writeFile(const QString& name, const QByteArray& bytes) const {
    QFile file(inFolder(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // ASSERT cannot be used in a function that returns a value, so a missing window is reported by
  // EXPECT just before it is dereferenced.
  hlp& menu() {
    hlp* window = touch<hlp>();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  // The word processor running with both templates loaded as add-ins; every call the program
  // makes to it from now on is noted in `calls`, and `onCall` runs before it.
  void attachWord() {
    installTemplate(u"tavo.dot"_s);
    installTemplate(u"user.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.UserTemplatePath = inFolder(u"user.dot"_s);
    const word::Application app = wordProcessor->running();
    app.addIns().add(s.UserTemplatePath);
    app.addIns().add(s.TemplatePath);
    // The log goes in after both add-ins have been loaded through the bare object, which keeps
    // those two calls out of `calls`. The lambda reads onCall at each call, so a test may set it
    // after attachWord().
    s.WordApp = word::Application(
        std::make_shared<CallLog>(app.dispatch(), QString(), [this](const QString& call) {
          if (onCall) onCall(call);
          calls << call;
        }));
  }

  // The tool bar loaded with its tray icon.
  Tools& toolBar() {
    Tools* tools = touch<Tools>();
    EXPECT_NE(tools, nullptr);
    // The tests put the icon up themselves; a non-empty tray tip for this window later tells them
    // that it is still there.
    desktop.system.addTrayIcon(tools, QIcon(), u"激活《Corvane》"_s, [](int) {});
    return *tools;
  }

  // Declared before inputLineWired, which is given its address: members are built in this order
  // and destroyed in the reverse one.
  engine::FakeTAVO tavo;
  engine::ScopedWiring inputLineWired;
  // The current folder belongs to the whole process, so the destructor puts it back for the tests
  // that follow.
  QString previousFolder;
  QStringList calls;
  std::function<void(const QString&)> onCall;
};

// ---------------------------------------------------------------------------------------------
// The menu.

TEST_F(HlpTest, MenuHoldsItsItemsInOrderAndOffersWhatIsBuilt) {
  hlp& m = menu();
  // Separators are listed as "-", so a group that moved or lost its divider shows up as well as a
  // wrong caption.
  QStringList items;
  QStringList offered;
  for (const QAction* item : m.mnuCtrl.actions()) {
    items << (item->isSeparator() ? u"-"_s : item->text());
    if (!item->isSeparator() && item->isEnabled()) offered << item->text();
  }
  EXPECT_EQ(items,
            QStringList({u"导入文件"_s, u"打开文件"_s, u"-"_s,        u"功能设置"_s, u"定义资源"_s,
                         u"-"_s,        u"化学用语"_s, u"原子结构"_s, u"反应条件"_s, u"符号窗口"_s,
                         u"电子式窗"_s, u"座标系窗"_s, u"-"_s,        u"环状结构"_s, u"链状结构"_s,
                         u"积木窗口"_s, u"晶体模型"_s, u"框图推断"_s, u"-"_s,        u"电化学窗"_s,
                         u"仪器元件"_s, u"-"_s,        u"方程资源"_s, u"-"_s,        u"退出"_s}));
  EXPECT_EQ(offered,
            QStringList({u"导入文件"_s, u"打开文件"_s, u"功能设置"_s, u"化学用语"_s, u"退出"_s}));
  EXPECT_TRUE(desktop.windows.isTopMost(&m));

  m.tavo_frm->trigger();
  const forms::Form* input = forms.registry().find(u"TAVO"_s);
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->isVisible());

  // Without the input window there is no line to import into.
  m.Unload();
  settle();
  // This replaces the fixture's definition, leaving TAVO a known name with no window behind it.
  // The holder was unloaded first, so menu() builds a new one under the changed registry.
  forms.registry().declare(u"TAVO"_s);
  EXPECT_FALSE(menu().inputFile->isEnabled());
  EXPECT_FALSE(menu().tavo_frm->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Import of a text file into the input line.

TEST(ImportedTextTest, ChoiceLinesAreIndentedAndEveryLineEndsWithCrLf) {
  // A mark counts only as the first two characters of a line: a capital A to D, then the
  // full-width dot or the enumeration comma. Lower-case b, E, an ASCII dot, a lone A and a mark
  // after a blank stay unindented, while "B、" with nothing behind it is indented. An empty line
  // still yields CR LF, and no lines yield empty text.
  const struct {
    QStringList lines;
    QString text;
  } cases[] = {
      {{u"A．氢气"_s, u"b．氧气"_s, u"C、氮气"_s}, u"  A．氢气\r\nb．氧气\r\n  C、氮气\r\n"_s},
      {{u"B、"_s, u"D．x"_s}, u"  B、\r\n  D．x\r\n"_s},
      {{u"E．x"_s, u"A.x"_s, u"A，x"_s, u"A"_s, u" A．x"_s},
       u"E．x\r\nA.x\r\nA，x\r\nA\r\n A．x\r\n"_s},
      {{u""_s, u"x"_s}, u"\r\nx\r\n"_s},
      {{}, u""_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.join(u'|').toStdString());
    EXPECT_EQ(importedText(c.lines), c.text);
  }
}

TEST_F(HlpTest, ImportPutsTheChosenFileIntoTheInputLine) {
  // "A．氢气", "b．氧气", "C、氮气" in code page 936.
  writeFile(
      u"choices.txt"_s,
      "A\xA3\xAE\xC7\xE2\xC6\xF8\r\nb\xA3\xAE\xD1\xF5\xC6\xF8\r\nC\xA1\xA2\xB5\xAA\xC6\xF8\r\n");
  // Text already in the line shows that the import replaces it rather than adding to it.
  tavo.type(u"H2O"_s);
  desktop.dialogs.fileAnswers.push_back(inFolder(u"choices.txt"_s));
  menu().inputFile->trigger();
  EXPECT_EQ(desktop.dialogs.fileFilters, std::vector<QString>{u"(*.*)|*.*"_s});
  EXPECT_EQ(tavo.box.text(), u"  A．氢气\r\nb．氧气\r\n  C、氮气\r\n"_s);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

TEST_F(HlpTest, CancellingTheImportEmptiesTheInputLine) {
  tavo.type(u"H2O"_s);
  // No answer has been queued for the file dialog, which therefore counts as cancelled. Unlike a
  // file that cannot be read, this clears the line.
  menu().inputFile->trigger();
  EXPECT_EQ(tavo.box.text(), u""_s);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

TEST_F(HlpTest, AFileThatCannotBeReadIsReportedAndTheLineKept) {
  tavo.type(u"H2O"_s);
  // The file is never written, so the dialog's answer names a path that cannot be opened.
  const QString path = inFolder(u"gone.txt"_s);
  desktop.dialogs.fileAnswers.push_back(path);
  menu().inputFile->trigger();
  EXPECT_EQ(tavo.box.text(), u"H2O"_s);
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(desktop.messageBoxes.shown[0].prompt.contains(path));
  EXPECT_FALSE(forms.registry().ended());
}

// ---------------------------------------------------------------------------------------------
// The grid of the user's resources.

TEST_F(HlpTest, GridListsTheResourcesFourLinesARow) {
  struct Case {
    const char* name;
    std::optional<QByteArray> file;  // none: no file
    std::vector<QStringList> rows;   // the rows below the headings
  };
  // With no records the grid still keeps one blank row below the headings, without a row number.
  const QStringList empty = {u""_s, u""_s, u""_s, u""_s, u""_s};
  // Column 0 holds a running number that is not in the file. Nine lines fill two rows of four and
  // start a third that has only its name, the rest blank. The last case ends its lines with LF
  // alone and spells the same name in different bytes, so both line ends and both encodings must
  // be read.
  const Case cases[] = {
      {"no file", std::nullopt, {empty}},
      {"empty file", QByteArray(), {empty}},
      {"nine lines",
       "n1\r\nd1\r\nt1\r\nr1\r\nn2\r\nd2\r\nt2\r\nr2\r\n\xE7\xA1\xAB\xE9\x85\xB8\r\n",
       {{u"1"_s, u"n1"_s, u"d1"_s, u"t1"_s, u"r1"_s},
        {u"2"_s, u"n2"_s, u"d2"_s, u"t2"_s, u"r2"_s},
        {u"3"_s, u"硫酸"_s, u""_s, u""_s, u""_s}}},
      {"one record in code page 936",
       "\xC1\xF2\xCB\xE1\nd\nt\nr\n",
       {{u"1"_s, u"硫酸"_s, u"d"_s, u"t"_s, u"r"_s}}},
  };
  const QString ini = u"用户自定义资源.ini"_s;
  const int widths[] = {500, 1500, 2500, 1800, 800};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so the previous file has to go or the "no file" case would read
    // it.
    QFile::remove(inFolder(ini));
    if (c.file) writeFile(ini, *c.file);
    const forms::FlexGrid& grid = menu().DGRD;
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    const QStringList headings = {u""_s, u"名称"_s, u"描述"_s, u"创建时间"_s, u"备注:"_s};
    for (int col = 0; col < 5; ++col) {
      EXPECT_EQ(grid.TextMatrix(0, col), headings[col]);
      EXPECT_EQ(grid.ColAlignment(col), forms::kAlignCenterCenter);
      // The nominal width is taken to pixels and back, so whatever that conversion loses is
      // allowed for in the expected value.
      EXPECT_EQ(grid.ColWidth(col), forms::pixelsToTwipsX(forms::twipsToPixelsX(widths[col])));
    }
    // The count is asserted because the loop below indexes c.rows by the grid's own row number; an
    // extra row would read past its end.
    ASSERT_EQ(grid.Rows(), int(c.rows.size()) + 1);
    for (int row = 1; row < grid.Rows(); ++row) {
      QStringList texts;
      for (int col = 0; col < 5; ++col) texts << grid.TextMatrix(row, col);
      EXPECT_EQ(texts, c.rows[std::size_t(row - 1)]) << "row " << row;
    }
    // Unloading makes the next case's menu() load a new window, and with it a grid filled from
    // that case's file.
    menu().Unload();
    settle();
  }
}

// Nothing shows the window, but a shown one behaves as the program's other small windows.
TEST_F(HlpTest, AShownWindowTurnsTranslucentAndClosesOnAClickOrEsc) {
  hlp* w = &menu();
  w->Show(forms::Form::vbModeless);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(w), 255);
  engine::shared().TransparentWindows = true;
  // Changing the setting does not touch a window by itself; the opacity follows at the next
  // activation, hence the second event.
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(w), 200);

  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_EQ(find<hlp>(), nullptr);
  settle();

  // A press drags; a drag that moved the window keeps it, a click that did not closes it.
  w = &menu();
  w->Show(forms::Form::vbModeless);
  QTest::mousePress(w, Qt::LeftButton);
  EXPECT_TRUE(desktop.windows.dragging());
  // The simulated drag ends 40 pixels right and 30 down, so the release finds the window away from
  // the place remembered at the press. The click further on presses and releases at one place and
  // so closes it.
  desktop.windows.finishDrag(w->pos() + QPoint(40, 30));
  QTest::mouseRelease(w, Qt::LeftButton);
  EXPECT_EQ(find<hlp>(), w);
  QTest::mouseClick(w, Qt::LeftButton);
  EXPECT_EQ(find<hlp>(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The word processor's open dialog.

TEST_F(HlpTest, OpenFileShowsTheWordProcessorsOpenDialog) {
  attachWord();
  int asked = 0;
  // An empty path is the answer of a user who cancels, so the dialog is seen to open once without
  // any document being needed.
  registry.current()->prompts.openPath = [&] {
    ++asked;
    return QString();
  };
  menu().openFile->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(calls.contains(u"Dialogs.Item(80).Show"_s)) << calls.join(u' ').toStdString();
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());

  // Without a word processor ever attached there is nothing to show, and nothing to say.
  engine::shared().WordApp = word::Application();
  menu().openFile->trigger();
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  // The menu item must not start a word processor just to show its dialog.
  EXPECT_EQ(registry.startCount(), 0);
}

TEST_F(HlpTest, OpenFileWithTheWordProcessorGoneSaysSoAndAttachesAgain) {
  attachWord();
  // The state changes after attaching, so the program still holds an object whose calls now fail.
  wordProcessor->setState(State::Gone);
  menu().openFile->trigger();
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(
      desktop.messageBoxes.shown[0].prompt.startsWith(u"远程服务器不存在或不能使用。(462)"_s));
  // One new instance is started, and the checks below show that it answers and has both templates
  // loaded again. The failed dialog itself is only reported.
  EXPECT_EQ(registry.startCount(), 1);
  EXPECT_NO_THROW(engine::shared().WordApp.name());
  EXPECT_EQ(engine::shared().WordApp.addIns().count(), 2);
  EXPECT_FALSE(forms.registry().ended());
  EXPECT_NE(find<hlp>(), nullptr);
  EXPECT_TRUE(messages.shown.empty());
}

// ---------------------------------------------------------------------------------------------
// The exit.

TEST_F(HlpTest, ExitTakesTheProgramOutOfWordClosesItsWindowsAndEndsOnTheSecondTick) {
  attachWord();
  Tools& tools = toolBar();
  ASSERT_NE(touch<MsgB>(), nullptr);
  hlp& m = menu();
  const QStringList open = forms.registry().loadedNames();
  // MsgB is listed first although it was touched after Tools, so the names do not follow the order
  // of loading.
  ASSERT_EQ(open, QStringList({u"MsgB"_s, u"Tools"_s, u"hlp"_s}));
  // Left empty until the first call, so that later calls cannot overwrite the answer. An empty
  // optional does not equal false either, so the check below also fails if no call was made at
  // all.
  std::optional<bool> trayAtFirstCall;
  QStringList openAtQuit;
  onCall = [&](const QString& call) {
    if (!trayAtFirstCall) trayAtFirstCall = !desktop.system.trayTip(&tools).isEmpty();
    // The listener runs before Quit is passed on, so this records the windows loaded at the moment
    // the word processor is asked to close.
    if (call == u"Quit"_s) openAtQuit = forms.registry().loadedNames();
  };

  m.tavoEnd->trigger();
  EXPECT_EQ(trayAtFirstCall, false);
  const QString tavoDot = inFolder(u"tavo.dot"_s);
  const QString userDot = inFolder(u"user.dot"_s);
  // The whole list is compared: three notes for each template, tavo.dot first, and then Quit, with
  // no other call between them. Together with the tray check this fixes the order: icon, add-ins,
  // Quit, and the windows only afterwards.
  EXPECT_EQ(calls, QStringList({u"AddIns"_s, u"AddIns.Item("_s + tavoDot + u')',
                                u"AddIns.Item("_s + tavoDot + u").Delete"_s, u"AddIns"_s,
                                u"AddIns.Item("_s + userDot + u')',
                                u"AddIns.Item("_s + userDot + u").Delete"_s, u"Quit"_s}));
  EXPECT_EQ(openAtQuit, open);
  EXPECT_FALSE(registry.current()->alive());
  // The menu's holder is unloaded along with the others, so `m` and `tools` must not be used from
  // here on.
  EXPECT_EQ(forms.registry().loadedNames(), QStringList{u"RegeCodeForm"_s});
  const RegeCodeForm* closing = find<RegeCodeForm>();
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->isVisible());
  EXPECT_FALSE(forms.registry().ended());

  const ProgramEnd end = tickUntilProgramEnds(desktop.timers);
  EXPECT_EQ(end.ticks, 2);
  EXPECT_EQ(end.exitCode, 0);
}

// The word processor asks about the changed document itself; told to cancel, it keeps running
// with the document open and both templates loaded, and the program stays with it: its windows,
// its icon and no closing window.
TEST_F(HlpTest, ExitCancelledInTheWordProcessorLeavesEverythingRunning) {
  attachWord();
  const word::Application app = wordProcessor->running();
  // Typing leaves the document unsaved, which is what makes the word processor ask when it is told
  // to quit.
  app.selection().typeText(u"氢气"_s);
  int asked = 0;
  registry.current()->prompts.saveChanges = [&](const word::model::Document&) {
    ++asked;
    return 2;  // neither save (-1) nor don't save (0): Cancel
  };
  Tools& tools = toolBar();
  hlp& m = menu();
  const QStringList open = forms.registry().loadedNames();
  m.tavoEnd->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(registry.current()->alive());
  ASSERT_EQ(app.documents().count(), 1);
  EXPECT_TRUE(app.activeDocument().content().text().contains(u"氢气"_s));
  EXPECT_FALSE(app.activeDocument().saved());
  EXPECT_EQ(forms.registry().loadedNames(), open);
  // In the exit that succeeds, the icon and both add-ins are already gone when Quit is called.
  // After a cancel they therefore have to be put back, which this check and the next one confirm.
  EXPECT_FALSE(desktop.system.trayTip(&tools).isEmpty());
  EXPECT_EQ(app.addIns().count(), 2);
  // Half a second of timer time passes to show that no delayed end was left running.
  desktop.timers.advance(500);
  EXPECT_FALSE(forms.registry().ended());
}

TEST_F(HlpTest, ExitWithTheWordProcessorGoneStillEndsTheProgram) {
  attachWord();
  Tools& tools = toolBar();
  wordProcessor->setState(State::Gone);
  menu().tavoEnd->trigger();
  EXPECT_TRUE(desktop.system.trayTip(&tools).isEmpty());
  // Here the lost word processor is not replaced, unlike after a failed open dialog: the program
  // is leaving and needs none.
  EXPECT_EQ(registry.startCount(), 0);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(forms.registry().loadedNames(), QStringList{u"RegeCodeForm"_s});
  const ProgramEnd end = tickUntilProgramEnds(desktop.timers);
  EXPECT_EQ(end.ticks, 2);
  EXPECT_EQ(end.exitCode, 0);
}

TEST_F(HlpTest, ExitGoesOnPastAWindowThatFailsToClose) {
  forms.registry().define(u"Failing"_s, [] { return new FailingUnload; });
  // Loaded before the tool bar and the menu, so the exit meets a window whose unload throws while
  // others still have to be closed.
  ASSERT_NE(forms.registry().touch(u"Failing"_s), nullptr);
  toolBar();
  menu().tavoEnd->trigger();
  EXPECT_EQ(find<Tools>(), nullptr);
  EXPECT_NE(find<RegeCodeForm>(), nullptr);
  EXPECT_EQ(tickUntilProgramEnds(desktop.timers).ticks, 2);
}

// Should the closing window not come up, the exit ends the program itself.
TEST_F(HlpTest, ExitWithoutItsClosingWindowEndsAtOnce) {
  // The name stays known but can no longer be built, so the exit finds no closing window whose
  // ticks would end the program.
  forms.registry().declare(u"RegeCodeForm"_s);
  hlp& m = menu();
  // The trigger runs inside a program loop because the end has to come from the handler itself;
  // the 0 is the exit code that the loop returns.
  EXPECT_EQ(runInProgramLoop([&] { m.tavoEnd->trigger(); }), 0);
  EXPECT_TRUE(forms.registry().ended());
}

}  // namespace shell::hlp_test
