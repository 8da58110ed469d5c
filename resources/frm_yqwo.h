#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/pic_user.h"
#include "controls/uc_butt_h.h"
#include "palettes/palette_window.h"
#include "platform/db/record_set.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/pictures/picture.h"
#include "platform/word/api/application.h"
#include "resources/tile_grid.h"

namespace resources {

// The resource library: the user's own drawings, kept in user.VOK and user.dot, shown as tiles
// of one category at a time in three sizes. A press puts a drawing into the document (in line
// at the cursor, or floating through the drop window); a right press chooses it for deletion.
// Categories are chosen in a tree and a list box, added and, while empty, deleted.
class frmYQWo : public palettes::PaletteWindow {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "frmYQWo";

  frmYQWo();
  ~frmYQWo() override;

  forms::Frame Frame3{this};  // the outer frame, a drag frame
  forms::Frame Frame00{&Frame3};
  forms::Frame BCPbox0{&Frame00};   // the tile viewport
  forms::Frame Picture2{&BCPbox0};  // the tile canvas, moved up to scroll
  forms::VScrollBar ScrollBar1{&BCPbox0};
  forms::Frame Frame5{&Frame00};  // the overlay panel
  forms::Frame Frame4{&Frame5};   // the resource information panel
  forms::Frame Frame8{&Frame4};   // the icon
  forms::Image Image2{&Frame8};
  forms::Image Image3{&Frame4};  // the resource's own picture, never shown
  controls::ucButtH ucButtH2{&Frame4};
  controls::ucButtH ucButtH15{&Frame4};
  forms::CheckBox Check1{&Frame4};
  forms::Frame Frame9{&Frame4};  // the resource's information
  forms::Label Label6{&Frame9};
  forms::TextBox Text2{&Frame9};
  forms::Label Label7{&Frame9};
  forms::TextBox Text3{&Frame9};
  forms::Label Label9{&Frame9};
  forms::ComboBox Combo1{&Frame9};
  forms::Label Label10{&Frame9};
  forms::TextBox Text4{&Frame9};
  controls::ucButtH ucButtH6{&Frame4};
  controls::ucButtH ucButtH7{&Frame4};
  forms::Frame Frame2{&Frame5};  // the category panel
  forms::Label Label3{&Frame2};
  forms::TextBox Text1{&Frame2};
  controls::ucButtH ucButtH4{&Frame2};
  controls::ucButtH ucButtH5{&Frame2};
  forms::Frame Frame6{&Frame00};  // the help panel
  forms::Label Label8{&Frame6};
  forms::Frame Frame1{&Frame3};  // the tool strip, a drag frame
  controls::ucButtH ucButtH3{&Frame1};
  forms::ComboBox Combo2{&Frame1};
  forms::ComboBox ComboBox1{&Frame1};
  controls::ucButtH ucButtons_H5{&Frame1};
  controls::ucButtH ucButtons_H1{&Frame1};
  controls::ucButtH ucButtH1{&Frame1};
  controls::ucButtH ucButtons_H2{&Frame1};
  controls::ucButtH ucButtons_H3{&Frame1};
  // `Command1` by index: small, medium and large tiles.
  controls::ucButtH Command1_0{&Frame1};
  controls::ucButtH Command1_1{&Frame1};
  controls::ucButtH Command1_2{&Frame1};
  controls::ucButtH& Command1(int index);
  forms::Label Label1{&Frame1};
  forms::Label Label2{&Frame1};
  forms::Frame Picture1{this};  // the tree panel
  forms::TreeView tvwTR{&Picture1};

  int IconSizeMode = kSmallTiles;
  bool ChosenForDelete = false;

  // The tiles, element 0 the hidden template of each array.
  int tileCount() const { return int(tiles_.size()) - 1; }
  controls::picUserSmall& picUserSmall1(int index) const { return *tiles_.at(index).small; }
  controls::picUser& picUser1(int index) const { return *tiles_.at(index).medium; }
  controls::picUserLarge& picUserLarge1(int index) const { return *tiles_.at(index).large; }
  QString tileTag(int index) const { return tiles_.at(index).tag; }
  // Whether the load opened the database; without it every action only says so.
  bool hasDatabase() const { return userZY_.has_value(); }

  void LoadCategoryTiles();
  void AddResourceTile(int index, const QByteArray& icon);

  // The handlers, as the controls raise them.
  void Command1_MouseDown(int index);
  void picUser1_MouseDown(int index, int button);
  void picUser1_MouseMove(int index, int button);
  void hoverReset();
  void ScrollBar1_Change();
  void tvwTR_NodeClick(forms::TreeNode* node);
  void tvwTR_KeyDown(int keyCode);
  void Combo2_Click();
  void ucButtons_H1_MouseDown();  // delete the chosen resource
  void ucButtH4_MouseDown();      // add a category
  void ucButtons_H5_MouseDown();  // capture the selected drawing
  void ucButtH2_MouseDown();      // the icon from the clipboard
  void ucButtH15_MouseDown();     // the icon from a picture file
  void ucButtH6_MouseDown();      // save the new resource
  void FitIconPreview();
  void ucButtons_H2_MouseDown();  // help
  void ucButtH3_MouseDown();      // the tree panel
  void ucButtH1_MouseDown();      // the resource editor
  void ucButtons_H3_MouseDown();  // hide

 protected:
  forms::ComboBox& hideModeBox() override { return ComboBox1; }
  void Form_Load() override;

 private:
  struct Tile {
    std::unique_ptr<controls::picUserSmall> small;
    std::unique_ptr<controls::picUser> medium;
    std::unique_ptr<controls::picUserLarge> large;
    QString tag;
  };

  void placeControls();
  void placeStrip();
  void placePanels();
  void placeCreationPanel();
  // Copies the selection and reads the picture the copy left on the clipboard, which is then
  // emptied; the wrap type of a drawing in line is made floating for the copy and back.
  pictures::Picture copyOf(const word::Shape* inlineShape);
  void showCreationPanel();
  void saveResource();
  void removeEntry(const QString& name);
  void reopenRecordSets();
  Tile makeTile(int index);
  void unloadTiles();
  void showTileSize();
  void applyCanvas(const CanvasScroll& canvas);
  void fillCategories();
  bool saysNoDatabase();
  void pressFailed(const QString& message);
  void insertInline(bool centred);
  void dropFloating(const QString& name);
  void stepAside();

  std::optional<db::Database> vok_;
  std::optional<db::RecordSet> userZY_;
  std::optional<db::RecordSet> zdy_;
  std::vector<Tile> tiles_;
  bool aliasTouched_ = false;
  // The name chosen by the last right press: the deletion acts on it alone.
  QString chosenName_;
};

}  // namespace resources
