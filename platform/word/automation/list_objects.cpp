/*
 * Exposes list numbering to scripts in two ways. One path leads down from the three galleries to
 * their templates, the nine levels of a template and a level's font; the objects on it are made
 * anew at each step but share the model's template, so a change made through one is seen through
 * the others. The other is the list format of a span, which reads the numbering at the span's
 * start and applies, removes or converts numbering over its whole length. The two meet in
 * ApplyListTemplate, which takes a template object from the first path.
 */
#include "platform/word/automation/list_objects.h"

#include "platform/word/automation/collection_object.h"
#include "platform/word/automation/font_object.h"
#include "platform/word/base/value_limits.h"

namespace word {
namespace {

// One gallery, known by its index from 0 in the application's galleries; it holds no templates
// itself and reads them through the application.
class ListGalleryObject : public AutomationObject<ListGalleryObject> {
 public:
  ListGalleryObject(std::shared_ptr<model::Application> app, int index)
      : AutomationObject(std::move(app)), index_(index) {}
  static const MemberTable<ListGalleryObject>& members() {
    using G = ListGalleryObject;
    static const MemberTable<G> table = [] {
      MemberTable<G> t;
      t.get(u"ListTemplates", [](G& g, const Args&) {
        // The collection's functions capture the application and the index rather than g, so the
        // collection does not depend on this gallery object staying alive. The count is taken from
        // the model whenever it is asked for.
        const auto app = g.app();
        const int gallery = g.index_;
        return Variant(DispatchPtr(std::make_shared<CollectionObject>(
            app, [app, gallery] { return int(app->listGalleries.galleries[gallery].size()); },
            [app, gallery](int i) {
              // Collections count from 1 and the model from 0, so item 1 is galleries[gallery][0].
              return Variant(DispatchPtr(std::make_shared<ListTemplateObject>(
                  app, app->listGalleries.galleries[gallery][i - 1])));
            })));
      });
      return t;
    }();
    return table;
  }

 private:
  int index_;
};

// Registers a readable and writable number of a list level. The member pointer is captured in
// place of a value, so both functions reach the field of whichever level they are called on.
template <class Field>
void numberMember(MemberTable<ListLevelObject>& t, QStringView name,
                  Field model::ListLevel::*field) {
  t.get(name, [field](ListLevelObject& l, const Args&) {
     return Variant(l.level().*field);
   }).put(name, [field](ListLevelObject& l, const Args&, const Variant& v) {
    // The field's type picks the conversion at compile time: whole numbers such as StartAt go
    // through toInt, while measures go through propertyValue with the range for lengths.
    if constexpr (std::is_same_v<Field, int>) {
      l.level().*field = v.toInt();
    } else {
      l.level().*field = propertyValue(v, kLengthRange);
    }
  });
}

void textMember(MemberTable<ListLevelObject>& t, QStringView name,
                QString model::ListLevel::*field) {
  t.get(name, [field](ListLevelObject& l, const Args&) {
     return Variant(l.level().*field);
   }).put(name, [field](ListLevelObject& l, const Args&, const Variant& v) {
    l.level().*field = v.toString();
  });
}

// Unwraps the template from the first argument and shares its ownership; any other kind of object
// raises a type mismatch.
std::shared_ptr<model::ListTemplate> templateArg(const Args& args) {
  const auto object = std::dynamic_pointer_cast<ListTemplateObject>(argAt(args, 0).toObject());
  if (!object) raise(err::kTypeMismatch);
  return object->listTemplate();
}

}  // namespace

Variant listGalleriesObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<CollectionObject>(
      app, [] { return 3; },
      [app](int i) {
        // Items 1 to 3 become gallery indexes 0 to 2.
        return Variant(DispatchPtr(std::make_shared<ListGalleryObject>(app, i - 1)));
      })));
}

