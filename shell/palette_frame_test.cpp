#include "shell/palette_frame.h"

#include <QTest>
#include <optional>

#include "engine/palette_commands.h"
#include "engine/program_settings.h"
#include "platform/settings/settings_store.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/shell_fixture.h"

using namespace Qt::StringLiterals;

namespace shell::palette_frame_test {

// The palettes and the settings keys each keeps its place under.
struct Palette {
  QString name;
  QString leftKey;
  QString topKey;
  int raised;  // twips its default place lies above the exam palette's
};
// The formula palette opens on top of the exam palette, not over it.
const Palette kPalettes[] = {
    {u"Form1"_s, u"toolSTleft"_s, u"toolSTtop"_s, 0},
    {u"Form2"_s, u"toolGSleft"_s, u"toolGStop"_s, 660},
};

// Notes the commands run, in order.
class RecordedCommands : public engine::PaletteCommands {
 public:
  void runExamCommand(int number) override { calls << u"exam %1"_s.arg(number); }
  void runFormulaCommand(int number) override { calls << u"formula %1"_s.arg(number); }
  QStringList calls;
};

// The pixels of a picture's face inside its tile's frame that show something other than the white
// tile: the drawing of its icon.
int drawnPixels(const QImage& face) {
  int drawn = 0;
  for (int y = 3; y < face.height() - 3; ++y)
    for (int x = 3; x < face.width() - 3; ++x)
      if (face.pixelColor(x, y) != QColor(Qt::white)) ++drawn;
  return drawn;
}

class PaletteFrameTest : public ShellTest {
 protected:
  // The palette, loaded and shown as the hover panel shows it.
  PaletteFrame& open(const Palette& palette) {
    PaletteFrame* frame = forms.registry().touch<PaletteFrame>(palette.name);
    EXPECT_NE(frame, nullptr);
    frame->Show(forms::Form::vbModeless);
    return *frame;
  }
  void close(PaletteFrame& frame) {
    frame.Unload();
    settle();
  }
  static forms::ControlArray<forms::Image>& pictures(PaletteFrame& frame) {
    if (auto* exam = dynamic_cast<Form1*>(&frame)) return exam->tTPic;
    return dynamic_cast<Form2&>(frame).btPic;
  }
  // An input window of the given width in twips, as the palettes find it by name.
  void defineInputWindow(int width) {
    forms.registry().define(u"TAVO"_s, [width] {
      auto* input = new forms::Form;
      input->Move(0, 0, width, 495);
      return input;
    });
  }
  static void clearSettings() { settings::userStore().remove(u"Corvane"_s, u"VOK"_s); }
  // The window's top-left corner in pixels for a place in twips.
  static QPoint pixelsOf(int left, int top) {
    return {forms::twipsToPixelsX(left), forms::twipsToPixelsY(top)};
  }
};

// The screen is 15360 x 11520 twips; a palette is 8010 x 660. By default a palette sits where the
// input window sits by default, centred, with its left edge under the input window's, 1888 twips
// above the bottom of the screen (the formula palette one palette higher); a stored place wins
// unless it leaves the palette wholly off the screen.
TEST_F(PaletteFrameTest, PalettesOpenAtTheirStoredPlaceOrBelowTheInputWindow) {
  struct Case {
    const char* name;
    std::optional<int> inputWidth;  // twips; none: no input window to be had
    QString storedLeft, storedTop;  // empty: nothing stored
    int left, top;                  // twips
    QSize screen = {1024, 768};
  };
  const Case cases[] = {
      {"fresh, input window as wide as three quarters of the screen", 11520, {}, {}, 1920, 9632},
      {"fresh, a narrower input window", 9000, {}, {}, 3180, 9632},
      {"fresh, no input window: centred", std::nullopt, {}, {}, 3675, 9632},
      {"stored", 11520, u"3000"_s, u"4500"_s, 3000, 4500},
      {"only the left stored", 11520, u"3000"_s, {}, 3000, 9632},
      {"not a number", 11520, u"left"_s, u"4500"_s, 1920, 4500},
      {"partly off the left and the top", 11520, u"-7995"_s, u"-645"_s, -7995, -645},
      {"one pixel on the right and at the bottom", 11520, u"15345"_s, u"11505"_s, 15345, 11505},
      {"off the right", 11520, u"15360"_s, u"4500"_s, 1920, 9632},
      {"off the left", 11520, u"-8010"_s, u"4500"_s, 1920, 9632},
      {"below the bottom", 11520, u"3000"_s, u"11520"_s, 1920, 9632},
      {"above the top", 11520, u"3000"_s, u"-660"_s, 1920, 9632},
      {"beyond 16 bits on a wide screen",
       11520,
       u"33000"_s,
       u"18000"_s,
       33000,
       18000,
       {2560, 1440}},
  };
  for (const Palette& palette : kPalettes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(palette.name.toStdString() + ": " + c.name);
      desktop.screen.size = c.screen;
      clearSettings();
      if (!c.storedLeft.isEmpty()) engine::saveVok(palette.leftKey, c.storedLeft);
      if (!c.storedTop.isEmpty()) engine::saveVok(palette.topKey, c.storedTop);
      if (c.inputWidth)
        defineInputWindow(*c.inputWidth);
      else
        forms.registry().declare(u"TAVO"_s);
      PaletteFrame& frame = open(palette);
      // A default top moves up with the palette; a stored one stays.
      const int top = c.top == 9632 ? c.top - palette.raised : c.top;
      EXPECT_EQ(frame.pos(), pixelsOf(c.left, top));
      EXPECT_EQ(frame.Width(), 8010);
      EXPECT_EQ(frame.Height(), 660);
      EXPECT_TRUE(desktop.windows.isTopMost(&frame));
      // The input window is loaded to be measured, not shown.
      if (forms::Form* input = forms.registry().find(u"TAVO"_s)) {
        EXPECT_TRUE(c.inputWidth.has_value());
        EXPECT_FALSE(input->isVisible());
        input->Unload();
      } else {
        EXPECT_FALSE(c.inputWidth.has_value()) << "the input window was not loaded";
      }
      close(frame);
    }
  }
}

