/*
 * A small window that shows the GBK or row-cell codes of Chinese text. Text reaches the input box
 * Text1 by typing, from a text file or from the active Word document, and the codes appear in
 * Text2, from where they can go into a new document. Whole conversions read Text1 into SourceText
 * and replace the result through convertInto(), while typing only appends to it through
 * liveConversion(). The boxes work with LF, so text is translated to and from other line ends at
 * their borders.
 */
#include "apps/quillet/gbk/gbk.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

#include "apps/quillet/addin/pass_over.h"
#include "apps/quillet/gbk/gbk_codes.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/text_file.h"

namespace quillet {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kTwipsPerPixel = 15;
const QString kGbkCaption = QStringLiteral("（GBK内码）查看区");
const QString kRowCellCaption = QStringLiteral("（区位码）查看区");

// Places a control by twips.
void place(QWidget& w, int left, int top, int width, int height) {
  // Whole-number division drops any remainder: a width of 8505 twips gives 567 pixels, and a left
  // edge of -15 gives -1.
  w.setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                height / kTwipsPerPixel);
}

// The boxes hold line breaks as LF; the viewer's texts end lines with CR LF (input) or CR.
QString toBoxText(QString text) {
  // The pairs go first; were single CRs replaced before them, each CR LF would turn into two line
  // breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace

// Word is kept as a function and asked for at each use, so the window works with the application
// current at that click.
GBK::GBK(std::function<word::Application()> word) : word_(std::move(word)) {
  setWindowTitle(QStringLiteral("汉字GBK内码、区位码查看程序"));
  // A Chinese face throughout, so that captions are measured in the font they are drawn in.
  setFont(QFont(QStringLiteral("SimSun"), 9));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  resize(8565 / kTwipsPerPixel, 4305 / kTwipsPerPixel);
  // Centring uses the size set just above, so it has to follow resize(). At 571 x 287 on a 1920 x
  // 1080 screen at the origin, the window moves to 674, 396. Without a screen the position is left
  // to the system.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }

  QPalette grey = Command1.palette();
  grey.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  // Left, top, width and height in twips. Neighbours overlap by one pixel so that their borders
  // merge: Command3 ends at 102 and Command1 starts at 101.
  const std::pair<QPushButton*, std::array<int, 4>> buttons[] = {
      {&Command3, {-15, 0, 1545, 360}},  {&Command1, {1515, 0, 1770, 360}},
      {&Command2, {3270, 0, 1185, 360}}, {&Command4, {4440, 0, 1290, 360}},
      {&Command5, {5715, 0, 1530, 360}}, {&Command6, {7230, 0, 1350, 360}}};
  for (const auto& [button, at] : buttons) {
    button->setPalette(grey);
    place(*button, at[0], at[1], at[2], at[3]);
  }
  place(Frame2, 30, 315, 8505, 1485);
  place(Text1, 135, 255, 8175, 1050);
  place(Frame1, 45, 1935, 8505, 1920);
  place(Text2, 150, 285, 8175, 1440);
  Frame1.setTitle(kRowCellCaption);
  // Room after the caption: the style measures full-width brackets short.
  for (QGroupBox* frame : {&Frame1, &Frame2}) {
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #a0a0a0; margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 24px 0 2px; }"));
  }
  QPalette optionText = Option1.palette();
  optionText.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
  for (QRadioButton* option : {&Option1, &Option2}) {
    option->setPalette(optionText);
    option->adjustSize();
  }
  Option1.move(3630 / kTwipsPerPixel, 4005 / kTwipsPerPixel - 2);
  Option2.move(6030 / kTwipsPerPixel, 4005 / kTwipsPerPixel - 2);
  // Row-cell codes are the starting choice, which must agree with the caption given to Frame1
  // above.
  Option2.setChecked(true);
  for (QPlainTextEdit* box : {&Text1, &Text2}) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  QWidget* const tabOrder[] = {&Command1, &Command2, &Command3, &Command4, &Option1,
                               &Option2,  &Command5, &Text2,    &Text1,    &Command6};
  // Links each control to the one before it, hence the start at 1.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }

  Text1.installEventFilter(this);
  connect(&Text1, &QPlainTextEdit::textChanged, this, [this] { liveConversion(); });
  // Choosing an option changes the caption and the form used for later typing; codes already in
  // Text2 stay until the next whole conversion.
  connect(&Option1, &QRadioButton::clicked, this, [this] { Frame1.setTitle(kGbkCaption); });
  connect(&Option2, &QRadioButton::clicked, this, [this] { Frame1.setTitle(kRowCellCaption); });
  connect(&Command1, &QPushButton::clicked, this, [this] { takeDocumentText(); });
  connect(&Command2, &QPushButton::clicked, this, [this] {
    // This button converts to GBK whatever option is chosen and leaves the options alone.
    SourceText = Text1.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    convertInto(&FormatGbk, kGbkCaption);
  });
  connect(&Command3, &QPushButton::clicked, this, [this] { importText(); });
  connect(&Command4, &QPushButton::clicked, this, [this] {
    SourceText = Text1.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    convertInto(&FormatRowCell, kRowCellCaption);
  });
  connect(&Command5, &QPushButton::clicked, this, [this] { copyToNewDocument(); });
  connect(&Command6, &QPushButton::clicked, this, [this] { clearAll(); });
}

// Notes the last key pressed in Text1 before the box acts on it, so liveConversion() already sees
// it when the text changes. The event is passed on, not consumed, and the box still edits as
// usual.
bool GBK::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Backspace) {
      LastKeyCode = kBackspace;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      LastKeyCode = kEnter;
    } else {
      // Qt's codes for special keys lie above 16 bits, which is why Backspace and Enter are mapped
      // by name first; a letter keeps its code, Key_A staying 0x41.
      LastKeyCode = key & 0xFFFF;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Converts SourceText as a whole, so a caller must refill it from Text1 first. The form is the
// function that writes the code of one character.
void GBK::convertInto(QString (*form)(QChar), const QString& caption) {
  Frame1.setTitle(caption);
  setResult(convertText(SourceText, form));
  Text1.setFocus();
}

void GBK::ConvertInputText() {
  SourceText = Text1.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  if (Option1.isChecked()) convertInto(&FormatGbk, kGbkCaption);
  if (Option2.isChecked()) convertInto(&FormatRowCell, kRowCellCaption);
  Text1.setFocus();
}

// Typing converts the last character of the whole input, appended to the result; a Backspace
// appends nothing and takes nothing away, and a line break adds nothing.
void GBK::liveConversion() {
  const QString text = Text1.toPlainText();
  // An emptied box has no last character to read; the result keeps its codes.
  if (text.isEmpty()) return;
  const QChar last = text.back();
  if (last == u'\n' || LastKeyCode == kBackspace) return;
  const QString piece = Option1.isChecked() ? FormatGbk(last) : FormatRowCell(last);
  // textCursor() returns a copy, so appending at the end neither moves the reader's own cursor nor
  // overwrites a selection in Text2.
  QTextCursor end = Text2.textCursor();
  end.movePosition(QTextCursor::End);
  end.insertText(toBoxText(piece));
}

void GBK::setInputText(const QString& text) {
  // Without the blocker, loading a text would fire textChanged and append a code for its last
  // character. Callers that want codes run ConvertInputText() afterwards.
  const QSignalBlocker quiet(&Text1);
  Text1.setPlainText(toBoxText(text));
}

void GBK::setResult(const QString& result) { Text2.setPlainText(toBoxText(result)); }

// Gives the result with CR, the mark Word ends paragraphs with.
QString GBK::resultText() const { return Text2.toPlainText().replace(u'\n', u'\r'); }

// Reads the chosen file by its full path, UTF-8 or code page 936, each line ended by CR LF.
void GBK::importText() {
  const QString path =
      desktop::dialogs().openFileName(QStringLiteral("所有文件(txt)|*.txt"), QString());
  // An empty path or a failed read leaves both boxes as they were.
  if (!path.isEmpty()) {
    const desktop::TextLines read = desktop::readTextLines(path);
    if (read.ok()) {
      QString text;
      for (const QString& line : read.lines) text += line + QStringLiteral("\r\n");
      setInputText(text);
      ConvertInputText();
    }
  }
  Text1.setFocus();
}

void GBK::takeDocumentText() {
  passOver([this] {
    // If Word throws while the text is being read, the input is not yet touched; the focus returns
    // to Text1 either way.
    setInputText(word_().activeDocument().content().text());
    ConvertInputText();
  });
  Text1.setFocus();
}

void GBK::copyToNewDocument() {
  passOver([this] { word_().documents().add().content().setText(resultText()); });
  Text1.setFocus();
}

// SourceText is not reset, which does no harm since each conversion refills it from Text1.
void GBK::clearAll() {
  setInputText(QString());
  Text2.clear();
  Text1.setFocus();
}

}  // namespace quillet
