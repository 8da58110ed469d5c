#pragma once

#include "controls/uc_butt_h.h"
#include "platform/desktop/sys_color.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/multi_line_text_box.h"
#include "platform/forms/option_button.h"
#include "platform/word/api/application.h"

namespace examtools {

// The font of `fonts` (the screen's, sorted) the watermark starts with.
QString defaultWatermarkFont(const QStringList& fonts);

// The protection dialog: the watermark's text, font, size and colour, and "保护", which turns
// the active document into a protected copy. It lives from its first showing until a
// protection completes; after a failed one it stays, hidden, with the values last chosen.
class bhForm : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "bhForm";

  bhForm();

  // The word processor the protection acts on.
  void setWord(word::Application app) { word_ = std::move(app); }

  forms::OptionButton Option1{this};
  forms::MultiLineTextBox Text1{this};
  forms::ComboBox Combo1{this};
  forms::ComboBox Combo2{this};
  forms::Image Image1{this};
  forms::Label Label1{this};  // the colour bar over Image1's face
  controls::ucButtH Command1{this};

  void Combo1_Click();
  void Combo2_Click();
  void Image1_Click();
  void Text1_DblClick() { Text1.setText({}); }
  void Command1_Click();

  desktop::ColorRef watermarkColor() const { return color_; }

 protected:
  void Form_Load() override;

 private:
  void paintColor(desktop::ColorRef color);
  // The font box as wide as its longest name needs, within the screen, so that a name is never
  // cut: what stands beside it moves right and the dialog widens as much.
  void widenFontBox();
  // The watermark text in the box, in its face and as large as the box shows it whole.
  void showPreview();

  word::Application word_;
  desktop::ColorRef color_ = 0;
  desktop::ColorRef dialogColor_ = 0;  // the colour dialog's own, kept between its openings
};

// Shows the protection dialog on `app`, modeless and with no owner; made on first use, shown
// again as it was left.
void showProtectionDialog(const word::Application& app);

}  // namespace examtools
