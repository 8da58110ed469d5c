/*
 * Reads and writes paragraph formatting for scripts, over the paragraphs that a span touches. A
 * request on a paragraph goes to its own member table or, through the fallback, to a
 * ParagraphFormatObject, which sends tab stops, borders and shading to objects of their own and
 * looks other names up in a table of getters and setters. Writes pass through the story's
 * editParagraphs or setParagraphStyle, and reads of several paragraphs compare them first.
 */
#include "platform/word/automation/paragraph_objects.h"

#include <algorithm>

#include "platform/word/automation/border_objects.h"
#include "platform/word/automation/range_object.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/text/format_properties.h"
#include "platform/word/text/paragraph_styles.h"

namespace word {
namespace {

// Character units are counted in the body text's size.
constexpr double kPointsPerCharacterUnit = 10.5;
// The length limits divided by the same factor that later multiplies the value, so an accepted
// number of characters gives points within kLengthRange, but for rounding.
constexpr ValueRange kCharacterUnitRange{kLengthRange.min / kPointsPerCharacterUnit,
                                         kLengthRange.max / kPointsPerCharacterUnit};

using model::ParagraphFormat;
using model::ParagraphProperty;

enum class IndentSide { Left, FirstLine };

// An indent set on a paragraph is its own, in points and in characters, over what its style or
// its list's level gives.
void stateIndent(ParagraphFormat& f, IndentSide side) {
  // Both measures are marked together because each indent setter writes both: marking one alone
  // would leave the other open to the style's or the list level's value.
  const bool left = side == IndentSide::Left;
  model::stateOwn(f, left ? ParagraphProperty::LeftIndent : ParagraphProperty::FirstLineIndent);
  model::stateOwn(f, left ? ParagraphProperty::CharacterUnitLeftIndent
                          : ParagraphProperty::CharacterUnitFirstLineIndent);
}

// How one property is read from a format and written into it. These are plain function pointers,
// so the lambdas in the table cannot capture anything.
struct FormatMember {
  Variant (*get)(const ParagraphFormat&);
  void (*set)(ParagraphFormat&, const Variant&);
};

// Keys must be lower case, since invoke lowers the member's name before the lookup and a key with
// a capital would not be found.
const QHash<QString, FormatMember>& formatMembers() {
  static const QHash<QString, FormatMember> table = {
      {QStringLiteral("alignment"),
       {[](const ParagraphFormat& f) { return Variant(f.alignment); },
        [](ParagraphFormat& f, const Variant& v) { f.alignment = v.toInt(); }}},
      {QStringLiteral("leftindent"),
       {[](const ParagraphFormat& f) { return Variant(f.leftIndent); },
        [](ParagraphFormat& f, const Variant& v) {
          f.leftIndent = propertyValue(v, kLengthRange);
          // An indent given in points drops the earlier one in characters, so the two fields
          // cannot disagree.
          f.characterUnitLeftIndent = 0;
          stateIndent(f, IndentSide::Left);
        }}},
      {QStringLiteral("rightindent"),
       {[](const ParagraphFormat& f) { return Variant(f.rightIndent); },
        [](ParagraphFormat& f, const Variant& v) {
          f.rightIndent = propertyValue(v, kLengthRange);
        }}},
      {QStringLiteral("firstlineindent"),
       {[](const ParagraphFormat& f) { return Variant(f.firstLineIndent); },
        [](ParagraphFormat& f, const Variant& v) {
          f.firstLineIndent = propertyValue(v, kLengthRange);
          f.characterUnitFirstLineIndent = 0;
          stateIndent(f, IndentSide::FirstLine);
        }}},
      {QStringLiteral("characterunitleftindent"),
       {[](const ParagraphFormat& f) { return Variant(f.characterUnitLeftIndent); },
        [](ParagraphFormat& f, const Variant& v) {
          f.characterUnitLeftIndent = propertyValue(v, kCharacterUnitRange);
          // The points follow the characters: 2 characters give 2 * 10.5 = 21 points. A reader of
          // LeftIndent thus sees the indent whichever way it was set.
          f.leftIndent = f.characterUnitLeftIndent * kPointsPerCharacterUnit;
          stateIndent(f, IndentSide::Left);
        }}},
      {QStringLiteral("characterunitfirstlineindent"),
       {[](const ParagraphFormat& f) { return Variant(f.characterUnitFirstLineIndent); },
        [](ParagraphFormat& f, const Variant& v) {
          f.characterUnitFirstLineIndent = propertyValue(v, kCharacterUnitRange);
          // The same conversion as for the left indent; a negative count, where the range admits
          // it, gives a hanging indent in both measures.
          f.firstLineIndent = f.characterUnitFirstLineIndent * kPointsPerCharacterUnit;
          stateIndent(f, IndentSide::FirstLine);
        }}},
      {QStringLiteral("spacebefore"),
       {[](const ParagraphFormat& f) { return Variant(f.spaceBefore); },
        [](ParagraphFormat& f, const Variant& v) {
          f.spaceBefore = propertyValue(v, kExtentRange);
        }}},
      {QStringLiteral("spaceafter"),
       {[](const ParagraphFormat& f) { return Variant(f.spaceAfter); },
        [](ParagraphFormat& f, const Variant& v) {
          f.spaceAfter = propertyValue(v, kExtentRange);
        }}},
      {QStringLiteral("disablelineheightgrid"),
       {[](const ParagraphFormat& f) { return Variant(f.disableLineHeightGrid); },
        [](ParagraphFormat& f, const Variant& v) { f.disableLineHeightGrid = v.toBool(); }}},
      {QStringLiteral("baselinealignment"),
       {[](const ParagraphFormat& f) { return Variant(f.baseLineAlignment); },
        [](ParagraphFormat& f, const Variant& v) { f.baseLineAlignment = v.toInt(); }}},
  };
  return table;
}

// Takes the paragraph at the span's start and does not compare it with the others.
const ParagraphFormat& firstFormat(const model::TextAnchor& span) {
  return span.story().paragraphFormatAt(span.start());
}

}  // namespace

Variant paragraphStyleMember(model::Document& doc, model::TextAnchor& span, CallKind kind,
                             const Args& args) {
  model::Story& s = span.story();
  const model::StyleSheet& sheet = s.context().styles;
  if (kind == CallKind::Put) {
    if (args.empty()) raise(err::kNotSupported);
    // The new value is the last argument, whatever precedes it. It is resolved to a style id
    // before any paragraph is touched, so an unknown name raises with the text unchanged.
    const auto id = model::paragraphStyleNamed(sheet, args.back().toString());
    if (!id) raise(err::kNoSuchMember);
    model::setParagraphStyle(s, doc.lists, span.start(), span.end(), *id);
    return {};
  }
  const int first = s.paragraphIndexAt(span.start());
  // The end is exclusive: a span 0 to 10 whose next paragraph begins at 10 must not count that
  // paragraph, so 9 is looked up. For an empty span at 5 the max gives 5 rather than 4, which
  // could lie in the paragraph before.
  const int last = s.paragraphIndexAt(std::max(span.start(), span.end() - 1));
  // Ids are compared rather than names, and the name is looked up only once the paragraphs agree.
  const QString id = s.paragraphFormatAt(s.markPosition(first)).style;
  for (int i = first + 1; i <= last; ++i) {
    if (s.paragraphFormatAt(s.markPosition(i)).style != id) return {};  // as Word's Nothing
  }
  return Variant(model::paragraphStyleName(sheet, id));
}

Variant paragraphFormatOf(const std::shared_ptr<model::Application>& app,
                          const model::TextAnchor& span) {
  return Variant(DispatchPtr(std::make_shared<ParagraphFormatObject>(app, span)));
}

// Tries the members common to automation objects first, then those that return an object, and last
// the table of plain values. A name found in none of them raises kNotSupported.
Variant ParagraphFormatObject::invoke(const QString& member, CallKind kind, const Args& args) {
  if (auto common = commonMember(app_, member, kind)) return *common;
  const QString name = member.toLower();
  if (name == QStringLiteral("tabstops")) {
    return Variant(DispatchPtr(std::make_shared<TabStopsObject>(app_, span_)));
  }
  if (name == u"borders" || name == u"shading") {
    if (kind == CallKind::Put) raise(err::kNotSupported);
    const bool borders = name == u"borders";
    // The borders or shading object works through two closures, one reading the common id and one
    // writing a new id. Each captures its own copy of the span, so the object can outlive this
    // one.
    KeptFormatAccess access{
        [span = span_, borders]() -> std::optional<model::KeptId> {
          const model::Story& s = span.story();
          // Empty until the first paragraph has been read. Ids 4, 4, 7 stop at the third with
          // nullopt, which tells the caller that the paragraphs differ.
          std::optional<model::KeptId> common;
          for (int i = s.paragraphIndexAt(span.start());
               i <= s.paragraphIndexAt(std::max(span.start(), span.end() - 1)); ++i) {
            const ParagraphFormat& f = s.paragraphFormatAt(s.markPosition(i));
            const model::KeptId id = borders ? f.borders : f.shading;
            if (common && *common != id) return std::nullopt;
            common = id;
          }
          return common;
        },
        [span = span_, borders](model::KeptId id) mutable {
          span.story().editParagraphs(span.start(), span.end(), [&](ParagraphFormat& f) {
            (borders ? f.borders : f.shading) = id;
            // Marks the property as the paragraph's own, as stateIndent does for indents, so that
            // the id set here counts over the style's.
            model::stateOwn(f, borders ? ParagraphProperty::Borders : ParagraphProperty::Shading);
          });
        }};
    return borders ? bordersObject(app_, std::move(access), true)
                   : shadingObject(app_, std::move(access));
  }
  const auto it = formatMembers().constFind(name);
  if (it == formatMembers().constEnd()) raise(err::kNotSupported);
  model::Story& s = span_.story();
  if (kind == CallKind::Put) {
    if (args.empty()) raise(err::kNotSupported);
    // The setter runs on the format of each paragraph touched, and changes only its own fields
    // there.
    s.editParagraphs(span_.start(), span_.end(),
                     [&](ParagraphFormat& f) { it->set(f, args.back()); });
    return {};
  }
  const int first = s.paragraphIndexAt(span_.start());
  const int last = s.paragraphIndexAt(std::max(span_.start(), span_.end() - 1));
  // Getters return Variants, so one comparison serves numbers and flags alike. Left indents of 21,
  // 21 and 0 give wdUndefined at the third paragraph; a span within one paragraph skips the loop
  // and returns its value.
  const Variant value =
      it->get(s.paragraphFormats().at(s.paragraphFormatIdAt(s.markPosition(first))));
  for (int i = first + 1; i <= last; ++i) {
    if (!(it->get(s.paragraphFormats().at(s.paragraphFormatIdAt(s.markPosition(i)))) == value)) {
      return Variant(wdUndefined);
    }
  }
  return value;
}

const MemberTable<TabStopsObject>& TabStopsObject::members() {
  using T = TabStopsObject;
  static const MemberTable<T> table = [] {
    MemberTable<T> t;
    // Counts the first paragraph's stops only, while ClearAll and Add below change each paragraph
    // of the span.
    t.get(u"Count",
          [](T& t, const Args&) { return Variant(int(firstFormat(t.span_).tabStops.size())); });
    t.get(u"ClearAll", [](T& t, const Args&) {
      t.span_.story().editParagraphs(t.span_.start(), t.span_.end(),
                                     [](ParagraphFormat& f) { f.tabStops.clear(); });
      return Variant();
    });
    t.get(u"Add", [](T& t, const Args& args) {
      const model::TabStop stop{argumentValue(args, 0, kLengthRange), intArg(args, 1, 0),
                                intArg(args, 2, 0)};
      t.span_.story().editParagraphs(t.span_.start(), t.span_.end(), [&](ParagraphFormat& f) {
        auto& stops = f.tabStops;
        // A stop already at this position is removed first, so adding at 60 twice leaves one stop,
        // with the later settings.
        stops.erase(
            std::remove_if(stops.begin(), stops.end(),
                           [&](const model::TabStop& s) { return s.position == stop.position; }),
            stops.end());
        // Inserting at the upper bound keeps the stops sorted by position: 40 added to 20 and 60
        // lands between them. The search itself relies on the list being sorted already, so other
        // code that fills tabStops must keep that order.
        stops.insert(std::upper_bound(stops.begin(), stops.end(), stop,
                                      [](const model::TabStop& a, const model::TabStop& b) {
                                        return a.position < b.position;
                                      }),
                     stop);
      });
      return Variant();
    });
    return t;
  }();
  return table;
}

const MemberTable<ParagraphObject>& ParagraphObject::members() {
  using P = ParagraphObject;
  static const MemberTable<P> table = [] {
    MemberTable<P> t;
    t.get(u"Range", [](P& p, const Args&) { return p.wrap<RangeObject>(p.doc_, p.span_); });
    t.get(u"Format", [](P& p, const Args&) { return paragraphFormatOf(p.app(), p.span_); });
    t.get(u"Style", [](P& p, const Args& args) {
       return paragraphStyleMember(*p.doc_, p.span_, CallKind::Get, args);
     }).put(u"Style", [](P& p, const Args& args, const Variant& v) {
      // paragraphStyleMember takes the new value from the end of its arguments, so it is appended
      // to a copy of them here.
      Args all = args;
      all.push_back(v);
      paragraphStyleMember(*p.doc_, p.span_, CallKind::Put, all);
    });
    return t;
  }();
  return table;
}

// Passes the request to a temporary format object, so LeftIndent on a paragraph is the same as
// LeftIndent on its Format. Objects this returns hold copies of the application pointer and the
// span, so they do not depend on the temporary.
Variant ParagraphObject::fallback(const QString& member, CallKind kind, const Args& args) {
  return ParagraphFormatObject(app(), span_).invoke(member, kind, args);
}

}  // namespace word
