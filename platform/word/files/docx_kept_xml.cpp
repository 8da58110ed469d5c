/*
 * Reads XML elements into model::KeptXml trees, writes such trees back, and merges edits into
 * them. Reading takes each start tag through keptStart and descends recursively, charging the
 * budget as it goes; writing mirrors that descent. The merge weighs three states: only differences
 * between what the document held at reading and what it holds now touch the file's own element.
 * The lookups hand out pointers into the caller's tree, so changing that tree can leave them
 * dangling.
 */
#include "platform/word/files/docx_kept_xml.h"

#include <algorithm>

#include "platform/word/files/docx_kinds.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/text/wrappers.h"

namespace word::docx {
namespace {

// A namespace as kept: the usual one shares its text instead of copying it.
QString keptNamespace(QStringView ns) { return ns == kW ? kW : ns.toString(); }

model::KeptXml readKept(QXmlStreamReader& xml, ReadBudget& budget, const KeptReach& reach,
                        int depth) {
  budget.addKeptElement();
  model::KeptXml e = keptStart(xml);
  // A blank in a formula's text or a preserved run's is content; the blanks that lay out
  // nested elements are not.
  QString all;
  bool nested = false;
  while (!xml.atEnd()) {
    xml.readNext();
    // A child's end tag is consumed by the recursive call or by skipCurrentElement, so an end seen
    // here is this element's own.
    if (xml.isEndElement()) break;
    if (xml.isCharacters()) {
      budget.addCharacters(xml.text().size(), 0);
      all += xml.text();
      if (!xml.isWhitespace()) e.text += xml.text();
    }
    if (!xml.isStartElement()) continue;
    nested = true;
    // The outermost element has depth 0, so with a reach of 32 an element at depth 32 is still
    // kept while its children are skipped. `nested` is already set, so blanks around dropped
    // children count as layout too.
    if (depth >= reach.depth || int(e.children.size()) >= reach.children) {
      if (reach.cut) budget.cut(reach.cut(reach.depth, reach.children));
      xml.skipCurrentElement();
      continue;
    }
    e.children.push_back(readKept(xml, budget, reach, depth + 1));
  }
  // An element holding a single blank and no child keeps that blank; with a child between two
  // blanks its text stays empty.
  if (!nested) e.text = std::move(all);
  return e;
}

using Attribute = model::KeptXml::Attribute;

// The attribute of `e` with the namespace and name of `like`, or null.
template <class Element>
auto attributeOf(Element& e, const Attribute& like) -> decltype(&e.attributes.front()) {
  for (auto& a : e.attributes) {
    if (a.ns == like.ns && a.name == like.name) return &a;
  }
  return nullptr;
}

bool sameChildren(const std::vector<model::KeptXml>& a, const std::vector<model::KeptXml>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(),
      [](const model::KeptXml& x, const model::KeptXml& y) { return sameKept(&x, &y); });
}

// Brings `file` from `then` to `now` (see restateChildren); a file's element the document did not
// hold then is stated afresh.
void restate(model::KeptXml& file, const model::KeptXml* then, const model::KeptXml& now) {
  if (!then) {
    file = now;
    return;
  }
  // With a gutter of 0 in both `then` and `now` but 567 in the file, the file keeps 567; a top
  // going from 1440 to 1080 is written over.
  for (const Attribute& a : now.attributes) {
    const Attribute* was = attributeOf(*then, a);
    if (was && was->value == a.value) continue;
    if (Attribute* mine = attributeOf(file, a)) {
      mine->value = a.value;
    } else {
      file.attributes.push_back(a);
    }
  }
  // Walks the attributes of `then`, not of `file`, so one that only the file states survives.
  for (const Attribute& a : then->attributes) {
    if (attributeOf(now, a)) continue;
    file.attributes.removeIf(
        [&](const Attribute& mine) { return mine.ns == a.ns && mine.name == a.name; });
  }
  // Text and children are replaced together as a whole, not merged child by child, so what only
  // the file stated inside them goes too.
  if (then->text != now.text || !sameChildren(then->children, now.children)) {
    file.text = now.text;
    file.children = now.children;
  }
}

}  // namespace

