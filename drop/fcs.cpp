/*
 * Draws a panel of key tips and keeps it beside the window that follows the pointer. Two tables of
 * text hold the tips, one for shapes and one for text boxes; the constructor turns each table into
 * a panel of labels, frames and small painted pictures, and sizes the window for the taller one.
 * Both panels fill the same area, so which one is seen depends on whether the upper one is
 * visible. After loading, a timer looks up the target window on each tick and moves the tips to
 * the corner that keyTipsCorner computes from the two sizes and the screen.
 */
#include "drop/fcs.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/image.h"
#include "platform/forms/twips.h"

namespace drop {
namespace key_tips {

// A line may be a row of cells split by tabs: the first is the row's caption, and the others are
// legends or, where they start with "@", names that tipPicture draws. The line "按键:\t1\t2" is a
// caption and two legends.
struct Group {
  const char* caption;  // "" for the panel's head
  std::vector<const char*> lines;
};

const std::vector<Group>& shapeKeyGroups() {
  static const std::vector<Group> groups = {
      {"", {"操作提示", "在当前状态下通过下列快捷键实现对刚插入到文档中的图形进行操作"}},
      {"旋转图形",
       {"效果:\t@flipH\t@flipV\t@left90\t@right90\t@left5\t@right5\t@left1\t@right1",
        "按键:\t1\t2\t3\t4\t5\t6\t7\t8"}},
      {"移动图形", {"按键:\t@keyLeft\t@keyUp\t@keyRight\t@keyDown", "同时按下Ctrl键微调"}},
      {"伸缩图形",
       {"效果:\t@wider\t@taller\t@smaller", "按键:\t@key9\t@key0\t@keyBack", "9(标准)/-(微调)",
        "0(标准)/+(微调)", "Backspace", "同时按下Ctrl键反向操作"}},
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
      {"文字及段落",
       {"效果:\t@fontDown\t@fontUp\t@textDown\t@textUp", "按键:\t<\t>\tPgDn\tPgUp",
        "减小增大字号    文本垂直位置"}},
      {"移动文本框", {"按键:\t@keyLeft\t@keyUp\t@keyRight\t@keyDown", "同时按下Ctrl键微调"}},
      {"调整文本框",
       {"效果:\t@wider\t@taller\t@smaller", "按键:\t@key9\t@key0\t@keyBack", "9(标准)/-(微调)",
        "0(标准)/+(微调)", "Backspace", "同时按下Ctrl键反向操作"}},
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

// The 16-pixel pictures of the tips: what a key does to the shape, and the keys themselves.
QImage tipPicture(const QString& kind) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  // Draws two barbs of 4 pixels from the tip, each 30 degrees off the line that leads back to
  // `from`; only the direction of `from` matters, not its distance.
  const auto arrowHead = [&](QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    QLineF a = back, b = back;
    a.setLength(4);
    b.setLength(4);
    a.setAngle(back.angle() + 30);
    b.setAngle(back.angle() - 30);
    p.drawLine(a);
    p.drawLine(b);
  };
  const auto keyCap = [&](const QString& text) {
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
  };
  // Draws an arc that starts at the top of the circle, and an arrowhead at its end. Qt counts arc
  // angles in sixteenths of a degree, counterclockwise, so a right turn has a negative span. For
  // right90 the arc ends at 90 - 270 = -180 degrees, which puts the tip at (3, 8); the arrowhead's
  // other point is (3, 11), below it, so the arrow points up as a clockwise turn does on the left
  // side.
  const auto turn = [&](bool right, int span, int weight) {
    p.setPen(QPen(Qt::black, weight));
    const QRectF circle(3, 3, 10, 10);
    const int start = right ? 90 : 90;
    p.drawArc(circle, start * 16, (right ? -span : span) * 16);
    const double end = (start + (right ? -span : span)) * M_PI / 180;
    const QPointF tip(8 + 5 * std::cos(end), 8 - 5 * std::sin(end));
    const double dir = end + (right ? -M_PI / 2 : M_PI / 2);
    arrowHead(tip, tip - QPointF(std::cos(dir), -std::sin(dir)) * 3);
  };
  if (kind == u"flipH") {
    p.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(7, 8), QPointF(1, 13)}));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(15, 3), QPointF(9, 8), QPointF(15, 13)}));
  } else if (kind == u"flipV") {
    p.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(8, 7), QPointF(13, 1)}));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(8, 9), QPointF(13, 15)}));
  } else if (kind == u"left90" || kind == u"right90") {
    turn(kind == u"right90", 270, 2);
  } else if (kind == u"left5" || kind == u"right5") {
    turn(kind == u"right5", 180, 1);
  } else if (kind == u"left1" || kind == u"right1") {
    turn(kind == u"right1", 90, 1);
  } else if (kind == u"wider" || kind == u"taller" || kind == u"smaller") {
    const QLineF line = kind == u"wider"    ? QLineF(1, 8, 15, 8)
                        : kind == u"taller" ? QLineF(8, 1, 8, 15)
                                            : QLineF(2, 14, 14, 2);
    p.drawLine(line);
    arrowHead(line.p1(), line.p2());
    arrowHead(line.p2(), line.p1());
  } else if (kind.startsWith(u"key")) {
    const QString key = kind.mid(3);
    keyCap(key == u"Left"    ? QStringLiteral("←")
           : key == u"Up"    ? QStringLiteral("↑")
           : key == u"Right" ? QStringLiteral("→")
           : key == u"Down"  ? QStringLiteral("↓")
           : key == u"Back"  ? QStringLiteral("⌫")
                             : key);
  } else if (kind == u"fontDown" || kind == u"fontUp") {
    QFont f = p.font();
    f.setPixelSize(kind == u"fontUp" ? 15 : 9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
  } else if (kind == u"textDown" || kind == u"textUp") {
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    const bool up = kind == u"textUp";
    p.drawLine(QLineF(4, up ? 4 : 12, 12, up ? 4 : 12));
    arrowHead(QPointF(8, up ? 6 : 10), QPointF(8, up ? 13 : 3));
    p.drawLine(QLineF(8, up ? 6 : 10, 8, up ? 13 : 3));
  }
  return image;
}

