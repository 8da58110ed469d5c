/*
 * Lets scripts read and change the borders and shading of characters or paragraphs. Nothing is
 * cached here: each read asks KeptFormatAccess::get for the id of the kept element and looks its
 * attributes up, giving wdUndefined where the text's parts differ. Each write copies that element,
 * or starts a new one, edits the attributes, keeps the result and passes its id to set. The
 * borders collection builds a short-lived object per side and sends the Outside... and Inside...
 * members through that object's own table, so they follow the same checks as a single line.
 */
#include "platform/word/automation/border_objects.h"

#include <algorithm>
#include <cmath>

#include "platform/word/base/constants.h"
#include "platform/word/base/format_constants.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/kept_lists.h"

namespace word {
namespace {

using model::KeptId;
using model::KeptKind;
using model::KeptXml;

// The sides of a paragraph's border in the order a file writes them, by wdBorder... index.
constexpr std::pair<int, KeptKind> kSides[] = {{wdBorderTop, KeptKind::Top},
                                               {wdBorderLeft, KeptKind::Left},
                                               {wdBorderBottom, KeptKind::Bottom},
                                               {wdBorderRight, KeptKind::Right},
                                               {wdBorderHorizontal, KeptKind::Between}};
// The ones round the paragraph.
constexpr int kOutside[] = {wdBorderTop, wdBorderLeft, wdBorderBottom, wdBorderRight};

// The other name a file may give a side.
KeptKind aliasOf(KeptKind side) {
  return side == KeptKind::Left ? KeptKind::Start : side == KeptKind::Right ? KeptKind::End : side;
}

// Finds the element that describes one line. Characters have a single line, so the group itself is
// the answer whatever the side; for a paragraph the left or right name is tried before start or
// end. Null comes back for no group or for a side the group lacks.
const KeptXml* sideIn(const KeptXml* group, KeptKind side, bool perSide) {
  if (!group || !perSide) return group;
  const KeptXml* e = group->child(side);
  return e ? e : group->child(aliasOf(side));
}

// Also checks the index: one outside the five in kSides raises, even for characters, where the
// side found is then ignored.
KeptKind sideName(int index) {
  for (const auto& [i, kind] : kSides) {
    if (i == index) return kind;
  }
  raise(err::kNoSuchMember);
}

// Overwrites in place, so writing a name again adds no second copy; a new attribute goes last, in
// the w namespace.
void setAttribute(KeptXml& e, const QString& name, const QString& value) {
  for (KeptXml::Attribute& a : e.attributes) {
    if (a.name == name) {
      a.value = value;
      return;
    }
  }
  e.attributes.push_back({docx::kW, name, value});
}

void removeAttributes(KeptXml& e, std::initializer_list<QStringView> names) {
  e.attributes.removeIf([&](const KeptXml::Attribute& a) {
    return std::find(names.begin(), names.end(), QStringView(a.name)) != names.end();
  });
}

// A colour as a BGR number from a colour index (wdColorIndex).
int indexColor(int index) {
  // Red sits in the lowest byte: pure blue, 0 0 255, becomes 255 << 16, or 16711680. An index with
  // no highlight colour counts as automatic.
  const std::optional<QColor> c = model::highlightColor(index);
  if (!c) return wdColorAutomatic;
  return c->red() | (c->green() << 8) | (c->blue() << 16);
}

// The colour index of a BGR number; wdAuto for one without.
int colorIndex(int bgr) {
  for (int i = wdBlack; i <= wdGray25; ++i) {
    if (indexColor(i) == bgr) return i;
  }
  return wdAuto;
}

// `id`'s border with side `side` (the element itself for characters) changed by `edit`; a line
// that was not there yet starts as a single half-point automatic one.
KeptId editedBorder(KeptId id, bool perSide, KeptKind side,
                    const std::function<void(KeptXml&)>& edit) {
  // An id without an element gives null, and then an empty group is made. The kept element is
  // const, so the edit goes to a copy, and keepElement gives the id for the result.
  const KeptXml* had = model::keptElement(id);
  KeptXml group =
      had ? *had : model::newKept(perSide ? KeptKind::ParagraphBorders : KeptKind::RunBorder);
  KeptXml* line = &group;
  if (perSide) {
    auto it = std::find_if(group.children.begin(), group.children.end(), [&](const KeptXml& c) {
      return c.kind == side || c.kind == aliasOf(side);
    });
    if (it == group.children.end()) {
      // In its place among the sides a file writes in order.
      const auto place = [](KeptKind kind) {
        for (size_t i = 0; i < std::size(kSides); ++i) {
          if (kind == kSides[i].second || aliasOf(kSides[i].second) == kind) return i;
        }
        return std::size(kSides);
      };
      // The new side goes before the first one that ranks higher: left (1) added to top (0) and
      // bottom (2) lands between them, and with none higher it goes last.
      const auto after =
          std::find_if(group.children.begin(), group.children.end(),
                       [&](const KeptXml& c) { return place(c.kind) > place(side); });
      it = group.children.insert(after, model::newKept(side));
    }
    line = &*it;
  }
  // A line that is present but not drawn gets these values too, so changing only its colour or
  // width makes it visible. The size is in eighths of a point: 4 is half a point.
  if (!model::borderSide(line).drawn()) {
    setAttribute(*line, QStringLiteral("val"), QStringLiteral("single"));
    setAttribute(*line, QStringLiteral("sz"), QString::number(wdLineWidth050pt));
    setAttribute(*line, QStringLiteral("space"), QStringLiteral("0"));
    setAttribute(*line, QStringLiteral("color"), QStringLiteral("auto"));
  }
  // Runs after the defaults so that its value wins: a style of none set on a missing line stays
  // none.
  edit(*line);
  return model::keepElement(group);
}

// One line of a border. It holds no line data, just the way to the format, so each read looks the
// line up again.
class BorderObject : public AutomationObject<BorderObject> {
 public:
  BorderObject(std::shared_ptr<model::Application> app, KeptFormatAccess access, bool perSide,
               KeptKind side)
      : AutomationObject(std::move(app)),
        access_(std::move(access)),
        perSide_(perSide),
        side_(side) {}
  static const MemberTable<BorderObject>& members();

