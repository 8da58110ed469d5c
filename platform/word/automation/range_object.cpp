/*
 * Answers automation calls on a text range and on the collection of characters, words or
 * paragraphs inside a span. Static tables map each member name to a lambda, which turns the
 * arguments into ints and strings and hands the range's anchor to a model function; that function
 * reads or edits the story and leaves the anchor on the result. Objects given out for a font or
 * for units take the anchor by value, while Find receives the range's own anchor and can therefore
 * move the range. Collections hold no items: they count and cut the text again at each call.
 */
#include "platform/word/automation/range_object.h"

#include "platform/word/automation/field_objects.h"
#include "platform/word/automation/find_object.h"
#include "platform/word/automation/font_object.h"
#include "platform/word/automation/list_objects.h"
#include "platform/word/automation/paragraph_objects.h"
#include "platform/word/automation/revision_objects.h"
#include "platform/word/base/constants.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/paragraph_styles.h"
#include "platform/word/text/span_ops.h"
#include "platform/word/text/text_effects.h"
#include "platform/word/text/text_units.h"

namespace word {
namespace {

// Lets a FontObject read and write the characters of a span. It owns its anchor, so the font
// object stays usable when the RangeObject it came from is gone.
class RangeFont : public FontTarget {
 public:
  explicit RangeFont(model::TextAnchor span) : span_(std::move(span)) {}

  Variant get(model::FontProperty p) const override {
    const model::Story& s = span_.story();
    // An empty span has no characters to read, so the answer comes from the format the story gives
    // for insertion at that position.
    if (span_.collapsed())
      return model::readFont(s.formats().at(s.insertionFormat(span_.start())), p);
    // Where the characters differ in the property, the result is wdUndefined, not the first
    // character's value.
    return model::readFontSpan(s, span_.start(), span_.end(), p);
  }
  // The callback changes one property of the format it is given and leaves the rest, so characters
  // of different size or colour keep those differences. A toggle is therefore worked out from each
  // format's own state, not from the span as a whole.
  void set(model::FontProperty p, const Variant& value) override {
    span_.story().editFormat(span_.start(), span_.end(),
                             [&](model::CharFormat& f) { model::writeFont(f, p, value); });
  }

