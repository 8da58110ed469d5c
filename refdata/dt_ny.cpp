/*
 * Lays out the window in code, then drives it from events on its controls. The constructor places
 * the controls, sets which lie in front, creates the timer and connects the handlers; Form_Load
 * later opens the book and builds the fixed part of the tree. Record names enter the tree when
 * their group is first clicked or opened. Clicking such a name moves the shared record set to its
 * row, adds the name to the search history and shows the record. Because the record set has a
 * single current row, listing a group also moves it. When the open fails, BookRecords stays empty
 * and the tree handlers return early.
 */
#include "refdata/dt_ny.h"

#include "engine/user_files.h"
#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "refdata/book_password.h"
#include "refdata/button_faces.h"
#include "refdata/catalogue.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

// The window's size in twips, 1440 to the inch: 11220 by 5145 is about 7.8 by 3.6 inches. The
// positions below use the same unit.
constexpr int kWidth = 11220;
constexpr int kHeight = 5145;
constexpr forms::ColorRef kGrey = 0xC0C0C0;
constexpr forms::ColorRef kLightGrey = 0xE0E0E0;
// dragWindow compares for equality, so a reported value that combines this button with another
// does not start a drag.
constexpr int kLeftButton = 1;

QFont songti(bool bold = false) {
  QFont font(u"宋体"_s);
  font.setPointSizeF(9);
  font.setBold(bold);
  return font;
}

// The hide, edit, copy and close buttons of the bottom row.
void styleRowButton(controls::ucButtH& b, bool captionStyle) {
  b.setButtonStyle(4);
  b.setButtonShape(4);
  if (captionStyle) b.setCaptionStyle(2);
  b.setCaptionAlign(2);
  b.setBackColor(kLightGrey);
  b.setHoverBackColor(forms::kSysButtonFace);
  b.setHoverColorLocks(1);
  b.setFont(songti());
}

void styleTab(controls::ucButtH& b, int shape, const QString& caption) {
  b.setButtonStyle(7);
  b.setButtonShape(shape);
  b.setCaptionAlign(2);
  b.setBackColor(kLightGrey);
  b.setFont(songti());
  b.setCaption(caption);
}

void stylePictureButton(controls::ucButtH& b, Face face, const QString& tip) {
  b.setPicture(buttonFace(face));
  b.setBackColor(kLightGrey);
  b.setToolTip(tip);
}

}  // namespace

// The handlers are connected last, so nothing the placing calls change can run a command on a
// half-built window.
DTny::DTny() {
  // Without a system frame there is no title bar: the frames' mouse moves drag the window, and
  // ucButtH4 and ucButtH7 hide and close it.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(u"实用化学资料查询"_s);
  Move(0, 0, kWidth, kHeight);
  setFont(songti());
  placeMainFrame();
  placePicturePanel();
  placeEditingPanel();
  placeNavigationBar();

  // This button is a child of the window, not of Frame1. Its top of 4560 equals the 4650 of the
  // row buttons inside Frame1 less the 90 by which that frame starts above the window, so they
  // stand on one line.
  shell::moveTwips(ucButtH7, 9060, 4560, 480, 480);
  styleRowButton(ucButtH7, true);
  ucButtH7.setCaption(u"× "_s);
  // In front of the main frame, as the panels over it.
  Frame1.lower();
  // Each raise puts its control above those raised before it, so the order of these three calls is
  // their stacking order.
  Frame8.raise();
  Frame5.raise();
  ucButtH7.raise();
  Timer1 = desktop::timers().createTimer([this] { TimerTick(); });
  connectHandlers();
  shell::centreOnScreen(*this);
}

// Defined here because the header only forward-declares desktop::Timer, and the unique_ptr holding
// Timer1 needs the complete type to delete it.
DTny::~DTny() = default;

