/*
 * Adapts a Qt text editor so that code sees CR LF line breaks and positions counted to match.
 * Positions pass through textPosition on the way out and documentPosition on the way in. Edits
 * that replace text by code run inside changeByCode, while other edits reach noticeEdit through
 * the document's signal; both paths end in raiseChange. Keys and input-method commits go to the
 * event handlers first and are then typed as they came or as the handlers changed them. Character
 * offsets are kept in twips, and withBaseline turns them into what Qt draws.
 */
#include "platform/forms/rich_text_box.h"

#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "platform/desktop/cp936.h"
#include "platform/desktop/key_translation.h"
#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// The offset in twips. Qt draws a base-line offset in percent of the font's height, so the
// percentage is worked out again from this whenever the font or the size changes.
constexpr int kRichCharOffsetProperty = QTextFormat::UserProperty + 1;

// Text given by code as the document holds it: paragraph breaks for CR LF, CR and LF, line
// separators for vertical tabs.
QString richDocumentText(const QString& text) {
  QString out = text;
  // CR LF goes first: were CR replaced before it, "a\r\nb" would get two breaks instead of one.
  out.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\v', QChar::LineSeparator);
  return out;
}

// The document's text as the box shows it to code.
QString richBoxText(QString text) {
  // One separator becomes two characters here, which is why positions given to code differ from
  // document positions.
  text.replace(QChar::ParagraphSeparator, u"\r\n"_s).replace(QChar::LineSeparator, u'\v');
  return text;
}

// KeyPress codes that put text in or take it out. The other control codes come with keys
// that act as commands (Ctrl+V pastes), and the box acts on those keys whatever the code.
bool richKeyPressTypes(int code) {
  return (code >= 32 && code != 127) || code == 8 || code == 9 || code == 13;
}

void throwRichInvalidValue() { throw ControlError(380); }

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : Control(parent) {
  connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::noticeEdit);
}

// Returns the value shared by the whole selection, or nullopt as soon as two fragments differ.
// Without a selection it answers with the format for the text typed next.
template <class T, class Get>
std::optional<T> RichTextBox::selectionValue(Get get) const {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return get(richFormat(cursor.charFormat()));
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  std::optional<T> value;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= start || fragment.position() >= end) continue;
      const T v = get(richFormat(fragment.charFormat()));
      if (value && *value != v) return std::nullopt;
      value = v;
    }
  }
  // No fragment is met when the selection holds just a paragraph break; the cursor's format
  // answers then.
  return value ? value : get(richFormat(cursor.charFormat()));
}

// The guard keeps noticeEdit silent while `edit` runs, since one edit may change the document
// several times. The guard is released and lastText_ brought up to date before the single Change,
// which is raised even when the text came out the same.
template <class Edit>
void RichTextBox::changeByCode(Edit edit) {
  {
    const QScopedValueRollback guard(codeChanging_, true);
    edit();
  }
  lastText_ = document()->toRawText();
  raiseChange();
}

QString RichTextBox::Text() const { return richBoxText(document()->toRawText()); }

void RichTextBox::setText(const QString& text) {
  changeByCode([&] {
    document()->clear();
    QTextCursor cursor(document());
    cursor.insertText(richDocumentText(text));
    cursor.setPosition(0);
    setTextCursor(cursor);
  });
}

QString RichTextBox::TextRTF() const {
  return richTextToRtf(paragraphs(), document()->defaultFont().family());
}

void RichTextBox::setTextRTF(const QString& rtf) {
  if (!rtf.startsWith(u"{\\rtf"_s)) {
    setText(rtf);
    return;
  }
  const std::vector<RichParagraph> content = richTextFromRtf(rtf);
  changeByCode([&] { replaceContent(content); });
}

int RichTextBox::SelStart() const { return textPosition(textCursor().selectionStart()); }

void RichTextBox::setSelStart(int start) {
  if (start < 0) throwRichInvalidValue();
  // Placing the caret where it is keeps the format chosen for the text typed next.
  QTextCursor cursor = textCursor();
  cursor.setPosition(documentPosition(start));
  setTextCursor(cursor);
}

// A paragraph break inside the selection counts as two: "ab" and "cd" in two paragraphs, all
// selected, span 5 document positions but give 6.
int RichTextBox::SelLength() const {
  const QTextCursor cursor = textCursor();
  return textPosition(cursor.selectionEnd()) - textPosition(cursor.selectionStart());
}

