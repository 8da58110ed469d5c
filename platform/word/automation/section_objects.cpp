/*
 * Serves sections, their page set-up and their headers and footers to automation callers. The path
 * runs from the collection of sections to a section, and from there to its page set-up or to a
 * header whose Range edits the text. These objects hold only the document and a position counted
 * from 0, and look the section up at each call, so one that outlives its section raises an error.
 * The last section is special: its id is 0 and its set-up is the document's own pageSetup, the
 * only one that can be changed.
 */
#include "platform/word/automation/section_objects.h"

#include "platform/word/automation/collection_object.h"
#include "platform/word/automation/range_object.h"
#include "platform/word/automation/text_columns_object.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/document/margin_links.h"

namespace word {
namespace {

// The section at `index` (0 the first) of the document's sections as they are now; raises
// 5941 when there are no longer that many.
std::vector<model::Document::TextSection> sectionsReaching(const model::Document& doc,
                                                           size_t index) {
  std::vector<model::Document::TextSection> sections = doc.sections();
  // Must come before any use of the index: callers subscript the returned vector with it
  // unchecked.
  if (index >= sections.size()) raise(err::kNoSuchMember);
  return sections;
}

// The page set-up of a section: the document's (its last section's) when no section is named.
// Only the last section's is changed: the others' properties are written back as read.
class PageSetupObject : public AutomationObject<PageSetupObject> {
 public:
  PageSetupObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                  std::optional<size_t> section)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), section_(section) {}
  static const MemberTable<PageSetupObject>& members();

 private:
  // The id of the section, 0 for the last.
  int sectionId() const {
    if (!section_) return 0;
    // With three sections, positions 0 and 1 give the ids of their own section ends, and position
    // 2 gives 0.
    return sectionsReaching(*doc_, *section_).at(*section_).id;
  }
  const model::SectionSetup& setup() const { return doc_->sectionSetup(sectionId()); }
  // The set-up to change, which only the last section's is.
  model::PageSetup& changed() const {
    // Every write passes through here, so a section before the last is refused before anything
    // changes. The last section is accepted whether it was reached by position or through the
    // document.
    if (sectionId() != 0) raise(err::kCommandFailed, sectionNotChangeable());
    return doc_->pageSetup;
  }
  // Registers one measurement for reading and writing. The member pointer is declared on
  // SectionSetup but also works on the document's pageSetup, which is a SectionSetup too. The
  // lambdas capture it by value because the static table outlives this call.
  static void length(MemberTable<PageSetupObject>& t, QStringView name,
                     double model::SectionSetup::*field) {
    t.get(name, [field](PageSetupObject& p, const Args&) {
       return Variant(p.setup().*field);
     }).put(name, [field](PageSetupObject& p, const Args&, const Variant& v) {
      // The right side of an assignment is evaluated first, so if propertyValue throws, the field
      // keeps its old value.
      p.changed().*field = propertyValue(v, kExtentRange);
    });
  }
  std::shared_ptr<model::Document> doc_;
  std::optional<size_t> section_;
};

const MemberTable<PageSetupObject>& PageSetupObject::members() {
  using P = PageSetupObject;
  using model::SectionSetup;
  static const MemberTable<P> table = [] {
    MemberTable<P> t;
    length(t, u"PageWidth", &SectionSetup::pageWidth);
    length(t, u"PageHeight", &SectionSetup::pageHeight);
    length(t, u"TopMargin", &SectionSetup::topMargin);
    length(t, u"BottomMargin", &SectionSetup::bottomMargin);
    length(t, u"LeftMargin", &SectionSetup::leftMargin);
    length(t, u"RightMargin", &SectionSetup::rightMargin);
    // The columns object may outlive this one, so its getter captures the document and the id
    // instead of p. Holding the id rather than the position keeps it on the same section when
    // others are added or removed before it.
    t.get(u"TextColumns", [](P& p, const Args&) {
      const auto doc = p.doc_;
      const int id = p.sectionId();
      return textColumnsObject(
          p.app(), doc,
          [doc, id]() -> model::SectionSetup& {
            // Looked up at each use, never kept as a pointer: the section end may have been
            // deleted since, and then the call raises.
            if (id == 0) return doc->pageSetup;
            const auto end = doc->inlineObjects.find(id);
            if (end == doc->inlineObjects.end() || !end->second.section) raise(err::kNoSuchMember);
            return *end->second.section;
          },
          id == 0);
    });
    t.get(u"DifferentFirstPageHeaderFooter", [](P& p, const Args&) {
       // Reading works for any section, writing only for the last, as with the measurements.
       return Variant(p.setup().differentFirstPageHeaderFooter);
     }).put(u"DifferentFirstPageHeaderFooter", [](P& p, const Args&, const Variant& v) {
      p.changed().differentFirstPageHeaderFooter = v.toBool();
    });
    return t;
  }();
  return table;
}