 private:
  model::TextAnchor span_;
};

}  // namespace

const MemberTable<RangeObject>& RangeObject::members() {
  using R = RangeObject;
  // Built once, at the first call. The lambdas capture nothing and are passed the object instead,
  // so one table serves every range.
  static const MemberTable<R> table = [] {
    MemberTable<R> t;
    t.get(u"Start", [](R& r, const Args&) {
       return Variant(r.span().start());
     }).put(u"Start", [](R& r, const Args&, const Variant& v) {
      const int start = v.toInt();
      // A start set beyond the end takes the end with it, so the span never runs backwards: Start
      // = 6 on 2..4 gives 6..6.
      r.span().set(start, std::max(start, r.span().end()));
    });
    t.get(u"End", [](R& r, const Args&) {
       return Variant(r.span().end());
     }).put(u"End", [](R& r, const Args&, const Variant& v) {
      const int end = v.toInt();
      // The mirror case: End = 2 on 4..7 pulls the start down and gives 2..2.
      r.span().set(std::min(end, r.span().start()), end);
    });
    t.get(u"Text", [](R& r, const Args&) {
       return Variant(r.document()->text(r.span().story(), r.span().start(), r.span().end()));
     }).put(u"Text", [](R& r, const Args&, const Variant& v) {
      // leadingFormat is evaluated before replaceText runs, while the old text is still there to
      // take the format from. Afterwards the range covers the new text.
      model::replaceText(r.span(), v.toString(), model::leadingFormat(r.span()));
    });
    // Whether the range may be edited where the paper is protected, as a writer asks before it
    // writes anything.
    t.get(u"CanEdit", [](R& r, const Args&) {
      return Variant(!r.span().story().refusesEdit(r.span().start(), r.span().end()));
    });
    t.get(u"Font", [](R& r, const Args&) {
      return Variant(DispatchPtr(
          std::make_shared<FontObject>(r.app(), std::make_shared<RangeFont>(r.span()))));
    });
    t.get(u"HighlightColorIndex", [](R& r, const Args&) {
       // Goes through a temporary RangeFont, so highlighting follows the same rules as the font
       // properties for empty and mixed ranges.
       return RangeFont(r.span()).get(model::FontProperty::Highlight);
     }).put(u"HighlightColorIndex", [](R& r, const Args&, const Variant& v) {
      RangeFont(r.span()).set(model::FontProperty::Highlight, v);
    });
    t.get(u"InsertBefore", [](R& r, const Args& args) {
      model::insertBefore(r.span(), stringArg(args, 0), model::leadingFormat(r.span()));
      return Variant();
    });
    t.get(u"InsertParagraphAfter", [](R& r, const Args&) {
      model::insertParagraphAfter(r.span(), r.document()->lists, r.document()->inlineObjects);
      return Variant();
    });
    t.get(u"Style", [](R& r, const Args& args) {
       return paragraphStyleMember(*r.document(), r.span(), CallKind::Get, args);
     }).put(u"Style", [](R& r, const Args& args, const Variant& v) {
      // One handler serves both reading and writing and expects the new value as the last
      // argument; args is const, hence the copy.
      Args all = args;
      all.push_back(v);
      paragraphStyleMember(*r.document(), r.span(), CallKind::Put, all);
    });
    // Takes the format at the range's end, where InsertBefore takes the one at its start; the two
    // differ when the range mixes formats. Both widen the range over the new text.
    t.get(u"InsertAfter", [](R& r, const Args& args) {
      model::insertAfter(r.span(), stringArg(args, 0), model::trailingFormat(r.span()));
      return Variant();
    });
    // Returns the number of units deleted. The unit defaults to characters and the count to 1; a
    // non-empty range goes as one unit, an empty one deletes the units that follow it.
    t.get(u"Delete", [](R& r, const Args& args) {
      return Variant(
          model::deleteUnits(r.span(), intArg(args, 0, wdCharacter), countArg(args, 1, 1)));
    });
    t.get(u"Collapse", [](R& r, const Args& args) {
      // Any direction other than wdCollapseEnd, a missing one included, collapses to the start.
      // The position is read before set(), which overwrites both ends.
      const int pos =
          intArg(args, 0, wdCollapseStart) == wdCollapseEnd ? r.span().end() : r.span().start();
      r.span().set(pos, pos);
      return Variant();
    });
    t.get(u"Move", [](R& r, const Args& args) {
      return Variant(model::moveSpan(r.span(), intArg(args, 0, wdCharacter), countArg(args, 1, 1)));
    });
    t.get(u"Select", [](R& r, const Args&) {
      r.document()->selection().select(r.span());
      return Variant();
    });
    // Characters, Words and Paragraphs are one class given a different unit.
    t.get(u"Characters", [](R& r, const Args&) {
      return r.wrap<UnitsObject>(r.document(), r.span(), wdCharacter);
    });
    t.get(u"Words",
          [](R& r, const Args&) { return r.wrap<UnitsObject>(r.document(), r.span(), wdWord); });
    t.get(u"Paragraphs", [](R& r, const Args&) {
      return r.wrap<UnitsObject>(r.document(), r.span(), wdParagraph);
    });
    t.get(u"Fields",
          [](R& r, const Args&) { return r.wrap<FieldsObject>(r.document(), r.span(), false); });
    t.get(u"Revisions",
          [](R& r, const Args&) { return revisionsObject(r.app(), r.document(), r.span()); });
    t.get(u"ParagraphFormat",
          [](R& r, const Args&) { return paragraphFormatOf(r.app(), r.span()); });
    t.get(u"ListFormat",
          [](R& r, const Args&) { return r.wrap<ListFormatObject>(r.document(), r.span()); });
    // Each call wraps a new FindObject around the same find_ and span_, so search settings last
    // from one use of Find to the next.
    t.get(u"Find",
          [](R& r, const Args&) { return r.wrap<FindObject>(r.document(), r.find_, r.span_); });
    t.get(u"TwoLinesInOne", [](R& r, const Args&) {
       return model::readTwoLinesInOne(r.span().story(), r.span().start(), r.span().end());
     }).put(u"TwoLinesInOne", [](R& r, const Args&, const Variant& v) {
      model::setTwoLinesInOne(r.span().story(), r.span().start(), r.span().end(), v.toInt());
    });
    t.get(u"CharacterWidth", [](R& r, const Args&) {
       return Variant(model::characterWidth(r.span().story(), r.span().start(), r.span().end()));
     }).put(u"CharacterWidth", [](R& r, const Args&, const Variant& v) {
      model::setCharacterWidth(r.span(), v.toInt());
    });
    t.get(u"PhoneticGuide", [](R& r, const Args& args) {
      model::addPhoneticGuide(r.span(), stringArg(args, 0), intArg(args, 1, 0), intArg(args, 2, 0),
                              intArg(args, 3, 0), stringArg(args, 4));
      return Variant();
    });
    return t;
  }();
  return table;
}

// Counted from the text as it is now, so the number can change while a caller loops and edits. A
// unit the span only partly covers counts too.
int UnitsObject::count() const {
  return model::unitCount(span_.story(), span_.start(), span_.end(), unit_);
}

// index runs from 1. The unit comes back whole even where the span covers only part of it: a caret
// inside a paragraph yields the entire paragraph with its mark.
Variant UnitsObject::item(int index) const {
  const auto [from, to] = model::unitItem(span_.story(), span_.start(), span_.end(), unit_, index);
  model::TextAnchor span(span_.storyPtr(), from, to);
  if (unit_ == wdParagraph) return wrap<ParagraphObject>(doc_, span);
  return wrap<RangeObject>(doc_, span);
}

// Passes the member on to a paragraph format over the whole span, so a value put here applies to
// all its paragraphs at once. Characters and words have no such format and raise.
Variant UnitsObject::fallback(const QString& member, CallKind kind, const Args& args) {
  if (unit_ != wdParagraph) raise(err::kNotSupported);
  return ParagraphFormatObject(app(), span_).invoke(member, kind, args);
}

const MemberTable<UnitsObject>& UnitsObject::members() {
  using U = UnitsObject;
  static const MemberTable<U> table = [] {
    MemberTable<U> t;
    t.get(u"Count", [](U& u, const Args&) { return Variant(u.count()); });
    t.get(u"Item", [](U& u, const Args& args) { return u.item(argAt(args, 0).toInt()); });
    t.get(u"", [](U& u, const Args& args) { return u.item(argAt(args, 0).toInt()); });
    t.get(u"First", [](U& u, const Args&) { return u.item(1); });
    // Items are numbered from 1, so the count is also the index of the last one.
    t.get(u"Last", [](U& u, const Args&) { return u.item(u.count()); });
    return t;
  }();
  return table;
}

}  // namespace word