constexpr double kFontSize = 9;
// The texts the eye should find first stand out in bold Song: the titles, the keys, the scale
// keys and the arrowhead keys.
const QString kStrongFont = QStringLiteral("宋体");
// Compares the whole text, so a tip reworded in the tables loses its bold face unless the same
// wording is entered here.
bool isStrongLine(const QString& text) {
  static const QStringList strong = {QStringLiteral("操作提示"), QStringLiteral("9(标准)/-(微调)"),
                                     QStringLiteral("0(标准)/+(微调)"), QStringLiteral("Backspace"),
                                     QStringLiteral("按下< 或 > 给线加箭头连按切换箭头类型")};
  return strong.contains(text);
}
void makeStrong(forms::Label& label) {
  label.setFontName(kStrongFont);
  label.setFontBold(true);
}
constexpr int kCellLeft = 600;  // where a row's first picture or legend stands
constexpr int kWidestCell = 660;
constexpr int kPictureRowHeight = 300;  // a 16-pixel picture and room round it
constexpr int kLineHeight = 225;
constexpr int kFrameTop = 210;  // the frame's caption above its first text
constexpr int kFrameExtra = 255;
constexpr int kWidth = 4455;
constexpr int kHeight = 6330;
constexpr int kGap = 100;  // between the tips and the drop window

}  // namespace key_tips