 private:
  // The line as drawn; nullopt where the text's parts differ.
  std::optional<model::BorderSide> line() const {
    // Mixed text alone gives nullopt. A missing element or side reaches borderSide as null and
    // still yields a value, so an absent line can be read.
    const std::optional<KeptId> id = access_.get();
    if (!id) return std::nullopt;
    return model::borderSide(sideIn(model::keptElement(*id), side_, perSide_));
  }
  Variant read(const std::function<Variant(const model::BorderSide&)>& value) const {
    const std::optional<model::BorderSide> l = line();
    return l ? value(*l) : Variant(wdUndefined);
  }
  void change(const std::function<void(KeptXml&)>& edit) {
    // Where the text's parts differ there is no common element to start from, so the edit is made
    // on an empty border and set receives that one id for the whole text.
    const std::optional<KeptId> id = access_.get();
    access_.set(editedBorder(id.value_or(KeptId()), perSide_, side_, edit));
  }

  KeptFormatAccess access_;
  bool perSide_;
  KeptKind side_;
};

void setLineStyle(KeptXml& line, int style) {
  // A raise here leaves editedBorder before the element is kept or set is called, so a rejected
  // value changes nothing.
  if (style < wdLineStyleNone || style > 24) raise(err::kValueOutOfRange);
  setAttribute(line, QStringLiteral("val"), model::lineStyleName(style));
}

void setLineWidth(KeptXml& line, int eighths) {
  // Any whole number from 2 to 48 eighths passes, from a quarter point to six points, not just the
  // named widths: 5 is stored as it is.
  if (eighths < wdLineWidth025pt || eighths > wdLineWidth600pt) raise(err::kValueOutOfRange);
  setAttribute(line, QStringLiteral("sz"), QString::number(eighths));
}

void setColorAttribute(KeptXml& e, const QString& attribute, int bgr,
                       std::initializer_list<QStringView> themes) {
  setAttribute(e, attribute, model::fileColorText(bgr));
  removeAttributes(e, themes);  // a colour set by number no longer follows the theme
}

// The table is built on the first call and shared by all objects of the class, so its functions
// get the object as a parameter and must capture nothing that belongs to one object.
const MemberTable<BorderObject>& BorderObject::members() {
  using B = BorderObject;
  static const MemberTable<B> table = [] {
    MemberTable<B> t;
    t.get(u"LineStyle", [](B& b, const Args&) {
       return b.read([](const model::BorderSide& l) { return Variant(l.style); });
     }).put(u"LineStyle", [](B& b, const Args&, const Variant& v) {
      b.change([&](KeptXml& line) { setLineStyle(line, v.toInt()); });
    });
    t.get(u"LineWidth", [](B& b, const Args&) {
       return b.read([](const model::BorderSide& l) {
         // The width is in points and the result in eighths: 0.75 gives 6. A line that is not
         // drawn reports the half point that a write would start it with.
         return Variant(l.drawn() ? int(std::lround(l.width * 8)) : wdLineWidth050pt);
       });
     }).put(u"LineWidth", [](B& b, const Args&, const Variant& v) {
      b.change([&](KeptXml& line) { setLineWidth(line, v.toInt()); });
    });
    t.get(u"Color", [](B& b, const Args&) {
       return b.read([](const model::BorderSide& l) { return Variant(l.color); });
     }).put(u"Color", [](B& b, const Args&, const Variant& v) {
      b.change([&](KeptXml& line) {
        setColorAttribute(line, QStringLiteral("color"), v.toInt(),
                          {u"themeColor", u"themeTint", u"themeShade"});
      });
    });
    t.get(u"ColorIndex", [](B& b, const Args&) {
       return b.read([](const model::BorderSide& l) { return Variant(colorIndex(l.color)); });
     }).put(u"ColorIndex", [](B& b, const Args&, const Variant& v) {
      b.change([&](KeptXml& line) {
        setColorAttribute(line, QStringLiteral("color"), indexColor(v.toInt()),
                          {u"themeColor", u"themeTint", u"themeShade"});
      });
    });
    t.get(u"Visible", [](B& b, const Args&) {
       return b.read(
           [](const model::BorderSide& l) { return Variant(l.drawn() ? vbTrue : vbFalse); });
     }).put(u"Visible", [](B& b, const Args&, const Variant& v) {
      const bool on = v.toBool();
      b.change([&](KeptXml& line) {
        // Nothing is needed for true: change has by then given a line that was not drawn the
        // default single style, and one already drawn keeps its own.
        if (!on) setLineStyle(line, wdLineStyleNone);
      });
    });
    return t;
  }();
  return table;
}

class BordersObject : public AutomationObject<BordersObject> {
 public:
  BordersObject(std::shared_ptr<model::Application> app, KeptFormatAccess access, bool perSide)
      : AutomationObject(std::move(app)), access_(std::move(access)), perSide_(perSide) {}
  static const MemberTable<BordersObject>& members();

