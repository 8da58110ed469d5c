/*
 * Paints the help picture for a formula command: a sample result on top, then the text to type,
 * the button to click and a few notes. hintPicture looks an index up in a static table and draws
 * the parts that are the same for each entry, while the entry's callable paints the sample. Those
 * callables are plain functions, lambdas, or closures made by enclosed, marked and bigOperator.
 * The helpers share the caller's QPainter and leave their font set on it, so each piece of text
 * sets its font first. Horizontal layout is chained: a helper returns the x where the next piece
 * can go.
 */
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

#include "examtools/tooltip_form.h"

namespace examtools {
namespace {

constexpr int kWidth = 326;
constexpr int kHeight = 114;
// The baseline of the example's result in the first line.
constexpr int kResultBaseline = 26;
// Samples are laid out from this x rightwards, while the heading on the same line starts at x 4,
// so a longer heading has to end before 150.
constexpr int kResultLeft = 150;

using Draw = std::function<void(QPainter&)>;

// Filled by position in hints(), so the order of the fields matters. typed and face are neighbours
// of the same type: swapping them would still compile and show the wrong texts.
struct Hint {
  QString kind;   // what the example is
  Draw result;    // the example as the field shows it
  QString typed;  // what the user types
  QString face;   // the command's button face
  QStringList notes;
};

QFont exampleFont(double points, bool italic = false) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(points);
  font.setItalic(italic);
  return font;
}

QFont chineseFont(double points) {
  QFont font(QStringLiteral("SimSun"));
  font.setPointSizeF(points);
  return font;
}

// Text at (x, baseline); returns the x after it.
int text(QPainter& p, int x, int baseline, const QString& s, const QFont& font) {
  p.setFont(font);
  p.drawText(x, baseline, s);
  return x + QFontMetrics(font).horizontalAdvance(s);
}

// Draws the text before the sign is finished, because the bar over it must end 2 pixels past the x
// that text returns. With x at 150 the strokes run (150,20), (154,18), (159,28), (165,10), and the
// letters start at 167, just right of the last stroke.
void radical(QPainter& p) {
  const int x = kResultLeft;
  text(p, x, kResultBaseline - 8, QStringLiteral("3"), exampleFont(7));
  QPainterPath sign;
  sign.moveTo(x, kResultBaseline - 6);
  sign.lineTo(x + 4, kResultBaseline - 8);
  sign.lineTo(x + 9, kResultBaseline + 2);
  sign.lineTo(x + 15, kResultBaseline - 16);
  const int end = text(p, x + 17, kResultBaseline, QStringLiteral("A+M"), exampleFont(11, true));
  sign.lineTo(end + 2, kResultBaseline - 16);
  p.drawPath(sign);
}

// Places the two baselines at 16 and 32 with the bar between them at 20. The bar's length comes
// from the numerator alone, so a denominator of another width would no longer fit under it.
void fraction(QPainter& p) {
  const int x = kResultLeft;
  const QFont font = exampleFont(10, true);
  const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("(a+b)"));
  text(p, x, kResultBaseline - 10, QStringLiteral("(a+b)"), font);
  p.drawLine(x - 2, kResultBaseline - 6, x + width + 2, kResultBaseline - 6);
  text(p, x, kResultBaseline + 6, QStringLiteral("(c+d)"), font);
}

// One painter for both sides: for a left brace the rows move 8 pixels right to make room, for a
// right brace they start at 150 and the brace follows them. The row baselines are 9, 20 and 31,
// and the brace stands on 31 in a size large enough to span them.
void braceRows(QPainter& p, bool left) {
  const QFont font = exampleFont(7.5, true);
  const QStringList rows{QStringLiteral("a+b+c=10"), QStringLiteral("a+b−c²=18"),
                         QStringLiteral("a−b+c²=30")};
  // The second row's width stands for all three; if another row became the widest, it could run
  // into the right brace.
  const int width = QFontMetrics(font).horizontalAdvance(rows[1]);
  const int x = kResultLeft + (left ? 8 : 0);
  for (int i = 0; i < rows.size(); ++i) text(p, x, 9 + 11 * i, rows[i], font);
  p.setFont(exampleFont(26));
  p.drawText(left ? kResultLeft - 2 : x + width + 1, 31,
             left ? QStringLiteral("{") : QStringLiteral("}"));
}

