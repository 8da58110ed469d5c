#include "apps/quillet/addin/connect.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "apps/quillet/addin/addin_options.h"
#include "apps/quillet/addin/tooltips.h"
#include "apps/quillet/gbk/gbk.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "examtools/bh_form.h"
#include "examtools/setwx.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/office/addin_host.h"
#include "platform/settings/chinese_dates.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/shape_render.h"

namespace quillet {
namespace {

using namespace Qt::StringLiterals;

const QString kFormulaBar = u"Lumo公式"_s;
const QString kExamBar = u"Lumo试题"_s;
const QString kSpecialBar = u"专用工具"_s;

// Records the commands the buttons run.
class RecordingCommands : public engine::PaletteCommands {
 public:
  explicit RecordingCommands(QStringList& log) : log_(log) {}
  void runExamCommand(int number) override { log_ << u"exam %1"_s.arg(number); }
  void runFormulaCommand(int number) override { log_ << u"formula %1"_s.arg(number); }

 private:
  QStringList& log_;
};

// The add-in in an in-process word processor, loaded and driven by the add-in host as the
// word processor does; the settings are those the test stores before start().
struct QuilletFixture {
  QuilletFixture() {
    settings::DeleteSetting(u"Corvane"_s, u"VOK"_s);
    addInOptions() = AddInOptions();
    if (qGuiApp) QGuiApplication::clipboard()->clear();
    model->comAddIns = {{u"Lumo公式.Connect"_s, u"/opt/corvane/libQuillet.so"_s, u"Lumo教学9.0.0"_s,
                         u"Lumo教学"_s, 3}};
    host = std::make_unique<office::AddInHost>(
        model, [this](const QString& m) { reports << m; },
        [this](const word::model::ComAddIn&, QString&) -> std::unique_ptr<office::AddIn> {
          auto made =
              realCommands
                  ? std::make_unique<Connect>()
                  : std::make_unique<Connect>(std::make_unique<RecordingCommands>(commands));
          connect = made.get();
          return made;
        });
    model->ending = [this] { host->shutdown(); };
  }
  // Word's start: connection, then start-up complete.
  void start() {
    host->connectAtStartup();
    host->startupComplete();
  }
  int barsNamed(const QString& name) const {
    const office::CommandBars bars(app);
    int n = 0;
    for (int i = 1; i <= bars.count(); ++i) n += bars.item(i).name() == name;
    return n;
  }
  office::CommandBar bar(const QString& name) const { return office::CommandBars(app).item(name); }
  void quit() { app.call(u"Quit"_s, {word::wdDoNotSaveChanges}); }

