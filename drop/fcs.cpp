#include "drop/fcs.h"

#include <QFontMetrics>
#include <algorithm>

#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/twips.h"

namespace drop {
namespace key_tips {

struct Group {
  const char* caption;  // "" for the panel's head
  std::vector<const char*> lines;
};

const std::vector<Group>& shapeKeyGroups() {
  static const std::vector<Group> groups = {
      {"", {"操作提示", "在当前状态下通过下列快捷键实现对刚插入到文档中的图形进行操作"}},
      {"旋转图形", {"效果:", "按键: 1  2  3  4  5  6  7  8"}},
      {"移动图形", {"按键: ← ↑ → ↓", "同时按下Ctrl键微调"}},
      {"伸缩图形",
       {"效果:", "按键:", "9(标准)/-(微调)", "0(标准)/+(微调)", "Backspace",
        "同时按下Ctrl键反向操作"}},
      {"其它",
       {"按下左键:插入图形", "按下Esc:删除刚插入的图形", "右键或空格:退出图形操作",
        "按下Q退出提示窗口 按下N键确定是否显示提示窗口", "按下F键:复制刚插入的图形",
        "按下Z,X,C,V移动Word文档窗口的滚动条", "按下B缩放Word窗口", "按下E:刚插入的图形置底",
        "按下R:刚插入的图形置顶", "按下< 或 > 给线加箭头连按切换箭头类型",
        "**上述按键无反应时，可按下空格键后再进行操作。"}},
      {"图形群组", {"按下“G”键将最后插入的两个图形群组"}}};
  return groups;
}

const std::vector<Group>& textBoxGroups() {
  static const std::vector<Group> groups = {
      {"", {"操作提示", "在当前状态下通过下列快捷键实现对刚插入到文档中的\"文本框\"进行操作"}},
      {"文字及段落", {"效果:", "按键: <  >  PgDn  PgUp", "减小增大字号    文本垂直位置"}},
      {"移动文本框", {"按键: ← ↑ → ↓", "同时按下Ctrl键微调"}},
      {"调整文本框",
       {"效果:", "按键:", "9(标准)/-(微调)", "0(标准)/+(微调)", "Backspace",
        "同时按下Ctrl键反向操作"}},
      {"其它",
       {"按下左键:插入文本框 右键或空格:退出文本框操作", "按下E: 以当前文本框为中心进行粘附",
        "按下R:           取消上一自动序列", "按下F:         复制刚插入的文本框",
        "按下Esc:       删除刚插入的文本框", "按下Z,X,C,V移动Word文档窗口的滚动条",
        "按下B键:取消或加上边框 按下T键:取消或加上背景",
        "按下Q退出提示窗口 按下N键确定是否显示提示窗口"}},
      {"图形群组", {"按下“G”键将最后插入的两个图形群组"}},
      {"", {"按下 M 将文字作为图形插入并可旋转|按 L 横竖排"}}};
  return groups;
}

constexpr double kFontSize = 9;
constexpr int kLineHeight = 225;
constexpr int kFrameTop = 210;  // the frame's caption above its first text
constexpr int kFrameExtra = 255;
constexpr int kWidth = 4455;
constexpr int kHeight = 6330;

}  // namespace key_tips

fcs::fcs() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  using namespace key_tips;
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCaption(QString::fromLatin1(kFormName));
  setBackColor(0xC0C0C0);
  const auto fill = [](forms::Frame& panel, const std::vector<Group>& groups) {
    panel.Move(0, -90, kWidth, 6420);
    panel.setBorderStyle(0);
    int top = 150;
    for (const Group& g : groups) {
      forms::Frame* box = &panel;
      // The texts first, to know how tall the group's frame is: a long text wraps.
      std::vector<forms::Label*> labels;
      int height = 0;
      for (const char* text : g.lines) {
        auto* label = new forms::Label(&panel);  // the panel owns its groups and texts
        label->setFontSize(kFontSize);
        const QString caption = QString::fromUtf8(text);
        const bool title = &g == &groups.front() && text == g.lines.front();
        label->setFontBold(title);
        if (!*g.caption && &g != &groups.front()) {  // the note in a light-yellow box
          label->setBackStyle(forms::Label::kOpaque);
          label->setBackColor(0xC0FFFF);
        }
        label->setCaption(caption);
        const int width = kWidth - 300;
        const int rows = 1 + QFontMetrics(label->font()).horizontalAdvance(caption) /
                                 forms::twipsToPixelsX(width - 60);
        label->Move(0, 0, width, rows * kLineHeight);
        height += rows * kLineHeight;
        labels.push_back(label);
      }
      int y = top;
      if (*g.caption) {
        auto* frame = new forms::Frame(&panel);
        frame->setCaption(QString::fromUtf8(g.caption));
        frame->setFontSize(kFontSize);
        frame->Move(60, top, kWidth - 120, height + kFrameExtra);
        box = frame;
        y = kFrameTop;
      }
      for (forms::Label* label : labels) {
        label->setParent(box);
        label->Move(120, y);
        label->show();
        y += label->Height();
      }
      top += height + (*g.caption ? kFrameExtra + 45 : 45);
    }
    return top;
  };
  // The design height, or taller where this desktop's fonts need more room for the texts.
  const int height =
      std::max({kHeight, fill(Frame6, textBoxGroups()), fill(Frame1, shapeKeyGroups())});
  Move(0, 0, kWidth, height);
  Frame1.Move(0, -90, kWidth, height + 90);
  Frame6.Move(0, -90, kWidth, height + 90);
  Frame1.raise();
}

void fcs::Form_Load() {
  desktop::windows().setTopMost(this);
  if (engine::shared().TipsOpaque != -1) desktop::windows().setTranslucent(this, kAlpha);
  Timer1->start(kFollowMs);
}

void fcs::Timer1_Timer() {
  const QString target =
      QString::fromLatin1(engine::shared().TextBoxMode != 0 ? "shapeDrLL" : "shapeDr");
  const forms::Form* window = forms::registry().find(target);
  if (!window) return;
  Move(Left(), window->Top() + window->Height() / 2);
  Move(window->Left() + window->Width() + 100, Top());
}

}  // namespace drop
