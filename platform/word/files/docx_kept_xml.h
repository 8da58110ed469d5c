#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <initializer_list>
#include <span>

#include "platform/word/files/read_budget.h"
#include "platform/word/text/table_model.h"

namespace word::docx {

// The children a kept element keeps: more than any property element has.
constexpr int kMostKeptChildren = 64;
// How deep kept elements nest: deeper than any property needs.
constexpr int kDeepestKept = 32;

// How much of an element is kept: children past `children` (each, at every level) and
// elements nested deeper than `depth` are dropped rather than followed, so that hostile input
// cannot exhaust the stack, and looking a property up stays quick. Where what is dropped is
// content the user sees, `cut` tells it (given `depth` and `children`) to the budget's cuts.
struct KeptReach {
  int children = kMostKeptChildren;
  int depth = kDeepestKept;
  QString (*cut)(int depth, int children) = nullptr;
};

// Reads the element the reader stands on, through its end, as it is, each
// element counted against `budget`, as far as `reach` goes. Text is kept as
// it stands, blanks included, in an element without children; between
// children only what is more than blanks.
model::KeptXml readKept(QXmlStreamReader& xml, ReadBudget& budget, KeptReach reach = {});

// The start of the element the reader stands on: its name, kind and attributes, without children.
model::KeptXml keptStart(const QXmlStreamReader& xml);

// The first child of `e` named `name` (any namespace), or null.
const model::KeptXml* childNamed(const model::KeptXml& e, QStringView name);
// The element down `path` from `e`, each step the first child of that name; null where a step is
// missing, or `e` is.
const model::KeptXml* descendantAt(const model::KeptXml* e,
                                   std::initializer_list<QStringView> path);

using KeptValue = std::function<QString(const model::KeptXml::Attribute&)>;
// Writes a kept element back as it was read; `value`, when given, gives
// each attribute's value to write (a relationship id the package renumbered).
void writeKept(QXmlStreamWriter& xml, const model::KeptXml& element, const KeptValue& value = {});
// Writes the attributes of a kept element, into the element just started.
void writeKeptAttributes(QXmlStreamWriter& xml, const model::KeptXml& element,
                         const KeptValue& value = {});

// Whether two kept elements say the same: names, attributes in order, text and children.
bool sameKept(const model::KeptXml* a, const model::KeptXml* b);
// The first element of `list` named `name`, or null.
const model::KeptXml* keptNamed(const std::vector<model::KeptXml>& list, QStringView name);

// The place of `name` in `order`, an element's children in their order; past the end when it is
// not there.
qsizetype placeIn(std::span<const QStringView> order, QStringView name);
// Brings the children of `parent`, as a file stated them, from `then` to `now`: two lists of
// children (in the order `order` names them) stating what the document held when it was read
// and what it holds now. Where the two differ, the child takes the attributes, text and children
// in which `now` differs from `then`; a child `now` leaves out is taken away, and one it adds
// goes to its place in `order`. The rest stays as the file stated it.
void restateChildren(model::KeptXml& parent, const std::vector<model::KeptXml>& then,
                     const std::vector<model::KeptXml>& now, std::span<const QStringView> order);

}  // namespace word::docx