 private:
  // The index is a wdBorder... constant, not a position from 1 to Count.
  Variant item(int index) const { return wrap<BorderObject>(access_, perSide_, sideName(index)); }
  // Reads `member` of each outside line: their common value, else wdUndefined.
  Variant outside(const QString& member) const {
    // Sides that disagree give wdUndefined; for characters all four reads meet the same line and
    // agree. common is set by the end because kOutside is not empty.
    std::optional<Variant> common;
    for (const int side : kOutside) {
      const Variant v =
          BorderObject(app(), access_, perSide_, sideName(side)).invoke(member, CallKind::Get, {});
      if (common && !(*common == v)) return Variant(wdUndefined);
      common = v;
    }
    return *common;
  }
  void setOutside(const QString& member, const Variant& v) {
    // Each Put gets the id again and sets a new one, so the next side builds on the last; this
    // needs get to return what set has just stored.
    for (const int side : kOutside) {
      BorderObject(app(), access_, perSide_, sideName(side)).invoke(member, CallKind::Put, {v});
      if (!perSide_) return;  // one line all round
    }
  }
  // The room between the text and side `side`'s line (w:space, points).
  Variant distance(int side) const {
    const std::optional<model::KeptId> id = access_.get();
    if (!id) return Variant(wdUndefined);
    return Variant(
        model::borderSide(sideIn(model::keptElement(*id), sideName(side), perSide_)).space);
  }
  void setDistance(int side, const Variant& v) {
    const double points = v.toDouble();
    // Written as a negated range test so that NaN, which fails every comparison here, is rejected
    // too. The limit applies before rounding: 30.6 becomes 31, but 31.2 raises.
    if (!(points >= 0 && points <= 31)) raise(err::kValueOutOfRange);
    const std::optional<model::KeptId> id = access_.get();
    // Goes through editedBorder, so giving a distance to a side without a line also draws its
    // default line.
    access_.set(editedBorder(id.value_or(KeptId()), perSide_, sideName(side), [&](KeptXml& line) {
      setAttribute(line, QStringLiteral("space"), QString::number(int(std::lround(points))));
    }));
  }