  desktop::FakeDesktop desktop;
  std::shared_ptr<word::model::Application> model = std::make_shared<word::model::Application>();
  word::Application app = word::Application::inProcess(model);
  QStringList reports;
  QStringList commands;
  bool realCommands = false;  // the exam and formula commands themselves, not a record of them
  Connect* connect = nullptr;
  std::unique_ptr<office::AddInHost> host;
};

TEST(QuilletConnectTest, TheThreeBarsCarryTheirButtonsAndTooltips) {
  QuilletFixture f;
  f.model->addDocument();
  f.start();
  ASSERT_NE(f.connect, nullptr);
  EXPECT_EQ(f.app.caption(), u"Lumo教学"_s);
  EXPECT_EQ(f.connect->FormulaTips, formulaTips());
  EXPECT_EQ(f.connect->SpecialTips.size(), 6);
  EXPECT_TRUE(f.connect->SpecialTips[5].isEmpty());

  struct Expected {
    QString name;
    int buttons;
    QStringList tips;
  };
  for (const Expected& e : {Expected{kFormulaBar, 22, f.connect->FormulaTips},
                            Expected{kExamBar, 22, f.connect->ExamTips},
                            Expected{kSpecialBar, 5, f.connect->SpecialTips}}) {
    SCOPED_TRACE(e.name.toStdString());
    ASSERT_EQ(f.barsNamed(e.name), 1);
    const office::CommandBar bar = f.bar(e.name);
    EXPECT_TRUE(bar.visible());
    EXPECT_TRUE(bar.enabled());
    EXPECT_EQ(bar.position(), office::msoBarTop);
    EXPECT_EQ(bar.protection(), office::msoBarNoCustomize);
    ASSERT_EQ(bar.controls().count(), e.buttons);
    for (int k = 1; k <= e.buttons; ++k) {
      const office::CommandBarButton button = bar.controls().item(k);
      EXPECT_EQ(button.tooltipText(), e.tips[k - 1]) << k;
      EXPECT_EQ(button.style(), office::msoButtonIcon);
      EXPECT_EQ(button.width(), 24);
    }
  }
  // Texts the palettes write differently are the bars' own.
  EXPECT_EQ(f.bar(kExamBar).controls().item(3).tooltipText(), u"隐藏所有标记过的答案"_s);
  EXPECT_EQ(f.bar(kExamBar).controls().item(7).tooltipText(),
            u"将当前试移动至下一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"_s);
  EXPECT_EQ(f.bar(kSpecialBar).controls().item(1).tooltipText(), u"启动Lumo教学－化学工具系列."_s);
  EXPECT_EQ(f.bar(kSpecialBar).controls().item(4).tooltipText(), u"加载共享模板tavo.dot"_s);
  // Building took the clipboard for the faces and leaves it empty.
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_TRUE(f.reports.isEmpty());
  EXPECT_TRUE(f.desktop.messageBoxes.shown.empty());
}

TEST(QuilletConnectTest, ButtonsRunTheirCommandsAndTheLastOnesTheDownloadPage) {
  QuilletFixture f;
  f.model->addDocument();
  f.start();
  f.bar(kFormulaBar).controls().item(17).execute();
  f.bar(kExamBar).controls().item(2).execute();
  f.bar(kExamBar).controls().item(21).execute();
  EXPECT_EQ(f.commands, (QStringList{u"formula 17"_s, u"exam 2"_s, u"exam 21"_s}));
  f.bar(kFormulaBar).controls().item(22).execute();
  f.bar(kExamBar).controls().item(22).execute();
  f.bar(kSpecialBar).controls().item(5).execute();
  EXPECT_EQ(f.desktop.system.browsed.size(), 3u);
  EXPECT_EQ(f.commands.size(), 3);
}

// Every document event binds the buttons again: still one bar of each name, and one click runs
// its command once.
TEST(QuilletConnectTest, DocumentEventsLeaveOneBarAndOneHandlerEach) {
  QuilletFixture f;
  QTemporaryDir dir;
  f.start();  // no document yet: the bars are built all the same
  const word::Document first = f.app.documents().add();  // new document, window activation
  const QString saved = dir.filePath(u"paper.docx"_s);
  first.saveAs(saved);
  first.close();
  f.app.documents().open(saved);  // document open, window activation
  f.app.documents().add();        // new document, window activation
  for (const QString& name : {kFormulaBar, kExamBar, kSpecialBar}) {
    EXPECT_EQ(f.barsNamed(name), 1) << name.toStdString();
  }
  EXPECT_EQ(f.bar(kExamBar).controls().count(), 22);
  f.bar(kFormulaBar).controls().item(3).execute();
  f.bar(kExamBar).controls().item(9).execute();
  EXPECT_EQ(f.commands, (QStringList{u"formula 3"_s, u"exam 9"_s}));
}

// A bar of one of the names that cannot be bound (here the user's, too short) is deleted and
// built again, never kept beside a second bar of the same name.
TEST(QuilletConnectTest, ABarThatCannotBeBoundIsBuiltAgain) {
  QuilletFixture f;
  f.model->addDocument();
  for (const QString& name : {kFormulaBar, kSpecialBar}) {
    const office::CommandBar bar = office::CommandBars(f.app).add(name, true);
    for (int i = 0; i < 3; ++i) bar.controls().add(true);
  }
  f.start();
  f.app.documents().add();
  EXPECT_EQ(f.barsNamed(kFormulaBar), 1);
  EXPECT_EQ(f.barsNamed(kSpecialBar), 1);
  EXPECT_EQ(f.bar(kFormulaBar).controls().count(), 22);
  EXPECT_EQ(f.bar(kSpecialBar).controls().count(), 5);
  f.bar(kFormulaBar).controls().item(20).execute();
  EXPECT_EQ(f.commands, QStringList{u"formula 20"_s});
}

// A hidden bar shows again at the next document event.
TEST(QuilletConnectTest, AHiddenBarShowsAgainAtTheNextDocument) {
  QuilletFixture f;
  f.model->addDocument();
  f.start();
  f.bar(kExamBar).setVisible(false);
  f.app.documents().add();
  EXPECT_TRUE(f.bar(kExamBar).visible());
}

TEST(QuilletConnectTest, QuitRemovesTheBarsOnceAndTheLaterCallsAreSilent) {
  QuilletFixture f;
  f.model->addDocument();
  f.start();
  // RemoveBars twice in a row says nothing, and the next document brings the bars back.
  f.connect->RemoveBars();
  f.connect->RemoveBars();
  EXPECT_EQ(f.barsNamed(kFormulaBar) + f.barsNamed(kExamBar) + f.barsNamed(kSpecialBar), 0);
  f.app.documents().add();
  EXPECT_EQ(f.barsNamed(kFormulaBar) + f.barsNamed(kExamBar) + f.barsNamed(kSpecialBar), 3);
  f.quit();  // Quit, then the host's shutdown: begin of shutdown and disconnection
  EXPECT_TRUE(f.model->commandBars.all().empty());
  EXPECT_TRUE(f.reports.isEmpty());
  EXPECT_TRUE(f.desktop.messageBoxes.shown.empty());
}

TEST(QuilletConnectTest, ConnectionReadsTheSettingsWithTheirDefaults) {
  {
    QuilletFixture f;
    f.start();
    const engine::SharedState& s = engine::shared();
    EXPECT_EQ(s.AnswerFontName, u"宋体"_s);
    EXPECT_EQ(s.AnswerFontSize, 8);
    EXPECT_EQ(s.AnswerColor, 32768);
    EXPECT_EQ(s.AnswerColorH1, 32768);
    EXPECT_EQ(s.AnswerColorH2, 16711680);
    EXPECT_EQ(s.AnswerColorH3, 255);
    EXPECT_FALSE(s.ShowHiddenAnswers);
    EXPECT_EQ(addInOptions().StartWithWord, 0);
    EXPECT_EQ(addInOptions().LoadTemplatesWithWord, 0);
    EXPECT_EQ(f.connect->ProgramPath, Connect::addInFolder() + u"/Corvane"_s);
    EXPECT_FALSE(f.connect->TemplatesLoaded);
  }
  {
    // Stored values are taken; one that does not convert reads as its default and the add-in
    // still connects.
    QuilletFixture f;
    engine::saveVok(u"TkColor"_s, u"255"_s);
    engine::saveVok(u"TkColorH2"_s, u"蓝色"_s);
    engine::saveVok(u"Hidshow"_s, u"True"_s);
    engine::saveVok(u"Load_mb"_s, u"x1"_s);
    engine::saveVok(u"Apppath_D"_s, u"/opt/corvane/Corvane"_s);
    f.start();
    EXPECT_TRUE(f.reports.isEmpty()) << f.reports.join(u'\n').toStdString();
    EXPECT_EQ(f.barsNamed(kFormulaBar), 1);
    EXPECT_EQ(engine::shared().AnswerColor, 255);
    EXPECT_EQ(engine::shared().AnswerColorH2, 16711680);
    EXPECT_TRUE(engine::shared().ShowHiddenAnswers);
    EXPECT_EQ(addInOptions().LoadTemplatesWithWord, 0);
    EXPECT_EQ(f.connect->ProgramPath, u"/opt/corvane/Corvane"_s);
  }
}

// The program starts at connection and at each window activation only when "Load_hx" is "1".
TEST(QuilletConnectTest, TheProgramStartsOnlyWhenLoadHxIsOne) {
  const struct {
    const char* stored;
    std::size_t starts;  // at connection and at one window activation
  } cases[] = {{"1", 2}, {"0", 0}, {"abc", 0}, {"2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    QuilletFixture f;
    engine::saveVok(u"Load_hx"_s, QString::fromLatin1(c.stored));
    engine::saveVok(u"Apppath_D"_s, u"/opt/corvane/Corvane"_s);
    f.host->connectAtStartup();
    EXPECT_TRUE(f.reports.isEmpty());
    f.app.documents().add();
    ASSERT_EQ(f.desktop.system.started.size(), c.starts);
    for (const auto& started : f.desktop.system.started) {
      EXPECT_EQ(started.program, u"/opt/corvane/Corvane"_s);
      EXPECT_TRUE(started.arguments.isEmpty());
    }
  }
}

QString today() { return vb::ShortDateText(QDate::currentDate()); }

TEST(QuilletConnectTest, NewDocumentsGetTheDatedFirstPageHeader) {
  const struct {
    const char* loadYm;  // nullptr: not stored
    const char* text;    // nullptr: not stored
    bool written;
  } cases[] = {{nullptr, nullptr, true},
               {"1", "测试题头 ", true},
               {"1", "", true},
               {"0", "测试题头", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadYm ? c.loadYm : "absent");
    QuilletFixture f;
    if (c.loadYm) engine::saveVok(u"Load_ym"_s, QString::fromLatin1(c.loadYm));
    if (c.text) engine::saveVok(u"ym_c"_s, QString::fromUtf8(c.text));
    f.start();
    const QString line =
        (c.text ? QString::fromUtf8(c.text) : engine::vokDefault(u"ym_c"_s)) + today();
    for (int n = 0; n < 2; ++n) {  // a second new document gets it too
      const word::Document doc = f.app.documents().add();
      const word::Range header = doc.headerRange(1, 2);
      EXPECT_EQ(doc.pageSetup().differentFirstPageHeaderFooter(), c.written);
      if (!c.written) {
        EXPECT_EQ(header.text(), u"\r"_s);
        continue;
      }
      EXPECT_EQ(header.text(), u"\r"_s + line + u"\r\r"_s);
      const word::Font font = doc.headerRange(1, 2).font();
      EXPECT_EQ(font.color(), 0xFF0000);
      EXPECT_EQ(font.size(), 11);
      EXPECT_TRUE(font.bold());
      EXPECT_TRUE(font.italic());
    }
  }
}

// The dated header is on the first page as the word processor draws it: the blue line in the
// top margin, below the header's distance; with the option off, the margin stays white.
TEST(QuilletConnectTest, TheDatedHeaderIsDrawnInTheFirstPagesTopMargin) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    QuilletFixture f;
    engine::saveVok(u"Load_ym"_s, on ? u"1"_s : u"0"_s);
    f.start();
    f.app.documents().add();
    word::model::DocumentRenderer renderer(f.model->activeDocument());
    const QImage page = renderer.renderPage(1, 100);
    // Set WORDHOST_SCREENSHOT_DIR to look at the page and at the saved document elsewhere.
    if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); on && !dir.isEmpty()) {
      page.save(QDir(dir).filePath(u"dated_header.png"_s));
      f.app.activeDocument().saveAs(QDir(dir).filePath(u"dated_header.docx"_s));
    }
    const word::model::PageSetup& setup = f.model->activeDocument()->pageSetup;
    int blue = 0;
    int above = 0;
    for (int y = 0; y < int((setup.topMargin + 20) * word::model::kPixelsPerPoint); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        const bool isBlue = c.hsvSaturation() > 100 && std::abs(c.hsvHue() - 240) < 25;
        blue += isBlue;
        above += isBlue && y < int(setup.headerDistance * word::model::kPixelsPerPoint);
      }
    }
    if (on) {
      EXPECT_GT(blue, 200);
    } else {
      EXPECT_EQ(blue, 0);
    }
    EXPECT_EQ(above, 0);
  }
}

