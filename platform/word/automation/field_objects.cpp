/*
 * Gives automation callers the fields of a span and the single field, through two tables that map
 * member names to lambdas. The collection looks its fields up in the story afresh on each call, so
 * an index holds only until the text changes. A field object keeps no span either: it holds an
 * anchor on the field's begin character, and its members pass that through spanOf before they read
 * or edit. A new field goes in through the selection when the target range is the selection
 * itself, and straight into the story otherwise.
 */
#include "platform/word/automation/field_objects.h"

#include <map>

#include "platform/word/automation/range_object.h"
#include "platform/word/base/constants.h"
#include "platform/word/document/field_update.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/span_ops.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// Word's field types (wdFieldType) by the keywords that name them: EQ is wdFieldFormula (49), a
// formula ("= 2*3") wdFieldExpression (34); a field of any other keyword, or of none, is
// wdFieldEmpty (-1).
int fieldType(const model::Story& story, const model::FieldSpan& f) {
  // Built once, on the first call. std::map compares keys exactly and all of these are upper case,
  // so a keyword must arrive from fieldKeyword in upper case to be found: PAGE gives 33, and a
  // word that isn't a key gives -1.
  static const std::map<QString, int> kTypes = {{u"ADDIN"_s, 81},
                                                {u"ADDRESSBLOCK"_s, 93},
                                                {u"ADVANCE"_s, 84},
                                                {u"ASK"_s, 38},
                                                {u"AUTHOR"_s, 17},
                                                {u"AUTONUM"_s, 54},
                                                {u"AUTONUMLGL"_s, 53},
                                                {u"AUTONUMOUT"_s, 52},
                                                {u"AUTOTEXT"_s, 79},
                                                {u"AUTOTEXTLIST"_s, 89},
                                                {u"BARCODE"_s, 63},
                                                {u"BIBLIOGRAPHY"_s, 97},
                                                {u"BIDIOUTLINE"_s, 92},
                                                {u"CITATION"_s, 96},
                                                {u"COMMENTS"_s, 19},
                                                {u"COMPARE"_s, 80},
                                                {u"CREATEDATE"_s, 21},
                                                {u"DATABASE"_s, 78},
                                                {u"DATE"_s, 31},
                                                {u"DDE"_s, 45},
                                                {u"DDEAUTO"_s, 46},
                                                {u"DISPLAYBARCODE"_s, 99},
                                                {u"DOCPROPERTY"_s, 85},
                                                {u"DOCVARIABLE"_s, 64},
                                                {u"EDITTIME"_s, 25},
                                                {u"EMBED"_s, 58},
                                                {u"EQ"_s, 49},
                                                {u"FILENAME"_s, 29},
                                                {u"FILESIZE"_s, 69},
                                                {u"FILLIN"_s, 39},
                                                {u"FORMCHECKBOX"_s, 71},
                                                {u"FORMDROPDOWN"_s, 83},
                                                {u"FORMTEXT"_s, 70},
                                                {u"GLOSSARY"_s, 47},
                                                {u"GOTOBUTTON"_s, 50},
                                                {u"GREETINGLINE"_s, 94},
                                                {u"HYPERLINK"_s, 88},
                                                {u"IF"_s, 7},
                                                {u"INCLUDE"_s, 36},
                                                {u"INCLUDEPICTURE"_s, 67},
                                                {u"INCLUDETEXT"_s, 68},
                                                {u"INDEX"_s, 8},
                                                {u"INFO"_s, 14},
                                                {u"KEYWORDS"_s, 18},
                                                {u"LASTSAVEDBY"_s, 20},
                                                {u"LINK"_s, 56},
                                                {u"LISTNUM"_s, 90},
                                                {u"MACROBUTTON"_s, 51},
                                                {u"MERGEBARCODE"_s, 98},
                                                {u"MERGEFIELD"_s, 59},
                                                {u"MERGEREC"_s, 44},
                                                {u"MERGESEQ"_s, 75},
                                                {u"NEXT"_s, 41},
                                                {u"NEXTIF"_s, 42},
                                                {u"NOTEREF"_s, 72},
                                                {u"NUMCHARS"_s, 28},
                                                {u"NUMPAGES"_s, 26},
                                                {u"NUMWORDS"_s, 27},
                                                {u"PAGE"_s, 33},
                                                {u"PAGEREF"_s, 37},
                                                {u"PRINT"_s, 48},
                                                {u"PRINTDATE"_s, 23},
                                                {u"PRIVATE"_s, 77},
                                                {u"QUOTE"_s, 35},
                                                {u"RD"_s, 11},
                                                {u"REF"_s, 3},
                                                {u"REVNUM"_s, 24},
                                                {u"SAVEDATE"_s, 22},
                                                {u"SECTION"_s, 65},
                                                {u"SECTIONPAGES"_s, 66},
                                                {u"SEQ"_s, 12},
                                                {u"SET"_s, 6},
                                                {u"SHAPE"_s, 95},
                                                {u"SKIPIF"_s, 43},
                                                {u"STYLEREF"_s, 10},
                                                {u"SUBJECT"_s, 16},
                                                {u"SYMBOL"_s, 57},
                                                {u"TA"_s, 74},
                                                {u"TC"_s, 9},
                                                {u"TEMPLATE"_s, 30},
                                                {u"TIME"_s, 32},
                                                {u"TITLE"_s, 15},
                                                {u"TOA"_s, 73},
                                                {u"TOC"_s, 13},
                                                {u"USERADDRESS"_s, 62},
                                                {u"USERINITIALS"_s, 61},
                                                {u"USERNAME"_s, 60},
                                                {u"XE"_s, 4}};
  // Formulas are told by their first character, before the lookup, because the table has no key
  // for "=". Trimming lets a code typed with spaces round it count too: " = 2*3 " becomes "= 2*3"
  // and gives 34.
  if (model::fieldCode(story, f).trimmed().startsWith(u'=')) return 34;
  const auto it = kTypes.find(model::fieldKeyword(story, f));
  return it == kTypes.end() ? -1 : it->second;
}