// A header or footer of a section (HeaderFooter): the one its pages show, which is the section
// before it's while it has none of its own.
class HeaderFooterObject : public AutomationObject<HeaderFooterObject> {
 public:
  HeaderFooterObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                     size_t section, bool footer, int kind)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        section_(section),
        footer_(footer),
        kind_(kind) {}
  static const MemberTable<HeaderFooterObject>& members() {
    using H = HeaderFooterObject;
    static const MemberTable<H> table = [] {
      MemberTable<H> t;
      t.get(u"Range", [](H& h, const Args&) {
        const auto story = h.doc_->marginToEdit(sectionsReaching(*h.doc_, h.section_), h.section_,
                                                h.footer_, h.kind_);
        // Spans the whole story at its present length; the anchor then follows later edits.
        return h.wrap<RangeObject>(h.doc_, model::TextAnchor(story, 0, story->length()));
      });
      t.get(u"LinkToPrevious", [](H& h, const Args&) {
         return Variant(model::linksToPrevious(*h.doc_, sectionsReaching(*h.doc_, h.section_),
                                               h.section_, h.footer_, h.kind_));
       }).put(u"LinkToPrevious", [](H& h, const Args&, const Variant& v) {
        model::setLinkToPrevious(*h.doc_, sectionsReaching(*h.doc_, h.section_), h.section_,
                                 h.footer_, h.kind_, v.toBool());
      });
      // A first page's header is there when the section's first page has its own, an even
      // page's when the document tells even and odd pages apart; the primary one always.
      t.read(u"Exists", [](H& h, const Args&) {
        // Looked up even for a primary header, so that a header of a section that is gone raises
        // instead of answering True.
        const auto sections = sectionsReaching(*h.doc_, h.section_);
        if (h.kind_ == model::kFirstPageMargin)
          return Variant(
              h.doc_->sectionSetup(sections[h.section_].id).differentFirstPageHeaderFooter);
        // This switch is kept once for the document, while the first-page one above belongs to
        // each section.
        if (h.kind_ == model::kEvenPagesMargin)
          return Variant(h.doc_->pageSetup.oddAndEvenPagesHeaderFooter);
        return Variant(true);
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
  // A position, not an id: when an earlier section is removed, the object stands for whichever
  // section moves into this place.
  size_t section_;
  bool footer_;
  int kind_;
};

class SectionObject : public AutomationObject<SectionObject> {
 public:
  SectionObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                size_t index)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), index_(index) {}
  static const MemberTable<SectionObject>& members() {
    using S = SectionObject;
    static const MemberTable<S> table = [] {
      MemberTable<S> t;
      // Headers and Footers: the three kinds, wdHeaderFooterPrimary 1, FirstPage 2, EvenPages 3.
      for (const bool footer : {false, true}) {
        // The loop makes two table entries, and each lambda keeps its own copy of footer.
        t.get(footer ? u"Footers" : u"Headers", [footer](S& s, const Args&) {
          const auto app = s.app();
          const auto doc = s.doc_;
          const size_t index = s.index_;
          // The highest kind, 3, doubles as the item count, and the index a caller gives is passed
          // on unchanged as the kind. The lambdas copy app, doc and index since the collection can
          // outlive the section object s.
          return Variant(DispatchPtr(std::make_shared<CollectionObject>(
              app, [] { return model::kEvenPagesMargin; },
              [app, doc, index, footer](int kind) {
                return headerFooterObject(app, doc, index, footer, kind);
              })));
        });
      }
      t.get(u"PageSetup", [](S& s, const Args&) {
        return Variant(DispatchPtr(std::make_shared<PageSetupObject>(s.app(), s.doc_, s.index_)));
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
  size_t index_;
};

}  // namespace

// Does not check that the section exists; the first member called on the object does that.
Variant headerFooterObject(const std::shared_ptr<model::Application>& app,
                           const std::shared_ptr<model::Document>& doc, size_t section, bool footer,
                           int kind) {
  return Variant(
      DispatchPtr(std::make_shared<HeaderFooterObject>(app, doc, section, footer, kind)));
}

Variant sectionsObject(const std::shared_ptr<model::Application>& app,
                       const std::shared_ptr<model::Document>& doc) {
  // The count is a function, so sections added or removed later are seen by a collection already
  // handed out.
  return Variant(DispatchPtr(std::make_shared<CollectionObject>(
      app, [doc] { return int(doc->sections().size()); },
      [app, doc](int index) {
        // Callers count from 1, the objects from 0: Item 1 becomes position 0. An index of 0 would
        // wrap to the largest size_t, which sectionsReaching refuses.
        return Variant(DispatchPtr(std::make_shared<SectionObject>(app, doc, size_t(index - 1))));
      })));
}

Variant pageSetupObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc) {
  // With no section named, sectionId() answers 0, so this set-up can always be written.
  return Variant(DispatchPtr(std::make_shared<PageSetupObject>(app, doc, std::nullopt)));
}

}  // namespace word
