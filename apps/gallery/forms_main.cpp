// Renders every stock control of platform/forms in its usual states into one PNG, for looking
// at them all at once: forms_gallery [output.png]
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/check_box_samples.h"
#include "platform/forms/combo_box_samples.h"
#include "platform/forms/flex_grid_samples.h"
#include "platform/forms/frame_samples.h"
#include "platform/forms/image_samples.h"
#include "platform/forms/label_samples.h"
#include "platform/forms/list_box_samples.h"
#include "platform/forms/multi_line_text_box_samples.h"
#include "platform/forms/option_button_samples.h"
#include "platform/forms/progress_bar_samples.h"
#include "platform/forms/rich_text_box_samples.h"
#include "platform/forms/scroll_bar_samples.h"
#include "platform/forms/status_bar_samples.h"
#include "platform/forms/text_box_samples.h"
#include "platform/forms/tree_view_samples.h"

namespace {

using namespace Qt::StringLiterals;

// One panel of the sheet: sheetOf calls make once, with the sheet as parent, and lays out the
// widget it returns under the title.
struct Sample {
  QString title;
  std::function<QWidget*(QWidget*)> make;
};

// The panels in two columns, each under its title.
QWidget* sheetOf(const std::vector<Sample>& samples) {
  // Created without a parent, so the caller owns the sheet and, through it, the titles and panels.
  auto* sheet = new QWidget;
  sheet->setAutoFillBackground(true);
  auto* columns = new QHBoxLayout(sheet);
  QVBoxLayout* column[2] = {new QVBoxLayout, new QVBoxLayout};
  for (QVBoxLayout* c : column) columns->addLayout(c);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Even indexes go left and odd ones right, so main's fifteen samples split into eight and
    // seven.
    QVBoxLayout* c = column[i % 2];
    auto* title = new QLabel(samples[i].title, sheet);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    c->addWidget(title);
    QWidget* panel = samples[i].make(sheet);
    // Keeps the layout from squeezing a panel below its own size or its hint, whichever is larger
    // in each direction: 300x100 with a hint of 200x150 gives at least 300x150.
    panel->setMinimumSize(panel->size().expandedTo(panel->sizeHint()));
    c->addWidget(panel);
    c->addSpacing(12);
  }
  // The stretch takes up the spare height of the shorter column, so its panels stay at the top
  // instead of spreading out.
  for (QVBoxLayout* c : column) c->addStretch();
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Twips at 15 a pixel, as the windows are laid out, whatever the screen.
  desktop::FakeDesktop desktop;
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"forms_gallery.png"_s;
  QWidget* sheet = sheetOf({
      {u"FlexGrid"_s, forms::makeFlexGridSamples},
      {u"ListBox"_s, forms::makeListBoxSamples},
      {u"TreeView"_s, forms::makeTreeViewSamples},
      {u"RichTextBox"_s, forms::makeRichTextBoxSamples},
      {u"ComboBox"_s, forms::makeComboBoxSamples},
      {u"Label"_s, forms::makeLabelSamples},
      {u"TextBox"_s, forms::makeTextBoxSamples},
      {u"MultiLineTextBox"_s, forms::makeMultiLineTextBoxSamples},
      {u"CheckBox"_s, forms::makeCheckBoxSamples},
      {u"OptionButton"_s, forms::makeOptionButtonSamples},
      {u"ScrollBar"_s, forms::makeScrollBarSamples},
      {u"ProgressBar"_s, forms::makeProgressBarSamples},
      {u"StatusBar"_s, forms::makeStatusBarSamples},
      {u"Frame"_s, forms::makeFrameSamples},
      {u"Image"_s, forms::makeImageSamples},
  });
  sheet->adjustSize();
  sheet->show();
  // No event loop runs here, so the events queued by show() are handled once by hand before the
  // picture is taken.
  app.processEvents();
  // The image format follows the file name's suffix; an unknown suffix or an unwritable path makes
  // save() return false, and the exit code is then 1.
  const bool saved = sheet->grab().save(output);
  // The widgets must go before the desktop and the QApplication, which are destroyed when main
  // returns.
  delete sheet;
  return saved ? 0 : 1;
}