void DTny::placeMainFrame() {
  // The frame starts 90 above the window and is 5250 high, so it reaches 5160 and covers the full
  // 5145. A child at height y in it appears at y - 90 in the window.
  Frame1.Move(0, -90, kWidth, 5250);
  Frame1.setBackColor(kGrey);
  Frame1.setBorderStyle(forms::Frame::kNoBorder);

  Frame2.Move(195, 180, 10785, 570);
  Frame2.setBackColor(kGrey);
  Label8.Move(150, 240, 810, 180);
  Label8.setBackStyle(forms::Label::kTransparent);
  Label8.setCaption(u"检索途径:"_s);
  Combo1.Move(975, 180, 1605, 300);
  // A list without free typing: the field name that OpenPanel puts into a find criterion is one of
  // the entries Form_Load added.
  Combo1.setStyle(forms::ComboBox::kDropDownList);
  Label9.Move(2655, 240, 810, 180);
  Label9.setBackStyle(forms::Label::kTransparent);
  Label9.setCaption(u"检索条件:"_s);
  Combo2.Move(3510, 180, 6630, 300);
  Combo2.setStyle(forms::ComboBox::kDropDownCombo);
  Combo2.setToolTipText(u"输入名称部分文字或全名进行检索 按Esc清空"_s);
  shell::moveTwips(Findbooks, 10245, 150, 360, 360);
  stylePictureButton(Findbooks, Face::Search, u"检索"_s);

  // Both pages take the same rectangle; the tabs switch between them by visibility alone.
  for (forms::Frame* page : {&Picture1Results, &Picture1Catalogue}) {
    page->Move(210, 825, 2310, 3735);
    page->setBorderStyle(forms::Frame::kNoBorder);
  }
  Picture1Results.setVisible(false);
  List1.Move(0, 0, 2245, 3660);
  List1.setBackColor(0xC0E0FF);
  // A sorted list places items by their text, so an item's index does not tell when it was added.
  List1.setSorted(true);
  tvwTR.Move(0, 0, 2250, 3655);
  // Narrow steps, so that "中学常见物质" and the names under it fit the pane's width.
  tvwTR.setIndentation(forms::twipsToPixelsX(180));

  shell::moveTwips(Tab_1, 330, 4740, 1170, 330);
  styleTab(Tab_1, 2, u"资料目录    "_s);
  shell::moveTwips(Tab_2, 1185, 4740, 1170, 330);
  styleTab(Tab_2, 1, u"检索结果    "_s);
  // Tab_1 ends at 330 + 1170 = 1500 while Tab_2 begins at 1185, so they overlap by 315; raising
  // Tab_1 keeps its edge in front.
  Tab_1.raise();

  RTB.Move(2595, 825, 8370, 3735);
  RTB.setFontName(u"宋体"_s);
  RTB.setFontSize(9);
  RTB.setLocked(true);
  // The staging box has the same font and size as RTB, because ShowRecord takes its formatted text
  // over into RTB as it is.
  RTB_1.Move(3750, 4710, 450, 105);
  RTB_1.setFontName(u"宋体"_s);
  RTB_1.setFontSize(9);
  RTB_1.setVisible(false);

  Label1.Move(4080, 4650, 3000, 240);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.setVisible(false);

  shell::moveTwips(ucButtH4, 7575, 4650, 480, 480);
  styleRowButton(ucButtH4, false);
  ucButtH4.setPictureAlign(4);
  ucButtH4.setCaption(u"━ "_s);
  ucButtH4.setToolTip(u"隐藏窗体"_s);
  shell::moveTwips(ucButtH5, 8055, 4650, 480, 480);
  styleRowButton(ucButtH5, false);
  ucButtH5.setPictureAlign(4);
  ucButtH5.setPicture(buttonFace(Face::Edit));
  ucButtH5.setToolTip(u"修改或添加当前所属资料"_s);
  shell::moveTwips(ucButtH6, 8535, 4650, 480, 480);
  styleRowButton(ucButtH6, true);
  QFont times(u"Times New Roman"_s);
  times.setPointSizeF(9);
  times.setBold(true);
  ucButtH6.setFont(times);
  ucButtH6.setCaption(u"W"_s);
  ucButtH6.setToolTip(u"将内容复制到Word文档中"_s);

  // Wide enough for its caption on one line, its right edge by the display's scroll bar.
  shell::moveTwips(seePic, 9615, 885, 1080, 480);
  styleRowButton(seePic, true);
  seePic.setCaption(u"查看结构    "_s);
  // Hidden until ShowRecord finds a picture in the record. The button lies over RTB and has to be
  // raised to be seen.
  seePic.setVisible(false);
  seePic.raise();
}