  KeptFormatAccess access_;
  bool perSide_;
};

const MemberTable<BordersObject>& BordersObject::members() {
  using B = BordersObject;
  static const MemberTable<B> table = [] {
    MemberTable<B> t;
    t.read(u"Count", [](B& b, const Args&) { return Variant(b.perSide_ ? 5 : 4); });
    t.get(u"Item", [](B& b, const Args& args) { return b.item(argAt(args, 0).toInt()); });
    t.get(u"", [](B& b, const Args& args) { return b.item(argAt(args, 0).toInt()); });
    t.get(u"Enable", [](B& b, const Args&) {
       const Variant style = b.outside(QStringLiteral("LineStyle"));
       // Tested before toInt because wdUndefined is not wdLineStyleNone and would otherwise read
       // as enabled.
       if (style == Variant(wdUndefined)) return style;
       return Variant(style.toInt() != wdLineStyleNone ? vbTrue : vbFalse);
     }).put(u"Enable", [](B& b, const Args&, const Variant& v) {
      b.setOutside(QStringLiteral("LineStyle"), v.toBool() ? wdLineStyleSingle : wdLineStyleNone);
    });
    for (const auto& [outside, member] :
         {std::pair(u"OutsideLineStyle", u"LineStyle"),
          std::pair(u"OutsideLineWidth", u"LineWidth"), std::pair(u"OutsideColor", u"Color"),
          std::pair(u"OutsideColorIndex", u"ColorIndex")}) {
      // The functions live in the static table long after this loop, so each captures its own copy
      // of the name.
      const QString name = QString::fromUtf16(member);
      t.get(QStringView(outside), [name](B& b, const Args&) {
         return b.outside(name);
       }).put(QStringView(outside), [name](B& b, const Args&, const Variant& v) {
        b.setOutside(name, v);
      });
    }
    for (const auto& [inside, member] :
         {std::pair(u"InsideLineStyle", u"LineStyle"), std::pair(u"InsideLineWidth", u"LineWidth"),
          std::pair(u"InsideColor", u"Color")}) {
      const QString name = QString::fromUtf16(member);
      t.get(QStringView(inside), [name](B& b, const Args&) {
         // Since perSide is passed as true below, without this check a character's border would be
         // edited as if it had sides.
         if (!b.perSide_) raise(err::kNotSupported);
         return BorderObject(b.app(), b.access_, true, sideName(wdBorderHorizontal))
             .invoke(name, CallKind::Get, {});
       }).put(QStringView(inside), [name](B& b, const Args&, const Variant& v) {
        if (!b.perSide_) raise(err::kNotSupported);
        BorderObject(b.app(), b.access_, true, sideName(wdBorderHorizontal))
            .invoke(name, CallKind::Put, {v});
      });
    }
    for (const auto& [member, side] :
         {std::pair(u"DistanceFromTop", wdBorderTop), std::pair(u"DistanceFromLeft", wdBorderLeft),
          std::pair(u"DistanceFromBottom", wdBorderBottom),
          std::pair(u"DistanceFromRight", wdBorderRight)}) {
      const int which = side;
      t.get(QStringView(member), [which](B& b, const Args&) {
         return b.distance(which);
       }).put(QStringView(member), [which](B& b, const Args&, const Variant& v) {
        b.setDistance(which, v);
      });
    }
    return t;
  }();
  return table;
}

// Shading.Texture by the file's pattern names: none, solid, and shades in tenths of a percent.
int texture(const QString& val) {
  if (val == u"solid") return wdTextureSolid;
  if (val.startsWith(u"pct")) return val.mid(3).toInt() * 10;
  return wdTextureNone;
}

// Turns a Texture value into the file's name for it: 250 becomes pct25. Negative values, and
// shades that are not multiples of 25, such as 260, raise.
QString textureName(int texture) {
  if (texture == wdTextureNone) return QStringLiteral("clear");
  if (texture == wdTextureSolid) return QStringLiteral("solid");
  if (texture > 0 && texture < wdTextureSolid && texture % 25 == 0)
    return QStringLiteral("pct%1").arg(texture / 10.0);
  raise(err::kValueOutOfRange);
}

class ShadingObject : public AutomationObject<ShadingObject> {
 public:
  ShadingObject(std::shared_ptr<model::Application> app, KeptFormatAccess access)
      : AutomationObject(std::move(app)), access_(std::move(access)) {}
  static const MemberTable<ShadingObject>& members();

