#pragma once

#include <QStringList>

#include "atoms/atom_preview.h"
#include "atoms/configuration_rule.h"
#include "controls/uc_butt_h.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

namespace atoms {

// The atomic structure window: a borderless, always-on-top strip that turns a nuclear charge
// into an element's name, its shell populations and its electron configuration, and writes
// either a shell diagram of the atom or the configuration, counts raised, into the word
// processor. The mode options choose the panel; both panels keep their own charge, and a charge
// typed into the configuration panel is passed on to the diagram panel.
class tavoYZ : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "tavoYZ";

  tavoYZ();

  // The window's state.
  int WindowMode = 0;        // 0 diagram, 1 configuration, 2 orbital diagram (has no writer)
  int NuclearCharge = 0;     // the charge the diagram panel accepted last
  QString NucleusText;       // the diagram panel's charge text while it is not a number
  QStringList ElementNames;  // filled by the load

  // The panels first: the controls on the window itself lie over them.
  forms::Frame Yzjg{this};
  forms::Label Label11{&Yzjg};
  forms::Label Label12{&Yzjg};
  forms::Label Label13{&Yzjg};
  forms::Label Label14{&Yzjg};
  forms::Label Label15{&Yzjg};
  forms::Label Label16{&Yzjg};
  forms::Label Label17{&Yzjg};
  forms::Label Label18{&Yzjg};
  forms::TextBox Txz{&Yzjg};
  forms::VScrollBar VScD{&Yzjg};
  forms::TextBox Tx1{&Yzjg};
  forms::TextBox Tx2{&Yzjg};
  forms::TextBox Tx3{&Yzjg};
  forms::TextBox Tx4{&Yzjg};
  forms::TextBox Tx5{&Yzjg};
  forms::TextBox Tx6{&Yzjg};
  forms::TextBox Tx7{&Yzjg};
  forms::Frame Shape2{&Yzjg};
  forms::Frame Frame4{&Yzjg};
  NucleusCircle Shape1{&Frame4};
  forms::Image Image1{&Frame4};
  forms::Image Image2{&Frame4};
  forms::Image Image3{&Frame4};
  forms::Image Image4{&Frame4};
  forms::Image Image5{&Frame4};
  forms::Image Image6{&Frame4};
  forms::Image Image7{&Frame4};
  forms::Label ZF{&Frame4};
  forms::Label Zsh{&Frame4};
  forms::Label Lab1{&Frame4};
  forms::Label Lab2{&Frame4};
  forms::Label Lab3{&Frame4};
  forms::Label Lab4{&Frame4};
  forms::Label Lab5{&Frame4};
  forms::Label Lab6{&Frame4};
  forms::Label Lab7{&Frame4};

  forms::Frame Frame1{this};
  forms::TextBox Text1{&Frame1};
  forms::TextBox Text2{&Frame1};
  forms::TextBox Txz1{&Frame1};
  forms::VScrollBar VScD1{&Frame1};
  forms::Frame Frame2{&Frame1};
  forms::ControlArray<forms::OptionButton> Option2;
  forms::Frame Frame7{&Frame1};
  forms::ControlArray<forms::OptionButton> Opti4;
  forms::Frame Frame3{&Frame1};
  forms::ControlArray<forms::OptionButton> Option1;

  forms::ControlArray<forms::OptionButton> Option4;
  // The insert (0) and close (1) buttons.
  controls::ucButtH& Command1(int index) { return index == 0 ? command1Insert_ : command1Close_; }

  // Writes the shell diagram of the diagram panel into the word processor.
  void InsertShellDiagram();
  // Types the configuration of the configuration panel, with its prefix, at the word
  // processor's selection.
  void TypeConfiguration();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void placeDiagramPanel();
  void placeConfigurationPanel();
  void placeModeControls();

  void Option4_Click(int index);
  void Option1_Click();
  void Command1_MouseDown(int index);
  void VScD_Change();
  void VScD1_Change();
  void Panel_MouseMove(int button);
  // The diagram panel's rules.
  void Txz_Change();
  void Tx_Change();
  void showNucleus(const QString& chargeText);
  void ShowShell(const forms::TextBox& box, forms::Image& arc, forms::Label& label);
  void showShells();
  // The configuration panel's rules.
  void Txz1_Change();
  ConfigurationForm chosenForm() const;
  QString chosenPrefix() const;

  controls::ucButtH command1Insert_{this};
  controls::ucButtH command1Close_{this};
  forms::TextBox* shellBoxes_[7];
  forms::Image* arcs_[7];
  forms::Label* shellLabels_[7];
};

}  // namespace atoms
