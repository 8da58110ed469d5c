#include "platform/word/automation/font_object.h"

#include <QSet>

#include "platform/word/automation/border_objects.h"
#include "platform/word/base/constants.h"

namespace word {
namespace {

// Character effects this word processor neither keeps nor draws. No text has
// them, so they read as off and may be switched off (or, on a partial format,
// left unset); switching one on is not supported.
bool isUnkeptEffect(const QString& member) {
  static const QSet<QString> kEffects = {QStringLiteral("shadow"), QStringLiteral("outline"),
                                         QStringLiteral("emboss"), QStringLiteral("engrave"),
                                         QStringLiteral("animation")};
  return kEffects.contains(member.toLower());
}

Variant unkeptEffect(const FontTarget& target, CallKind kind, const Args& args) {
  if (kind != CallKind::Put) return target.partial() ? Variant(wdUndefined) : Variant(vbFalse);
  if (args.empty()) raise(err::kNotSupported);
  const Variant& v = args.back();
  const bool off =
      v.type() != Variant::Type::String && (v.toDouble() == 0 || v.toDouble() == wdUndefined);
  if (!off) raise(err::kNotSupported);
  return {};
}

// The border or shading of the font's characters, as a Borders or Shading object reaches it.
KeptFormatAccess keptAccess(const std::shared_ptr<FontTarget>& target, model::FontProperty p) {
  return {[target, p]() -> std::optional<model::KeptId> {
            const Variant v = target->get(p);
            if (v == Variant(wdUndefined)) return std::nullopt;
            return model::KeptId::share(v.toInt());  // held by the format it came from
          },
          [target, p](const model::KeptId& id) { target->set(p, Variant(int(id.index()))); }};
}

}  // namespace

Variant FontObject::invoke(const QString& member, CallKind kind, const Args& args) {
  if (auto common = commonMember(app_, member, kind)) return *common;
  const QString name = member.toLower();
  if (name == u"borders" || name == u"shading") {
    if (kind == CallKind::Put) raise(err::kNotSupported);
    return name == u"borders"
               ? bordersObject(app_, keptAccess(target_, model::FontProperty::Border), false)
               : shadingObject(app_, keptAccess(target_, model::FontProperty::Shading));
  }
  model::FontProperty p;
  if (!model::fontPropertyByName(member, &p)) {
    if (isUnkeptEffect(member)) return unkeptEffect(*target_, kind, args);
    raise(err::kNotSupported);
  }
  if (kind != CallKind::Put) return target_->get(p);
  if (args.empty()) raise(err::kNotSupported);
  target_->set(p, args.back());
  return {};
}

namespace {

// An unset property reads wdUndefined ("" for the name); writing wdUndefined
// (or "" to the name) unsets it again.
class FontSpecTarget : public FontTarget {
 public:
  FontSpecTarget(std::shared_ptr<void> owner, model::FontSpec* spec)
      : owner_(std::move(owner)), spec_(spec) {}

  bool partial() const override { return true; }

  Variant get(model::FontProperty p) const override {
    const auto it = spec_->values.find(p);
    if (it != spec_->values.end()) return it->second;
    return model::isFontName(p) ? Variant(QString()) : Variant(wdUndefined);
  }

  void set(model::FontProperty p, const Variant& value) override {
    const bool unset = model::isFontName(p) ? value.toString().isEmpty()
                                            : value.type() != Variant::Type::String &&
                                                  value.toDouble() == wdUndefined;
    if (unset) {
      spec_->values.erase(p);
    } else {
      spec_->values[p] = value;
    }
  }

 private:
  std::shared_ptr<void> owner_;
  model::FontSpec* spec_;
};

}  // namespace

Variant fontSpecObject(const std::shared_ptr<model::Application>& app, std::shared_ptr<void> owner,
                       model::FontSpec* spec) {
  return Variant(DispatchPtr(
      std::make_shared<FontObject>(app, std::make_shared<FontSpecTarget>(std::move(owner), spec))));
}

}  // namespace word