void RichTextBox::setSelLength(int length) {
  if (length < 0) throwRichInvalidValue();
  QTextCursor cursor = textCursor();
  // The length is measured from the selection's start, whichever end the caret was at. In a text
  // of "ab" and "cd" on two lines, start 0 and length 3 fall between CR and LF, so just "ab" is
  // selected.
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(documentPosition(textPosition(start) + length), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QString RichTextBox::SelText() const { return richBoxText(textCursor().selectedText()); }

void RichTextBox::setSelText(const QString& text) {
  changeByCode([&] {
    QTextCursor cursor = textCursor();
    // Read before the insertion removes the selection. The first selected character decides,
    // because a cursor's charFormat describes the character before its position.
    const QTextCharFormat format =
        cursor.hasSelection() ? formatAt(cursor.selectionStart()) : cursor.charFormat();
    cursor.insertText(richDocumentText(text), format);
    setTextCursor(cursor);
  });
}

std::optional<QString> RichTextBox::SelFontName() const {
  return selectionValue<QString>([](const RichFormat& f) { return f.fontName; });
}

void RichTextBox::setSelFontName(const QString& name) {
  QTextCharFormat change;
  change.setFontFamilies(QStringList{name});
  applyFormat(change);
}

std::optional<double> RichTextBox::SelFontSize() const {
  return selectionValue<double>([](const RichFormat& f) { return f.fontSize; });
}

void RichTextBox::setSelFontSize(double points) {
  if (!(points > 0)) throwRichInvalidValue();
  QTextCharFormat change;
  change.setFontPointSize(points);
  applyFormat(change);
}

std::optional<bool> RichTextBox::SelBold() const {
  return selectionValue<bool>([](const RichFormat& f) { return f.bold; });
}

void RichTextBox::setSelBold(bool bold) {
  QTextCharFormat change;
  // Normal is set outright because a merge changes just the properties present in `change`.
  change.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  applyFormat(change);
}

std::optional<int> RichTextBox::SelCharOffset() const {
  return selectionValue<int>([](const RichFormat& f) { return f.charOffset; });
}

void RichTextBox::setSelCharOffset(int twips) {
  QTextCharFormat change;
  // Zero is stored too, so that the merge overwrites an earlier offset; applyFormat then works out
  // the drawn baseline.
  change.setProperty(kRichCharOffsetProperty, twips);
  applyFormat(change);
}

void RichTextBox::setLocked(bool locked) {
  setReadOnly(locked);
  // Must follow setReadOnly, which picks interaction flags of its own.
  if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Nothing is typed until the handlers have run for all strokes. If none changed a typing code, Qt
// gets the original event, modifiers included; otherwise the collected codes are typed one by one.
// A KeyDown handler that sets the code to 0 cancels the key.
void RichTextBox::keyPressEvent(QKeyEvent* event) {
  std::vector<std::pair<int, QString>> typed;  // the codes as the handlers left them
  bool changed = false;
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    int code = stroke.code;
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) {
      Q_EMIT KeyDown(code, stroke.shift);
      if (code == 0) {
        event->accept();
        return;
      }
    } else if (stroke.kind == desktop::KeyStroke::Kind::KeyPress) {
      Q_EMIT KeyPress(code);
      if (richKeyPressTypes(stroke.code)) {
        changed = changed || code != stroke.code;
        // A changed code loses its text, so typeCode looks the character up: 97 turned into 65
        // types "A".
        typed.emplace_back(code, code == stroke.code ? stroke.text : QString());
      }
    }
  }
  if (!changed) {
    QTextEdit::keyPressEvent(event);
    return;
  }
  for (const auto& [code, text] : typed) typeCode(code, text);
  event->accept();
}

void RichTextBox::typeCode(int code, const QString& text) {
  Qt::Key key = Qt::Key_unknown;
  QString typed = text;
  switch (code) {
    case 8:
      key = Qt::Key_Backspace;
      break;
    case 9:
      key = Qt::Key_Tab;
      break;
    case 13:
      key = Qt::Key_Return;
      break;
    default:
      // A code that a handler set to 0 ends here, and the character is dropped.
      if (!richKeyPressTypes(code)) return;
      if (typed.isEmpty()) typed = desktop::fromCp936Code(code);
      if (typed.isEmpty()) return;
  }
  if (key != Qt::Key_unknown) typed = QChar(code);
  QKeyEvent keyEvent(QEvent::KeyPress, key, Qt::NoModifier, typed);
  // Calling the base directly keeps the handlers from running a second time for the replacement.
  QTextEdit::keyPressEvent(&keyEvent);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QTextEdit::inputMethodEvent(event);
    return;
  }
  QString kept;
  bool changed = false;
  for (const desktop::KeyStroke& stroke : desktop::translateCommit(event->commitString())) {
    int code = stroke.code;
    Q_EMIT KeyPress(code);
    if (code == stroke.code) {
      kept += stroke.text;
    } else {
      changed = true;
      // A changed code below 32, or 127, drops the character; here that includes 8, 9 and 13.
      if (code >= 32 && code != 127) kept += desktop::fromCp936Code(code);
    }
  }
  if (!changed) {
    QTextEdit::inputMethodEvent(event);
    return;
  }
  // The preedit text, attributes and replacement range carry over, and the event is delivered even
  // when `kept` is empty.
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QTextEdit::inputMethodEvent(&filtered);
}

