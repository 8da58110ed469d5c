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

class HeaderObject : public AutomationObject<HeaderObject> {
 public:
  HeaderObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
               int kind)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), kind_(kind) {}
  static const MemberTable<HeaderObject>& members() {
    using H = HeaderObject;
    static const MemberTable<H> table = [] {
      MemberTable<H> t;
      t.get(u"Range", [](H& h, const Args&) {
        const auto& story = h.doc_->header(h.kind_);
        return h.wrap<RangeObject>(h.doc_, model::TextAnchor(story, 0, story->length()));
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
  int kind_;
};

class SectionObject : public AutomationObject<SectionObject> {
 public:
  SectionObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<SectionObject>& members() {
    using S = SectionObject;
    static const MemberTable<S> table = [] {
      MemberTable<S> t;
      t.get(u"Headers", [](S& s, const Args&) {
        const auto app = s.app();
        const auto doc = s.doc_;
        return Variant(DispatchPtr(std::make_shared<CollectionObject>(
            app, [] { return 3; },
            [app, doc](int kind) {
              return Variant(DispatchPtr(std::make_shared<HeaderObject>(app, doc, kind)));
            })));
      });
      t.get(u"PageSetup", [](S& s, const Args&) { return pageSetupObject(s.app(), s.doc_); });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
};

}  // namespace

Variant sectionsObject(const std::shared_ptr<model::Application>& app,
                       const std::shared_ptr<model::Document>& doc) {
  return Variant(DispatchPtr(std::make_shared<CollectionObject>(
      app, [] { return 1; },
      [app, doc](int) {
        return Variant(DispatchPtr(std::make_shared<SectionObject>(app, doc)));
      })));
}

Variant pageSetupObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc) {
  return Variant(DispatchPtr(std::make_shared<PageSetupObject>(app, doc)));
}

}  // namespace word
