#pragma once

#include <QStringList>
#include <memory>

#include "controls/uc_butt_h.h"
#include "coords/axes_inputs.h"
#include "coords/line_page.h"
#include "coords/tick_preview.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/shape.h"
#include "platform/forms/text_box.h"

namespace coords {

// How far a legend text starts left of its mark (X) or of the origin marker (Y), in twips: the
// texts are wider than a digit, so that "10" and "-5" fit, centred (X) or ending (Y) where a
// digit's box would.
constexpr int kXTextOffset = 105;
constexpr int kYTextOffset = 330;
// How much wider the axis pictures are on each side than the line they show.
constexpr int kAxisMargin = 30;

// The number boxes of the window and what each lets through before the numeric filter: counts
// take digits only, differences and the vertex distance no sign, the spacing boxes everything
// the filter passes.
enum class NumberBox { Spacing, Count, Difference, VertexCount, VertexDistance };

// The numeric key filter: digits, Backspace, "." and "-" pass; any other key becomes 0.
void FilterNumericKey(int& keyAscii);
// A number box's own pre-filter, then the numeric filter.
void FilterNumberBoxKey(NumberBox box, int& keyAscii);

// The coordinate window: a borderless, always-on-top strip in which the user picks a kind of
// coordinate system, sets the ticks of both axes, the names, the label font and the
// arrowheads, watches a legend follow every change, and inserts the system at the word
// processor's caret, assembled from the shared template's pieces and grouped. Its second page,
// the line palette, lies over the first when shown.
class shapeDrLLL : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "shapeDrLLL";

  shapeDrLLL();

  // The window's values; none is saved between runs.
  int CoordType = 0;
  QStringList XTickValues;  // entry 0 unused
  QStringList YTickValues;
  int XCustomIndex = 0;
  int YCustomIndex = 0;
  int LabelFontSize = 9;
  QString LabelFontName = QStringLiteral("宋体");
  QString PrecisionFormat = QStringLiteral("0");
  int XArrowStyle = 2, XArrowLength = 2, XArrowWidth = 0;
  int YArrowStyle = 2, YArrowLength = 2, YArrowWidth = 0;
  QString ArrowPickTarget;
  int CurrentVertex = 2;

  // The settings page.
  forms::Frame Frame3{this};
  // The type buttons 0 to 9 (3 never shows).
  controls::ucButtH& ucButtH1(int index) { return *typeButtons_[index]; }
  forms::Label Label2{&Frame3};
  forms::TextBox ZBname{&Frame3};
  forms::Label Label7{&Frame3};
  forms::TextBox Xname{&Frame3};
  forms::Label Label8{&Frame3};
  forms::TextBox Yname{&Frame3};
  forms::CheckBox Check1{&Frame3};
  controls::ucButtH ucButtH3{&Frame3};
  forms::Label Label1{&Frame3};
  forms::Label Label3{&Frame3};
  forms::Label Label6{&Frame3};
  forms::TextBox zuTx10{&Frame3};
  forms::VScrollBar VScroll1{&Frame3};
  forms::TextBox zuTx12{&Frame3};
  forms::TextBox zuTx11{&Frame3};
  forms::TextBox zuTx13{&Frame3};
  forms::ComboBox Combo1{&Frame3};
  forms::TextBox zuTx14{&Frame3};
  forms::Image Image3{&Frame3};
  forms::TextBox zuTx20{&Frame3};
  forms::VScrollBar VScroll2{&Frame3};
  forms::TextBox zuTx22{&Frame3};
  forms::TextBox zuTx21{&Frame3};
  forms::TextBox zuTx23{&Frame3};
  forms::ComboBox Combo2{&Frame3};
  forms::TextBox zuTx24{&Frame3};
  forms::Image Image4{&Frame3};

  // The legend.
  forms::Frame Frame4{this};
  forms::Image Image1{&Frame4};
  forms::Image Xzhou{&Frame4};
  forms::Image Yzhou{&Frame4};
  forms::Image YzhouX{&Frame4};
  forms::Image Image5{&Frame4};
  forms::Shape Shape1{&Frame4};
  forms::ControlArray<forms::Label> Lx;
  forms::ControlArray<forms::Label> x1;
  forms::ControlArray<forms::Label> Ly;
  forms::ControlArray<forms::Label> y1;
  forms::Label LxTx{&Frame4};
  forms::Label LyTx{&Frame4};
  forms::Label LzbName{&Frame4};

  // Label and arrowhead settings, the action buttons.
  forms::Frame Frame6{this};
  forms::ControlArray<forms::Label> Label10;
  forms::Label Label4{&Frame6};
  forms::ComboBox Combo4{&Frame6};
  forms::Label Label5{&Frame6};
  forms::ComboBox Combo3{&Frame6};
  forms::Label Label13{&Frame6};
  forms::ComboBox Combo5{&Frame6};
  forms::Label Label14{&Frame6};
  forms::Image Image2{&Frame6};
  forms::Label Label15{&Frame6};
  forms::ComboBox Combo6{&Frame6};
  forms::Label Label16{&Frame6};
  forms::ComboBox Combo7{&Frame6};
  controls::ucButtH ucButtH2{&Frame6};
  controls::ucButtH PutinWord{&Frame6};
  controls::ucButtH DraginWord{&Frame6};
  controls::ucButtH Closeme{&Frame6};

  // The arrowhead picker and the progress display lie over the pages.
  forms::Frame Frame8{this};
  forms::ControlArray<forms::Image> JianTouL;
  forms::Frame JinDu{this};
  forms::Label Label11{&JinDu};
  forms::Label Label12{&JinDu};
  forms::ProgressBar ProgressBar1{&JinDu};

  // The line palette's page: its frame, its close button, the graph elements and the curve
  // panel.
  forms::Frame Cyongx{this};
  controls::ucButtH ucButtH4{&Cyongx};
  LinePage& linePage() { return *linePage_; }

  // The legend's operations.
  void ShowXTickLabels();
  void ShowYTickLabels();
  void ShowYTickLabelsDown();
  void ClearXTickLabels();
  void ClearYTickLabels();
  // Both axes of the legend again, the Y axis as the type draws it.
  void RefreshPreview();

  // The window drag: with the left button held the window follows the mouse.
  void DragCoordWindow(int button);

  // Inserts the system of `CoordType` at the word processor's caret.
  void PutinWord_MouseDown(int index);
  // True while an insert runs.
  bool Building() const { return building_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void placeSettings();
  void placeRows();
  void placeLegend();
  void placeLabelSettings();
  void placeOverlays();
  void wireHandlers();

  void ucButtH1_MouseDown(int index);
  void VScroll_Change(int axis);
  void CustomTick_KeyUp(int axis);
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Combo4_Click();
  void Combo5_Click();
  void Combo6_Click();
  void Combo7_Click();
  void Image_Click(const QString& target);
  void JianTouL_Click(int index);
  void Closeme_MouseDown();

  AxisInputs xInputs() const;
  AxisInputs yInputs() const;
  void applyX(const AxisPreview& preview);
  void applyY(const AxisPreview& preview);
  // The values a build reads, taken once; the label lists made whole first.
  AxesInputs snapshot();
  void setBuilding(bool on);

  bool building_ = false;
  std::unique_ptr<LinePage> linePage_;
  controls::ucButtH* typeButtons_[10];
};

}  // namespace coords
