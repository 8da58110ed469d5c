#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "controls/uc_butt_h.h"
#include "platform/db/database.h"
#include "platform/db/record_set.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/multi_line_text_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/shape.h"
#include "platform/forms/tree_view.h"
#include "refdata/record_display.h"

namespace desktop {
class Timer;
}

namespace refdata {

// The reference window: a borderless, always-on-top window over the substance database
// book.VOK. The user finds a substance by the catalogue tree or by a search in one of five
// fields, reads its record with the formula's counts set low, looks at, copies and saves its
// structure picture, edits or adds records in the editing panel, and copies the record's text
// into the word processor's document.
class DTny : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "DTny";
  static constexpr const char* kTitle = "Lumo资料";

  DTny();
  ~DTny() override;

  // The database and its one record set, open while the window is loaded; nothing when the
  // open failed.
  std::optional<db::Database> BookDatabase;
  std::optional<db::RecordSet> BookRecords;
  int NoticeTicks = 0;
  QStringList EditValues;
  bool PictureReadFailed = false;

  // The main frame and what lies in it.
  forms::Frame Frame1{this};
  forms::Frame Frame2{&Frame1};
  forms::Label Label8{&Frame2};
  forms::ComboBox Combo1{&Frame2};
  forms::Label Label9{&Frame2};
  forms::ComboBox Combo2{&Frame2};
  controls::ucButtH Findbooks{&Frame2};
  forms::Frame Picture1Results{&Frame1};  // the result-list page, element 0
  forms::ListBox List1{&Picture1Results};
  forms::Frame Picture1Catalogue{&Frame1};  // the catalogue page, element 1
  forms::TreeView tvwTR{&Picture1Catalogue};
  controls::ucButtH Tab_1{&Frame1};
  controls::ucButtH Tab_2{&Frame1};
  forms::RichTextBox RTB{&Frame1};
  forms::RichTextBox RTB_1{&Frame1};
  forms::Label Label1{&Frame1};
  controls::ucButtH ucButtH4{&Frame1};
  controls::ucButtH ucButtH5{&Frame1};
  controls::ucButtH ucButtH6{&Frame1};
  controls::ucButtH seePic{&Frame1};
  // The picture panel, over the display box.
  forms::Frame Frame3{&Frame1};
  forms::Frame Frame4{&Frame3};
  controls::ucButtH ucSavepic{&Frame4};
  controls::ucButtH ucCopypic{&Frame4};
  controls::ucButtH ucPasepic{&Frame4};
  controls::ucButtH ucButtH1{&Frame4};
  forms::VScrollBar VScll{&Frame3};
  forms::Image imgBox{&Frame3};
  forms::Shape Shape1{&Frame3};

  // The editing panel and the navigation bar, over the main frame.
  forms::Frame Frame5{this};
  forms::Frame Frame6{&Frame5};
  controls::ucButtH ucButtH8{&Frame6};
  controls::ucButtH ucButtH10{&Frame6};
  controls::ucButtH ucButtH11{&Frame6};
  controls::ucButtH ucButtH16{&Frame6};
  controls::ucButtH ucButtH2{&Frame6};
  controls::ucButtH ucButtH15{&Frame6};
  controls::ucButtH ucButtH9{&Frame6};
  forms::Frame modiField{&Frame5};
  forms::ListBox List2{&modiField};
  forms::Frame Picture2{&Frame5};
  forms::RichTextBox Rtbc{&Picture2};
  forms::Image Image1{&Picture2};
  forms::Frame Frame7{&Frame5};
  forms::MultiLineTextBox Text1{&Frame7};
  forms::Frame Frame8{this};
  controls::ucButtH ucButtH14{&Frame8};
  controls::ucButtH ucButtH12{&Frame8};
  controls::ucButtH ucButtH13{&Frame8};
  controls::ucButtH ucButtH3{&Frame8};
  controls::ucButtH ucButtH7{this};

  // The file dialog's memory: the last file chosen in the window's open or save dialog.
  QString CDialogFileName;

  // The record the set stands on, shown in the display box with its picture.
  void ShowRecord();
  // Puts a looked-up text at the end of the search history, once, and into the search box.
  void AddSearchHistory(const QString& text);
  // Finds the substances whose chosen field holds the search text.
  void SearchRecords();
  enum class Step { First, Previous, Next, Last };
  void MoveRecord(Step step);
  // Fills the editing slots and the panel's picture from the current record.
  void LoadEditValues(bool listFields = false);

  // The commands of the buttons, as their press runs them.
  void OpenPanel();
  void SavePanel();
  void AddFromPanel();
  void ClearAll();
  void ClearField();
  void PasteIntoField();
  void ClosePanel();
  void LoadPictureFile();
  void showPicturePanel();
  void selectPicture();
  void CopyPicture();
  void PastePicture();
  void SavePictureFile();
  void CopyToDocument();
  void CloseWindow();
  void TreeNodeClicked(forms::TreeNode* node);
  // A substance group opened by its arrow before it was clicked lists its substances.
  void TreeNodeExpanded(forms::TreeNode* node);
  void TimerTick();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void placeMainFrame();
  void placePicturePanel();
  void placeEditingPanel();
  void placeNavigationBar();
  void connectHandlers();
  void buildCatalogue();
  bool openBook();

  void listGroup(forms::TreeNode& group);
  void showResult();
  void showHistoryEntry();
  void dragWindow(int button);
  void selectField();
  void storeEditBox();
  void filterEditKey(int& keyAscii);
  // The panel's slots and picture written into the row being added or edited; raises on a
  // refused write, dropping the row's edit.
  void writePanel(bool adding);
  // Whether the panel's content may be written; shows the reason when not.
  bool panelWritable(const QString& title);
  bool recordsEmpty() const;
  // The values of the current record's fields but its picture, as the file holds them.
  std::vector<QVariant> storedValues() const;
  // Moves the window onto the user's own copy of the database before its first write, on the
  // same record; false, with the reason shown, when it cannot be made.
  bool ownBook();
  // Another window saved the record the panel shows: says so and shows it as it is now.
  void showChangedRecord();
  void showPicture(forms::Image& box, bool* readFailed);

  std::unique_ptr<desktop::Timer> Timer1;
  std::optional<qint64> lastShown_;    // the bookmark of the record last shown
  QString bookPath_;                   // the database file open
  std::vector<QVariant> shownValues_;  // the record's values as the panel read them
};

}  // namespace refdata