Draw enclosed(const QString& open, const QString& close) {
  // Captures by value, since the closure is kept in the static table and called long after the
  // arguments have gone.
  return [=](QPainter& p) {
    int x = text(p, kResultLeft, kResultBaseline, open, exampleFont(13));
    x = text(p, x + 1, kResultBaseline, QStringLiteral("ABCD"), exampleFont(11, true));
    text(p, x + 1, kResultBaseline, close, exampleFont(13));
  };
}

// Takes the same steps as enclosed with a bar on both sides, but around AB instead of ABCD.
void absolute(QPainter& p) {
  int x = text(p, kResultLeft, kResultBaseline, QStringLiteral("|"), exampleFont(13));
  x = text(p, x + 1, kResultBaseline, QStringLiteral("AB"), exampleFont(11, true));
  text(p, x + 1, kResultBaseline, QStringLiteral("|"), exampleFont(13));
}

// AB with a mark drawn over it by `mark` (left, right, top).
Draw marked(const std::function<void(QPainter&, int, int, int)>& mark) {
  // Capturing the reference parameter by value copies the std::function itself, so the closure
  // does not depend on the temporary that was passed in.
  return [=](QPainter& p) {
    const int end =
        text(p, kResultLeft, kResultBaseline, QStringLiteral("AB"), exampleFont(12, true));
    // The mark spans exactly the letters, from 150 to the x returned by text, at y 11.
    mark(p, kResultLeft, end, kResultBaseline - 15);
  };
}

void bar(QPainter& p, int left, int right, int top) { p.drawLine(left, top, right, top); }

void arc(QPainter& p, int left, int right, int top) {
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. Starting
  // at 20 and sweeping 140 ends at 160 degrees, which leaves a cap symmetrical about the top of
  // the ellipse.
  p.drawArc(QRect(left, top - 2, right - left, 8), 20 * 16, 140 * 16);
}

void arrow(QPainter& p, int left, int right, int top) {
  p.drawLine(left, top, right, top);
  p.drawLine(right, top, right - 4, top - 3);
  p.drawLine(right, top, right - 4, top + 3);
}

// A big operator with its limits over and under it (or at its side) and its operand.
Draw bigOperator(const QString& sign, const QString& below, const QString& above,
                 const QString& operand, bool limitsAtSide = false) {
  return [=](QPainter& p) {
    const QFont small = exampleFont(6.5, true);
    const QFont signFont = exampleFont(17);
    const int signWidth = QFontMetrics(signFont).horizontalAdvance(sign);
    // The sign is moved 12 pixels in so that centred limits wider than the sign can stick out to
    // its left without reaching the heading.
    const int x = kResultLeft + 12;
    text(p, x, kResultBaseline, sign, signFont);
    int after = x + signWidth + 2;
    if (limitsAtSide) {
      text(p, after, kResultBaseline + 6, below, small);
      // The operand starts 2 pixels after the wider limit. Both ends are worked out from the old
      // value of after, before the assignment replaces it.
      after = std::max(text(p, after, kResultBaseline - 12, above, small),
                       after + QFontMetrics(small).horizontalAdvance(below)) +
              2;
    } else {
      const auto centred = [&](const QString& s, int baseline) {
        // A limit wider than the sign gives a negative offset: a 24 pixel limit on a 14 pixel sign
        // starts 5 pixels to its left.
        const int w = QFontMetrics(small).horizontalAdvance(s);
        text(p, x + (signWidth - w) / 2, baseline, s, small);
      };
      centred(above, kResultBaseline - 19);
      // This baseline is 41, only 3 pixels above the dividing line that hintPicture draws at 44.
      centred(below, kResultBaseline + 15);
    }
    text(p, after, kResultBaseline, operand, exampleFont(11, true));
  };
}

void matrix(QPainter& p) {
  const QFont font = exampleFont(7.5, true);
  // The rows must match the typed text of the matrix entry, which lists the same nine elements row
  // by row.
  const std::array<QStringList, 3> rows{QStringList{"8", "4", "7"}, QStringList{"10", "x", "3"},
                                        QStringList{"y", "6", "2"}};
  const int x = kResultLeft + 6;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) text(p, x + 14 * c, 9 + 11 * r, rows[r][c], font);
  // The side lines at x 152 and 198 enclose columns that start at 156, 170 and 184.
  p.drawLine(kResultLeft + 2, 0, kResultLeft + 2, 33);
  p.drawLine(x + 42, 0, x + 42, 33);
}

