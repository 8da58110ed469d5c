/*
 * Presents the content controls of a document to automation, as a list and as single controls. The
 * list is gathered from the document for each count or item, and a control is handed out as the id
 * of its start object, not as a position. Each member of a control looks that id up again before
 * it reads or writes, so edits elsewhere in the text do not leave it pointing at the wrong place.
 */
#include "platform/word/automation/content_control_objects.h"

#include "platform/word/automation/range_object.h"
#include "platform/word/files/docx_content_controls.h"
#include "platform/word/files/docx_data_binding.h"

namespace word {

Variant ContentControlsObject::item(int index) const {
  const std::vector<docx::ContentControl> controls = docx::contentControls(*doc_);
  // Positions count from 1, so 0 and anything past the count raise.
  if (index < 1 || index > int(controls.size())) raise(err::kNoSuchMember);
  return wrap<ContentControlObject>(doc_, controls[std::size_t(index - 1)].object);
}

const MemberTable<ContentControlsObject>& ContentControlsObject::members() {
  using C = ContentControlsObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    t.read(u"Count",
           [](C& c, const Args&) { return Variant(int(docx::contentControls(*c.doc_).size())); });
    t.read(u"Item", [](C& c, const Args& args) { return c.item(argAt(args, 0).toInt()); });
    t.read(u"", [](C& c, const Args& args) { return c.item(argAt(args, 0).toInt()); });
    return t;
  }();
  return table;
}

namespace {

// The control `object` starts, where it stands now; 5941 once it is gone.
docx::ContentControl found(const model::Document& doc, int object) {
  const std::optional<docx::ContentControl> c = docx::contentControl(doc, object);
  if (!c) raise(err::kNoSuchMember);
  return *c;
}

}  // namespace

const MemberTable<ContentControlObject>& ContentControlObject::members() {
  using C = ContentControlObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    // What it holds, between the marks of its start and its end.
    t.read(u"Range", [](C& c, const Args&) {
      // `start` and `end` are the places of the marks themselves: with marks at 4 and 9 the range
      // is [5, 9).
      const docx::ContentControl at = found(*c.doc_, c.object_);
      return c.wrap<RangeObject>(c.doc_,
                                 model::TextAnchor(c.doc_->mainStory(), at.start + 1, at.end));
    });
    // Looks the control up and reads its description anew for each property, and raises if the
    // control is gone. The lambdas below copy this helper because they live on in the static table
    // after this initializer has returned.
    const auto described = [](C& c) { return docx::describe(*c.doc_, found(*c.doc_, c.object_)); };
    t.read(u"Type", [=](C& c, const Args&) { return Variant(described(c).type); });
    t.read(u"Title", [=](C& c, const Args&) { return Variant(described(c).title); });
    t.read(u"Tag", [=](C& c, const Args&) { return Variant(described(c).tag); });
    t.read(u"PlaceholderText",
           [=](C& c, const Args&) { return Variant(described(c).placeholder); });
    t.read(u"Checked", [=](C& c, const Args&) { return Variant(described(c).checked); });
    t.put(u"Checked", [](C& c, const Args&, const Variant& v) {
      docx::setCheckBox(*c.doc_, found(*c.doc_, c.object_), v.toBool());
    });
    return t;
  }();
  return table;
}

}  // namespace word
