#pragma once

#include <optional>

#include "controls/uc_butt_h.h"
#include "platform/db/record_set.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/pictures/picture.h"

namespace resources {

// The resource editor: the saved resources in a grid, one category or all of them, whose rows
// move up and down and whose order becomes the library's order; the selected resource's
// category, alias, centring and icon are changed in the panel beside it. It takes the
// library's place and gives it back.
class Fho : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Fho";
  // The height of a grid row with its icon.
  static constexpr int kIconRowHeight = 800;
  // The last item of the category box: every resource.
  static const QString kAllResources;

  Fho();
  ~Fho() override;

  forms::ComboBox Combo2{this};
  forms::FlexGrid DGRD{this};
  controls::ucButtH ucButtH1_0{this};  // up
  controls::ucButtH ucButtH1_1{this};  // down
  controls::ucButtH ucBut{this};       // save the order
  forms::Frame Frame4{this};
  forms::Frame Frame9{&Frame4};
  forms::Label Label6{&Frame9};
  forms::TextBox Text2{&Frame9};
  forms::Label Label7{&Frame9};
  forms::TextBox Text4{&Frame9};
  forms::Label Label8{&Frame9};
  forms::ComboBox Combo1{&Frame9};
  forms::Label Label11{&Frame9};
  forms::TextBox Text3{&Frame9};
  forms::Frame Frame8{&Frame4};
  forms::Label Shape1{&Frame8};
  forms::Image Image2{&Frame8};
  forms::Label Label9{&Frame8};
  forms::Label Label10{&Frame8};
  controls::ucButtH ucButtH2{&Frame8};
  forms::CheckBox Check1{&Frame8};
  controls::ucButtH ucButtH6{&Frame4};
  controls::ucButtH ucButtH7{&Frame4};
  forms::Label StatusBar1{this};

  controls::ucButtH& ucButtH1(int index) { return index == 0 ? ucButtH1_0 : ucButtH1_1; }
  bool hasDatabase() const { return userZY_.has_value(); }
  // The name of the resource the panel shows; empty before any was found.
  QString shownName() const { return shownName_; }

  void ListResources();
  void LoadEditPanel();
  void FitPanelIcon();
  void MoveGridRow(int index);
  void SaveResourceOrder();
  void UpdateResource();
  void PasteIconFromClipboard();
  void ReturnToLibrary();

 protected:
  void Form_Load() override;
  void closeEvent(QCloseEvent* event) override;
  // Over the window, the wheel scrolls the grid.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void placeControls();
  void placePanel();
  void LoadGridIcon(int row);
  QPixmap cellPicture(const pictures::Picture& icon) const;
  void reopenRecordSets();
  void setLocked(bool locked);

  std::optional<db::Database> vok_;
  std::optional<db::RecordSet> userZY_;
  std::optional<db::RecordSet> zdy_;
  std::optional<db::RecordSet> userZYfb_;
  QString shownName_;
  bool saving_ = false;
  bool quiet_ = false;  // the grid's selection moves by code: the panel stays
};

}  // namespace resources
