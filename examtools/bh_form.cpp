#include "examtools/bh_form.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "examtools/paper_protection.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "shell/windows.h"

namespace examtools {
namespace {

constexpr int kBhWidth = 4680;
constexpr int kBhHeight = 3240;
constexpr desktop::ColorRef kStartColor = 12632256;  // &HC0C0C0
constexpr int kSizeItem = 10;                        // the eleventh size: 40
constexpr double kSmallestPreviewSize = 9;

// A font-colour button face, 35 by 23 pixels: a letter A above the colour bar, and the arrow
// of a drop-down.
QImage fontColorFace() {
  QImage face(35, 23, QImage::Format_RGB32);
  face.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&face);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawRect(0, 0, 34, 22);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath letter;
  letter.moveTo(6, 16);
  letter.lineTo(11.5, 3);
  letter.lineTo(17, 16);
  letter.moveTo(8.2, 11.5);
  letter.lineTo(14.8, 11.5);
  p.setPen(QPen(Qt::black, 1.6));
  p.drawPath(letter);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(25, 10), QPointF(31, 10), QPointF(28, 13.5)}));
  return face;
}

}  // namespace

// A Chinese system's sorted list of fonts ends with its Chinese faces, 黑体 last: that is the
// font the watermark starts with. Where the last face here writes no Chinese (a Latin face
// such as "Z003"), the installed Hei face that stands in for 黑体 is taken, or else the last
// face that writes Chinese.
QString defaultWatermarkFont(const QStringList& fonts) {
  if (fonts.isEmpty()) return QString();
  const auto writesChinese = [](const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
  };
  if (writesChinese(fonts.last())) return fonts.last();
  const QString hei = QFont::substitute(QStringLiteral("黑体"));
  if (fonts.contains(hei)) return hei;
  for (auto it = fonts.rbegin(); it != fonts.rend(); ++it) {
    if (writesChinese(*it)) return *it;
  }
  return fonts.last();
}

bhForm::bhForm() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("试题保护"));
  Move(0, 0, kBhWidth, kBhHeight);
  setFixedSize(size());

  Option1.Move(180, 150, 2400, 255);
  Option1.setCaption(QStringLiteral("水印背景文字"));
  Option1.setValue(true);
  Text1.Move(180, 480, kBhWidth - 360, 1320);
  Text1.setText(QStringLiteral("背景文字：我的试题我作主！\r\n"));
  Text1.setToolTipText(QStringLiteral("双击清空内容"));
  Combo1.setStyle(forms::ComboBox::kDropDownList);
  Combo1.Move(180, 1950, 2460, 300);
  Combo2.setStyle(forms::ComboBox::kDropDownList);
  Combo2.Move(2760, 1950, 900, 300);
  for (int points : {10, 12, 14, 16, 18, 20, 24, 28, 30, 36, 40, 48, 50, 60, 70, 80, 90, 96}) {
    Combo2.AddItem(QString::number(points));
  }
  Image1.setPicture(fontColorFace());
  Image1.Move(3780, 1950);
  Image1.setCursor(Qt::PointingHandCursor);
  Image1.setToolTipText(QStringLiteral("水印颜色"));
  // The bar lies over the face's own colour bar, below the letter; clicks go to the face.
  Label1.Move(3780 + 5 * 15, 1950 + 17 * 15, 14 * 15, 4 * 15);
  Label1.setBackStyle(forms::Label::kOpaque);
  Label1.setBackColor(kStartColor);
  Label1.setAttribute(Qt::WA_TransparentForMouseEvents);
  Command1.setCaption(QStringLiteral("保护"));
  shell::moveTwips(Command1, kBhWidth - 1500, 2520, 1320, 420);
  shell::centreOnScreen(*this);

  connect(&Combo1, &forms::ComboBox::Click, this, &bhForm::Combo1_Click);
  connect(&Combo2, &forms::ComboBox::Click, this, &bhForm::Combo2_Click);
  connect(&Image1, &forms::Image::Click, this, &bhForm::Image1_Click);
  connect(&Text1, &forms::MultiLineTextBox::DblClick, this, &bhForm::Text1_DblClick);
  connect(&Text1, &QPlainTextEdit::textChanged, this, &bhForm::showPreview);
  connect(&Command1, &controls::ucButtH::Click, this, &bhForm::Command1_Click);
}

void bhForm::Form_Load() {
  // Opened from the word processor's bar, it must not come up behind the word processor.
  desktop::windows().setTopMost(this);
  const QStringList fonts = desktop::screen().screenFonts();
  for (const QString& font : fonts) Combo1.AddItem(font);
  if (Combo1.ListCount() > 0) Combo1.setListIndex(int(fonts.indexOf(defaultWatermarkFont(fonts))));
  widenFontBox();
  Combo2.setListIndex(kSizeItem);
  showPreview();
  paintColor(Label1.BackColor());
}

void bhForm::widenFontBox() {
  Combo1.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int room = std::max(0, desktop::screen().screenSizePixels().width() - width());
  const int grow = std::clamp(Combo1.sizeHint().width() - Combo1.width(), 0, room);
  if (grow == 0) return;
  Combo1.resize(Combo1.width() + grow, Combo1.height());
  for (QWidget* beside : std::initializer_list<QWidget*>{&Combo2, &Image1, &Label1, &Command1})
    beside->move(beside->x() + grow, beside->y());
  Text1.resize(Text1.width() + grow, Text1.height());
  setFixedSize(width() + grow, height());
  shell::centreOnScreen(*this);
}

void bhForm::showPreview() {
  // The watermark is larger than the box: the box shows it in its face, as large as it fits
  // whole, every line of it; the watermark itself takes the chosen size.
  QFont font = Text1.font();
  font.setFamily(Combo1.Text());
  double size = Combo2.Text().toDouble();
  const QStringList lines =
      Text1.Text().split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
  const QRect room = Text1.viewport()->contentsRect().adjusted(
      0, 0, -2 * int(std::ceil(Text1.document()->documentMargin())),
      -2 * int(std::ceil(Text1.document()->documentMargin())));
  const auto fits = [&] {
    font.setPointSizeF(size);
    const QFontMetricsF metrics(font);
    for (const QString& line : lines) {
      if (metrics.horizontalAdvance(line) > room.width()) return false;
    }
    return metrics.lineSpacing() * double(lines.size()) <= room.height();
  };
  while (size > kSmallestPreviewSize && !fits()) size -= 1;
  Text1.setFontName(Combo1.Text());
  Text1.setFontSize(size);
}

void bhForm::paintColor(desktop::ColorRef color) {
  color_ = color;
  Text1.setForeColor(color);
  Label1.setBackColor(color);
}

void bhForm::Combo1_Click() { showPreview(); }

void bhForm::Combo2_Click() { showPreview(); }

void bhForm::Image1_Click() {
  // Cancel keeps the colour the dialog opened with: black until a colour was chosen in it.
  if (const std::optional<desktop::ColorRef> chosen = desktop::dialogs().chooseColor(dialogColor_))
    dialogColor_ = *chosen;
  paintColor(dialogColor_);
}

void bhForm::Command1_Click() {
  Hide();
  const Watermark mark{.text = Text1.Text(),
                       .font = Combo1.Text(),
                       .size = int(std::lround(Combo2.Text().toDouble())),
                       .color = color_};
  if (ProtectPaper(word_, mark)) Unload();
}

void showProtectionDialog(const word::Application& app) {
  auto* dialog = forms::registry().touch<bhForm>(QString::fromLatin1(bhForm::kFormName));
  if (!dialog) return;
  dialog->setWord(app);
  dialog->Show();
}

}  // namespace examtools
