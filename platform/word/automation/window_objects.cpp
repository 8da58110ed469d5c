/*
 * Answers automation calls on document windows and their views. A window or view object carries
 * just a document beside the application, and the collection reads the application's document list
 * at each call. View options live in the document and the window state in the application.
 * Scrolling and screen coordinates go through callbacks in the application's `screen`, which may
 * be unset and are tested before each call.
 */
#include "platform/word/automation/window_objects.h"

#include <optional>

#include "platform/word/automation/range_object.h"
#include "platform/word/automation/selection_object.h"
#include "platform/word/automation/shape_objects.h"

namespace word {
namespace {

// Options are read and written through the document at each call, so two views of one document see
// each other's changes.
class ViewObject : public AutomationObject<ViewObject> {
 public:
  ViewObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}

  static const MemberTable<ViewObject>& members() {
    using V = ViewObject;
    static const MemberTable<V> table = [] {
      MemberTable<V> t;
      flag(t, u"ShowFieldCodes", &model::ViewOptions::showFieldCodes);
      flag(t, u"ShowHiddenText", &model::ViewOptions::showHiddenText);
      flag(t, u"ShowParagraphs", &model::ViewOptions::showParagraphs);
      flag(t, u"ShowRevisionsAndComments", &model::ViewOptions::showRevisions);
      flag(t, u"DisplayPageBoundaries", &model::ViewOptions::displayPageBoundaries);
      t.get(u"Type", [](V& v, const Args&) {
         return Variant(v.view().type);
       }).put(u"Type", [](V& v, const Args&, const Variant& x) { v.view().type = x.toInt(); });
      // Zoom answers another view of the same document, so View.Zoom.Percentage and
      // View.Percentage reach the same stored number.
      t.get(u"Zoom", [](V& v, const Args&) { return v.wrap<ViewObject>(v.doc_); });
      t.get(u"Percentage", [](V& v, const Args&) {
         return Variant(v.view().zoom);
       }).put(u"Percentage", [](V& v, const Args&, const Variant& x) {
        const int zoom = x.toInt();
        // 10 and 500 are accepted; 9 and 501 raise before the stored zoom is touched.
        if (zoom < 10 || zoom > 500) raise(err::kBadParameter);
        v.view().zoom = zoom;
      });
      return t;
    }();
    return table;
  }

 private:
  model::ViewOptions& view() const { return doc_->view(); }
  // Registers a read-write Boolean member over one field of the options. The handlers copy the
  // member pointer, since they stay in the static table after this call has returned.
  static void flag(MemberTable<ViewObject>& t, QStringView name, bool model::ViewOptions::*field) {
    t.get(name, [field](ViewObject& v, const Args&) {
       return Variant(v.view().*field);
     }).put(name, [field](ViewObject& v, const Args&, const Variant& x) {
      v.view().*field = x.toBool();
    });
  }

  std::shared_ptr<model::Document> doc_;
};

// The shape whose text box holds `story`, among `shapes` and their groups' members.
const model::Shape* textBoxOf(const std::vector<std::shared_ptr<model::Shape>>& shapes,
                              const model::Story& story) {
  for (const auto& s : shapes) {
    // Stories are compared by address, so another box with the same text does not match.
    if (s->text.get() == &story) return s.get();
    // Groups may hold groups, hence the recursion: a shape's own text is tried first, then its
    // members, before the next shape.
    if (const model::Shape* inner = textBoxOf(s->items, story)) return inner;
  }
  return nullptr;
}

// Where a range stands in the main text: its start there, or the anchor of the text box (or of
// the group holding it) whose text it is in; nothing for a range in no shown story.
std::optional<int> mainTextPosition(const model::Document& doc, const model::TextAnchor& span) {
  if (&span.story() == doc.mainStory().get()) return span.start();
  // A shape inside a group may have no anchor of its own, so the loop below climbs the parents
  // until one has it. A box two groups deep, where only the outer group is anchored, takes two
  // steps.
  const model::Shape* box = textBoxOf(doc.shapes.all(), span.story());
  while (box && !box->anchor && box->parent) box = box->parent;
  // An anchor in another story gives nothing, because its offset counts in that story and would
  // point to an unrelated place in the main text.
  if (!box || !box->anchor || &box->anchor->story() != doc.mainStory().get()) return std::nullopt;
  return box->anchor->start();
}

// Windows follow the documents, which are kept newest first.
class WindowsObject : public AutomationObject<WindowsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<WindowsObject>& members();
};

}  // namespace