// Opened together on a fresh start, the two palettes stand one above the other.
TEST_F(PaletteFrameTest, ThePalettesOpenApart) {
  defineInputWindow(11520);
  clearSettings();
  PaletteFrame& exam = open(kPalettes[0]);
  PaletteFrame& formula = open(kPalettes[1]);
  EXPECT_FALSE(exam.geometry().intersects(formula.geometry()));
  EXPECT_EQ(formula.geometry().bottom() + 1, exam.geometry().top());
}

// Each palette keeps its place under its own keys: dragged and opened again, it comes back where
// it was left, while the other opens at the default.
TEST_F(PaletteFrameTest, ADraggedPaletteReopensWhereItWasLeft) {
  defineInputWindow(11520);
  for (const Palette& palette : kPalettes) {
    SCOPED_TRACE(palette.name.toStdString());
    clearSettings();
    PaletteFrame& frame = open(palette);
    for (int button : {0, 2}) {
      Q_EMIT frame.Label2.MouseMove(button, 0, 10, 10);
      EXPECT_FALSE(desktop.windows.dragging()) << "button " << button;
    }
    Q_EMIT frame.Label2.MouseMove(1, 0, 10, 10);
    ASSERT_TRUE(desktop.windows.dragging());
    desktop.windows.finishDrag(QPoint(200, 300));
    EXPECT_EQ(engine::vokText(palette.leftKey), u"3000"_s);
    EXPECT_EQ(engine::vokText(palette.topKey), u"4500"_s);
    close(frame);

    PaletteFrame& again = open(palette);
    EXPECT_EQ(again.pos(), QPoint(200, 300));
    const Palette& other = palette.name == kPalettes[0].name ? kPalettes[1] : kPalettes[0];
    PaletteFrame& otherFrame = open(other);
    EXPECT_EQ(otherFrame.pos(), pixelsOf(1920, 9632 - other.raised));
    close(otherFrame);

    // The close label unloads the palette.
    Q_EMIT again.Label1.Click();
    EXPECT_FALSE(forms.registry().isLoaded(palette.name));
    settle();
  }
}