void DTny::placePicturePanel() {
  // The panel fits inside RTB's rectangle, 2640 to 10915 across against 2595 to 10965, so it hides
  // the text while it is open.
  Frame3.Move(2640, 855, 8275, 3690);
  Frame3.setBorderStyle(forms::Frame::kNoBorder);
  Frame3.setBackColor(0xFFFFFF);
  Frame3.setVisible(false);
  Frame4.Move(0, -30, 360, 3725);
  Frame4.setBorderStyle(forms::Frame::kNoBorder);
  Frame4.setBackColor(kLightGrey);
  shell::moveTwips(ucSavepic, 0, 45, 360, 375);
  stylePictureButton(ucSavepic, Face::Save, u"保存图片"_s);
  shell::moveTwips(ucCopypic, 0, 420, 360, 375);
  stylePictureButton(ucCopypic, Face::Copy, u"复制图片"_s);
  shell::moveTwips(ucPasepic, 0, 795, 360, 375);
  stylePictureButton(ucPasepic, Face::Paste, u"粘贴图片"_s);
  shell::moveTwips(ucButtH1, 30, 3405, 285, 285);
  styleCloseButton(ucButtH1);
  VScll.Move(8035, -15, 240, 3700);
  imgBox.Move(630, 30, 2670, 1530);
  Shape1.setVisible(false);
  Frame3.raise();
}

void DTny::placeNavigationBar() {
  Frame8.Move(3210, 4590, 1530, 390);
  Frame8.setBorderStyle(forms::Frame::kNoBorder);
  Frame8.setBackColor(kGrey);
  // Shown by OpenPanel and hidden by ClosePanel: stepping through the records belongs to editing.
  Frame8.setVisible(false);
  const struct {
    controls::ucButtH* button;
    Face face;
    const char* tip;
  } buttons[] = {{&ucButtH14, Face::First, "第一条记录"},
                 {&ucButtH12, Face::Previous, "上一记录"},
                 {&ucButtH13, Face::Next, "下一记录"},
                 {&ucButtH3, Face::Last, "最后一条记录"}};
  // The buttons start at 60, 420, 780 and 1140; the last ends at 1500, inside the frame's width of
  // 1530.
  int left = 60;
  for (const auto& b : buttons) {
    shell::moveTwips(*b.button, left, 15, 360, 375);
    stylePictureButton(*b.button, b.face, QString::fromUtf8(b.tip));
    left += 360;
  }
}

void DTny::Form_Load() {
  desktop::windows().setTopMost(this);
  if (!openBook()) {
    // The window stays up without its book. Disabling Frame1 disables what lies in it, while the
    // close button, a child of the window itself, still works.
    Frame1.setEnabled(false);
    return;
  }
  Picture1Results.Move(210, 825);
  Picture1Catalogue.Move(210, 825);
  for (const QString& field : searchFields()) Combo1.AddItem(field);
  // Selected after the fields are added, since an index needs an existing item; from then on a
  // search field is always chosen.
  Combo1.setListIndex(0);
  buildCatalogue();
}

bool DTny::openBook() {
  const QString path = engine::readableFile(u"book.VOK"_s);
  try {
    BookDatabase = db::Database::open(path, u";Pwd ="_s + BuildBookPassword());
    // Kept so that ownBook can tell whether the open file is already the one to write to.
    bookPath_ = path;
    BookRecords = db::RecordSet::open(*BookDatabase, u"SELECT * FROM books"_s);
    return true;
  } catch (const db::DbError& error) {
    // Either open may have thrown. If the first did, BookDatabase is still empty; if the second
    // did, the database is open and must be closed.
    BookRecords.reset();
    if (BookDatabase) BookDatabase->close();
    BookDatabase.reset();
    desktop::MsgBox(openErrorMessage(error.number(), error.description()), 0,
                    QString::fromUtf8(kTitle));
    return false;
  }
}

// A child is added under its parent's key, so the parent must already be in the tree; this relies
// on catalogueNodes listing parents first.
void DTny::buildCatalogue() {
  forms::TreeNodes& nodes = tvwTR.Nodes();
  const std::vector<CatalogueNode>& fixed = catalogueNodes();
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    const CatalogueNode& node = fixed[i];
    if (node.parent.isEmpty())
      nodes.Add(node.key, node.text);
    else
      nodes.Add(node.parent, forms::tvwChild, node.key, node.text);
    // The root opens as soon as its chapters stand.
    if (node.key == u"Gkp"_s) nodes.Item(u"ID"_s).setExpanded(true);
    // A substance group is filled when it is first opened: its arrow shows before that.
    if (node.parent == u"WZp"_s) nodes.Item(node.key).setExpandableBeforeChildren(true);
  }
}

