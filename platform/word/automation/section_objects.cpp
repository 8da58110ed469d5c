#include "platform/word/automation/section_objects.h"

#include "platform/word/automation/collection_object.h"
#include "platform/word/automation/range_object.h"
#include "platform/word/automation/text_columns_object.h"
#include "platform/word/base/value_limits.h"

namespace word {
namespace {

class PageSetupObject : public AutomationObject<PageSetupObject> {
 public:
  PageSetupObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<PageSetupObject>& members();

 private:
  static void length(MemberTable<PageSetupObject>& t, QStringView name,
                     double model::PageSetup::*field) {
    t.get(name, [field](PageSetupObject& p, const Args&) {
       return Variant(p.doc_->pageSetup.*field);
     }).put(name, [field](PageSetupObject& p, const Args&, const Variant& v) {
      p.doc_->pageSetup.*field = propertyValue(v, kExtentRange);
    });
  }
  std::shared_ptr<model::Document> doc_;
};

const MemberTable<PageSetupObject>& PageSetupObject::members() {
  using P = PageSetupObject;
  using model::PageSetup;
  static const MemberTable<P> table = [] {
    MemberTable<P> t;
    length(t, u"PageWidth", &PageSetup::pageWidth);
    length(t, u"PageHeight", &PageSetup::pageHeight);
    length(t, u"TopMargin", &PageSetup::topMargin);
    length(t, u"BottomMargin", &PageSetup::bottomMargin);
    length(t, u"LeftMargin", &PageSetup::leftMargin);
    length(t, u"RightMargin", &PageSetup::rightMargin);
    t.get(u"TextColumns", [](P& p, const Args&) {
      const auto doc = p.doc_;
      return textColumnsObject(p.app(), doc,
                               [doc]() -> model::SectionSetup& { return doc->pageSetup; });
    });
    t.get(u"DifferentFirstPageHeaderFooter", [](P& p, const Args&) {
       return Variant(p.doc_->pageSetup.differentFirstPageHeaderFooter);
     }).put(u"DifferentFirstPageHeaderFooter", [](P& p, const Args&, const Variant& v) {
      p.doc_->pageSetup.differentFirstPageHeaderFooter = v.toBool();
    });
    return t;
  }();
  return table;
}

// The section at `index` (0 the first) of the document's sections as they are now; raises
// 5941 when there are no longer that many.
std::vector<model::Document::TextSection> sectionsReaching(const model::Document& doc,
                                                           size_t index) {
  std::vector<model::Document::TextSection> sections = doc.sections();
  if (index >= sections.size()) raise(err::kNoSuchMember);
  return sections;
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
        return h.wrap<RangeObject>(h.doc_, model::TextAnchor(story, 0, story->length()));
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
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
        t.get(footer ? u"Footers" : u"Headers", [footer](S& s, const Args&) {
          const auto app = s.app();
          const auto doc = s.doc_;
          const size_t index = s.index_;
          return Variant(DispatchPtr(std::make_shared<CollectionObject>(
              app, [] { return model::kEvenPagesMargin; },
              [app, doc, index, footer](int kind) {
                return Variant(DispatchPtr(
                    std::make_shared<HeaderFooterObject>(app, doc, index, footer, kind)));
              })));
        });
      }
      t.get(u"PageSetup", [](S& s, const Args&) { return pageSetupObject(s.app(), s.doc_); });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
  size_t index_;
};

}  // namespace

Variant sectionsObject(const std::shared_ptr<model::Application>& app,
                       const std::shared_ptr<model::Document>& doc) {
  return Variant(DispatchPtr(std::make_shared<CollectionObject>(
      app, [doc] { return int(doc->sections().size()); },
      [app, doc](int index) {
        return Variant(DispatchPtr(std::make_shared<SectionObject>(app, doc, size_t(index - 1))));
      })));
}

Variant pageSetupObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc) {
  return Variant(DispatchPtr(std::make_shared<PageSetupObject>(app, doc)));
}

}  // namespace word
