/*
 * Offers the word processor's recent files as options and carries out the user's choice on
 * confirmation. One number links the steps: Form_Load stores file i in listed_[i - 1] and loads
 * Option(i), a click puts i in the shared StartChoice, and Command1_Click looks the file up again.
 * There 0 stands for a new document and -1 for the open dialog, while Option2 is read from its
 * control and goes before the number. Calls to the word processor run inside engine::step, so an
 * automation error is ignored or reported and the handler goes on.
 */
#include "shell/start_d.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <limits>

#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "shell/msg_b.h"
#include "shell/pictures.h"
#include "shell/tools.h"
#include "shell/windows.h"

namespace shell {
namespace {

constexpr int kRow = 360;  // twips between the rows of the list
const QString kCrLf = QStringLiteral("\r\n");
// Word's answer when it can no longer be reached.
const QString kServerGone = QStringLiteral("远程服务器不存在或不能使用。");

// Ends with a line break, so a caller can append its own line directly.
QString reasons() {
  return QStringLiteral("可能原因:") + kCrLf + QStringLiteral("1.没有打开该文件的权限。") + kCrLf +
         QStringLiteral("2.文件位置可能移动或删除。") + kCrLf +
         QStringLiteral("3.文件已损坏或格式不符。") + kCrLf;
}

// The captions of the listed files: each name's first eight characters and "...". Where two
// files would read alike, their names go on until they differ, and two files of one name say
// their folders, so that no two options look the same.
QStringList listCaptions(const QStringList& names, const QStringList& folders) {
  constexpr int kShown = 8;
  QStringList captions;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& name = names.at(i);
    int shown = kShown;
    bool sameName = false;
    for (qsizetype j = 0; j < names.size(); ++j) {
      const QString& other = names.at(j);
      // A name is empty when reading that entry failed; it has nothing to be confused with.
      if (j == i || other.isEmpty()) continue;
      if (other == name) {
        // No length would tell equal names apart, so they don't lengthen the caption; the folder
        // goes in front instead.
        sameName = true;
        continue;
      }
      if (other.left(kShown) != name.left(kShown)) continue;
      int common = 0;
      while (common < name.size() && common < other.size() && name.at(common) == other.at(common))
        ++common;
      // One character past the common part is enough: "Quarterly report.doc" and "Quarterly
      // plan.doc" share 10, so 11 are shown, "Quarterly r..." and "Quarterly p...". The maximum
      // covers the closest of several similar names.
      shown = std::max(shown, common + 1);
    }
    QString caption = name.left(shown);
    // A lengthened caption that already holds the whole name gets no dots: "Chapter1" beside
    // "Chapter12.doc" asks for 9 characters, has 8, and stays "Chapter1".
    if (shown == kShown || shown < name.size()) caption += QStringLiteral("...");
    if (sameName && !folders.at(i).isEmpty())
      caption = QDir(folders.at(i)).dirName() + QStringLiteral("/") + caption;
    captions << caption;
  }
  return captions;
}

// Lets automation errors through, so call it inside engine::step. The flag goes to the active
// document, which the add has just made.
void addNewDocument() {
  engine::SharedState& s = engine::shared();
  s.WordApp.documents().add();
  s.WordApp.activeDocument().setUpdateStylesOnOpen(false);
}

}  // namespace

// The function given to Option connects an option's click along with its index, so the options
// Form_Load adds later need no connecting of their own.
startD::startD()
    : Option(&Frame1, [this](forms::OptionButton& option) {
        connect(&option, &forms::OptionButton::Click, this,
                [this, index = option.Index()] { Option_Click(index); });
      }) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setCaption(QStringLiteral("Corvane"));
  Move(0, 0, 4800, 1760);
  Frame1.Move(0, 0, 3720, 1560);
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  Option2.Move(120, 120, 3480, 300);
  Option2.setCaption(QStringLiteral("编辑当前文档"));
  // Index 0 is the new document, which leaves 1 and up for the recent files.
  forms::OptionButton& newDocument = Option.Load(0);
  newDocument.Move(120, 480, 3480, 300);
  newDocument.setCaption(QStringLiteral("新建文档"));
  newDocument.setToolTipText(QStringLiteral("新建文档"));
  {
    // The marked option at design: set as the window is made, not clicked.
    const QSignalBlocker designValue(newDocument);
    // Unblocked, this would run Option_Click(0), which writes StartChoice and fills Label1.
    newDocument.setValue(true);
  }
  Option1.Move(120, 840, 3480, 300);
  Option1.setCaption(QStringLiteral("打开文档"));
  Option1.setToolTipText(QStringLiteral("打开文档"));
  Check1.Move(120, 1200, 3480, 300);
  Check1.setCaption(QStringLiteral("默认打开最后编辑的文档"));
  Check1.setToolTipText(QStringLiteral("可在功能设置中进行更改"));
  // Form_Load shows it once the list is laid out; it stays hidden when the last document is opened
  // at load.
  Check1.hide();
  moveTwips(Command1, 3840, 630, 840, 300);
  Command1.setPicture(confirmPicture());
  Command1.setPictureAlign(4);
  Command1.setToolTip(QStringLiteral("确定"));
  Label1.Move(120, 1490, 4560, 250);
  centreOnScreen(*this);
  connect(&Option1, &forms::OptionButton::Click, this, &startD::Option1_Click);
  connect(&Option2, &forms::OptionButton::Click, this, &startD::Option2_Click);
  connect(&Check1, &forms::CheckBox::Click, this, &startD::Check1_Click);
  connect(&Command1, &controls::ucButtH::Click, this, &startD::Command1_Click);
}