// Works out where the field of an anchor stands now, so callers never rely on offsets saved before
// an edit. It raises when no begin character is left at the anchor, which is how an object that
// outlives its field reports that. Call it before touching the story, as the members of
// FieldObject do.
model::FieldSpan spanOf(const model::TextAnchor& begin) {
  const model::Story& s = begin.story();
  // The length test has to come first: once the text after it is gone, the anchor can stand at the
  // very end of the story, where there is no character to read.
  if (begin.start() >= s.length() || s.charAt(begin.start()) != model::kFieldBegin) {
    raise(err::kNoSuchMember, QStringLiteral("该域已被删除。"));
  }
  return model::fieldAt(s, begin.start());
}

}  // namespace

// Puts a field in place of the range in argument 0, with the code in argument 2, and returns an
// object for it. Both paths end alike, with an anchor of one character on the new field's begin.
Variant FieldsObject::add(const Args& args) {
  // The cast gives null for an object of another kind as well as for a null pointer, so the one
  // test below turns away both.
  const auto where = std::dynamic_pointer_cast<RangeObject>(argAt(args, 0).toObject());
  if (!where) raise(err::kTypeMismatch);
  const QString code = stringArg(args, 2);
  model::Selection& sel = doc_->selection();
  model::TextAnchor& target = where->span();
  // Equal offsets aren't enough, since 3 to 3 can be a place in more than one story; the story
  // must be the same too. A range that matches in all three is treated as the selection, so that
  // the caret ends up where typing a field would leave it.
  const bool atSelection = target.storyPtr() == sel.span().storyPtr() &&
                           target.start() == sel.start() && target.end() == sel.end();
  if (atSelection) {
    sel.addField(code);
    // addField leaves the caret in one of two places. With no code it stands inside the new field,
    // just past the begin character: caret 11 means begin 10. With a code it stands past the whole
    // field, so the character before it is the field's last, and fieldContaining finds the begin
    // from there: for a field over [10, 20) the caret is 20 and the lookup is at 19.
    const int begin = code.isEmpty() ? sel.start() - 1
                                     : model::fieldContaining(sel.story(), sel.start() - 1)->begin;
    return wrap<FieldObject>(doc_, model::TextAnchor(sel.span().storyPtr(), begin, begin + 1));
  }
  model::Story& s = target.story();
  // Taken before the removal below, because the text that lends the new field its format may be
  // about to go.
  const model::FormatId format = model::leadingFormat(target);
  const int pos = std::min(target.start(), s.length() - 1);
  // Text in the range is replaced, not kept beside the field. The place was copied into pos
  // beforehand, so the insertion doesn't depend on how the anchor follows this edit.
  s.remove(pos, target.end());
  const model::FieldSpan f = model::insertField(s, pos, code, format);
  return wrap<FieldObject>(doc_, model::TextAnchor(target.storyPtr(), f.begin, f.begin + 1));
}

