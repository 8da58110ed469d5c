/*
 * Drives the word processor through one drawing: a piece is inserted from the template, found by
 * its entry's name and renamed, and at the end the pieces are selected by their new names and
 * grouped. placed_ carries those names from rename() to group(). Where an error arises on this
 * side, in rename() or labelAt(), the calls already sent are settled first, so that an earlier
 * failure among them is the one raised.
 */
#include "coords/axes_run.h"

#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"

namespace coords {

AxesRun::AxesRun(const AxesInputs& inputs, BuildProgress& progress, int progressMaximum)
    : in(inputs), progress_(progress) {
  progress_.start(progressMaximum);
  const word::Application& app = engine::shared().WordApp;
  doc_ = app.activeDocument();
  shapes_ = doc_.shapes();
  selection_ = app.selection();
}

word::Shape AxesRun::insert(const QString& entry) {
  // The template is looked up for the first piece only; later ones reuse the collection and the
  // entries kept in entry_.
  if (!entries_.dispatch())
    entries_ =
        engine::shared().WordApp.templates().item(engine::shared().TemplatePath).autoTextEntries();
  auto it = entry_.find(entry);
  if (it == entry_.end()) it = entry_.insert(entry, entries_.item(entry));
  it->insert(selection_.range(), true);
  // Found by the entry's name, so an earlier piece of the same entry must be renamed by now, or
  // the name would fit two shapes.
  return shapes_.item(entry);
}

void AxesRun::rename(const word::Shape& shape) {
  QString name;
  try {
    name = engine::UniqueShapeName();
  } catch (const word::AutomationError&) {
    // A failure among the calls sent before comes first.
    word::ahead::settle();
    throw;
  }
  shape.setName(name);
  placed_ << name;
}

void AxesRun::setLabel(const word::Shape& box, const QString& text, double size, bool italic) {
  const word::TextFrame frame = box.textFrame();
  frame.textRange().setText(text);
  // The whole story, its paragraph mark too, so that the box measures the text as it shows.
  const word::Font font = frame.textRange().font();
  font.setSize(size);
  font.setName(in.fontName);
  if (italic) font.setItalic(true);
}

void AxesRun::setArrowheads(const word::Shape& shape, const ArrowSettings& arrow, bool bothEnds) {
  const word::LineFormat line = shape.line();
  // List positions count from 0, the word processor's sizes from 1: length 2 is sent as 3. The
  // style is already in its numbering.
  line.put(QStringLiteral("EndArrowheadLength"), arrow.length + 1);
  line.put(QStringLiteral("EndArrowheadWidth"), arrow.width + 1);
  line.put(QStringLiteral("EndArrowheadStyle"), arrow.style);
  if (!bothEnds) return;
  line.put(QStringLiteral("BeginArrowheadLength"), arrow.length + 1);
  line.put(QStringLiteral("BeginArrowheadWidth"), arrow.width + 1);
  line.put(QStringLiteral("BeginArrowheadStyle"), arrow.style);
}

void AxesRun::tick() {
  word::ahead::settle();
  {
    const word::ahead::Scope waits(nullptr);
    progress_.letMessagesRun();
  }
  progressStep();
}

void AxesRun::progressStep() { progress_.setValue(progressValue_++); }

QString AxesRun::labelAt(const QStringList& labels, int k) {
  // Entry 0 is refused too: a list of 4 entries answers k from 1 to 3.
  if (k < 1 || k >= labels.size()) {
    // A failure among the calls sent before comes first.
    word::ahead::settle();
    word::raise(word::err::kSubscriptOutOfRange);
  }
  return labels[k];
}

QString AxesRun::group() {
  const word::Application& app = engine::shared().WordApp;
  if (placed_.isEmpty()) return {};
  app.setScreenUpdating(false);
  // Passing false adds to the selection instead of replacing it, so that all the pieces are
  // selected when they are grouped.
  for (const QString& name : placed_) shapes_.item(name).select(false);
  const QString drawing =
      placed_.size() > 1 ? app.selection().shapeRange().group().name() : placed_.front();
  app.selection().endKey(word::wdLine);
  app.setScreenUpdating(true);
  word::ahead::settle();
  return drawing;
}

}  // namespace coords