void startD::Form_Load() {
  engine::SharedState& s = engine::shared();
  desktop::windows().setTopMost(this);
  s.RecentFileCount = engine::vokInt(QStringLiteral("WorkDocZj"));
  s.OpenLastDocument = engine::vokBool(QStringLiteral("DocOpen"));
  s.CreateNewDocument = engine::vokBool(QStringLiteral("CreatDoc"));
  // With both settings on, opening the last document wins and no new one is made here.
  if (s.CreateNewDocument && !s.OpenLastDocument) {
    engine::step(engine::ignoreError, [&] { s.WordApp.documents().add(); });
    engine::step(engine::ignoreError,
                 [&] { s.WordApp.activeDocument().setUpdateStylesOnOpen(false); });
  }
  // Stays 0 if the count cannot be read, and the dialog then lists no files.
  int recent = 0;
  engine::step(engine::ignoreError, [&] { recent = s.WordApp.recentFiles().count(); });
  if (s.OpenLastDocument && recent >= 1) {
    openMostRecentAtLoad();
    keepSize();
    return;
  }
  // Sized before the reading, so a file that fails to read leaves an empty entry and the later
  // ones keep their places.
  listed_.assign(recent, {});
  for (int i = 1; i <= recent; ++i) {
    forms::OptionButton& option = Option.Load(i);
    option.setTop(Option(i - 1).Top() + kRow);
    option.show();
    engine::step(engine::ignoreError, [&] {
      const word::RecentFile file = s.WordApp.recentFiles().item(i);
      ListedFile& listed = listed_[i - 1];
      listed.name = file.name();
      listed.folder = file.path();
      option.setToolTipText(listed.folder + QStringLiteral("/") + listed.name);
    });
  }
  QStringList names;
  QStringList folders;
  for (const ListedFile& file : listed_) {
    names << file.name;
    folders << file.folder;
  }
  // Needs every name at once, hence a second pass after the options are loaded.
  const QStringList captions = listCaptions(names, folders);
  for (int i = 1; i <= recent; ++i) Option(i).setCaption(captions.at(i - 1));
  // The rest moves down below the list. With three files the last option is at 1560, Option1 at
  // 1920, Check1 at 2280, and the frame is 2640 high, the button at 1170 and the window 2840. With
  // none, the sums give the constructor's layout again.
  Option1.setTop(Option(Option.UBound()).Top() + kRow);
  Option1.show();
  Check1.setTop(Option1.Top() + kRow);
  Frame1.setHeight(Check1.Top() + kRow);
  setTopTwips(Command1, Frame1.Height() / 2 - 150);
  Label1.setTop(Frame1.Height() - 70);
  Check1.show();
  setHeight(Frame1.Height() + 200);
  if (recent == 0) Check1.setEnabled(false);
  // The choice is the option the user sees marked: "新建文档" until another is clicked.
  s.StartChoice = 0;
  keepSize();
}

// A dialog of fixed content: the window manager offers no resizing, and draws no grip for it
// along the bottom edge.
void startD::keepSize() { setFixedSize(size()); }

// A failure here ends the load: the dialog keeps its design layout.
void startD::openMostRecentAtLoad() {
  engine::SharedState& s = engine::shared();
  bool failed = false;
  engine::step([&](const word::AutomationError&) { failed = true; },
               [&] { s.WordApp.recentFiles().item(1).open(); });
  if (!failed) return;
  if (MsgB* msgB = touch<MsgB>()) {
    msgB->Label1.setText(kCrLf + kCrLf +
                         QStringLiteral("《Corvane》在试图打开默认文件时遇到错误。") + kCrLf +
                         reasons() + kCrLf + QStringLiteral("将新建文档......"));
    msgB->Command1.setCaption(QStringLiteral("新建文档    "));
    msgB->Show(vbModal);
  }
  // Runs after the user has closed the modal message. A failed add also skips the style flag, as
  // both share this step.
  engine::step(engine::ignoreError, addNewDocument);
}