// Flips what the fields show. For the selection's own collection the selection does the work, as
// its caret may have to move with the change; otherwise the flags are set directly in the story.
void FieldsObject::toggleShowCodes() {
  if (selectionOwned_) {
    doc_->selection().toggleShowCodes();
    return;
  }
  model::Story& s = span_.story();
  // Each field flips by its own flag and isn't brought in line with the others: of two fields, one
  // showing its code and one its result, each ends up showing what the other did.
  for (const auto& f : model::fieldsIn(s, span_.start(), span_.end())) {
    s.setFieldShowsCode(f.begin, !s.fieldShowsCode(f.begin));
  }
}

// Finds a field by its place in the span, counting from 1. With three fields, 1 to 3 are taken and
// 3 reads fields[2]; 0 and 4 raise.
Variant FieldsObject::item(int index) const {
  const auto fields = model::fieldsIn(span_.story(), span_.start(), span_.end());
  if (index < 1 || index > static_cast<int>(fields.size())) raise(err::kNoSuchMember);
  const int begin = fields[index - 1].begin;
  // From here on the field is held by its anchor and not by its number, so fields added or removed
  // before it don't make the object stand for another one.
  return wrap<FieldObject>(doc_, model::TextAnchor(span_.storyPtr(), begin, begin + 1));
}

const MemberTable<FieldsObject>& FieldsObject::members() {
  using F = FieldsObject;
  // One table serves every object of the class. It is filled by a lambda run once, when the static
  // is initialised, so the entries must hold nothing of a single object and get theirs as the
  // first parameter.
  static const MemberTable<F> table = [] {
    MemberTable<F> t;
    // Counts with the same fieldsIn call over the same span as item, so 1 to Count are the indexes
    // Item takes at that moment.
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
    // The code lies between the begin character and the separator, leaving out both. With begin
    // 10, separator 16 and end 19, Code covers [11, 16) and Result [17, 19).
    t.get(u"Code", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      return f.wrap<RangeObject>(f.doc_,
                                 model::TextAnchor(f.begin_.storyPtr(), s.begin + 1, s.separator));
    });
    // When the end character follows the separator directly, as with 16 and 17, this is a
    // collapsed range at 17.
    t.get(u"Result", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      return f.wrap<RangeObject>(f.doc_,
                                 model::TextAnchor(f.begin_.storyPtr(), s.separator + 1, s.end));
    });
    // Read from the field's code on each call, not stored, so a changed code can change the type.
    t.get(u"Type",
          [](F& f, const Args&) { return Variant(fieldType(f.begin_.story(), spanOf(f.begin_))); });
    t.get(u"ShowCodes", [](F& f, const Args&) {
       return Variant(model::showsCode(f.begin_.story(), spanOf(f.begin_)));
     }).put(u"ShowCodes", [](F& f, const Args&, const Variant& v) {
      // The write goes through spanOf as well, so setting this on a deleted field raises instead
      // of marking whatever character now stands there.
      f.begin_.story().setFieldShowsCode(spanOf(f.begin_).begin, v.toBool());
    });
    t.get(u"Select", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      // Takes in the whole field with its marks, from the begin character up to after(), where
      // Code and Result leave the marks out.
      f.doc_->selection().select(model::TextAnchor(f.begin_.storyPtr(), s.begin, s.after()));
      return Variant();
    });
    t.get(u"Delete", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      // Code, result and marks go in one removal, so no begin character is left without its end.
      // Later calls on this object check the anchor again in spanOf.
      f.begin_.story().remove(s.begin, s.after());
      return Variant();
    });
    // True when it worked its result out again, or kept a result it cannot work out.
    t.get(u"Update", [](F& f, const Args&) {
      const model::FieldSpan s = spanOf(f.begin_);
      // A span of just the begin character is enough to name this field, and keeps fields further
      // on out of the update. updateFields gives 0 when none failed, hence the comparison to get
      // True for success.
      return Variant(model::updateFields(*f.doc_, f.begin_.storyPtr(), s.begin, s.begin + 1) == 0);
    });
    return t;
  }();
  return table;
}

}  // namespace word