// Adds one for each earlier paragraph break, because code sees CR LF where the document has one
// position.
int RichTextBox::textPosition(int documentPosition) const {
  return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

int RichTextBox::documentPosition(int textPosition) const {
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int start = block.position() + block.blockNumber();
    const int length = block.length() - 1;
    // A position between the CR and the LF of a break is the end of the paragraph.
    if (textPosition <= start + length + 1 || !block.next().isValid())
      return block.position() + std::clamp(textPosition - start, 0, length);
  }
  return 0;
}

void RichTextBox::replaceContent(const std::vector<RichParagraph>& content) {
  // A cleared document still has one empty paragraph, so insertBlock runs between paragraphs and
  // not before the first.
  document()->clear();
  QTextCursor cursor(document());
  for (size_t i = 0; i < content.size(); ++i) {
    if (i > 0) cursor.insertBlock();
    for (const RichRun& run : content[i]) {
      // Just what the run states is set; the rest stays open and follows the document's default
      // font.
      QTextCharFormat format;
      if (!run.format.fontName.isEmpty()) format.setFontFamilies(QStringList{run.format.fontName});
      if (run.format.fontSize > 0) format.setFontPointSize(run.format.fontSize);
      if (run.format.bold) format.setFontWeight(QFont::Bold);
      if (run.format.charOffset != 0)
        format.setProperty(kRichCharOffsetProperty, run.format.charOffset);
      cursor.insertText(run.text, withBaseline(format));
    }
  }
  cursor.setPosition(0);
  setTextCursor(cursor);
}

std::vector<RichParagraph> RichTextBox::paragraphs() const {
  std::vector<RichParagraph> content;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    RichParagraph& paragraph = content.emplace_back();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      paragraph.push_back({fragment.text(), richFormat(fragment.charFormat())});
    }
  }
  return content;
}

QTextCharFormat RichTextBox::formatAt(int position) const {
  const QTextBlock block = document()->findBlock(position);
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (it.fragment().contains(position)) return it.fragment().charFormat();
  // A position on a paragraph's break or in an empty paragraph belongs to no fragment.
  return block.charFormat();
}

RichFormat RichTextBox::richFormat(const QTextCharFormat& format) const {
  const QFont font = format.font().resolve(document()->defaultFont());
  return {font.family(), font.pointSizeF(), font.bold(),
          format.intProperty(kRichCharOffsetProperty)};
}

// At 96 dpi, 60 twips are 60 * 96 / 1440 = 4 pixels, which is 25 percent of a font 16 pixels high.
// The font must already be set in `format`, since its height enters the result. Zero removes the
// property, which puts the text back on the base line.
QTextCharFormat RichTextBox::withBaseline(QTextCharFormat format) const {
  const int twips = format.intProperty(kRichCharOffsetProperty);
  if (twips == 0) {
    format.clearProperty(QTextFormat::TextBaselineOffset);
    return format;
  }
  const QFontMetricsF metrics(format.font().resolve(document()->defaultFont()));
  const qreal pixels = twips * metrics.fontDpi() / 1440.0;
  format.setBaselineOffset(100.0 * pixels / (metrics.ascent() + metrics.descent()));
  return format;
}

void RichTextBox::applyFormat(const QTextCharFormat& change) {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) {
    QTextCharFormat format = cursor.charFormat();
    format.merge(change);
    cursor.setCharFormat(withBaseline(format));
    setTextCursor(cursor);
    return;
  }
  // Merged first, since a new font or size changes the percentage that an existing offset needs.
  cursor.mergeCharFormat(change);
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  struct Part {
    int from, to;
    QTextCharFormat format;
  };
  // Collected first and applied afterwards, because setting formats rearranges the fragments being
  // iterated.
  std::vector<Part> parts;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int from = std::max(start, fragment.position());
      const int to = std::min(end, fragment.position() + fragment.length());
      const QTextCharFormat drawn = withBaseline(fragment.charFormat());
      if (from < to && drawn != fragment.charFormat()) parts.push_back({from, to, drawn});
    }
  }
  for (const Part& part : parts) {
    QTextCursor range(document());
    range.setPosition(part.from);
    range.setPosition(part.to, QTextCursor::KeepAnchor);
    range.setCharFormat(part.format);
  }
}

void RichTextBox::noticeEdit() {
  if (codeChanging_) return;
  QString text = document()->toRawText();
  // Format changes also signal contentsChanged; comparing the text keeps them from raising Change.
  if (text == lastText_) return;
  lastText_ = std::move(text);
  raiseChange();
}

void RichTextBox::raiseChange() {
  // A Change handler that edits the text gets no nested Change.
  if (inChange_) return;
  const QScopedValueRollback guard(inChange_, true);
  Q_EMIT Change();
}

}  // namespace forms
