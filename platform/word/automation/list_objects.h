/*
 * Lets scripts reach list templates, their levels and the list formatting of a text span. Each
 * wrapper shares ownership of its template or document, so that object stays alive as long as the
 * script holds the wrapper, and two wrappers of one template see each other's changes. A level is
 * kept as its template plus a subscript, not as a pointer to the level itself.
 */
#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/list_model.h"

namespace word {

// Application.ListGalleries: galleries of list templates.
Variant listGalleriesObject(const std::shared_ptr<model::Application>& app);

class ListTemplateObject : public AutomationObject<ListTemplateObject> {
 public:
  ListTemplateObject(std::shared_ptr<model::Application> app,
                     std::shared_ptr<model::ListTemplate> tmpl)
      : AutomationObject(std::move(app)), tmpl_(std::move(tmpl)) {}
  static const MemberTable<ListTemplateObject>& members();
  const std::shared_ptr<model::ListTemplate>& listTemplate() const { return tmpl_; }

 private:
  std::shared_ptr<model::ListTemplate> tmpl_;
};

class ListLevelObject : public AutomationObject<ListLevelObject> {
 public:
  ListLevelObject(std::shared_ptr<model::Application> app,
                  std::shared_ptr<model::ListTemplate> tmpl, int index)
      : AutomationObject(std::move(app)), tmpl_(std::move(tmpl)), index_(index) {}
  static const MemberTable<ListLevelObject>& members();
  // Looks the level up anew at each call. The constructor stores index_ unchecked and nothing here
  // tests it, so whoever makes the object must pass a valid subscript.
  model::ListLevel& level() const { return tmpl_->levels[index_]; }

 private:
  std::shared_ptr<model::ListTemplate> tmpl_;
  int index_;
};

// Range.ListFormat: the list formatting of the paragraphs a span touches.
class ListFormatObject : public AutomationObject<ListFormatObject> {
 public:
  ListFormatObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                   model::TextAnchor span)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), span_(std::move(span)) {}
  static const MemberTable<ListFormatObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
};

}  // namespace word
