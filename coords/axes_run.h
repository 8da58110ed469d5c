#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "coords/axes_inputs.h"
#include "platform/word/api/application.h"
#include "platform/word/base/calls_ahead.h"

namespace coords {

// The steps every coordinate-system builder shares: placing a piece from the shared template,
// naming it, the label texts, the arrowheads, the progress and the final group. A run groups
// exactly the pieces it placed, by name, whatever else joined the document meanwhile.
//
// A system is hundreds of calls and its first failure ends it, so while a run lives the calls
// whose answers it does not read go ahead without waiting, and so do the objects it fetches only
// to call on: only its reads wait. A failed call is raised at the run's next read, at the next
// tick, or when it groups, before anything sent after it has run, as if it had been raised where
// the call was made.
class AxesRun {
 public:
  AxesRun(const AxesInputs& in, BuildProgress& progress, int progressMaximum);

  // Inserts `entry` at the selection, lets `beforeRename` size it while it bears the entry's
  // name, gives it its unique name and returns it (the same shape, held).
  template <class F>
  word::Shape place(const QString& entry, F beforeRename) {
    const word::Shape fresh = insert(entry);
    beforeRename(fresh);
    rename(fresh);
    return fresh;
  }
  word::Shape place(const QString& entry) {
    return place(entry, [](const word::Shape&) {});
  }

  // A label piece with its text in the label font (`size` points) and, when asked, italic.
  void setLabel(const word::Shape& box, const QString& text, double size, bool italic = false);
  // The end arrowhead of `shape` from `arrow`; with `bothEnds` the begin arrowhead too.
  static void setArrowheads(const word::Shape& shape, const ArrowSettings& arrow, bool bothEnds);

  // Once a tick: the calls sent so far are answered (a failure among them raised), messages run,
  // then the progress moves on. What the messages run calls the word processor waiting for
  // each answer, after this run's calls, whose failures stay this run's.
  void tick();
  // Once a name: the progress moves on, no messages run.
  void progressStep();

  // Entry `k` of a label list; a list too short for its count fails the run.
  static QString labelAt(const QStringList& labels, int k);

  // Groups the pieces placed (one piece or none is left as it is) and moves the caret to the
  // end of its line, with the screen held still meanwhile; every call of the run is answered
  // when it returns. The name of the drawing, empty when nothing was placed.
  QString group();

  const QStringList& placed() const { return placed_; }
  const AxesInputs& in;

 private:
  word::Shape insert(const QString& entry);
  void rename(const word::Shape& shape);

  // The calls ahead go out in writes of many, at the run's reads and when it ends.
  word::ahead::KeepBack keepBack_;
  word::ahead::Scope ahead_{&word::ahead::stopAtFailure()};
  BuildProgress& progress_;
  word::Document doc_;
  word::Shapes shapes_;
  word::Selection selection_;
  // The template's entries, each fetched once: a system places hundreds of pieces.
  word::AutoTextEntries entries_;
  QHash<QString, word::AutoTextEntry> entry_;
  int progressValue_ = 0;
  QStringList placed_;
};

// Characters of a name as the text counts them (a Chinese character counts one).
inline int nameLength(const QString& name) { return int(name.toUcs4().size()); }

}  // namespace coords
