/*
 * Boils down what a drawing's painting depends on to 64-bit sums, so that two drawings can be
 * compared without painting them. drawingPrint asks the document for the print it keeps and has
 * addPainted work it out when the kept one no longer fits. addPainted walks the shapes in the
 * order of their lists and hashes each with a fresh PaintingPrint, joining the results with
 * `then`. The add overloads call one another, from a shape to its text, from text to inline
 * objects and from those to their drawings.
 */
#include "apps/wordhost/painting_print.h"

#include <QHash>
#include <bit>

#include "platform/word/document/document_model.h"

namespace wordhost {

using word::model::InlineObjects;

namespace {

// Where the text boxes of `s` and its members stand in their edits.
void addTextEdits(PaintingPrint& print, const word::model::Shape& s) {
  if (s.text) {
    // The address goes in with the count, so a story at another address that has had as many edits
    // still changes the sum.
    print.add(std::uint64_t(reinterpret_cast<std::uintptr_t>(s.text.get())));
    print.add(s.text->edits());
  }
  for (const auto& item : s.items) addTextEdits(print, *item);
}

// What `s` paints after what `painted` holds. Prints are mixed before they are put together,
// so that runs of alike shapes in other orders seldom come to the same sum.
void addPainted(PaintedPrint& painted, const word::model::Shape& s, const InlineObjects& objects) {
  // A hidden shape leaves `painted` as it was, so it prints like one that is not there.
  if (!s.visible) return;
  if (s.type == word::model::kGroup && s.rotation == 0 && !s.flipH && !s.flipV) {
    for (const auto& item : s.items) addPainted(painted, *item, objects);
    return;
  }
  // A turned or mirrored group comes here whole, since its members do not paint as they would
  // alone; add takes them in with it.
  PaintingPrint print;
  print.add(s, objects);
  std::uint64_t mixed = print.value();
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
  mixed ^= mixed >> 31;
  // With W for the weight, shapes a then b give a*W + b, and b then a give b*W + a, so the order
  // counts.
  painted = painted.then({mixed, 0x9e3779b97f4a7c15ull});
}

}  // namespace

PaintedPrint drawingPrint(const word::model::Document& doc, const word::model::Shape& shape) {
  PaintingPrint edits;
  addTextEdits(edits, shape);
  const auto kept = doc.figures().keep(
      shape, &word::model::DrawingMemo::print,
      [&] {
        PaintedPrint painted;
        addPainted(painted, shape, doc.inlineObjects);
        // The first slot serves only the check below; the other two are the PaintedPrint, in the
        // order the return reads them.
        return std::array{edits.value(), painted.value, painted.weight};
      },
      [&](const auto& kept) { return kept[0] == edits.value(); });
  return {kept[1], kept[2]};
}

void PaintingPrint::add(std::uint64_t value) {
  // The shifts bring in the sum so far, so order matters and a value added twice does not cancel
  // out.
  hash_ ^= value + 0x9e3779b97f4a7c15ull + (hash_ << 6) + (hash_ >> 2);
}

// Taken by its bits, not rounded: 10.25 and 10.5 differ, and so do 0.0 and -0.0.
void PaintingPrint::add(double value) { add(std::bit_cast<std::uint64_t>(value)); }

void PaintingPrint::add(const QString& text) { add(std::uint64_t(qHash(text))); }

void PaintingPrint::add(const word::model::Story& story, const InlineObjects& objects) {
  add(std::uint64_t(story.length()));
  for (int pos = 0; pos < story.length(); ++pos) {
    const char16_t ch = story.charAt(pos);
    // For example, 'A' (0x41) with format 2 and aux 5 adds 0x0041000002000005.
    add((std::uint64_t(ch) << 48) ^ (std::uint64_t(story.formatIdAt(pos)) << 24) ^
        story.auxAt(pos));
    if (ch == word::model::kInlineObject) {
      if (const auto it = objects.find(int(story.auxAt(pos))); it != objects.end())
        add(it->second, objects);
    }
  }
}

void PaintingPrint::add(const word::model::InlineObject& object, const InlineObjects& objects) {
  // The casts pick the overload: a bare int or bool would be ambiguous between std::uint64_t and
  // double.
  add(std::uint64_t(object.type));
  add(object.width);
  add(object.height);
  add(object.picture ? std::uint64_t(qHash(object.picture->bytes)) : 0);
  for (const auto& shape : object.drawing) add(*shape, objects);
  add(object.shown);
}

void PaintingPrint::add(const word::model::Shape& s, const InlineObjects& objects) {
  // A field that painting comes to use must be added here too, or a change to it leaves the print
  // as it was.
  for (const std::uint64_t v :
       {std::uint64_t(s.type), std::uint64_t(s.autoShapeType), std::uint64_t(s.visible),
        std::uint64_t(s.flipH), std::uint64_t(s.flipV), std::uint64_t(s.zOrder),
        std::uint64_t(s.behindText), std::uint64_t(s.deleted)}) {
    add(v);
  }
  for (const double v : {s.left, s.top, s.width, s.height, s.rotation}) add(v);
  const auto& line = s.line;
  for (const std::uint64_t v :
       {std::uint64_t(line.visible), std::uint64_t(line.dashStyle), std::uint64_t(line.color),
        std::uint64_t(line.beginArrowheadStyle), std::uint64_t(line.beginArrowheadLength),
        std::uint64_t(line.beginArrowheadWidth), std::uint64_t(line.endArrowheadStyle),
        std::uint64_t(line.endArrowheadLength), std::uint64_t(line.endArrowheadWidth)}) {
    add(v);
  }
  add(line.weight);
  add(std::uint64_t(s.fill.visible));
  add(std::uint64_t(s.fill.color));
  add(s.fill.transparency);
  add(std::uint64_t(s.fill.shade));
  const auto& frame = s.textFrame;
  for (const double v : {frame.marginLeft, frame.marginRight, frame.marginTop, frame.marginBottom})
    add(v);
  add(std::uint64_t(frame.autoSize));
  add(std::uint64_t(frame.orientation));
  add(std::uint64_t(frame.anchor));
  // Tells an empty text box from none.
  add(s.text ? std::uint64_t(1) : 0);
  if (s.text) add(*s.text, objects);
  add(std::uint64_t(s.nodes.size()));
  for (const auto& node : s.nodes) {
    add(node.x);
    add(node.y);
    add(std::uint64_t(node.segmentType));
    add(std::uint64_t(node.editingType));
  }
  add(s.picture ? std::uint64_t(qHash(s.picture->bytes)) : 0);
  const auto& effect = s.textEffect;
  add(effect.text);
  add(effect.fontName);
  add(effect.fontSize);
  add(effect.tracking);
  for (const std::uint64_t v :
       {std::uint64_t(effect.bold), std::uint64_t(effect.italic),
        std::uint64_t(effect.presetTextEffect), std::uint64_t(effect.presetShape),
        std::uint64_t(effect.vertical)}) {
    add(v);
  }
  // The count goes before the members, as with the nodes above, to mark where the list ends.
  add(std::uint64_t(s.items.size()));
  for (const auto& item : s.items) add(*item, objects);
}

}  // namespace wordhost
