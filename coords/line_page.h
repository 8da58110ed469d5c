#pragma once

#include <QPointF>
#include <QWidget>
#include <array>
#include <memory>

#include "drop/drop_hooks.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/word/api/application.h"

namespace coords {

enum class CurveAction;

// The curve panel's lock: a picture that also takes the keyboard, and hands on every key it is
// given as a key code and a modifier mask.
class LockPicture : public forms::Image {
  Q_OBJECT

 public:
  explicit LockPicture(QWidget* parent = nullptr);

 Q_SIGNALS:
  void KeyDown(int keyCode, int shift);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The coordinate window's line page: the palette of 41 graph elements with the base-line
// inputs, and the curve panel that edits one freeform of the document at a time from the
// keyboard. Dropped curves become the panel's current curve through the drop window's curve
// list hook.
class LinePage : public forms::Frame, public drop::CurveList {
  Q_OBJECT

 public:
  // `window` is the coordinate window, which hides itself during a drop and is unloaded when the
  // word processor fails; `currentVertex` is the window's current vertex.
  LinePage(forms::Form& window, int& currentVertex, QWidget* parent);
  ~LinePage() override;

  // The palette.
  forms::Frame Frame7{this};   // "座标类"
  forms::Frame Frame13{this};  // "曲线类"
  forms::Frame Frame9{this};   // "辅助类"
  forms::Image& Phl(int index) { return *phl_.at(size_t(index)); }
  forms::Image& picSource(int index) { return *picSource_.at(size_t(index)); }
  forms::Label Label23{&Frame13};
  forms::TextBox Text1{&Frame13};
  forms::Label Label20{&Frame13};
  forms::TextBox Text2{&Frame13};

  // The curve panel.
  forms::Frame Frame10{this};
  LockPicture Picture1{&Frame10};
  forms::Image Image6{&Frame10};
  forms::Image Image7{&Frame10};
  forms::Label Label21{&Frame10};
  forms::ComboBox Combo11{&Frame10};
  forms::Frame Frame15{&Frame10};
  forms::ComboBox Combo8{&Frame15};
  forms::Image Image9{&Frame15};
  forms::Image Image8{&Frame15};
  forms::Label Label17{&Frame15};
  forms::Label Label9{&Frame15};
  forms::Label Label18{&Frame15};
  forms::Label Label19{&Frame15};
  forms::Frame Frame14{&Frame10};
  forms::ComboBox Combo9{&Frame14};
  forms::CheckBox Check2{&Frame14};
  forms::ComboBox Combo12{&Frame14};
  forms::ComboBox Combo10{&Frame14};
  forms::OptionButton Option1{&Frame14};
  forms::OptionButton Option2{&Frame14};
  forms::Frame Frame12{&Frame10};
  forms::Frame Frame11{&Frame10};
  forms::Label Label3{&Frame11};
  forms::Image zaozuoP{&Frame11};
  // The key legend: 0 to 4 in Frame12 (E, R, C, P, V), 5 to 19 in Frame11.
  forms::Image& zaozuoPic(int index) { return *legend_.at(size_t(index)); }

  // The panel's state while the window is loaded.
  bool CurveLocked = false;
  int VertexCount = 0;
  double VertexX = 0;
  double VertexY = 0;
  QPointF VertexPoints;

  // The hand-off of element `index` to the drop window.
  void Phl_MouseDown(int index);

  // drop::CurveList: the name becomes the last entry of Combo8 and its current one.
  void addCurve(const QString& shapeName) override;

  void Picture1_Click();
  // The curve key handler; it never swallows the key.
  void Picture1_KeyDown(int keyCode, int shift);
  void Image9_Click();
  void Image8_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placePalette();
  void placePanel();
  void placeLegend();
  void wire();

  void Combo8_Click();
  void Combo9_Click();
  void Check2_Click();
  void Combo12_Click();
  void Combo11_Click();
  void focusLock();

  // The shape of the current curve's name in the active document; raises when there is none.
  word::Shape curveShape() const;
  bool capsLock() const;
  void readVertex(const word::ShapeNodes& nodes, int vertex);
  void runAction(CurveAction action, int keyCode, const word::Shape& shape,
                 const word::ShapeNodes& nodes, double& dx, double& dy);
  void flipOrTurn(const word::Shape& shape, int digit);
  void applyVertexMove(const word::ShapeNodes& nodes, double dx, double dy);
  void listRefresh(const word::ShapeNodes& nodes);
  void markVertex(const word::Shape& curve);
  void copyCurve(const word::Shape& shape);
  void finalDisplay();
  QList<int> chosenVertices() const;
  void applyEffect(int index, const word::ShapeNodes& nodes);

  forms::Form& window_;
  int& currentVertex_;
  std::array<std::unique_ptr<forms::Image>, 41> phl_;
  std::array<std::unique_ptr<forms::Image>, 41> picSource_;
  std::array<std::unique_ptr<forms::Image>, 20> legend_;
};

// The curve list the drop window adds dropped curves to: the loaded coordinate window's
// line page; nothing when the window is not loaded.
drop::CurveList& CoordinateWindowCurves();

}  // namespace coords