void DTny::Form_Activate() { Combo2.setFocus(); }

void DTny::connectHandlers() {
  // Wraps a command without parameters so that it runs when the mouse goes down, not on release.
  // Handlers that need an argument, such as MoveRecord, are connected with their own lambdas.
  const auto onPress = [this](controls::ucButtH& b, void (DTny::*command)()) {
    connect(&b, &controls::ucButtH::MouseDown, this,
            [this, command](int, int, float, float) { (this->*command)(); });
  };
  connect(&Frame1, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragWindow(button); });
  connect(&Frame2, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragWindow(button); });
  connect(&Frame3, &forms::Frame::Click, this, [this] {
    Shape1.setVisible(false);
    RTB.setFocus();
  });
  connect(&Frame3, &forms::Frame::DblClick, this, [this] { Frame3.setVisible(false); });
  connect(&ucButtH1, &controls::ucButtH::MouseDown, this, [this](int, int, float, float) {
    Frame3.setVisible(false);
    RTB.setFocus();
  });
  connect(&Tab_1, &controls::ucButtH::MouseDown, this, [this](int, int, float, float) {
    Picture1Results.setVisible(false);
    Picture1Catalogue.setVisible(true);
  });
  connect(&Tab_2, &controls::ucButtH::MouseDown, this, [this](int, int, float, float) {
    Picture1Catalogue.setVisible(false);
    Picture1Results.setVisible(true);
  });
  // Hiding keeps the book open and the record in place, unlike CloseWindow, which releases both.
  connect(&ucButtH4, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { Hide(); });
  connect(&tvwTR, &forms::TreeView::NodeClick, this, &DTny::TreeNodeClicked);
  // Expand is handled as well as NodeClick, because a group can be opened by its arrow without
  // being clicked.
  connect(&tvwTR, &forms::TreeView::Expand, this, &DTny::TreeNodeExpanded);

  connect(&Combo2, &forms::ComboBox::KeyDown, this, [this](int& key, int) {
    // Escape is accepted both as Qt's key code and as the character code 27; Enter is recognised
    // by 13.
    if (key == Qt::Key_Escape || key == 27) Combo2.setText({});
    if (key == 13) SearchRecords();
  });
  connect(&Combo2, &forms::ComboBox::Click, this, &DTny::showHistoryEntry);
  onPress(Findbooks, &DTny::SearchRecords);
  connect(&List1, &forms::ListBox::Click, this, &DTny::showResult);
  connect(&List1, &forms::ListBox::MouseMove, this, [this](int, int, float x, float y) {
    const int item = List1.ItemFromPoint(x, y);
    // Shows the full text of an item the narrow list may cut off. Off the items the index is
    // negative and the last tip stays.
    if (item >= 0) List1.setToolTipText(List1.List(item));
  });
  connect(&ucButtH14, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { MoveRecord(Step::First); });
  connect(&ucButtH12, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { MoveRecord(Step::Previous); });
  connect(&ucButtH13, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { MoveRecord(Step::Next); });
  connect(&ucButtH3, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { MoveRecord(Step::Last); });

  onPress(ucButtH5, &DTny::OpenPanel);
  onPress(ucButtH8, &DTny::SavePanel);
  onPress(ucButtH10, &DTny::AddFromPanel);
  onPress(ucButtH11, &DTny::ClearAll);
  onPress(ucButtH16, &DTny::ClearField);
  onPress(ucButtH2, &DTny::PasteIntoField);
  onPress(ucButtH9, &DTny::ClosePanel);
  connect(&List2, &forms::ListBox::Click, this, &DTny::selectField);
  connect(&Rtbc, &forms::RichTextBox::Change, this, &DTny::storeEditBox);
  connect(&Rtbc, &forms::RichTextBox::KeyPress, this, &DTny::filterEditKey);

  onPress(seePic, &DTny::showPicturePanel);
  connect(&imgBox, &forms::Image::Click, this, &DTny::selectPicture);
  onPress(ucCopypic, &DTny::CopyPicture);
  onPress(ucPasepic, &DTny::PastePicture);
  onPress(ucSavepic, &DTny::SavePictureFile);
  onPress(ucButtH15, &DTny::LoadPictureFile);
  onPress(ucButtH6, &DTny::CopyToDocument);
  onPress(ucButtH7, &DTny::CloseWindow);
}

