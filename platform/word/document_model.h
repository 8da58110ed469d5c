#pragma once

#include <QString>
#include <memory>

#include "platform/word/font_access.h"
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

// One open document: its main story and its window's selection.
class Document {
 public:
  explicit Document(QString name);

  const QString& name() const { return name_; }
  const std::shared_ptr<Story>& mainStory() const { return main_; }
  Selection& selection() { return selection_; }
  bool saved() const { return saved_; }
  void setSaved(bool saved) { saved_ = saved; }

 private:
  QString name_;
  std::shared_ptr<Story> main_;
  Selection selection_;
  bool saved_ = true;
};

}  // namespace word::model