TEST(QuilletConnectTest, AHeaderThatHoldsSomethingIsLeftAsItIs) {
  QuilletFixture f;
  f.start();
  const word::Document doc = f.app.documents().add();
  const word::Range header = doc.headerRange(1, 2);
  header.setText(u"第一章"_s);
  f.connect->xDocu = f.app;
  engine::saveVok(u"ym_c"_s, u"不该出现"_s);
  f.app.documents().add();
  EXPECT_EQ(doc.headerRange(1, 2).text(), u"第一章\r"_s);
}

// The exam bar's first button opens the add-in's own answer-marking dialog, one window however
// often it is pressed.
TEST(QuilletConnectTest, TheFirstExamButtonOpensTheAnswerMarkingDialog) {
  QuilletFixture f;
  f.realCommands = true;
  f.model->addDocument();
  f.start();
  const auto dialogs = [] {
    QList<examtools::Setwx*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = dynamic_cast<examtools::Setwx*>(w);
      if (dialog && dialog->isVisible()) shown << dialog;
    }
    return shown;
  };
  EXPECT_TRUE(dialogs().isEmpty());
  f.bar(kExamBar).controls().item(1).execute();
  f.bar(kExamBar).controls().item(1).execute();
  ASSERT_EQ(dialogs().size(), 1);
  // Loaded as a window is: its swatch shows the answers' colour, green unless another is stored.
  EXPECT_EQ(dialogs()[0]->Label1.BackColor(), desktop::ColorRef(32768));
}

