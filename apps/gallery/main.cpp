// Renders one button of every style, shape and state into a PNG, for looking at all the looks
// at once: gallery [output.png]
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "controls/uc_butt_h.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using controls::ButtonPicture;
using controls::ucButtH;

constexpr int kCellWidth = 110;
constexpr int kCellHeight = 44;
constexpr int kLabelWidth = 70;
constexpr int kHeaderHeight = 20;

// A small bitmap on a magenta background that the button leaves transparent.
ButtonPicture samplePicture() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 90, 200));
  painter.drawEllipse(2, 2, 12, 12);
  painter.setBrush(QColor(250, 200, 40));
  painter.drawRect(6, 5, 4, 6);
  return {image, ButtonPicture::Bitmap};
}

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), button, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

struct State {
  QString name;
  std::function<void(ucButtH*, desktop::FakeDesktop&)> apply;
};

QList<State> states() {
  auto hover = [](ucButtH* b, desktop::FakeDesktop& fake) {
    fake.cursor.setWidgetUnder(b);
    send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  };
  return {
      {u"normal"_s, [](ucButtH*, desktop::FakeDesktop&) {}},
      {u"hover"_s, hover},
      {u"pressed"_s,
       [hover](ucButtH* b, desktop::FakeDesktop& fake) {
         hover(b, fake);
         send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
       }},
      {u"default"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setDisplayAsDefault(true); }},
      {u"checked"_s,
       [](ucButtH* b, desktop::FakeDesktop&) {
         b->setMode(1);
         b->setValue(true);
       }},
      {u"disabled"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setEnabled(false); }},
      {u"gradient"_s,
       [](ucButtH* b, desktop::FakeDesktop&) {
         b->setGradientColor(0xC08040);
         b->setGradientMode(3);
       }},
      {u"picture"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setPicture(samplePicture()); }},
      {u"embossed"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setCaptionStyle(1); }},
  };
}

QImage renderButton(int style, int shape, const State& state) {
  desktop::FakeDesktop fake;
  QWidget host;
  host.resize(kCellWidth, kCellHeight);
  ucButtH button(&host);
  button.setGeometry(5, 5, kCellWidth - 10, kCellHeight - 10);
  button.setCaption(u"&Okay"_s);
  button.setButtonStyle(style);
  if (shape >= 7) {
    button.setPicture(samplePicture());
  }
  button.setButtonShape(shape);
  host.show();
  state.apply(&button, fake);
  button.Refresh();
  return button.backBuffer();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"gallery.png"_s;
  const QList<State> all = states();
  const int styleRows = 8;
  const int shapeRows = 9;
  QImage sheet(kLabelWidth + int(all.size()) * kCellWidth,
               kHeaderHeight * 2 + (styleRows + shapeRows) * kCellHeight, QImage::Format_RGB32);
  sheet.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter painter(&sheet);
  painter.setPen(Qt::black);

  auto header = [&](int top, const QString& title) {
    painter.drawText(4, top + 14, title);
    for (qsizetype c = 0; c < all.size(); ++c) {
      painter.drawText(kLabelWidth + int(c) * kCellWidth + 5, top + 14, all[c].name);
    }
  };
  auto row = [&](int top, const QString& label, int style, int shape) {
    painter.drawText(4, top + kCellHeight / 2 + 4, label);
    for (qsizetype c = 0; c < all.size(); ++c) {
      painter.drawImage(kLabelWidth + int(c) * kCellWidth + 5, top + 5,
                        renderButton(style, shape, all[c]));
    }
  };

  int top = 0;
  header(top, u"styles"_s);
  top += kHeaderHeight;
  for (int style = 0; style < styleRows; ++style, top += kCellHeight) {
    row(top, u"style %1"_s.arg(style), style, 0);
  }
  header(top, u"shapes"_s);
  top += kHeaderHeight;
  for (int shape = 0; shape < shapeRows; ++shape, top += kCellHeight) {
    row(top, u"shape %1"_s.arg(shape), 0, shape);
  }
  painter.end();
  return sheet.save(output) ? 0 : 1;
}
