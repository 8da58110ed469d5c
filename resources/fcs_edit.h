#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/picture_tile.h"
#include "controls/uc_butt_h.h"
#include "platform/db/record_set.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

namespace resources {

// The equation list editor: the saved equations behind the input window's suggestions, listed
// in a grid, changed, added, deleted, imported from a text file in a batch and queried. A strip
// of the reaction-condition resources puts a condition's alias into the equation being edited.
class fcs_edit : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "fcs_edit";
  // More lines than a batch may hold.
  static constexpr int kMaxBatchLines = 32767;

  fcs_edit();
  ~fcs_edit() override;

  forms::TextBox Text1{this};
  forms::FlexGrid DGRD{this};
  // Over the grid's foot while a long batch is stored.
  forms::ProgressBar Progress{this};
  forms::Frame Frame2{this};  // "编辑"
  forms::Frame Frame3{this};  // "批量"
  forms::Frame Frame4{this};  // "筛选"
  forms::Frame Frame5{this};  // "顺序"
  controls::ucButtH Command1{&Frame5};
  forms::ComboBox Combo2{&Frame4};
  forms::ComboBox Combo1{&Frame4};
  forms::Label Label1{&Frame4};
  // The condition strip, laid over the grid.
  forms::Frame Frame1{this};
  controls::ucButtH ucButtH2{&Frame1};
  forms::Frame Picture1{&Frame1};
  forms::VScrollBar ScrollBar1{&Picture1};
  forms::Frame Picture2{&Picture1};

  // `ucButtH1` by index, commands 0 to 6.
  controls::ucButtH& ucButtH1(int index) const { return *commands_.at(index); }
  int conditionTileCount() const { return int(strip_.size()) - 1; }
  controls::picUserSmall& picUserSmall1(int index) const { return *strip_.at(index).tile; }
  QString conditionTag(int index) const { return strip_.at(index).tag; }
  bool hasDatabase() const { return equations_.has_value(); }

  int SelectedId = 0;
  bool ShowingBatch = false;

  void Command1_Click();  // refresh
  void DGRD_Click();
  void Text1_Change();
  void ucButtH1_MouseDown(int index);
  void LoadConditionStrip();
  void AddConditionTile(int index, const QByteArray& icon);
  void conditionTile_Click(int index);
  void conditionTile_MouseMove(int index);
  void stripReset();

 protected:
  void Form_Load() override;

 private:
  struct StripTile {
    std::unique_ptr<controls::picUserSmall> tile;
    QString tag;
  };

  void placeControls();
  void placeStrip();
  StripTile makeConditionTile(int index);
  void resetGrid();
  void removeTrailingRow();
  void warn(const QString& message);
  void inform(const QString& message, const QString& title = QStringLiteral("Corvane"));
  // Whether an equation equal to `text` is stored; the set then stands on it.
  bool stored(const QString& text);
  void changeSelected();  // command 1
  void addEquation();     // command 2
  // The equation just stored, listed in a row of its own at the end.
  void listAdded(const QString& text);
  void importBatch();     // command 3
  void storeBatch();      // command 4
  void deleteSelected();  // command 5
  void query();           // command 6

  std::optional<db::Database> vok_;
  std::optional<db::RecordSet> equations_;
  std::optional<db::RecordSet> resources_;
  std::vector<std::unique_ptr<controls::ucButtH>> commands_;
  std::vector<StripTile> strip_;
};

}  // namespace resources
