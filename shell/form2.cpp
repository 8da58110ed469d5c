/*
 * Supplies the formula palette with its pictures and hands clicks on them to the engine. It
 * follows the same path as the exam palette, from table position to control index to command
 * number, but adds no loading step of its own.
 */
#include "shell/form2.h"

#include "engine/palette_commands.h"

namespace shell {
namespace {

// Keep the order in step with the engine's command numbers: "radical" at 0 runs command 1 and
// "matrix" at 16 runs command 17. The tooltip texts also tell the user which comma-separated input
// to select.
const PaletteFrame::Picture kFormulaPictures[PaletteFrame::kPictureCount] = {
    {"radical",
     "将文档中选择的内容转化为根式。输入格式：n,m其中n为根指数，省略时为开平方，m为被开方表达式"
     "。"},
    {"fraction", "将文档中选择的内容转化为分式。输入格式：n,m其中n为分子，m为分母。"},
    {"equations-left-brace",
     "将文档中选择的内容转化为方程组①。输入格式：方程式1,方程式2,方程式3,..."},
    {"equations-right-brace",
     "将文档中选择的内容转化为方程组②。输入格式：方程式1,方程式2,方程式3,..."},
    {"parentheses", "将文档中选择的内容用圆括号括起来。"},
    {"square-brackets", "将文档中选择的内容用方括号括起来。"},
    {"curly-braces", "将文档中选择的内容用花括号括起来。"},
    {"absolute-value", "将文档中选择的内容表示为绝对值。"},
    {"overline", "将文档中选择的内容加上划线，如表示补集时用。一般仅用于两个字符。"},
    {"arc", "将文档中选择的内容表示为弧度。一般仅用于两个字符。"},
    {"vector", "将文档中选择的内容表示为向量。一般仅用于两个字符。"},
    {"sum", "将文档中选择的内容表示为求和。输入格式：下标,上标,表达式，三项不可缺少。"},
    {"sum-complex-limits",
     "上下标为复杂的表达式的求和。输入格式：下标,上标,表达式，三项不可缺少。"},
    {"product", "将文档中选择的内容表示为求积。输入格式：下标,上标,表达式，三项不可缺少。"},
    {"integral-limits-over",
     "表示为积分，上下限在积分符号上下位置。输入格式：下标,上标,表达式，三项不可缺少。"},
    {"integral-limits-right",
     "表示为积分，上下限在积分符号右侧位置。输入格式：下标,上标,表达式，三项不可缺少。"},
    {"matrix", "矩阵输入窗口。"},
    {"super-and-subscript", "将所选内容转化上下标。输入格式：上标,下标。"},
    {"superscript",
     "将所选内容转化为上标或开始上标输入。连续点击可在上标输入和标准输入方式上相互转化。"},
    {"subscript",
     "将所选内容转化为下标或开始下标输入。连续点击可在下标输入和标准输入方式上相互转化。"},
    {"symbols", "各种符号"},
    {"download", "下载最新版本"},
};

}  // namespace

Form2::Form2()
    : PaletteFrame(QStringLiteral("Lumo公式"), "toolGSleft", "toolGStop", 1),
      btPic(this, [this](forms::Image& picture) {
        connect(&picture, &forms::Image::Click, this,
                [this, index = picture.Index()] { btPic_Click(index); });
      }) {
  setUpPictures(btPic, kFormulaPictures);
}

void Form2::btPic_Click(int index) {
  // The command object is asked for at each click, not kept, and a null one leaves the click
  // without effect.
  if (engine::PaletteCommands* run = commands()) run->runFormulaCommand(index + 1);
}

}  // namespace shell
