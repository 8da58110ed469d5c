#pragma once

#include <QString>
#include <utility>

#include "engine/word_step.h"
#include "platform/word/api/application.h"
#include "platform/word/base/calls_ahead.h"

namespace engine {

// Line mode writes the input window's line; text mode writes a text handed
// over by another writer or window.
enum class WriteMode { Line, Text };

// One call of the chemistry writer: the text walked, where the walk stands,
// the plain text collected and not yet typed, and the selection everything is
// typed through. Rules look at the text through its windows and make each
// Word call through step(), which applies the call's error handling.
class ChemWalk {
 public:
  ChemWalk(WriteMode mode, QString text);
  ~ChemWalk() { settle(); }
  ChemWalk(const ChemWalk&) = delete;
  ChemWalk& operator=(const ChemWalk&) = delete;

  WriteMode mode() const { return mode_; }
  const QString& text() const { return text_; }
  int length() const { return int(text_.size()); }

  // 1-based index of the current character.
  int position() const { return position_; }
  void setPosition(int position) { position_ = position; }
  // A rule that consumed `extra` characters after the current one moves past
  // them; the walk then goes on to the next character as usual.
  void skip(int extra) { position_ += extra; }

  QChar current() const { return charAt(position_); }
  // The character before the current one; a null character at the start.
  QChar previous() const { return charAt(position_ - 1); }
  // The `n` characters from the current one on, shorter near the end.
  QString window(int n) const { return text_.mid(position_ - 1, n); }
  // The `n` characters after the current one, shorter near the end.
  QString after(int n) const { return text_.mid(position_, n); }

  // Plain text collected and not yet typed.
  QString PendingRun;
  // Types `PendingRun` in the selection's current format and empties it.
  void FlushPendingRun();

  const word::Selection& selection() const { return selection_; }
  // Takes Word's selection from `WordApp`; on failure there is none, and
  // every call through it fails.
  void takeSelection();
  // Takes `selection`, Word's selection just fetched by the caller.
  void useSelection(const word::Selection& selection) { selection_ = selection; }

  // Runs one Word call under this call's error handling.
  template <class Call>
  void step(Call&& call) {
    engine::step(onError_, std::forward<Call>(call));
  }

  // Runs one Word call whose result nobody reads as a step that does not
  // wait for its answer: a failure reaches this call's error handling when
  // the walk next waits for Word (at its next call that reads something, or
  // settle()), and the calls sent after the failed one run only after that
  // handling, as they would have. Only a handling that changes nothing the
  // walk does meanwhile may come late: a missing template entry (marked in
  // the text to come) is only ever reported by a read.
  template <class Call>
  void stepAhead(Call&& call) {
    engine::stepAhead(onError_, std::forward<Call>(call));
  }
  // Waits until every call sent ahead has been answered and its failure
  // handled.
  void settle() { word::ahead::settle(); }

  // In line mode, from now on a failed call is skipped without a word.
  void ignoreFurtherErrors() { errorsIgnored_ = true; }

 private:
  QChar charAt(int position) const {
    return position >= 1 && position <= length() ? text_[position - 1] : QChar();
  }
  void handle(const word::AutomationError& error);

  // The walk's steps each go ahead in a scope of their own; they go out together at its waits.
  word::ahead::KeepBack keepBack_;
  WriteMode mode_;
  QString text_;
  int position_ = 1;
  word::Selection selection_;
  bool errorsIgnored_ = false;
  bool reattached_ = false;
  ErrorPolicy onError_;
};

}  // namespace engine