// The 22 pictures of each palette lie side by side under the drag bar, each with its tooltip, and
// a click on picture i runs command i + 1 of the palette's kind; with no commands to run a click
// does nothing.
TEST_F(PaletteFrameTest, EachPictureRunsItsCommandAndExplainsItself) {
  const QString examTips[] = {
      u"功能设置:可以对答案标记进行定制及是否打印答案等进行设置。"_s,
      u"标记答案:将选定的内容标记为答案。"_s,
      u"隐藏所有标记过的答案。"_s,
      u"显示所有答案。"_s,
      u"答案汇总:将答案汇集到一起形成答案页。"_s,
      u"分散答案:将集中的答案分散至各题下。"_s,
      u"将当前试题移动至下一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"_s,
      u"将当前试题移动至上一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"_s,
      u"将所选内容向下移动一行。"_s,
      u"将所选内容向上移动一行。"_s,
      u"选择光标所在区域试题。仅适合标准化试题。"_s,
      u"将选区移至下一题,仅适合以域为题号的标准化试题。"_s,
      u"将选区移至上一题,仅适合以域为题号的标准化试题。"_s,
      u"新增试题:向当前中插入编号(该题号不适合于试题的移动，但适合逐行移动)。"_s,
      u"向当前段插入项目符号。"_s,
      u"删除当前段的项目编号。"_s,
      u"手动将选择题对齐于题干。"_s,
      u"试题格式化:生成规范化试题格式(以域为题号:原题号为普通文本)(请注意保存原文档)。"_s,
      u"试题格式化:生成规范化试题格式(以项目编号为题号:原题号为普通文本)(请注意保存原文档)。"_s,
      u"试题格式化:生成规范化试题格式(以普通文本为题号:原题号为域或项目编号)(请注意保存原文档)。"_s,
      u"保护文档:将当前文档新建为只可被阅览、打印但不能进行编辑的文档。"_s,
      u"下载最新版本"_s,
  };
  const QString formulaTips[] = {
      u"将文档中选择的内容转化为根式。输入格式：n,m其中n为根指数，省略时为开平方，m为被开方表达式。"_s,
      u"将文档中选择的内容转化为分式。输入格式：n,m其中n为分子，m为分母。"_s,
      u"将文档中选择的内容转化为方程组①。输入格式：方程式1,方程式2,方程式3,..."_s,
      u"将文档中选择的内容转化为方程组②。输入格式：方程式1,方程式2,方程式3,..."_s,
      u"将文档中选择的内容用圆括号括起来。"_s,
      u"将文档中选择的内容用方括号括起来。"_s,
      u"将文档中选择的内容用花括号括起来。"_s,
      u"将文档中选择的内容表示为绝对值。"_s,
      u"将文档中选择的内容加上划线，如表示补集时用。一般仅用于两个字符。"_s,
      u"将文档中选择的内容表示为弧度。一般仅用于两个字符。"_s,
      u"将文档中选择的内容表示为向量。一般仅用于两个字符。"_s,
      u"将文档中选择的内容表示为求和。输入格式：下标,上标,表达式，三项不可缺少。"_s,
      u"上下标为复杂的表达式的求和。输入格式：下标,上标,表达式，三项不可缺少。"_s,
      u"将文档中选择的内容表示为求积。输入格式：下标,上标,表达式，三项不可缺少。"_s,
      u"表示为积分，上下限在积分符号上下位置。输入格式：下标,上标,表达式，三项不可缺少。"_s,
      u"表示为积分，上下限在积分符号右侧位置。输入格式：下标,上标,表达式，三项不可缺少。"_s,
      u"矩阵输入窗口。"_s,
      u"将所选内容转化上下标。输入格式：上标,下标。"_s,
      u"将所选内容转化为上标或开始上标输入。连续点击可在上标输入和标准输入方式上相互转化。"_s,
      u"将所选内容转化为下标或开始下标输入。连续点击可在下标输入和标准输入方式上相互转化。"_s,
      u"各种符号"_s,
      u"下载最新版本"_s,
  };
  struct Case {
    const Palette& palette;
    const QString (&tips)[PaletteFrame::kPictureCount];
    QString kind;
  };
  const Case cases[] = {{kPalettes[0], examTips, u"exam"_s},
                        {kPalettes[1], formulaTips, u"formula"_s}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.palette.name.toStdString());
    PaletteFrame& frame = open(c.palette);
    forms::ControlArray<forms::Image>& row = pictures(frame);
    ASSERT_EQ(row.Count(), PaletteFrame::kPictureCount);
    EXPECT_EQ(row.LBound(), 0);

    RecordedCommands commands;
    engine::Wiring withCommands = engine::wiring();
    withCommands.paletteCommands = &commands;
    QStringList expected;
    int right = 0;
    for (int i = 0; i < PaletteFrame::kPictureCount; ++i) {
      SCOPED_TRACE(i);
      forms::Image& picture = row(i);
      EXPECT_EQ(picture.ToolTipText(), c.tips[i]);
      EXPECT_TRUE(picture.isVisible());
      const QImage face = picture.Picture();
      EXPECT_GE(drawnPixels(face), face.width() * face.height() / 10) << "no icon drawn";
      EXPECT_TRUE(frame.rect().contains(picture.geometry()));
      EXPECT_GE(picture.y(), frame.Label2.geometry().bottom());
      EXPECT_GE(picture.x(), right) << "left of the picture before it";
      right = picture.geometry().right() + 1;
      {
        const engine::ScopedWiring wired(withCommands);
        QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
      }
      expected << c.kind + u" "_s + QString::number(i + 1);
      EXPECT_EQ(commands.calls, expected);
      // Without the commands the click runs nothing and the palette stays.
      QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
      EXPECT_EQ(commands.calls, expected);
      EXPECT_TRUE(forms.registry().isLoaded(c.palette.name));
    }
    close(frame);
  }
}