 private:
  // Attribute `name` of the shading; nullopt where the text's parts differ.
  std::optional<QString> attribute(const QString& name) const {
    // Three outcomes must stay apart: nullopt for mixed text, an empty string where there is no
    // shading element, and otherwise the attribute's text.
    const std::optional<KeptId> id = access_.get();
    if (!id) return std::nullopt;
    const KeptXml* e = model::keptElement(*id);
    return e ? e->attribute(name) : QString();
  }
  Variant color(const QString& name, bool index) const {
    const std::optional<QString> v = attribute(name);
    if (!v) return Variant(wdUndefined);
    const int bgr = model::fileColor(*v);
    return Variant(index ? colorIndex(bgr) : bgr);
  }
  void change(const std::function<void(KeptXml&)>& edit) {
    const std::optional<KeptId> id = access_.get();
    const KeptXml* had = model::keptElement(id.value_or(KeptId()));
    // A new element starts with a clear pattern and automatic colours, so setting one attribute
    // still leaves a full set. Mixed text starts from here too, since it has no common element.
    KeptXml e = had ? *had
                    : KeptXml{docx::kW,
                              QStringLiteral("shd"),
                              {{docx::kW, QStringLiteral("val"), QStringLiteral("clear")},
                               {docx::kW, QStringLiteral("color"), QStringLiteral("auto")},
                               {docx::kW, QStringLiteral("fill"), QStringLiteral("auto")}},
                              {},
                              {}};
    edit(e);
    access_.set(model::keepElement(e));
  }
  void setColor(const QString& name, int bgr) {
    // Only the theme attributes of the colour being set are dropped, so a new fill leaves the
    // pattern's theme colour as it was.
    change([&](KeptXml& e) {
      setColorAttribute(
          e, name, bgr,
          name == u"fill"
              ? std::initializer_list<QStringView>{u"themeFill", u"themeFillTint",
                                                   u"themeFillShade"}
              : std::initializer_list<QStringView>{u"themeColor", u"themeTint", u"themeShade"});
    });
  }

  KeptFormatAccess access_;
};

const MemberTable<ShadingObject>& ShadingObject::members() {
  using S = ShadingObject;
  static const MemberTable<S> table = [] {
    MemberTable<S> t;
    t.get(u"Texture", [](S& s, const Args&) {
       const std::optional<QString> val = s.attribute(QStringLiteral("val"));
       return val ? Variant(texture(*val)) : Variant(wdUndefined);
     }).put(u"Texture", [](S& s, const Args&, const Variant& v) {
      // Worked out before change so that an invalid texture raises before the format is read or
      // set.
      const QString name = textureName(v.toInt());
      s.change([&](KeptXml& e) { setAttribute(e, QStringLiteral("val"), name); });
    });
    for (const auto& [member, attribute, index] :
         {std::tuple(u"ForegroundPatternColor", u"color", false),
          std::tuple(u"ForegroundPatternColorIndex", u"color", true),
          std::tuple(u"BackgroundPatternColor", u"fill", false),
          std::tuple(u"BackgroundPatternColorIndex", u"fill", true)}) {
      const QString name = QString::fromUtf16(attribute);
      const bool byIndex = index;
      t.get(QStringView(member), [name, byIndex](S& s, const Args&) {
         return s.color(name, byIndex);
       }).put(QStringView(member), [name, byIndex](S& s, const Args&, const Variant& v) {
        s.setColor(name, byIndex ? indexColor(v.toInt()) : v.toInt());
      });
    }
    return t;
  }();
  return table;
}

}  // namespace

// The object keeps access for as long as a script holds the result, so whatever get and set
// capture must live that long too.
Variant bordersObject(const std::shared_ptr<model::Application>& app, KeptFormatAccess access,
                      bool perSide) {
  return Variant(DispatchPtr(std::make_shared<BordersObject>(app, std::move(access), perSide)));
}

Variant shadingObject(const std::shared_ptr<model::Application>& app, KeptFormatAccess access) {
  return Variant(DispatchPtr(std::make_shared<ShadingObject>(app, std::move(access))));
}

}  // namespace word