void startD::Form_Activate() {
  engine::SharedState& s = engine::shared();
  // Form_Load has to come first: it reads this count from the settings and copies the list before
  // the limit can shorten it.
  engine::step(engine::ignoreError, [&] { s.WordApp.recentFiles().setMaximum(s.RecentFileCount); });
}

void startD::closeEvent(QCloseEvent* event) { event->ignore(); }

void startD::Option_Click(int index) {
  engine::shared().StartChoice = index;
  // The tooltip holds the full path, which the shortened caption does not show.
  Label1.setCaption(Option(index).ToolTipText());
}

void startD::Option1_Click() {
  Label1.setCaption(Option1.ToolTipText());
  engine::shared().StartChoice = -1;
}

// Leaves StartChoice alone, since Command1_Click tests Option2 before it looks at the number.
void startD::Option2_Click() { Label1.setCaption(QStringLiteral("编辑当前文档")); }

void startD::Check1_Click() {
  // Marking the first file runs its click handler, so StartChoice becomes 1. With no files listed
  // there is no Option(1) to mark.
  if (Check1.Value() == 1 && Option.contains(1)) Option(1).setValue(true);
}

void startD::Command1_Click() {
  engine::SharedState& s = engine::shared();
  QCoreApplication::processEvents();
  if (Tools* tools = touch<Tools>()) tools->Show(vbModeless);
  // Hidden but not unloaded: the controls and listed_ are still read below.
  Hide();
  engine::saveVok(QStringLiteral("Apppath_D"), QCoreApplication::applicationFilePath());
  engine::saveVok(QStringLiteral("Apppath_path"),
                  QDir::cleanPath(QCoreApplication::applicationDirPath()));
  // Only a tick is stored; an unticked box leaves the setting as it was.
  if (Check1.Value() == 1) {
    s.OpenLastDocument = true;
    engine::saveVok(QStringLiteral("DocOpen"), QStringLiteral("True"));
  }
  if (Option2.Value()) {
    engine::step(engine::ignoreError, [&] {
      // Adds a document only if none is open, so that there is one to edit.
      if (s.WordApp.documents().count() == 0) s.WordApp.documents().add();
    });
    Unload();
    return;
  }
  // Option.Count() includes the new-document option, so a count of 1 means no files are listed,
  // and choice 1 then also makes a new document.
  if (s.StartChoice == 0 || (s.StartChoice == 1 && Option.Count() == 1)) {
    Unload();
    engine::step(engine::ignoreError, [&] { s.WordApp.documents().add(); });
    return;
  }
  if (Option.Count() > 1 && s.StartChoice > 0) {
    // Choice 3 takes listed_[2]. The number is shared state, so one beyond the list gives an empty
    // entry instead of a read past the end.
    const ListedFile file =
        s.StartChoice <= int(listed_.size()) ? listed_[s.StartChoice - 1] : ListedFile{};
    bool reported = false;
    engine::step(
        [&](const word::AutomationError& e) {
          // Recognised by its exact text. It counts as unreported, so the dialog unloads without a
          // message, just as after a successful open; other errors keep it loaded.
          if (e.description() == kServerGone) return;
          reported = true;
          if (MsgB* msgB = touch<MsgB>()) {
            msgB->Label1.setText(kCrLf + kCrLf + QStringLiteral("《Corvane》不能打开所选文件。") +
                                 kCrLf + reasons() + QStringLiteral("(") + file.folder +
                                 QStringLiteral(")"));
            msgB->Show(vbModal);
          }
        },
        [&] { s.WordApp.documents().open(file.folder + QStringLiteral("/") + file.name); });
    if (!reported) Unload();
  } else if (s.StartChoice == -1) {
    Unload();
    engine::step(engine::ignoreError, [&] { s.WordApp.dialogs(word::wdDialogFileOpen).show(); });
  }
  // Reached after opening a listed file or using the open dialog; the branches above return
  // earlier. A counter already set is kept.
  if (s.ShapeCounter == 0) {
    engine::step(engine::ignoreError, [&] {
      // One more than the shapes present: 4 give 5. Added in 64 bits and capped, because the
      // largest int plus one would overflow.
      const qint64 count = s.WordApp.activeDocument().shapes().count() + qint64(1);
      s.ShapeCounter = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
    });
  }
}

}  // namespace shell
