/*
 * Maps the scripting members of a selection object to calls on the document model's selection.
 * Property reads and method calls are both registered through get, while put is registered for
 * Start, End and Text alone. Each entry fetches the selection when it runs, fills omitted
 * arguments with defaults, and returns an empty Variant when there is nothing to report. Members
 * that lead to text objects pass on a TextAnchor of the current span, so those objects start from
 * where the selection was at the time of the call.
 */
#include "platform/word/selection_object.h"

#include "platform/word/constants.h"
#include "platform/word/field_objects.h"
#include "platform/word/find_object.h"
#include "platform/word/font_object.h"
#include "platform/word/paragraph_objects.h"
#include "platform/word/range_object.h"

namespace word {
namespace {

// Holds the document rather than a span, and asks for its selection on each read or write. A font
// object that a script keeps therefore acts on whatever is selected when it is used, not on what
// was selected when it was obtained.
class SelectionFont : public FontTarget {
 public:
  explicit SelectionFont(std::shared_ptr<model::Document> doc) : doc_(std::move(doc)) {}
  Variant get(model::FontProperty p) const override { return doc_->selection().font(p); }
  void set(model::FontProperty p, const Variant& value) override {
    doc_->selection().setFont(p, value);
  }

 private:
  std::shared_ptr<model::Document> doc_;
};

// Returns by value on purpose: copying a TextAnchor registers a separate anchor with the story.
// The copy follows later edits of the text but not later moves of the selection.
model::TextAnchor spanOf(const model::Selection& sel) { return sel.span(); }

}  // namespace

const MemberTable<SelectionObject>& SelectionObject::members() {
  using S = SelectionObject;
  // The lambda runs on the first call only, and later calls return the same table, so an entry
  // must take all its state from the object passed to it.
  static const MemberTable<S> table = [] {
    MemberTable<S> t;
    t.get(u"Start", [](S& s, const Args&) {
       return Variant(s.selection().start());
     }).put(u"Start", [](S& s, const Args&, const Variant& v) {
      const int start = v.toInt();
      // A start beyond the old end pulls the end along, so the range is never reversed: with 2 to
      // 5 selected, Start = 3 asks for 3 to 5 and Start = 8 for 8 to 8.
      s.selection().setRange(start, std::max(start, s.selection().end()));
    });
    t.get(u"End", [](S& s, const Args&) {
       return Variant(s.selection().end());
     }).put(u"End", [](S& s, const Args&, const Variant& v) {
      const int end = v.toInt();
      // The mirror case: with 2 to 5 selected, End = 1 asks for 1 to 1.
      s.selection().setRange(std::min(end, s.selection().start()), end);
    });
    t.get(u"Text", [](S& s, const Args&) {
       return Variant(s.selection().text());
     }).put(u"Text", [](S& s, const Args&, const Variant& v) {
      s.selection().setText(v.toString());
    });
    t.get(u"TypeText", [](S& s, const Args& args) {
      s.selection().typeText(stringArg(args, 0));
      return Variant();
    });
    t.get(u"TypeParagraph", [](S& s, const Args&) {
      s.selection().typeParagraph();
      return Variant();
    });
    t.get(u"TypeBackspace", [](S& s, const Args&) {
      s.selection().typeBackspace();
      return Variant();
    });
    t.get(u"Delete", [](S& s, const Args& args) {
      return Variant(s.selection().remove(intArg(args, 0, wdCharacter), intArg(args, 1, 1)));
    });
    t.get(u"InsertBefore", [](S& s, const Args& args) {
      s.selection().insertBefore(stringArg(args, 0));
      return Variant();
    });
    t.get(u"InsertAfter", [](S& s, const Args& args) {
      s.selection().insertAfter(stringArg(args, 0));
      return Variant();
    });
    t.get(u"InsertSymbol", [](S& s, const Args& args) {
      s.selection().insertSymbol(argAt(args, 0).toInt(),
                                 stringArg(args, 1, QStringLiteral("Symbol")),
                                 boolArg(args, 2, false));
      return Variant();
    });
    t.get(u"MoveLeft", [](S& s, const Args& args) {
      // Only wdExtend in the third argument extends the selection; any other value, like the
      // default wdMove, passes false.
      return Variant(s.selection().moveLeft(intArg(args, 0, wdCharacter), intArg(args, 1, 1),
                                            intArg(args, 2, wdMove) == wdExtend));
    });
    t.get(u"MoveRight", [](S& s, const Args& args) {
      return Variant(s.selection().moveRight(intArg(args, 0, wdCharacter), intArg(args, 1, 1),
                                             intArg(args, 2, wdMove) == wdExtend));
    });
    t.get(u"Move", [](S& s, const Args& args) {
      return Variant(s.selection().move(intArg(args, 0, wdCharacter), intArg(args, 1, 1)));
    });
    t.get(u"Collapse", [](S& s, const Args& args) {
      s.selection().collapse(intArg(args, 0, wdCollapseStart));
      return Variant();
    });
    t.get(u"Font", [](S& s, const Args&) {
      return Variant(DispatchPtr(
          std::make_shared<FontObject>(s.app(), std::make_shared<SelectionFont>(s.document()))));
    });
    t.get(u"Fields", [](S& s, const Args&) {
      return s.wrap<FieldsObject>(s.document(), spanOf(s.selection()), true);
    });
    t.get(u"ParagraphFormat",
          [](S& s, const Args&) { return paragraphFormatOf(s.app(), spanOf(s.selection())); });
    t.get(u"GoTo", [](S& s, const Args& args) {
      const int what = intArg(args, 0, wdGoToPage);
      const int which = intArg(args, 1, wdGoToNext);
      // Fields are the one supported target. As the default is wdGoToPage, a call without a first
      // argument raises too, and it does so before the selection has moved.
      if (what != wdGoToField) raise(err::kBadParameter);
      s.selection().goToField(which != wdGoToPrevious, stringArg(args, 3));
      // Must come after goToField, since the returned range is the span the selection has landed
      // on.
      return s.wrap<RangeObject>(s.document(), spanOf(s.selection()));
    });
    t.get(u"SelectCurrentColor", [](S& s, const Args&) {
      s.selection().selectCurrentColor();
      return Variant();
    });
    t.get(u"Find", [](S& s, const Args&) {
      return s.wrap<FindObject>(s.document(), s.document()->selectionFind, nullptr);
    });
    t.get(u"Range", [](S& s, const Args&) {
      return s.wrap<RangeObject>(s.document(), spanOf(s.selection()));
    });
    t.get(u"Characters", [](S& s, const Args&) {
      // Characters, Words and Paragraphs share UnitsObject and differ only in the unit constant
      // they hand it.
      return s.wrap<UnitsObject>(s.document(), spanOf(s.selection()), wdCharacter);
    });
    t.get(u"Words", [](S& s, const Args&) {
      return s.wrap<UnitsObject>(s.document(), spanOf(s.selection()), wdWord);
    });
    t.get(u"Paragraphs", [](S& s, const Args&) {
      return s.wrap<UnitsObject>(s.document(), spanOf(s.selection()), wdParagraph);
    });
    return t;
  }();
  return table;
}

}  // namespace word