// The exam bar's protect button opens the protection dialog, and its "保护" makes the protected
// copy in the word processor the add-in lives in.
TEST(QuilletConnectTest, TheProtectButtonProtectsThePaper) {
  forms::ScopedFormRegistry windows;
  QuilletFixture f;
  f.realCommands = true;
  f.model->addDocument();
  f.start();
  f.app.selection().typeText(u"1.题"_s);
  f.bar(kExamBar).controls().item(21).execute();
  auto* dialog = dynamic_cast<examtools::bhForm*>(
      windows.registry().find(QString::fromLatin1(examtools::bhForm::kFormName)));
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  dialog->Command1_Click();
  EXPECT_EQ(f.app.documents().count(), 2);
  EXPECT_EQ(f.app.activeDocument().inlineShapes().count(), 1);
}

TEST(QuilletConnectTest, SpecialTools) {
  QuilletFixture f;
  QTemporaryDir dir;
  f.model->addDocument();
  f.start();
  // The placeholder says so under its own title.
  f.bar(kSpecialBar).controls().item(2).execute();
  ASSERT_EQ(f.desktop.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(f.desktop.messageBoxes.shown[0].prompt, u"正在设计完成中..."_s);
  EXPECT_EQ(f.desktop.messageBoxes.shown[0].title, u"Lumo物理"_s);

  // The start command reads the program's place again at each click.
  engine::saveVok(u"Apppath_D"_s, u"/elsewhere/Corvane"_s);
  f.bar(kSpecialBar).controls().item(1).execute();
  ASSERT_EQ(f.desktop.system.started.size(), 1u);
  EXPECT_EQ(f.desktop.system.started[0].program, u"/elsewhere/Corvane"_s);
  EXPECT_EQ(f.connect->ProgramPath, u"/elsewhere/Corvane"_s);

  // One viewer window, shown again by a further click.
  f.bar(kSpecialBar).controls().item(3).execute();
  f.bar(kSpecialBar).controls().item(3).execute();
  int viewers = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) viewers += dynamic_cast<GBK*>(w) != nullptr;
  EXPECT_EQ(viewers, 1);

  // The template switch loads, unloads and loads again; missing templates are passed over.
  engine::saveVok(u"Apppath_path"_s, dir.path());
  const office::CommandBarButton templates = f.bar(kSpecialBar).controls().item(4);
  templates.execute();
  EXPECT_TRUE(f.connect->TemplatesLoaded);
  templates.execute();
  EXPECT_FALSE(f.connect->TemplatesLoaded);
  templates.execute();
  EXPECT_TRUE(f.connect->TemplatesLoaded);
  EXPECT_EQ(f.desktop.messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(f.reports.isEmpty());
}

}  // namespace
}  // namespace quillet