void DTny::dragWindow(int button) {
  if (button == kLeftButton) desktop::windows().dragWindow(this, {});
}

// Ticks 1 to 5 set the colours 0x80000013 to 0x80000017 in turn; the sixth hides and empties the
// notice and sets the counter back to 0 for the next one.
void DTny::TimerTick() {
  ++NoticeTicks;
  if (NoticeTicks > 5) {
    Label1.setVisible(false);
    Label1.setCaption({});
    NoticeTicks = 0;
  } else {
    Label1.setForeColor(0x80000012 + NoticeTicks);
  }
}

// Handles two levels of the tree: a group under "物质篇" without children gets its names listed, and
// a name under a record group has its record shown. The root is ignored.
void DTny::TreeNodeClicked(forms::TreeNode* node) {
  if (!node || node->Text() == u"目录"_s || !BookRecords) return;
  // A failed find or a node that cannot be added is reported; the window stays usable.
  try {
    forms::TreeNode* parent = node->Parent();
    if (parent && parent->Text() == u"物质篇"_s && node->Children() == 0) listGroup(*node);
    if (parent && isRecordGroup(parent->Text())) {
      // Emptied before the find, so a name without a row leaves an empty display instead of the
      // previous record.
      RTB.setText({});
      if (recordsEmpty()) return;
      BookRecords->moveFirst();
      // The row is found by the node's text, so listGroup must put the stored name into the tree
      // unchanged.
      BookRecords->findFirst(equalsCriterion(QString::fromUtf8(kNameField), node->Text()));
      if (BookRecords->noMatch()) return;
      // This also puts the name into the search box, which OpenPanel reads to choose the record to
      // edit.
      AddSearchHistory(node->Text());
      ShowRecord();
    }
  } catch (const db::DbError& error) {
    desktop::MsgBox(error.description(), 0, QString::fromUtf8(kTitle));
  } catch (const forms::ControlError& error) {
    desktop::MsgBox(QString::fromStdString(error.what()), 0, QString::fromUtf8(kTitle));
  }
}

void DTny::listGroup(forms::TreeNode& group) {
  // Filled once: a group left empty shows no arrow any more.
  group.setExpandableBeforeChildren(false);
  if (recordsEmpty()) return;
  // Keys come from the row's ID, so rows of the same name still get separate nodes. Listing moves
  // the record set away from the displayed record, but lastShown_ still marks that one.
  for (const CatalogueRow& row : groupRows(*BookRecords, group.Text()))
    tvwTR.Nodes().Add(group.Key(), forms::tvwChild, recordNodeKey(row.id), row.name);
}

void DTny::TreeNodeExpanded(forms::TreeNode* node) {
  forms::TreeNode* parent = node ? node->Parent() : nullptr;
  // A group that already has children was filled before; adding its rows again would repeat their
  // keys.
  if (!parent || parent->Text() != u"物质篇"_s || node->Children() != 0 || !BookRecords) return;
  try {
    listGroup(*node);
  } catch (const db::DbError& error) {
    desktop::MsgBox(error.description(), 0, QString::fromUtf8(kTitle));
  } catch (const forms::ControlError& error) {
    desktop::MsgBox(QString::fromStdString(error.what()), 0, QString::fromUtf8(kTitle));
  }
}

bool DTny::recordsEmpty() const { return !BookRecords || BookRecords->recordCount() == 0; }

void DTny::CloseWindow() {
  // Each step runs whatever the one before it did.
  try {
    // The record set was opened on the database, so it is closed first.
    if (BookRecords) BookRecords->close();
  } catch (const db::DbError&) {
  }
  try {
    if (BookDatabase) BookDatabase->close();
  } catch (const db::DbError&) {
  }
  BookDatabase.reset();
  // With the optional empty, handlers that test BookRecords treat the window as having no book.
  BookRecords.reset();
  Unload();
}

}  // namespace refdata
