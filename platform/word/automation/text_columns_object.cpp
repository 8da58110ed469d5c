#include "platform/word/automation/text_columns_object.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"
#include "platform/word/layout/layout.h"

namespace word {
namespace {

class TextColumnsObject : public AutomationObject<TextColumnsObject> {
 public:
  TextColumnsObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                    std::function<model::SectionSetup&()> section)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), section_(std::move(section)) {}
  static const MemberTable<TextColumnsObject>& members();

 private:
  model::SectionColumns& columns() const { return section_().columns; }
  // How wide the section's text is, which its columns share.
  double textWidth() const { return model::sectionFrame(section_(), 0).width; }
  // The width each of `count` columns `spacing` apart would have.
  double widthOf(int count, double spacing) const {
    return (textWidth() - (count - 1) * spacing) / count;
  }
  // Columns of equal width are what `count`, `spacing` ask; narrower than the narrowest column
  // they are refused.
  void setEven(int count, double spacing) const {
    if (count < 1 || count > model::kMostColumns || spacing < 0 ||
        widthOf(count, spacing) < model::kLeastColumn - 1e-9)
      raise(err::kValueOutOfRange);
    model::SectionColumns& c = columns();
    c.count = count;
    c.spacing = spacing;
    c.evenlySpaced = true;
    c.columns.clear();
    changed();
  }
  void changed() const { doc_->setSaved(false); }

  std::shared_ptr<model::Document> doc_;
  std::function<model::SectionSetup&()> section_;
};

const MemberTable<TextColumnsObject>& TextColumnsObject::members() {
  using T = TextColumnsObject;
  static const MemberTable<T> table = [] {
    MemberTable<T> t;
    t.read(u"Count", [](T& c, const Args&) {
      return Variant(model::columnCount(model::sectionFrame(c.section_(), 0)));
    });
    // Columns of their own widths keep the room after each of them.
    t.get(u"Spacing", [](T& c, const Args&) {
       const model::SectionColumns& cols = c.columns();
       if (cols.evenlySpaced) return Variant(cols.spacing);
       return cols.columns.empty() ? Variant(0.0) : Variant(cols.columns.front().spaceAfter);
     }).put(u"Spacing", [](T& c, const Args&, const Variant& v) {
      // Spaced alike, the columns are of equal width.
      c.setEven(model::columnCount(model::sectionFrame(c.section_(), 0)),
                propertyValue(v, kExtentRange));
    });
    t.get(u"EvenlySpaced", [](T& c, const Args&) {
       return Variant(c.columns().evenlySpaced);
     }).put(u"EvenlySpaced", [](T& c, const Args&, const Variant& v) {
      model::SectionColumns& cols = c.columns();
      if (v.toBool() == cols.evenlySpaced) return;
      const model::LayoutFrame frame = model::sectionFrame(c.section_(), 0);
      const int count = model::columnCount(frame);
      if (v.toBool()) {
        c.setEven(count, cols.columns.empty() ? cols.spacing : cols.columns.front().spaceAfter);
        return;
      }
      // Each column keeps the width and room it has now.
      std::vector<model::TextColumn> own;
      for (int i = 0; i < count; ++i) {
        const model::Span at = model::columnPlace(frame, i);
        const double next = i + 1 < count ? model::columnPlace(frame, i + 1).left : at.right;
        own.push_back({at.right - at.left, next - at.right});
      }
      cols.columns = std::move(own);
      cols.evenlySpaced = false;
      c.changed();
    });
    t.get(u"LineBetween", [](T& c, const Args&) {
       return Variant(c.columns().lineBetween);
     }).put(u"LineBetween", [](T& c, const Args&, const Variant& v) {
      c.columns().lineBetween = v.toBool();
      c.changed();
    });
    // Columns of their own widths have no one width.
    t.get(u"Width", [](T& c, const Args&) {
       if (!c.columns().evenlySpaced) return Variant(wdUndefined);
       const model::Span first = model::columnPlace(model::sectionFrame(c.section_(), 0), 0);
       return Variant(first.right - first.left);
     }).put(u"Width", [](T& c, const Args&, const Variant& v) {
      const double width = propertyValue(v, kExtentRange);
      const int count = model::columnCount(model::sectionFrame(c.section_(), 0));
      if (count == 1) {
        // One column is as wide as the text.
        if (std::abs(width - c.textWidth()) > 0.01) raise(err::kValueOutOfRange);
        return;
      }
      c.setEven(count, (c.textWidth() - count * width) / (count - 1));
    });
    t.get(u"SetCount", [](T& c, const Args& args) {
      const int count = intArg(args, 0, 1);
      if (count < 1 || count > model::kMostColumns) raise(err::kValueOutOfRange);
      // The room between columns gives way where the columns would be too narrow.
      double spacing = c.columns().evenlySpaced || c.columns().columns.empty()
                           ? c.columns().spacing
                           : c.columns().columns.front().spaceAfter;
      if (count > 1 && c.widthOf(count, spacing) < model::kLeastColumn) {
        spacing = std::max(0.0, (c.textWidth() - count * model::kLeastColumn) / (count - 1));
      }
      c.setEven(count, spacing);
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace

Variant textColumnsObject(const std::shared_ptr<model::Application>& app,
                          const std::shared_ptr<model::Document>& doc,
                          std::function<model::SectionSetup&()> section) {
  return Variant(DispatchPtr(std::make_shared<TextColumnsObject>(app, doc, std::move(section))));
}

}  // namespace word