const MemberTable<ListTemplateObject>& ListTemplateObject::members() {
  using T = ListTemplateObject;
  static const MemberTable<T> table = [] {
    MemberTable<T> t;
    t.get(u"ListLevels", [](T& lt, const Args&) {
      const auto app = lt.app();
      // The shared pointer is copied into the collection, which keeps the template alive even if
      // the script drops the template object. A template has nine levels here, so item 9 is level
      // index 8.
      const auto tmpl = lt.tmpl_;
      return Variant(DispatchPtr(std::make_shared<CollectionObject>(
          app, [] { return 9; },
          [app, tmpl](int i) {
            return Variant(DispatchPtr(std::make_shared<ListLevelObject>(app, tmpl, i - 1)));
          })));
    });
    return t;
  }();
  return table;
}

const MemberTable<ListLevelObject>& ListLevelObject::members() {
  using L = ListLevelObject;
  using model::ListLevel;
  static const MemberTable<L> table = [] {
    MemberTable<L> t;
    textMember(t, u"NumberFormat", &ListLevel::numberFormat);
    textMember(t, u"LinkedStyle", &ListLevel::linkedStyle);
    numberMember(t, u"TrailingCharacter", &ListLevel::trailingCharacter);
    numberMember(t, u"NumberStyle", &ListLevel::numberStyle);
    numberMember(t, u"NumberPosition", &ListLevel::numberPosition);
    numberMember(t, u"Alignment", &ListLevel::alignment);
    numberMember(t, u"TextPosition", &ListLevel::textPosition);
    numberMember(t, u"TabPosition", &ListLevel::tabPosition);
    numberMember(t, u"ResetOnHigher", &ListLevel::resetOnHigher);
    numberMember(t, u"StartAt", &ListLevel::startAt);
    // The font is handed over as a plain pointer, so the template goes along as its owner and
    // keeps it valid after the level object is gone. A property the level's font does not set
    // reads as wdUndefined, or as an empty string for a font name.
    t.get(u"Font",
          [](L& l, const Args&) { return fontSpecObject(l.app(), l.tmpl_, &l.level().font); });
    return t;
  }();
  return table;
}

// The reading members answer for the paragraph at the span's start, so a span over the third to
// fifth paragraphs gives the third one's number. The changing members pass both ends of the span.
const MemberTable<ListFormatObject>& ListFormatObject::members() {
  using F = ListFormatObject;
  static const MemberTable<F> table = [] {
    MemberTable<F> t;
    t.get(u"ListType", [](F& f, const Args&) {
      return Variant(f.doc_->lists.listType(f.span_.story(), f.span_.start()));
    });
    t.get(u"ListString", [](F& f, const Args&) {
      const model::Story& s = f.span_.story();
      return Variant(f.doc_->lists.numberText(s, s.paragraphIndexAt(f.span_.start())));
    });
    t.get(u"ListValue", [](F& f, const Args&) {
      const model::Story& s = f.span_.story();
      return Variant(f.doc_->lists.numberValue(s, s.paragraphIndexAt(f.span_.start())));
    });
    t.get(u"ListLevelNumber", [](F& f, const Args&) {
      const model::Story& s = f.span_.story();
      // The format is looked up by text position, unlike the number text and value above, which
      // need a paragraph index.
      return Variant(s.paragraphFormatAt(f.span_.start()).listLevel);
    });
    t.get(u"ApplyListTemplate", [](F& f, const Args& args) {
      // templateArg raises while the arguments are still being worked out, so a wrong first
      // argument leaves the paragraphs as they were.
      f.doc_->lists.apply(f.span_.story(), f.span_.start(), f.span_.end(), templateArg(args),
                          boolArg(args, 1, false));
      return Variant();
    });
    t.get(u"RemoveNumbers", [](F& f, const Args&) {
      f.doc_->lists.remove(f.span_.story(), f.span_.start(), f.span_.end());
      return Variant();
    });
    t.get(u"ConvertNumbersToText", [](F& f, const Args&) {
      f.doc_->lists.convertToText(f.span_.story(), f.span_.start(), f.span_.end());
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace word