const MemberTable<WindowObject>& WindowObject::members() {
  using W = WindowObject;
  static const MemberTable<W> table = [] {
    MemberTable<W> t;
    t.get(u"View", [](W& w, const Args&) { return w.wrap<ViewObject>(w.doc_); });
    // The pane is another window object on the same document, so its view, selection and scrolling
    // are the window's own.
    t.get(u"ActivePane", [](W& w, const Args&) { return w.wrap<WindowObject>(w.doc_); });
    t.get(u"Selection", [](W& w, const Args&) { return w.wrap<SelectionObject>(w.doc_); });
    t.get(u"Caption", [](W& w, const Args&) { return Variant(w.app()->documentName(*w.doc_)); });
    // The host shows every document in its one main window, so a document window's state is
    // the application's.
    t.get(u"WindowState", [](W& w, const Args&) {
       return Variant(w.app()->windowState);
     }).put(u"WindowState", [](W& w, const Args&, const Variant& v) {
      const int state = v.toInt();
      if (state < 0 || state > 2) raise(err::kBadParameter);
      w.app()->windowState = state;
    });
    t.get(u"DisplayRulers", [](W& w, const Args&) {
       return Variant(w.doc_->view().displayRulers);
     }).put(u"DisplayRulers", [](W& w, const Args&, const Variant& v) {
      w.doc_->view().displayRulers = v.toBool();
    });
    // GetPoint answers the shape's box in screen pixels as an array
    // (left, top, width, height), since values cannot come back through arguments.
    t.get(u"GetPoint", [](W& w, const Args& args) {
      // With five arguments the shape range comes last, after the four output places of Word's
      // signature; with any other number it is taken from the first.
      const Variant& of = argAt(args, args.size() == 5 ? 4 : 0);
      const auto range = std::dynamic_pointer_cast<ShapeRangeObject>(of.toObject());
      if (!range) raise(err::kTypeMismatch);
      if (!w.app()->screen.shapeRect)
        raise(err::kCommandFailed, QStringLiteral("没有显示该文档的窗口。"));
      // A range of several shapes is answered by its first shape alone.
      const QRect r = w.app()->screen.shapeRect(range->first());
      return Variant(VariantArray{r.left(), r.top(), r.width(), r.height()});
    });
    t.get(u"ScrollIntoView", [](W& w, const Args& args) {
      const auto range = std::dynamic_pointer_cast<RangeObject>(argAt(args, 0).toObject());
      if (!range) raise(err::kTypeMismatch);
      const std::optional<int> pos = mainTextPosition(*w.doc_, range->span());
      // A range with no place in the main text, or no window to scroll, is passed over silently;
      // only an argument that is no range raises.
      if (pos && w.app()->screen.scrollIntoView) w.app()->screen.scrollIntoView(*pos);
      return Variant();
    });
    t.get(u"SmallScroll", [](W& w, const Args& args) {
      if (w.app()->screen.smallScroll) {
        w.app()->screen.smallScroll(intArg(args, 0, 0), intArg(args, 1, 0), intArg(args, 2, 0),
                                    intArg(args, 3, 0));
      }
      return Variant();
    });
    // Without a window on the screen nothing is scrolled: 0, and a new value is let go.
    const auto percentMember = [&t](const char16_t* name, Qt::Orientation way) {
      // The handlers outlive this helper in the static table, so they copy `way`; `t` is held by
      // reference just for the registration.
      t.get(name, [way](W& w, const Args&) {
         const auto& read = w.app()->screen.percentScrolled;
         return Variant(read ? read(way) : 0);
       }).put(name, [way](W& w, const Args&, const Variant& v) {
        const int percent = v.toInt();
        // The range is checked before the callback is looked at, so 101 raises even when there is
        // no window to scroll.
        if (percent < 0 || percent > 100) raise(err::kBadParameter);
        if (w.app()->screen.setPercentScrolled) w.app()->screen.setPercentScrolled(way, percent);
      });
    };
    percentMember(u"VerticalPercentScrolled", Qt::Vertical);
    percentMember(u"HorizontalPercentScrolled", Qt::Horizontal);
    t.get(u"Activate", [](W& w, const Args&) {
      w.app()->activate(w.doc_);
      return Variant();
    });
    return t;
  }();
  return table;
}

const MemberTable<WindowsObject>& WindowsObject::members() {
  using W = WindowsObject;
  static const MemberTable<W> table = [] {
    MemberTable<W> t;
    t.get(u"Count", [](W& w, const Args&) { return Variant(int(w.app()->documents().size())); });
    // One lookup serves both registrations below. A string key is compared with the document names
    // regardless of case, and the first match in list order wins. Any other key is a 1-based
    // index: with two documents, 1 gives docs[0], 2 gives docs[1], and 0 or 3 matches nothing and
    // raises.
    const auto item = [](W& w, const Args& args) {
      const Variant& key = argAt(args, 0);
      const auto& docs = w.app()->documents();
      for (int i = 0; i < int(docs.size()); ++i) {
        const bool hit =
            key.type() == Variant::Type::String
                ? w.app()->documentName(*docs[i]).compare(key.toString(), Qt::CaseInsensitive) == 0
                : key.toInt() == i + 1;
        if (hit) return w.wrap<WindowObject>(docs[i]);
      }
      raise(err::kNoSuchMember);
    };
    t.get(u"Item", item);
    t.get(u"", item);
    return t;
  }();
  return table;
}

Variant windowsObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<WindowsObject>(app)));
}

}  // namespace word