// Builds the table on the first call and returns the same one afterwards. An entry's position is
// its public index, so inserting or moving one changes which picture a caller gets, and
// kMatrixHintPicture must keep pointing at the matrix entry.
const std::array<Hint, kHintPictureCount>& hints() {
  static const QStringList noComma{QStringLiteral("1.选定内容中不能有半角逗号")};
  static const QStringList limits{QStringLiteral("1.下限、上限、表达式之间用半角逗号分隔"),
                                  QStringLiteral("2.省略的上下限须保留其逗号")};
  // Too many entries would not compile, but too few would leave empty ones at the end, and calling
  // their empty result throws std::bad_function_call. Change kHintPictureCount together with the
  // list.
  static const std::array<Hint, kHintPictureCount> all{{
      {QStringLiteral("根式示例:"),
       radical,
       QStringLiteral("3,A+M"),
       QStringLiteral("√"),
       {QStringLiteral("1.根指数与被开方式用半角逗号分隔"),
        QStringLiteral("2.省略根指数时为平方根")}},
      {QStringLiteral("分式示例:"),
       fraction,
       QStringLiteral("a+b,c+d"),
       QStringLiteral("分"),
       {QStringLiteral("1.分子与分母之间用半角逗号分隔")}},
      {QStringLiteral("方程组示例:"),
       [](QPainter& p) { braceRows(p, true); },
       QStringLiteral("a+b+c=10,a+b-c²=18,a-b+c²=30"),
       QStringLiteral("{"),
       {QStringLiteral("1.方程之间用半角逗号分隔"), QStringLiteral("2.方程个数不限")}},
      {QStringLiteral("方程组示例:"),
       [](QPainter& p) { braceRows(p, false); },
       QStringLiteral("a+b+c=10,a+b-c²=18,a-b+c²=30"),
       QStringLiteral("}"),
       {QStringLiteral("1.方程之间用半角逗号分隔"), QStringLiteral("2.方程个数不限")}},
      {QStringLiteral("圆括号示例:"),
       enclosed(QStringLiteral("("), QStringLiteral(")")),
       QStringLiteral("ABCD"),
       QStringLiteral("()"),
       {QStringLiteral("1.选定内容中不能有半角逗号"), QStringLiteral("2.其它内容均可括起")}},
      {QStringLiteral("方括号示例:"),
       enclosed(QStringLiteral("["), QStringLiteral("]")),
       QStringLiteral("ABCD"),
       QStringLiteral("[]"),
       {QStringLiteral("1.选定内容中不能有半角逗号"), QStringLiteral("2.其它内容均可括起")}},
      {QStringLiteral("花括号示例:"),
       enclosed(QStringLiteral("{"), QStringLiteral("}")),
       QStringLiteral("ABCD"),
       QStringLiteral("{}"),
       {QStringLiteral("1.选定内容中不能有半角逗号"), QStringLiteral("2.其它内容均可括起")}},
      {QStringLiteral("绝对值示例:"),
       absolute,
       QStringLiteral("AB"),
       QStringLiteral("||"),
       {QStringLiteral("1.选定内容中不能有半角逗号"), QStringLiteral("2.其它内容均可括起")}},
      {QStringLiteral("补集(上划线)示例:"),
       marked(bar),
       QStringLiteral("AB"),
       QStringLiteral("ˉ"),
       {QStringLiteral("1.选定内容中不能有半角逗号"),
        QStringLiteral("2.超过两个字符时请手工加长上划线")}},
      {QStringLiteral("弧示例:"), marked(arc), QStringLiteral("AB"), QStringLiteral("⌒"), noComma},
      {QStringLiteral("向量示例:"), marked(arrow), QStringLiteral("AB"), QStringLiteral("→"),
       noComma},
      {QStringLiteral("求和示例:"),
       bigOperator(QStringLiteral("∑"), QStringLiteral("i=1"), QStringLiteral("n"),
                   QStringLiteral("Xi")),
       QStringLiteral("i=1,n,Xi"),
       QStringLiteral("∑"),
       {limits[0], QStringLiteral("2.省略的上下限须保留逗号(,,x+y)")}},
      {QStringLiteral("复杂上下标求和示例:"),
       bigOperator(QStringLiteral("∑"), QStringLiteral("m,n=1"), QStringLiteral("i,j"),
                   QStringLiteral("Xij")),
       QStringLiteral("\\l(m,n=1),\\l(i,j),Xij"),
       QStringLiteral("∑"),
       {QStringLiteral("1.含逗号的上下限用\\l( )括起"), limits[1]}},
      {QStringLiteral("求积示例:"),
       bigOperator(QStringLiteral("∏"), QStringLiteral("i=1"), QStringLiteral("n"),
                   QStringLiteral("Xi")),
       QStringLiteral("i=1,n,Xi"), QStringLiteral("∏"), limits},
      {QStringLiteral("积分示例:"),
       bigOperator(QStringLiteral("∫"), QStringLiteral("a"), QStringLiteral("b"),
                   QStringLiteral("x+y")),
       QStringLiteral("a,b,x+y"), QStringLiteral("∫"), limits},
      {QStringLiteral("积分示例:"),
       bigOperator(QStringLiteral("∫"), QStringLiteral("a"), QStringLiteral("b"),
                   QStringLiteral("x+y"), true),
       QStringLiteral("a,b,x+y"), QStringLiteral("∫"), limits},
      {QStringLiteral("矩阵示例:"),
       matrix,
       QStringLiteral("8,4,7,10,x,3,y,6,2"),
       QStringLiteral("▦"),
       {QStringLiteral("1.元素之间用半角逗号分隔"), QStringLiteral("2.填好列数和间距后按转换")}},
  }};
  return all;
}

