/*
 * Finds the equations in a span of text and hands them to scripts one by one. Nothing is cached:
 * Count and Item each scan the span again, so an index holds only until the text changes. The item
 * found is anchored to its one character and gives its Range from there.
 */
#include "platform/word/automation/omath_objects.h"

#include "platform/word/automation/range_object.h"
#include "platform/word/text/math_text.h"

namespace word {

std::vector<int> OMathsObject::positions() const {
  std::vector<int> out;
  const model::Story& story = span_.story();
  for (int i = span_.start(); i < span_.end(); ++i) {
    if (story.charAt(i) != model::kInlineObject) continue;
    // The character's aux value is the key of its object; one with no entry, or with nothing kept,
    // is passed over.
    const auto it = doc_->inlineObjects.find(int(story.auxAt(i)));
    if (it != doc_->inlineObjects.end() && it->second.kept && model::isEquation(*it->second.kept))
      out.push_back(i);
  }
  return out;
}

const MemberTable<OMathsObject>& OMathsObject::members() {
  using O = OMathsObject;
  static const MemberTable<O> table = [] {
    MemberTable<O> t;
    t.get(u"Count", [](O& o, const Args&) { return Variant(int(o.positions().size())); });
    // One lambda serves both Item and the unnamed member.
    const auto item = [](O& o, const Args& args) {
      const std::vector<int> list = o.positions();
      const int index = argAt(args, 0).toInt();
      if (index < 1 || index > int(list.size())) raise(err::kNoSuchMember);
      const int pos = list[index - 1];
      return o.wrap<OMathObject>(o.doc_, model::TextAnchor(o.span_.storyPtr(), pos, pos + 1));
    };
    t.get(u"Item", item);
    t.get(u"", item);
    return t;
  }();
  return table;
}

const MemberTable<OMathObject>& OMathObject::members() {
  using O = OMathObject;
  static const MemberTable<O> table = [] {
    MemberTable<O> t;
    t.get(u"Range", [](O& o, const Args&) { return o.wrap<RangeObject>(o.doc_, o.at_); });
    return t;
  }();
  return table;
}

}  // namespace word
