/*
 * Supplies the Chinese tooltip texts for the add-in's three bars, one function for each bar. Every
 * call builds a new list, so a caller may change its copy without touching another's. Position
 * alone ties a text to its button and to the picture at the same index in PicForm: inserting or
 * dropping an entry shifts the tips of all buttons after it.
 */
#include "apps/quillet/addin/tooltips.h"

namespace quillet {

QStringList formulaTips() {
  // Many of these tips also tell the user how to type the selection, with commas between the
  // parts. For the root, 3,x means the cube root of x, and x alone the square root; sums, products
  // and integrals need all three of lower limit, upper limit and expression.
  return {
      QStringLiteral("将文档中选择的内容转化为根式。输入格式：n,m其中n为根指数，省略时为开平方，"
                     "m为被开方表达式。"),
      QStringLiteral("将文档中选择的内容转化为分式。输入格式：n,m其中n为分子，m为分母。"),
      QStringLiteral("将文档中选择的内容转化为方程组①。输入格式：方程式1,方程式2,方程式3,..."),
      QStringLiteral("将文档中选择的内容转化为方程组②。输入格式：方程式1,方程式2,方程式3,..."),
      QStringLiteral("将文档中选择的内容用圆括号括起来。"),
      QStringLiteral("将文档中选择的内容用方括号括起来。"),
      QStringLiteral("将文档中选择的内容用花括号括起来。"),
      QStringLiteral("将文档中选择的内容表示为绝对值。"),
      QStringLiteral("将文档中选择的内容加上划线，如表示补集时用。一般仅用于两个字符。"),
      QStringLiteral("将文档中选择的内容表示为弧度。一般仅用于两个字符。"),
      QStringLiteral("将文档中选择的内容表示为向量。一般仅用于两个字符。"),
      QStringLiteral("将文档中选择的内容表示为求和。输入格式：下标,上标,表达式，三项不可缺少。"),
      QStringLiteral("上下标为复杂的表达式的求和。输入格式：下标,上标,表达式，三项不可缺少。"),
      QStringLiteral("将文档中选择的内容表示为求积。输入格式：下标,上标,表达式，三项不可缺少。"),
      QStringLiteral(
          "表示为积分，上下限在积分符号上下位置。输入格式：下标,上标,表达式，三项不可缺少"
          "。"),
      QStringLiteral(
          "表示为积分，上下限在积分符号右侧位置。输入格式：下标,上标,表达式，三项不可缺少"
          "。"),
      QStringLiteral("矩阵输入窗口。"),
      QStringLiteral("将所选内容转化上下标。输入格式：上标,下标。"),
      QStringLiteral(
          "将所选内容转化为上标或开始上标输入。连续点击可在上标输入和标准输入方式上相互转"
          "化。"),
      QStringLiteral(
          "将所选内容转化为下标或开始下标输入。连续点击可在下标输入和标准输入方式上相互转"
          "化。"),
      QStringLiteral("各种符号"),
      QStringLiteral("下载最新版本"),
  };
}

QStringList examTips() {
  // Entries 17 to 19 differ in what the question number becomes: a field, a list number or plain
  // text.
  return {
      QStringLiteral("功能设置:可以对答案标记进行定制及是否打印答案等进行设置。"),
      QStringLiteral("标记答案:将选定的内容标记为答案。"),
      QStringLiteral("隐藏所有标记过的答案"),
      QStringLiteral("显示所有答案"),
      QStringLiteral("答案汇总:将答案汇集到一起形成答案页。"),
      QStringLiteral("分散答案:将集中的答案分散至各题下。"),
      QStringLiteral("将当前试移动至下一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"),
      QStringLiteral("将当前试移动至上一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"),
      QStringLiteral("将所选内容向下移动一行"),
      QStringLiteral("将所选内容向上移动一行"),
      QStringLiteral("选择光标所在区域试题。仅适合标准化试题。"),
      QStringLiteral("将选区移至下一题,仅适合以域为题号的标准化试题。"),
      QStringLiteral("将选区移至上一题,仅适合以域为题号的标准化试题"),
      QStringLiteral("新增试题:向当前中插入编号(该题号不适合于试题的移动，但适合逐行移动)。"),
      QStringLiteral("向当前段插入项目符号。"),
      QStringLiteral("删除当前段的项目编号。"),
      QStringLiteral("手动将选择题对齐于题干。"),
      QStringLiteral("试题格式化:生成规范化试题格式(以域为题号:原题号为普通文本)(请注意保存原文档)"
                     "。"),
      QStringLiteral("试题格式化:生成规范化试题格式(以项目编号为题号:原题号为普通文本)(请注意保存原"
                     "文档)。"),
      QStringLiteral("试题格式化:生成规范化试题格式(以普通文本为题号:原题号为域或项目编号)(请注意保"
                     "存原文档)。"),
      QStringLiteral("保护文档:将当前文档新建为只可被阅览、打印但不能进行编辑的文档."),
      QStringLiteral("下载最新版本"),
  };
}

QStringList specialTips() {
  // The download tip is at index 4 here, not last as on the other two bars, because an empty entry
  // follows it.
  return {
      QStringLiteral("启动Lumo教学－化学工具系列."),
      QStringLiteral("启动Lumo教学－物理工具系列."),
      QStringLiteral("GBK码转换程序."),
      QStringLiteral("加载共享模板tavo.dot"),
      QStringLiteral("下载最新版本"),
      QString(),
  };
}

}  // namespace quillet
