#pragma once

#include <QString>
#include <array>
#include <map>
#include <memory>

#include "platform/word/find.h"
#include "platform/word/font_access.h"
#include "platform/word/layout.h"
#include "platform/word/list_model.h"
#include "platform/word/story.h"

namespace word::model {

// The user's selection in a document window: a span with an active end and,
// when collapsed, the pending character format that the next typing uses.
class Selection {
 public:
  explicit Selection(std::shared_ptr<Story> story);

  const TextAnchor& span() const { return span_; }
  Story& story() const { return span_.story(); }
  int start() const { return span_.start(); }
  int end() const { return span_.end(); }
  bool collapsed() const { return span_.collapsed(); }
  bool startIsActive() const { return startActive_; }

  // Places the selection; a collapsed selection takes the format there.
  void setRange(int start, int end);
  // Selects a span, possibly of another story of the document.
  void select(const TextAnchor& span);
  void collapse(int direction);

  QString text() const;
  void setText(QStringView text);  // replaces the selection, which then covers the new text
  void typeText(QStringView text);
  void typeParagraph() { typeText(u"\r"); }
  void typeBackspace();
  int remove(int unit, int count);
  void insertBefore(QStringView text);
  void insertAfter(QStringView text);
  void insertSymbol(int characterNumber, const QString& font, bool unicode);

  int moveLeft(int unit, int count, bool extend) { return moveSide(unit, -count, extend); }
  int moveRight(int unit, int count, bool extend) { return moveSide(unit, count, extend); }
  int move(int unit, int count);

  // Replaces the selection by a field (see insertField): a field with a code
  // leaves the caret after it, an empty one leaves it inside its code.
  void addField(const QString& code);
  // Switches the selection's fields between code and result.
  void toggleShowCodes();
  // Extends the selection from its start to the next change of font colour.
  void selectCurrentColor();
  // Goes to the next field that begins after the selection's start (or the
  // last one before it) and is named `name` ("" for any); false when none.
  bool goToField(bool forward, const QString& name);

  // Moves that follow the layout: by lines (wdLine) or paragraphs up and
  // down, to the start or end of the line or story, to a page or a line.
  int moveVertical(Layout& layout, int unit, int count, bool extend);
  int homeKey(Layout& layout, int unit, bool extend);
  int endKey(Layout& layout, int unit, bool extend);
  void goToPosition(int pos);

  Variant font(FontProperty p) const;
  void setFont(FontProperty p, const Variant& value);

 private:
  int moveSide(int unit, int count, bool extend);
  void placeCaret(int pos);
  // The format typed text takes: the pending one when collapsed, else that
  // of the first selected character.
  FormatId typingFormat() const;

  TextAnchor span_;
  bool startActive_ = false;
  FormatId pending_ = FormatTable::kDefault;
};

// Page size and margins in points (A4 with the usual margins).
struct PageSetup {
  double pageWidth = 595.3;
  double pageHeight = 841.9;
  double topMargin = 72;
  double bottomMargin = 72;
  double leftMargin = 90;
  double rightMargin = 90;
  bool differentFirstPageHeaderFooter = false;
};

// One open document: its main story and its window's selection.
class Document {
 public:
  explicit Document(QString name);

  const QString& name() const { return name_; }
  const std::shared_ptr<Story>& mainStory() const { return main_; }
  StoryContext& context() const { return *context_; }
  ViewOptions& view() const { return context_->view; }
  Selection& selection() { return selection_; }
  bool saved() const { return saved_; }
  void setSaved(bool saved) { saved_ = saved; }

  double defaultTabStop = 21;  // points: two characters of body text
  DocumentLists lists;
  PageSetup pageSetup;
  std::shared_ptr<FindState> selectionFind = std::make_shared<FindState>();

  // The header story of one kind (1 primary, 2 first page, 3 even pages).
  const std::shared_ptr<Story>& header(int kind);

  // How text is measured; fixed metrics unless the program sets real ones.
  std::shared_ptr<const TextMeasurer> measurer = std::make_shared<FixedMeasurer>();
  // The layout of one of the document's stories: the main text in the page
  // set-up's text area, other stories one page of the same width.
  Layout& layoutFor(const std::shared_ptr<Story>& story);

 private:
  QString name_;
  std::shared_ptr<StoryContext> context_;
  std::shared_ptr<Story> main_;
  Selection selection_;
  std::array<std::shared_ptr<Story>, 3> headers_;
  std::map<const Story*, std::unique_ptr<Layout>> layouts_;
  bool saved_ = true;
};

}  // namespace word::model