qsizetype placeIn(std::span<const QStringView> order, QStringView name) {
  return std::find(order.begin(), order.end(), name) - order.begin();
}

// Leaves the reader where it stands. Names and values are copied because the reader's views last
// only until its next read.
model::KeptXml keptStart(const QXmlStreamReader& xml) {
  model::KeptXml e;
  e.ns = keptNamespace(xml.namespaceUri());
  e.name = xml.name().toString();
  e.kind = keptKindOf(xml.namespaceUri(), xml.name());
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    e.attributes.push_back(
        {keptNamespace(a.namespaceUri()), a.name().toString(), a.value().toString()});
  }
  return e;
}

model::KeptXml readKept(QXmlStreamReader& xml, ReadBudget& budget, KeptReach reach) {
  return readKept(xml, budget, reach, 0);
}

void writeKept(QXmlStreamWriter& xml, const model::KeptXml& element, const KeptValue& value) {
  xml.writeStartElement(element.ns, element.name);
  // Attributes go first: the writer closes the start tag as soon as a child or text is written.
  writeKeptAttributes(xml, element, value);
  for (const model::KeptXml& child : element.children) writeKept(xml, child, value);
  if (!element.text.isEmpty()) xml.writeCharacters(element.text);
  xml.writeEndElement();
}

void writeKeptAttributes(QXmlStreamWriter& xml, const model::KeptXml& element,
                         const KeptValue& value) {
  for (const auto& a : element.attributes) {
    const QString v = value ? value(a) : a.value;
    if (a.ns.isEmpty()) {
      xml.writeAttribute(a.name, v);
    } else if (a.ns == kXml) {
      xml.writeAttribute(QStringLiteral("xml:") + a.name, v);  // its prefix is fixed
    } else {
      xml.writeAttribute(a.ns, a.name, v);
    }
  }
}

bool sameKept(const model::KeptXml* a, const model::KeptXml* b) {
  if (!a || !b) return a == b;
  return model::sameElement(*a, *b);
}

const model::KeptXml* childNamed(const model::KeptXml& e, QStringView name) {
  return keptNamed(e.children, name);
}

const model::KeptXml* descendantAt(const model::KeptXml* e,
                                   std::initializer_list<QStringView> path) {
  for (const QStringView step : path) {
    if (!e) return nullptr;
    e = childNamed(*e, step);
  }
  return e;
}

const model::KeptXml* keptNamed(const std::vector<model::KeptXml>& list, QStringView name) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const model::KeptXml& e) { return e.name == name; });
  return it == list.end() ? nullptr : &*it;
}

void restateChildren(model::KeptXml& parent, const std::vector<model::KeptXml>& then,
                     const std::vector<model::KeptXml>& now, std::span<const QStringView> order) {
  for (const QStringView name : order) {
    const model::KeptXml* was = keptNamed(then, name);
    const model::KeptXml* is = keptNamed(now, name);
    // A name missing from both lists compares null with null and is skipped, so a child only the
    // file states stays untouched.
    if (sameKept(was, is)) continue;
    auto& children = parent.children;
    const auto mine = std::find_if(children.begin(), children.end(), [&](const model::KeptXml& c) {
      return c.ns == kW && c.name == name;
    });
    if (!is) {
      if (mine != children.end()) children.erase(mine);
    } else if (mine != children.end()) {
      restate(*mine, was, *is);
    } else {
      const qsizetype place = placeIn(order, name);
      // A `type` with place 0 goes before a `pgSz` with place 1. Names outside `order` rank past
      // its end, so the new child also lands ahead of those; with no later child it is appended.
      const auto after =
          std::find_if(children.begin(), children.end(),
                       [&](const model::KeptXml& c) { return placeIn(order, c.name) > place; });
      children.insert(after, *is);
    }
  }
}

}  // namespace word::docx
