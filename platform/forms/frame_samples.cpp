/*
 * Builds a panel that shows frames side by side in different states. One helper makes a frame with
 * its font, caption and place, another stacks option buttons in it, and `makeFrameSamples`
 * combines them and adds a check box and a label. Everything hangs from the panel through Qt
 * parents, so deleting the panel deletes it all.
 */
#include "platform/forms/frame_samples.h"

#include "platform/forms/check_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

Frame* sampleFrameOf(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height) {
  auto* frame = new Frame(parent);
  frame->setFontName(u"宋体"_s);
  frame->setFontSize(9);
  frame->setCaption(caption);
  frame->Move(left, top, width, height);
  return frame;
}

// Options down a frame, the one at `set` set.
void addSampleOptions(Frame* frame, const QStringList& captions, int set) {
  // Rows 255 high at a step of 330 leave 75 between them. Three options start at 300, 630 and 960,
  // and the last ends at 1215, inside the 1380 of the first frame.
  int top = 300;
  for (int i = 0; i < captions.size(); ++i) {
    auto* option = new OptionButton(frame);
    option->setFontName(u"宋体"_s);
    option->setFontSize(9);
    option->Move(180, top, 1800, 255);
    option->setCaption(captions[i]);
    // An index outside the list would leave every option unset.
    option->setValue(i == set);
    top += 330;
  }
}

}  // namespace

QWidget* makeFrameSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(560, 210);

  addSampleOptions(sampleFrameOf(panel, u"检索途径"_s, 120, 60, 2100, 1380),
                   {u"按物质名称"_s, u"按化学式"_s, u"按CAS号"_s}, 1);

  auto* plain = sampleFrameOf(panel, QString(), 2400, 60, 2400, 660);
  auto* check = new CheckBox(plain);
  check->setFontName(u"宋体"_s);
  check->setFontSize(9);
  check->Move(180, 210, 2000, 255);
  check->setCaption(u"显示离子方程式"_s);
  check->setValue(1);

  auto* strip = sampleFrameOf(panel, u"不显示"_s, 2400, 840, 2400, 600);
  // Without a border the frame paints its background and stops, so the caption given above never
  // appears.
  strip->setBorderStyle(Frame::kNoBorder);
  strip->setBackColor(0x8000000C);
  auto* hint = new Label(strip);
  hint->setFontName(u"宋体"_s);
  hint->setFontSize(9);
  // Lets the strip's own back colour show behind the text.
  hint->setBackStyle(Label::kTransparent);
  hint->setForeColor(desktop::kWhite);
  hint->Move(120, 180, 2200, 255);
  hint->setCaption(u"按下鼠标左键可拖动"_s);

  auto* disabled = sampleFrameOf(panel, u"配平方式"_s, 5000, 60, 2100, 1050);
  addSampleOptions(disabled, {u"观察法"_s, u"电子守恒法"_s}, 0);
  // Set on the frame alone; Qt passes the disabled state down to the options it holds.
  disabled->setEnabled(false);
  return panel;
}

}  // namespace forms
