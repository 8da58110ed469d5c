/*
 * Supplies the exam palette with its pictures and hands clicks on them to the engine. The
 * constructor wires the control array first and then fills it from the table, whose order decides
 * which command a click runs. Loading the form refreshes the answer settings held in the shared
 * state.
 */
#include "shell/form1.h"

#include "engine/palette_commands.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"

namespace shell {
namespace {

// The position here is the index a click reports: "mark-answer" at 1 runs command 2, "download" at
// 21 runs command 22. Inserting or moving an entry therefore shifts the commands of the others.
const PaletteFrame::Picture kExamPictures[PaletteFrame::kPictureCount] = {
    {"answer-settings", "功能设置:可以对答案标记进行定制及是否打印答案等进行设置。"},
    {"mark-answer", "标记答案:将选定的内容标记为答案。"},
    {"hide-answers", "隐藏所有标记过的答案。"},
    {"show-answers", "显示所有答案。"},
    {"collect-answers", "答案汇总:将答案汇集到一起形成答案页。"},
    {"spread-answers", "分散答案:将集中的答案分散至各题下。"},
    {"question-down", "将当前试题移动至下一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"},
    {"question-up", "将当前试题移动至上一题,仅适合于以域为题号格式,非域题号试题将移至结尾。"},
    {"lines-down", "将所选内容向下移动一行。"},
    {"lines-up", "将所选内容向上移动一行。"},
    {"select-question", "选择光标所在区域试题。仅适合标准化试题。"},
    {"select-next-question", "将选区移至下一题,仅适合以域为题号的标准化试题。"},
    {"select-previous-question", "将选区移至上一题,仅适合以域为题号的标准化试题。"},
    {"new-question-number",
     "新增试题:向当前中插入编号(该题号不适合于试题的移动，但适合逐行移动)。"},
    {"bullet", "向当前段插入项目符号。"},
    {"remove-numbering", "删除当前段的项目编号。"},
    {"align-choices", "手动将选择题对齐于题干。"},
    {"format-field-numbers",
     "试题格式化:生成规范化试题格式(以域为题号:原题号为普通文本)(请注意保存原文档)。"},
    {"format-list-numbers",
     "试题格式化:生成规范化试题格式(以项目编号为题号:原题号为普通文本)(请注意保存原文档)。"},
    {"format-text-numbers",
     "试题格式化:生成规范化试题格式(以普通文本为题号:原题号为域或项目编号)(请注意保存原文档)"
     "。"},
    {"protect-document", "保护文档:将当前文档新建为只可被阅览、打印但不能进行编辑的文档。"},
    {"download", "下载最新版本"},
};

}  // namespace

Form1::Form1()
    : PaletteFrame(QStringLiteral("Lumo试题"), "toolSTleft", "toolSTtop", 0),
      tTPic(this, [this](forms::Image& picture) {
        // The index is copied into the handler when the picture is wired, so one method can serve
        // the whole array.
        connect(&picture, &forms::Image::Click, this,
                [this, index = picture.Index()] { tTPic_Click(index); });
      }) {
  setUpPictures(tTPic, kExamPictures);
}

void Form1::Form_Load() {
  // The override replaces the base version, so the palette's own loading has to be called
  // explicitly.
  PaletteFrame::Form_Load();
  engine::SharedState& s = engine::shared();
  s.AnswerFontName = engine::vokTextOrDefault(QStringLiteral("TkFontName"));
  s.AnswerFontSize = engine::vokInt(QStringLiteral("TkFontSize"));
  s.AnswerColor = engine::vokDouble(QStringLiteral("TkColor"));
  s.AnswerColorH1 = engine::vokDouble(QStringLiteral("TkColorH1"));
  s.AnswerColorH2 = engine::vokDouble(QStringLiteral("TkColorH2"));
  s.AnswerColorH3 = engine::vokDouble(QStringLiteral("TkColorH3"));
  s.ShowHiddenAnswers = engine::vokBool(QStringLiteral("Hidshow"));
}

void Form1::tTPic_Click(int index) {
  // Control indexes start at 0 and commands at 1. With no command object the click does nothing.
  if (engine::PaletteCommands* run = commands()) run->runExamCommand(index + 1);
}

}  // namespace shell
