#include "platform/word/automation/field_objects.h"

#include "platform/word/automation/range_object.h"
#include "platform/word/base/constants.h"
#include "platform/word/document/field_update.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/span_ops.h"

namespace word {
namespace {

// The field types callers see: the keywords the program writes.
int fieldType(const QString& keyword) {
  if (keyword == QStringLiteral("AUTONUM")) return 54;  // wdFieldAutoNum
  if (keyword == QStringLiteral("EQ")) return 34;       // wdFieldExpression
  return -1;                                            // wdFieldEmpty
}

model::FieldSpan spanOf(const model::TextAnchor& begin) {
  const model::Story& s = begin.story();
  if (begin.start() >= s.length() || s.charAt(begin.start()) != model::kFieldBegin) {
    raise(err::kNoSuchMember, QStringLiteral("该域已被删除。"));
  }
  return model::fieldAt(s, begin.start());
}

}  // namespace

Variant FieldsObject::add(const Args& args) {
  const auto where = std::dynamic_pointer_cast<RangeObject>(argAt(args, 0).toObject());
  if (!where) raise(err::kTypeMismatch);
  const QString code = stringArg(args, 2);
  model::Selection& sel = doc_->selection();
  model::TextAnchor& target = where->span();
  const bool atSelection = target.storyPtr() == sel.span().storyPtr() &&
                           target.start() == sel.start() && target.end() == sel.end();
  if (atSelection) {
    sel.addField(code);
    const int begin = code.isEmpty() ? sel.start() - 1
                                     : model::fieldContaining(sel.story(), sel.start() - 1)->begin;
    return wrap<FieldObject>(doc_, model::TextAnchor(sel.span().storyPtr(), begin, begin + 1));
  }
  model::Story& s = target.story();
  const model::FormatId format = model::leadingFormat(target);
  const int pos = std::min(target.start(), s.length() - 1);
  s.remove(pos, target.end());
  const model::FieldSpan f = model::insertField(s, pos, code, format);
  return wrap<FieldObject>(doc_, model::TextAnchor(target.storyPtr(), f.begin, f.begin + 1));
}

void FieldsObject::toggleShowCodes() {
  if (selectionOwned_) {
    doc_->selection().toggleShowCodes();
    return;
  }
  model::Story& s = span_.story();
  for (const auto& f : model::fieldsIn(s, span_.start(), span_.end())) {
    s.setFieldShowsCode(f.begin, !s.fieldShowsCode(f.begin));
  }
}

Variant FieldsObject::item(int index) const {
  const auto fields = model::fieldsIn(span_.story(), span_.start(), span_.end());
  if (index < 1 || index > static_cast<int>(fields.size())) raise(err::kNoSuchMember);
  const int begin = fields[index - 1].begin;
  return wrap<FieldObject>(doc_, model::TextAnchor(span_.storyPtr(), begin, begin + 1));
}

const MemberTable<FieldsObject>& FieldsObject::members() {
  using F = FieldsObject;
  static const MemberTable<F> table = [] {
    MemberTable<F> t;
    t.get(u"Count", [](F& f, const Args&) {
      return Variant(static_cast<int>(
          model::fieldsIn(f.span_.story(), f.span_.start(), f.span_.end()).size()));
    });
    t.get(u"Item", [](F& f, const Args& args) { return f.item(argAt(args, 0).toInt()); });
    t.get(u"", [](F& f, const Args& args) { return f.item(argAt(args, 0).toInt()); });
    t.get(u"Add", [](F& f, const Args& args) { return f.add(args); });
    t.get(u"ToggleShowCodes", [](F& f, const Args&) {
      f.toggleShowCodes();
      return Variant();
    });
    // Works out again the results it can: 0, or the place of the first field that failed.
    t.get(u"Update", [](F& f, const Args&) {
      return Variant(
          model::updateFields(*f.doc_, f.span_.storyPtr(), f.span_.start(), f.span_.end()));
    });
    return t;
  }();
  return table;
}

const MemberTable<FieldObject>& FieldObject::members() {
  using F = FieldObject;
  static const MemberTable<F> table = [] {
    MemberTable<F> t;
    t.get(u"Code", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      return f.wrap<RangeObject>(f.doc_,
                                 model::TextAnchor(f.begin_.storyPtr(), s.begin + 1, s.separator));
    });
    t.get(u"Result", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      return f.wrap<RangeObject>(f.doc_,
                                 model::TextAnchor(f.begin_.storyPtr(), s.separator + 1, s.end));
    });
    t.get(u"Type", [](F& f, const Args&) {
      return Variant(fieldType(model::fieldKeyword(f.begin_.story(), spanOf(f.begin_))));
    });
    t.get(u"ShowCodes", [](F& f, const Args&) {
       return Variant(model::showsCode(f.begin_.story(), spanOf(f.begin_)));
     }).put(u"ShowCodes", [](F& f, const Args&, const Variant& v) {
      f.begin_.story().setFieldShowsCode(spanOf(f.begin_).begin, v.toBool());
    });
    t.get(u"Select", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      f.doc_->selection().select(model::TextAnchor(f.begin_.storyPtr(), s.begin, s.after()));
      return Variant();
    });
    t.get(u"Delete", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      f.begin_.story().remove(s.begin, s.after());
      return Variant();
    });
    // True when it worked its result out again, or kept a result it cannot work out.
    t.get(u"Update", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      return Variant(model::updateFields(*f.doc_, f.begin_.storyPtr(), s.begin, s.begin + 1) == 0);
    });
    return t;
  }();
  return table;
}

}  // namespace word