fcs::fcs() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  using namespace key_tips;
  // The tips take no keyboard focus when they appear or are clicked, so key presses keep going to
  // the window that handles them.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCaption(QStringLiteral("按键提示"));
  setBackColor(0xC0C0C0);
  // Works in two passes, because a group's frame needs its height before it can be placed: the
  // first creates and measures the labels, the second moves them into the frame and splits the
  // rows into cells. Returns the y position below the last group, in the panel's twips.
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
        if (isStrongLine(caption)) makeStrong(*label);
        // The head has an empty caption too, so it is told apart by being the first group; a table
        // must therefore begin with its head.
        if (!*g.caption && &g != &groups.front()) {  // the note in a light-yellow box
          label->setBackStyle(forms::Label::kOpaque);
          label->setBackColor(0xC0FFFF);
        }
        label->setCaption(caption);
        const int width = kWidth - 300;
        const bool cells = caption.contains(u'\t');
        // Whole rows the text needs at the label's width less 60 twips. At 15 twips a pixel that
        // is 4095 / 15 = 273 pixels, so a text of 300 pixels gets 1 + 300 / 273 = 2 rows, 450
        // twips. A row of cells stays one row.
        const int rows = cells ? 1
                               : 1 + QFontMetrics(label->font()).horizontalAdvance(caption) /
                                         forms::twipsToPixelsX(width - 60);
        const int rowHeight = cells ? kPictureRowHeight : kLineHeight;
        label->Move(0, 0, cells ? kCellLeft : width, rows * rowHeight);
        height += rows * rowHeight;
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
        // Qt hides a widget when its parent changes, hence the show() below. Positions now count
        // from the frame, or from the panel for a group without a caption.
        label->setParent(box);
        label->Move(120, y);
        label->show();
        // A row of pictures or key legends: each in its column after the row's caption.
        const QStringList cells = label->Caption().split(u'\t');
        if (cells.size() > 1) {
          label->setCaption(cells.front());
          // The cells share 4455 - 300 - 600 = 3555 twips: eight of them stand 444 apart, while
          // four would get 888 and are held to 660.
          for (qsizetype i = 1; i < cells.size(); ++i) {
            // Few cells stand wider apart, so that longer legends ("PgDn") fit.
            const int spacing =
                std::min(kWidestCell, (kWidth - 300 - kCellLeft) / int(cells.size() - 1));
            const int left = kCellLeft + int(i - 1) * spacing;
            if (cells[i].startsWith(u'@')) {
              auto* picture = new forms::Image(box);
              picture->setPicture(tipPicture(cells[i].mid(1)));
              picture->Move(left, y);
              picture->show();
            } else {
              auto* legend = new forms::Label(box);
              legend->setFontSize(kFontSize);
              makeStrong(*legend);
              legend->setCaption(cells[i]);
              legend->Move(left, y, spacing, kLineHeight);
              legend->show();
            }
          }
        }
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
  // The panels start 90 twips above the window and are 90 taller than it, so they end at its lower
  // edge. Both get the common height, whichever table needed it.
  Frame1.Move(0, -90, kWidth, height + 90);
  Frame6.Move(0, -90, kWidth, height + 90);
  // The shape panel covers the text-box panel while it is visible; hiding it is what brings the
  // other into view.
  Frame1.raise();
}

void fcs::Form_Load() {
  desktop::windows().setTopMost(this);
  // TipsOpaque is read only here, so a change shows once the window has been unloaded and loaded
  // again. -1 stands for opaque.
  if (engine::shared().TipsOpaque != -1) desktop::windows().setTranslucent(this, kAlpha);
  Timer1->start(kFollowMs);
}

// Tries right, left, below and above in that order. With tips of 4455 x 6330, a gap of 100, a
// screen of 28800 x 16200 and a target of 480 x 495 at (10000, 5000), the right side starts at
// 10580, within the limit of 24345, and the top is 5000 + 247 = 5247. With the target at x = 25000
// the right side would start at 25580, so the tips go left, to 25000 - 100 - 4455 = 20445.
QPoint keyTipsCorner(QSize tips, QRect target, QRect screen, int gap) {
  // Within [low, high], or at low where the range is empty: the top-left stays on the screen.
  const auto within = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
  const int lastLeft = screen.x() + screen.width() - tips.width();
  const int lastTop = screen.y() + screen.height() - tips.height();
  const int level = within(target.y() + target.height() / 2, screen.y(), lastTop);
  const int right = target.x() + target.width() + gap;
  if (right <= lastLeft) return {right, level};
  const int left = target.x() - gap - tips.width();
  if (left >= screen.x()) return {left, level};
  const int x = within(target.x(), screen.x(), lastLeft);
  const int below = target.y() + target.height() + gap;
  if (below <= lastTop) return {x, below};
  // The last choice is above the target, with the top held at the screen's upper edge when the
  // tips are taller than the space there.
  return {x, std::max(screen.y(), target.y() - gap - tips.height())};
}

// The target is chosen anew on each tick, so a change of TextBoxMode moves the tips to the other
// window without a reload.
void fcs::Timer1_Timer() {
  const QString target =
      QString::fromLatin1(engine::shared().TextBoxMode != 0 ? "shapeDrLL" : "shapeDr");
  const forms::Form* window = forms::registry().find(target);
  if (!window) return;
  const desktop::ScreenMetrics& screen = desktop::screen();
  const QPoint at = keyTipsCorner(
      QSize(Width(), Height()),
      QRect(window->Left(), window->Top(), window->Width(), window->Height()),
      QRect(0, 0, screen.screenWidthTwips(), screen.screenHeightTwips()), key_tips::kGap);
  Move(at.x(), at.y());
}

}  // namespace drop
