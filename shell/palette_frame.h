#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace engine {
class PaletteCommands;
}

namespace shell {

// What the exam-paper and the math-formula palettes share: an always-on-top strip with a drag
// bar `Label2` along its top, a close label `Label1` at the bar's right end and, under the bar,
// a row of 22 pictures, each running one command on the word processor's active document. The
// strip remembers where it was dragged to.
class PaletteFrame : public forms::Form {
  Q_OBJECT

 public:
  static constexpr int kPictureCount = 22;

  // One picture: its face (a shipped tool icon) and its tooltip.
  struct Picture {
    const char* icon;
    const char* tip;
  };

  forms::Label Label2{this};
  forms::Label Label1{this};

 protected:
  // A palette that keeps its left and top (twips, as text) under the two settings keys. Until it
  // is dragged it opens `rowsUp` palette heights above the common default place, so that two
  // palettes open together stand one above the other.
  PaletteFrame(const QString& caption, const char* leftKey, const char* topKey, int rowsUp);

  // Loads the pictures of the array and gives each its place, face and tooltip.
  static void setUpPictures(forms::ControlArray<forms::Image>& array,
                            const Picture (&pictures)[kPictureCount]);
  // The commands the pictures run; none until those tools exist.
  static engine::PaletteCommands* commands();

  void Form_Load() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Label1_Click();
  void Label2_MouseMove(int button);

  QString leftKey_;
  QString topKey_;
  int rowsUp_;
};

}  // namespace shell