// The exam palette's load reads the answer marking into the shared state, each value that does
// not convert as its default; the formula palette's load leaves it alone.
TEST_F(PaletteFrameTest, TheExamPaletteReadsTheAnswerMarking) {
  struct Answers {
    QString fontName;
    int fontSize;
    double color, colorH1, colorH2, colorH3;
    bool showHidden;
  };
  const QString keys[] = {u"TkFontName"_s, u"TkFontSize"_s, u"TkColor"_s, u"TkColorH1"_s,
                          u"TkColorH2"_s,  u"TkColorH3"_s,  u"Hidshow"_s};
  struct Case {
    const char* name;
    QStringList stored;  // in the order of keys; empty: nothing stored
    Answers read;
  };
  const Answers defaults{u"宋体"_s, 8, 32768, 32768, 16711680, 255, false};
  const Case cases[] = {
      {"fresh", {}, defaults},
      {"stored",
       {u"黑体"_s, u"10"_s, u"255"_s, u"65280"_s, u"16711935"_s, u"0"_s, u"True"_s},
       {u"黑体"_s, 10, 255, 65280, 16711935, 0, true}},
      {"odd texts",
       {u"宋体"_s, u"big"_s, u"green"_s, u""_s, u"&HFF&"_s, u"1e3"_s, u"maybe"_s},
       {u"宋体"_s, 8, 32768, 32768, 255, 1000, false}},
      {"font size beyond 16 bits", {u"宋体"_s, u"40000"_s}, defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearSettings();
    for (qsizetype i = 0; i < c.stored.size(); ++i) engine::saveVok(keys[i], c.stored[i]);
    engine::shared() = engine::SharedState{};
    PaletteFrame& formula = open(kPalettes[1]);
    EXPECT_EQ(engine::shared().AnswerFontName, QString());
    EXPECT_EQ(engine::shared().AnswerColor, 0);
    close(formula);

    PaletteFrame& exam = open(kPalettes[0]);
    const engine::SharedState& s = engine::shared();
    EXPECT_EQ(s.AnswerFontName, c.read.fontName);
    EXPECT_EQ(s.AnswerFontSize, c.read.fontSize);
    EXPECT_EQ(s.AnswerColor, c.read.color);
    EXPECT_EQ(s.AnswerColorH1, c.read.colorH1);
    EXPECT_EQ(s.AnswerColorH2, c.read.colorH2);
    EXPECT_EQ(s.AnswerColorH3, c.read.colorH3);
    EXPECT_EQ(s.ShowHiddenAnswers, c.read.showHidden);
    close(exam);
  }
}

}  // namespace shell::palette_frame_test
