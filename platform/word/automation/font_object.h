#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/font_access.h"
#include "platform/word/text/font_spec.h"

namespace word {

// What a Font object reads and writes: the selection (with its pending
// format) or the characters of a range.
class FontTarget {
 public:
  virtual ~FontTarget() = default;
  virtual Variant get(model::FontProperty p) const = 0;
  virtual void set(model::FontProperty p, const Variant& value) = 0;
  // A partial format (a search's or a list level's font) reads a property it
  // does not set as wdUndefined; the characters of a document always have one.
  virtual bool partial() const { return false; }
};

class FontObject : public Dispatch {
 public:
  FontObject(std::shared_ptr<model::Application> app, std::shared_ptr<FontTarget> target)
      : app_(std::move(app)), target_(std::move(target)) {}
  Variant invoke(const QString& member, CallKind kind, const Args& args) override;

 private:
  std::shared_ptr<model::Application> app_;
  std::shared_ptr<FontTarget> target_;
};

// A Font object over a FontSpec (a search's or a list level's font), whose
// `owner` keeps that FontSpec alive.
Variant fontSpecObject(const std::shared_ptr<model::Application>& app, std::shared_ptr<void> owner,
                       model::FontSpec* spec);

}  // namespace word