// The command's button face, a small raised square, drawn into the instruction line.
int buttonFace(QPainter& p, int x, int baseline, const QString& face) {
  const QRect box(x, baseline - 12, 16, 16);
  p.fillRect(box, QColor(0xE0, 0xE0, 0xE0));
  // A drawn rectangle's outline reaches one pixel beyond its width and height, so it is shrunk by
  // one to stay on the filled square.
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setFont(chineseFont(7.5));
  p.drawText(box, Qt::AlignCenter, face);
  // QRect::right() is the last column inside the box: for x 100 it is 115, so 118 is returned and
  // two pixels stay free.
  return box.right() + 3;
}

// The matrix dialog in small: its three boxes with 3, 2, 2 and its two buttons.
void matrixDialog(QPainter& p, int x, int y) {
  p.drawRect(x, y, 118, 30);
  p.setFont(chineseFont(6));
  const std::array<QString, 3> labels{QStringLiteral("列数"), QStringLiteral("列距"),
                                      QStringLiteral("行距")};
  const std::array<QString, 3> values{QStringLiteral("3"), QStringLiteral("2"),
                                      QStringLiteral("2")};
  // Each label and box pair takes 38 pixels, so the value boxes start at 24, 62 and 100 from the
  // left edge and the last one ends at 111, inside the frame's 118.
  for (int i = 0; i < 3; ++i) {
    p.drawText(x + 4 + 38 * i, y + 11, labels[i]);
    p.drawRect(x + 24 + 38 * i, y + 3, 11, 10);
    p.drawText(QRect(x + 24 + 38 * i, y + 3, 11, 10), Qt::AlignCenter, values[i]);
  }
  for (int i = 0; i < 2; ++i) {
    const QRect button(x + 28 + 32 * i, y + 17, 28, 11);
    p.fillRect(button, QColor(0xE0, 0xE0, 0xE0));
    p.drawRect(button);
    p.drawText(button, Qt::AlignCenter, i == 0 ? QStringLiteral("转换") : QStringLiteral("退出"));
  }
}

}  // namespace

QImage hintPicture(int index) {
  // An index outside the table yields a null image, which a caller can test with isNull().
  if (index < 0 || index >= kHintPictureCount) return {};
  const Hint& hint = hints()[index];
  QImage image(kWidth, kHeight, QImage::Format_RGB888);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  text(p, 4, kResultBaseline, hint.kind, chineseFont(9));
  // The samples change nothing on the painter but its font, so the pen and render hints set above
  // still hold for what follows.
  hint.result(p);
  p.drawLine(2, 44, kWidth - 3, 44);
  const bool matrix = index == kMatrixHintPicture;
  int x = text(p, 4, 61, QStringLiteral("在Word中输入"), chineseFont(8));
  x = text(p, x + 2, 61, hint.typed, exampleFont(8));
  x = text(p, x + 2, 61, QStringLiteral("选定后单击"), chineseFont(8));
  x = buttonFace(p, x + 1, 61, hint.face);
  // The matrix line stops after the button face, because there the convert button belongs to the
  // dialog that opens next and is drawn below.
  if (!matrix) text(p, x, 61, QStringLiteral("转换"), chineseFont(8));
  // Notes stand at 79 and 95. A third would land at 111, almost on the lower edge of the image.
  int baseline = 79;
  for (const QString& note : hint.notes) {
    text(p, 4, baseline, note, chineseFont(8));
    baseline += 16;
  }
  // Covers x 202 to 320 and y 80 to 110, beside the notes, so the notes of the matrix entry must
  // stay short.
  if (matrix) matrixDialog(p, kWidth - 124, 80);
  return image;
}

}  // namespace examtools
