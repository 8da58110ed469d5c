/*
 * Moves text, inline objects and floating shapes between a document and the small document an
 * AutoText entry holds. autoTextContent builds such a document from a span and insertAutoText puts
 * one back, both using copyText for the text and a ShapeCopier for the floating shapes.
 */
#include "platform/word/document/autotext.h"

#include <QFileInfo>

#include "platform/word/base/automation_error.h"

namespace word::model {
namespace {

// Copies the text of [start, end) of `from` (with its inline objects) to
// `pos` of `to`; returns the number of characters written.
int copyText(const Document& fromDoc, const Story& from, int start, int end, Document& toDoc,
             Story& to, int pos) {
  int at = pos;
  for (int i = start; i < end; ++i) {
    const char16_t ch = from.charAt(i);
    const FormatId format = carryFormat(from.formatAt(i), from.context().wrappers, to.context());
    if (ch == kInlineObject) {
      // An object character whose id is not in the source table is dropped and `at` stays put, so
      // copying 5 characters with one such object returns 4.
      const auto it = fromDoc.inlineObjects.find(int(from.auxAt(i)));
      if (it == fromDoc.inlineObjects.end()) continue;
      toDoc.insertInlineObject(to, at++, toDoc.copierFrom(fromDoc.inlineObjects).object(it->second),
                               format);
      continue;
    }
    to.insert(at, QStringView(&ch, 1), format);
    if (ch == kParagraphMark) {
      // The aux of a paragraph mark indexes its own story's paragraph formats, so the format is
      // interned again in `to`.
      to.setAux(at, to.paragraphFormats().intern(from.paragraphFormats().at(from.auxAt(i))));
    } else if (ch == kFieldBegin) {
      to.setAux(at, from.auxAt(i));
    }
    ++at;
  }
  return at - pos;
}

}  // namespace

QString Template::name() const { return QFileInfo(fullName).fileName(); }

AutoTextEntry* Template::find(const QString& entryName) {
  // Names differing only in case may be two entries ("hyH006" beside "HyH006"); the exact one
  // wins, and a name typed in another case still finds a lone entry.
  for (AutoTextEntry& e : entries) {
    if (e.name == entryName) return &e;
  }
  // Among several entries differing only in case, the earliest wins.
  for (AutoTextEntry& e : entries) {
    if (e.name.compare(entryName, Qt::CaseInsensitive) == 0) return &e;
  }
  return nullptr;
}

void insertAutoText(Document& target, TextAnchor where, const AutoTextEntry& entry) {
  const Document& content = *entry.content;
  const bool hasShapes = !content.shapes.all().empty();
  // Checked before any edit, so a refused entry leaves the target as it was.
  if (hasShapes && where.storyPtr() != target.mainStory()) raise(err::kUnspecified);
  Selection& sel = target.selection();
  // Compared now, because the edits below move positions.
  const bool atSelection = sel.span().storyPtr() == where.storyPtr() &&
                           sel.start() == where.start() && sel.end() == where.end();
  Story& story = where.story();
  const int pos = std::min(where.start(), story.length() - 1);
  const Story& text = *content.mainStory();
  const int length = text.length() - 1;  // its final paragraph mark stays behind
  // An entry with floating shapes alone leaves the span's text in place.
  if (length > 0) story.remove(pos, where.end());
  const int written = copyText(content, text, 0, length, target, story, pos);
  const TextAnchor anchor(where.storyPtr(), pos, pos);
  for (const auto& copy : target.copierFrom(content.inlineObjects).shapes(content.shapes.all())) {
    copy->zOrder = 0;
    target.addShape(copy, anchor);
  }
  // With pos 4 and 3 characters written, the caret is asked for at 7.
  if (atSelection && written > 0) sel.setRange(pos + written, pos + written);
}

std::shared_ptr<Document> autoTextContent(Document& source, const TextAnchor& span) {
  auto entry = std::make_shared<Document>(QString());
  // Set before shapes are added, since addShape measures the text of an autosizing text box.
  entry->measurer = source.measurer;
  Story& to = *entry->mainStory();
  copyText(source, span.story(), span.start(), std::min(span.end(), span.story().length() - 1),
           *entry, to, 0);
  const Selection& sel = source.selection();
  std::vector<std::shared_ptr<Shape>> shapes;
  if (sel.hasShapesSelected() && sel.span().storyPtr() == span.storyPtr() &&
      sel.start() == span.start()) {
    shapes = sel.shapeRange();
  } else {
    // A collapsed span still takes the shapes hanging at its start: for [5, 5) the bound is max(5,
    // 6), so an anchor at 5 counts.
    for (const auto& s : source.shapes.all()) {
      if (s->anchor && s->anchor->storyPtr() == span.storyPtr() &&
          s->anchor->start() >= span.start() &&
          s->anchor->start() < std::max(span.end(), span.start() + 1)) {
        shapes.push_back(s);
      }
    }
  }
  const TextAnchor anchor(entry->mainStory(), 0, 0);
  for (const auto& copy : entry->copierFrom(source.inlineObjects).shapes(shapes)) {
    copy->zOrder = 0;
    entry->addShape(copy, anchor);
  }
  // Comes last, because filling the entry marks it as changed.
  entry->setSaved(true);
  return entry;
}

}  // namespace word::model
