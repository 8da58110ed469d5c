/*
 * Exposes drawing shapes to automation in layers: the document's collection finds and creates
 * shapes, a range carries out calls on the shapes it holds, and parts such as fill, line or nodes
 * work on the same shapes through their own tables. A property is read from the first shape and,
 * for the most part, written to the whole list. Changes through a range or part are bracketed: the
 * journal first records the old state, and the document is marked unsaved afterwards. New shapes
 * are completed before they are added to the document at an anchor.
 */
#include "platform/word/automation/shape_objects.h"

#include <QSet>
#include <cmath>

#include "platform/word/automation/inline_shape_objects.h"
#include "platform/word/automation/range_object.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/document/shape_anchoring.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using model::Shape;

// True is -1 here, not 1, so boolean properties have to be returned through tri() and not as plain
// numbers.
constexpr int msoTrue = -1;
constexpr int msoFalse = 0;

Variant tri(bool v) { return Variant(v ? msoTrue : msoFalse); }

// Every property set on shapes, and these calls, change the document;
// reading, selecting and finding do not.
bool changes(const QString& member, CallKind kind) {
  // Names are in lower case because the member is lowered before the lookup. A new call that
  // alters shapes has to be added here, or it will neither be journalled nor mark the document
  // unsaved; property writes are covered by their call kind.
  static const QSet<QString> changing = {u"converttoinlineshape"_s,
                                         u"delete"_s,
                                         u"duplicate"_s,
                                         u"flip"_s,
                                         u"group"_s,
                                         u"incrementleft"_s,
                                         u"incrementrotation"_s,
                                         u"incrementtop"_s,
                                         u"insert"_s,
                                         u"scaleheight"_s,
                                         u"scalewidth"_s,
                                         u"seteditingtype"_s,
                                         u"setposition"_s,
                                         u"setsegmenttype"_s,
                                         u"toggleverticaltext"_s,
                                         u"ungroup"_s,
                                         u"zorder"_s};
  return kind == CallKind::Put || changing.contains(member.toLower());
}

// Whether a change may add shapes to the document's set, take them out of it
// or rename them; every other change touches the shapes' own properties.
bool changesTheSet(const QString& member, CallKind kind) {
  // Calls that take no argument may come as reads ("Group", "Delete").
  static const QSet<QString> changing = {u"converttoinlineshape"_s, u"delete"_s, u"duplicate"_s,
                                         u"group"_s, u"ungroup"_s};
  const QString lower = member.toLower();
  // Name counts when it is written, since reading it changes nothing. The calls listed above count
  // with whatever kind they arrive.
  return lower == u"name"_s ? kind == CallKind::Put : changing.contains(lower);
}

// The journal keeps the shapes as they were before the first change of a
// step: those a property is set on (with the set of shapes where the change
// may reach it), or all of them for a change that may reach others.
void beforeChange(model::Document& doc, const ShapeList& shapes, const QString& member,
                  CallKind kind) {
  // Reads end here, so they leave no trace in the journal.
  if (!changes(member, kind)) return;
  // Restacking a shape gives it the set's next place in the stacking, which the set keeps.
  if (changesTheSet(member, kind) || member.compare(u"ZOrder"_s, Qt::CaseInsensitive) == 0) {
    doc.journal().shapesChanging(shapes);
  } else {
    doc.journal().shapePropertiesChanging(shapes);
  }
}

// A change makes the document ask to be saved.
void noteChange(model::Document& doc, const QString& member, CallKind kind) {
  // Uses the same test as beforeChange, so a call is journalled exactly when it marks the document
  // unsaved.
  if (changes(member, kind)) doc.setSaved(false);
}

// Visits the shape itself and then its items, going down through nested groups. For a shape that
// is not a group the list is empty and f runs once.
template <class F>
void withMembers(Shape& s, F& f) {
  f(s);
  for (const auto& item : s.items) withMembers(*item, f);
}

// A part of one or more shapes (their Fill, Line, TextFrame, ...): a member
// table over the same shape list as the shape object it came from.
class ShapePart : public Dispatch {
 public:
  using Table = MemberTable<ShapePart>;
  ShapePart(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
            ShapeList shapes, const Table& table)
      : app(std::move(app)), doc(std::move(doc)), shapes(std::move(shapes)), table_(table) {}

  // Common members are answered first and so work on an empty list as well. The emptiness test
  // must come before the table, whose lambdas call first(). The journal needs the old values, so
  // it goes before the call; a call that raises does not reach noteChange.
  Variant invoke(const QString& member, CallKind kind, const Args& args) override {
    if (auto common = commonMember(app, member, kind)) return *common;
    if (shapes.empty()) raise(err::kNoSuchMember);
    beforeChange(*doc, shapes, member, kind);
    Variant result = table_.invoke(*this, member, kind, args);
    noteChange(*doc, member, kind);
    return result;
  }
  // Needs a list that is not empty, which invoke has made sure of before a table entry runs.
  Shape& first() const { return *shapes.front(); }
  // Calls f on every shape, and on every member of a group: a group's
  // line, fill or text effect is that of all its members.
  template <class F>
  void each(F f) const {
    for (const auto& s : shapes) withMembers(*s, f);
  }

  std::shared_ptr<model::Application> app;
  std::shared_ptr<model::Document> doc;
  ShapeList shapes;

 private:
  // A reference, not a copy: the tables are static locals and outlive the parts that use them.
  const Table& table_;
};

// The part receives the range's list of shared pointers, so it acts on the same shapes and keeps
// them alive even when the range object is gone.
Variant partObject(const ShapeRangeObject& r, const ShapePart::Table& table) {
  return Variant(
      DispatchPtr(std::make_shared<ShapePart>(r.app(), r.document(), r.shapes(), table)));
}

// A property of a part, read from the first shape and written to all.
template <class T>
T fieldValue(const Variant& v, ValueRange range) {
  // The target type picks the conversion at compile time. Booleans and integers are converted
  // without looking at `range`; other types go through propertyValue, which applies it.
  if constexpr (std::is_same_v<T, bool>) {
    return v.toBool();
  } else if constexpr (std::is_same_v<T, int>) {
    return v.toInt();
  } else {
    return propertyValue(v, range);
  }
}

// Numbers other than integers are kept within `range`.
template <class T>
void field(ShapePart::Table& t, QStringView name, T& (*of)(Shape&),
           ValueRange range = kExtentRange) {
  // `of` returns a reference to the member, so one accessor serves both reading and writing. It is
  // a plain function pointer, which means the lambdas passed for it cannot capture anything.
  t.get(name, [of](ShapePart& p, const Args&) {
     if constexpr (std::is_same_v<T, bool>) {
       return tri(of(p.first()));
     } else {
       return Variant(of(p.first()));
     }
   }).put(name, [of, range](ShapePart& p, const Args&, const Variant& v) {
    // Converted once, before the loop, so a value that the conversion refuses leaves the shapes
    // untouched.
    const T value = fieldValue<T>(v, range);
    p.each([&](Shape& s) { of(s) = value; });
  });
}

// ForeColor: a colour object whose RGB is a BGR number.
const ShapePart::Table& colorTable(bool line) {
  // An accessor cannot capture which colour it is for, so a table is made for each of the two and
  // kept. The part looks the same to callers either way.
  static const auto make = [](bool forLine) {
    ShapePart::Table t;
    if (forLine) {
      field<int>(t, u"RGB", [](Shape& s) -> int& { return s.line.color; });
    } else {
      field<int>(t, u"RGB", [](Shape& s) -> int& { return s.fill.color; });
    }
    return t;
  };
  static const ShapePart::Table lineColor = make(true);
  static const ShapePart::Table fillColor = make(false);
  return line ? lineColor : fillColor;
}

const ShapePart::Table& fillTable() {
  static const ShapePart::Table table = [] {
    ShapePart::Table t;
    field<bool>(t, u"Visible", [](Shape& s) -> bool& { return s.fill.visible; });
    // A transparency is a fraction, so it overrides the default range, which is meant for lengths
    // in the shape's size.
    field<double>(
        t, u"Transparency", [](Shape& s) -> double& { return s.fill.transparency; },
        kFractionRange);
    t.get(u"ForeColor", [](ShapePart& p, const Args&) {
      // The colour is a part of its own over the same shapes, so setting its RGB reaches the whole
      // list and the members of groups.
      return Variant(
          DispatchPtr(std::make_shared<ShapePart>(p.app, p.doc, p.shapes, colorTable(false))));
    });
    return t;
  }();
  return table;
}

const ShapePart::Table& lineTable() {
  static const ShapePart::Table table = [] {
    ShapePart::Table t;
    field<bool>(t, u"Visible", [](Shape& s) -> bool& { return s.line.visible; });
    field<double>(t, u"Weight", [](Shape& s) -> double& { return s.line.weight; });
    field<int>(t, u"DashStyle", [](Shape& s) -> int& { return s.line.dashStyle; });
    field<int>(t, u"BeginArrowheadStyle",
               [](Shape& s) -> int& { return s.line.beginArrowheadStyle; });
    field<int>(t, u"BeginArrowheadLength",
               [](Shape& s) -> int& { return s.line.beginArrowheadLength; });
    field<int>(t, u"BeginArrowheadWidth",
               [](Shape& s) -> int& { return s.line.beginArrowheadWidth; });
    field<int>(t, u"EndArrowheadStyle", [](Shape& s) -> int& { return s.line.endArrowheadStyle; });
    field<int>(t, u"EndArrowheadLength",
               [](Shape& s) -> int& { return s.line.endArrowheadLength; });
    field<int>(t, u"EndArrowheadWidth", [](Shape& s) -> int& { return s.line.endArrowheadWidth; });
    t.get(u"ForeColor", [](ShapePart& p, const Args&) {
      return Variant(
          DispatchPtr(std::make_shared<ShapePart>(p.app, p.doc, p.shapes, colorTable(true))));
    });
    return t;
  }();
  return table;
}

const ShapePart::Table& textFrameTable() {
  static const ShapePart::Table table = [] {
    ShapePart::Table t;
    field<double>(t, u"MarginLeft", [](Shape& s) -> double& { return s.textFrame.marginLeft; });
    field<double>(t, u"MarginRight", [](Shape& s) -> double& { return s.textFrame.marginRight; });
    field<double>(t, u"MarginTop", [](Shape& s) -> double& { return s.textFrame.marginTop; });
    field<double>(t, u"MarginBottom", [](Shape& s) -> double& { return s.textFrame.marginBottom; });
    t.get(u"Orientation", [](ShapePart& p, const Args&) {
       return Variant(p.first().textFrame.orientation);
     }).put(u"Orientation", [](ShapePart& p, const Args&, const Variant& v) {
      const int value = fieldValue<int>(v, kExtentRange);
      // A box that fits its text turns with it.
      p.each([&](Shape& s) {
        s.textFrame.orientation = value;
        // Has to follow the assignment, because the fit depends on the new orientation.
        p.doc->fitTextBox(s);
      });
    });
    t.get(u"AutoSize", [](ShapePart& p, const Args&) {
       return tri(p.first().textFrame.autoSize);
     }).put(u"AutoSize", [](ShapePart& p, const Args&, const Variant& v) {
      p.each([&](Shape& s) {
        // The flag is stored before the fit so that the box is fitted under the new setting.
        s.textFrame.autoSize = v.toBool();
        p.doc->fitTextBox(s);
      });
    });
    t.get(u"HasText", [](ShapePart& p, const Args&) {
      // A story holds at least its final paragraph mark, so a length of 1 means an empty box and 2
      // or more means text. A shape without a story has none.
      return tri(p.first().text && p.first().text->length() > 1);
    });
    t.get(u"TextRange", [](ShapePart& p, const Args&) {
      const auto& story = p.first().text;
      // Shapes such as lines have no story to point at. Where there is one, the range spans it
      // from 0 to its full length, final mark included.
      if (!story) raise(err::kNoSuchMember, QStringLiteral("该图形没有文本框。"));
      return Variant(DispatchPtr(std::make_shared<RangeObject>(
          p.app, p.doc, model::TextAnchor(story, 0, story->length()))));
    });
    return t;
  }();
  return table;
}

const ShapePart::Table& textEffectTable() {
  static const ShapePart::Table table = [] {
    ShapePart::Table t;
    field<int>(t, u"PresetShape", [](Shape& s) -> int& { return s.textEffect.presetShape; });
    field<int>(t, u"PresetTextEffect",
               [](Shape& s) -> int& { return s.textEffect.presetTextEffect; });
    field<double>(t, u"Tracking", [](Shape& s) -> double& { return s.textEffect.tracking; });
    field<double>(
        t, u"FontSize", [](Shape& s) -> double& { return s.textEffect.fontSize; }, kFontSizeRange);
    t.get(u"Text", [](ShapePart& p, const Args&) {
       return Variant(p.first().textEffect.text);
     }).put(u"Text", [](ShapePart& p, const Args&, const Variant& v) {
      p.each([&](Shape& s) { s.textEffect.text = v.toString(); });
    });
    t.get(u"FontName", [](ShapePart& p, const Args&) {
       return Variant(p.first().textEffect.fontName);
     }).put(u"FontName", [](ShapePart& p, const Args&, const Variant& v) {
      p.each([&](Shape& s) { s.textEffect.fontName = v.toString(); });
    });
    t.get(u"ToggleVerticalText", [](ShapePart& p, const Args&) {
      p.each([](Shape& s) {
        // The loop also reaches groups and their other members, which have no text effect to turn.
        if (s.type != model::kTextEffect) return;
        s.textEffect.vertical = !s.textEffect.vertical;
        // Turning the text turns its box: 200 by 50 becomes 50 by 200, with the left and top
        // values unchanged.
        std::swap(s.width, s.height);
      });
      return Variant();
    });
    return t;
  }();
  return table;
}

const ShapePart::Table& wrapFormatTable() {
  static const ShapePart::Table table = [] {
    ShapePart::Table t;
    field<int>(t, u"Type", [](Shape& s) -> int& { return s.wrapType; });
    field<int>(t, u"Side", [](Shape& s) -> int& { return s.wrapSide; });
    field<double>(t, u"DistanceTop", [](Shape& s) -> double& { return s.wrapDistanceTop; });
    field<double>(t, u"DistanceBottom", [](Shape& s) -> double& { return s.wrapDistanceBottom; });
    field<double>(t, u"DistanceLeft", [](Shape& s) -> double& { return s.wrapDistanceLeft; });
    field<double>(t, u"DistanceRight", [](Shape& s) -> double& { return s.wrapDistanceRight; });
    return t;
  }();
  return table;
}

// Turns a node number counted from 1 into a reference and refuses the rest: with three nodes, 3
// gives nodes[2], while 0 and 4 raise. The reference is good until nodes are inserted or erased.
model::ShapeNode& nodeAt(Shape& s, int index) {
  if (index < 1 || index > int(s.nodes.size())) raise(err::kInvalidCall);
  return s.nodes[index - 1];
}

// Holds the shape and a number instead of a pointer to the node, since inserting or erasing can
// move the nodes in memory. After such a change the object speaks for whichever node now has that
// number.
class NodeObject : public Dispatch {
 public:
  NodeObject(std::shared_ptr<model::Application> app, std::shared_ptr<Shape> shape, int index)
      : app_(std::move(app)), shape_(std::move(shape)), index_(index) {}
  Variant invoke(const QString& member, CallKind kind, const Args&) override {
    if (auto common = commonMember(app_, member, kind)) return *common;
    // Looked up again on each call, so a number that has fallen off the end raises here, before
    // the member name is considered.
    const model::ShapeNode& n = nodeAt(*shape_, index_);
    const QString m = member.toLower();
    if (kind == CallKind::Put) raise(err::kNotSupported);
    // The result is a list holding one point, itself an array of x and y, so a caller reads the
    // coordinates through two levels.
    if (m == QStringLiteral("points"))
      return Variant(VariantArray{Variant(VariantArray{n.x, n.y})});
    if (m == QStringLiteral("segmenttype")) return Variant(n.segmentType);
    if (m == QStringLiteral("editingtype")) return Variant(n.editingType);
    raise(err::kNotSupported);
  }

 private:
  std::shared_ptr<model::Application> app_;
  std::shared_ptr<Shape> shape_;
  int index_;
};

// Nodes of a freeform: the vertices themselves, in the shape's frame.
const ShapePart::Table& nodesTable() {
  static const ShapePart::Table table = [] {
    ShapePart::Table t;
    t.get(u"Count", [](ShapePart& p, const Args&) { return Variant(int(p.first().nodes.size())); });
    const auto item = [](ShapePart& p, const Args& args) {
      const int index = argAt(args, 0).toInt();
      // Called for its bounds check alone, so that a bad number fails at Item and not at the first
      // use of the node.
      nodeAt(p.first(), index);
      return Variant(DispatchPtr(std::make_shared<NodeObject>(p.app, p.shapes.front(), index)));
    };
    t.get(u"Item", item);
    t.get(u"", item);
    t.get(u"SetPosition", [](ShapePart& p, const Args& args) {
      Shape& s = p.first();
      model::ShapeNode& n = nodeAt(s, argAt(args, 0).toInt());
      // Both coordinates are converted before either is stored, so a refused y does not leave the
      // node half moved.
      const double x = argumentValue(args, 1, kLengthRange);
      const double y = argumentValue(args, 2, kLengthRange);
      n.x = x;
      n.y = y;
      // The frame is derived from the nodes, so it has to be worked out again once one of them has
      // moved.
      s.fitToContent();
      return Variant();
    });
    t.get(u"SetSegmentType", [](ShapePart& p, const Args& args) {
      nodeAt(p.first(), argAt(args, 0).toInt()).segmentType = argAt(args, 1).toInt();
      return Variant();
    });
    t.get(u"SetEditingType", [](ShapePart& p, const Args& args) {
      nodeAt(p.first(), argAt(args, 0).toInt()).editingType = argAt(args, 1).toInt();
      return Variant();
    });
    // Insert(index, segment, editing, x, y) puts a vertex after node `index`
    // (0: before the first). The segment type is that of the segment that
    // reaches the new vertex; the one that leaves it keeps the type of the
    // segment it splits (before the first node, it takes the given type).
    t.get(u"Insert", [](ShapePart& p, const Args& args) {
      Shape& s = p.first();
      const int index = argAt(args, 0).toInt();
      // One number wider than nodeAt allows: 0 puts the vertex before the first node, and a number
      // equal to the size appends it.
      if (index < 0 || index > int(s.nodes.size())) raise(err::kInvalidCall);
      const int segment = intArg(args, 1, 0);
      model::ShapeNode n{argumentValue(args, 3, kLengthRange), argumentValue(args, 4, kLengthRange),
                         segment, intArg(args, 2, 0)};
      if (index > 0) {
        // A node stores the type of the segment that leaves it. If node 1 has type 0, inserting
        // after it with type 1 gives the new node 0 and node 1 the 1. The old type must be read
        // before the next line overwrites it.
        n.segmentType = s.nodes[index - 1].segmentType;
        s.nodes[index - 1].segmentType = segment;
      }
      // Node `index` sits at position index - 1, so begin() + index is the place right after it.
      s.nodes.insert(s.nodes.begin() + index, n);
      s.fitToContent();
      return Variant();
    });
    t.get(u"Delete", [](ShapePart& p, const Args& args) {
      Shape& s = p.first();
      const int index = argAt(args, 0).toInt();
      nodeAt(s, index);
      // Two nodes are the least that make a segment, so one can be deleted from three but not from
      // two.
      if (s.nodes.size() <= 2) raise(err::kInvalidCall);
      s.nodes.erase(s.nodes.begin() + index - 1);
      s.fitToContent();
      return Variant();
    });
    return t;
  }();
  return table;
}

// Sets the shape's size. A side that is 0 (a horizontal or vertical line)
// cannot be scaled and stays as it is.
void resize(Shape& s, double width, double height) {
  // A locked aspect ratio can carry the other side past its limit.
  if (!(width <= kExtentRange.max && height <= kExtentRange.max)) raise(err::kBadParameter);
  // The limit above is written as a negated condition so that NaN, for which comparisons are
  // false, is refused there too.
  if (width < 0 || height < 0) raise(err::kInvalidCall);
  // Turns the wanted size into factors: a width going from 50 to 100 gives 2. A side of 0 gets the
  // factor 1, which avoids dividing by zero.
  s.scale(s.width > 0 ? width / s.width : 1, s.height > 0 ? height / s.height : 1);
}

// Moves the shape by (dx, dy) when its corner stays within reach.
void moveWithin(Shape& s, double dx, double dy) {
  // Both coordinates are tested before moving, so a refused move leaves the shape where it was.
  if (!within(s.left + dx, kLengthRange) || !within(s.top + dy, kLengthRange)) {
    raise(err::kInvalidCall);
  }
  s.moveBy(dx, dy);
}

// Rotation reads back in [0, 360), however it was set.
double normalizedAngle(double degrees) {
  // fmod keeps the sign of its input: 450 gives 90 at once, while -90 stays -90 and becomes 270 on
  // the next line.
  const double a = std::fmod(degrees, 360.0);
  return a < 0 ? a + 360.0 : a;
}

// Commands 0 to 3 replace the shape's place in the stacking with one obtained from the set, which
// is why it is passed in. Commands 4 and 5 switch between standing before and behind the text and
// leave that place alone. Other numbers raise.
void zOrder(model::ShapeSet& set, Shape& s, int command) {
  switch (command) {
    case 0:  // bring to front
    case 2:  // bring forward
      s.zOrder = set.nextZ();
      break;
    case 1:  // send to back
    case 3:  // send backward
      s.zOrder = set.lowestZ();
      break;
    case 4:
      s.behindText = false;
      break;
    case 5:
      s.behindText = true;
      break;
    default:
      raise(err::kInvalidCall);
  }
}

}  // namespace

model::Shape& ShapeRangeObject::first() const {
  // Range members go through here to reach a single shape, so an empty range raises an error
  // instead of reading past the list.
  if (shapes_.empty()) raise(err::kNoSuchMember);
  return *shapes_.front();
}

// Uses the helper that parts use, so a range and its parts follow one journal rule. It has to run
// before the member does, while the shapes still have their old values.
void ShapeRangeObject::beforeCall(const QString& member, CallKind kind) const {
  beforeChange(*doc_, shapes_, member, kind);
}

void ShapeRangeObject::changedBy(const QString& member, CallKind kind) const {
  noteChange(*doc_, member, kind);
}

Variant shapeObject(const std::shared_ptr<model::Application>& app,
                    const std::shared_ptr<model::Document>& doc, ShapeList shapes) {
  return Variant(DispatchPtr(std::make_shared<ShapeRangeObject>(app, doc, std::move(shapes))));
}

// A string is looked up as a name and other keys as a number counted from 1. An array gives its
// shapes in the order of the keys, repeats included, and one key without a shape raises for the
// whole call. An empty array gives an empty list.
ShapeList shapesNamed(model::Document& doc, const Variant& which) {
  const auto one = [&](const Variant& key) -> std::shared_ptr<Shape> {
    const auto& all = doc.shapes.all();
    if (key.type() == Variant::Type::String) {
      if (auto s = doc.shapes.find(key.toString())) return s;
      raise(err::kNoSuchMember);
    }
    const int index = key.toInt();
    if (index < 1 || index > int(all.size())) raise(err::kNoSuchMember);
    return all[index - 1];
  };
  if (which.type() != Variant::Type::Array) return {one(which)};
  ShapeList list;
  for (const Variant& key : which.toArray()) list.push_back(one(key));
  return list;
}

const MemberTable<ShapeRangeObject>& ShapeRangeObject::members() {
  using R = ShapeRangeObject;
  static const MemberTable<R> table = [] {
    MemberTable<R> t;
    t.get(u"Count", [](R& r, const Args&) { return Variant(int(r.shapes().size())); });
    // Searches the shapes of this range, not those of the document, so a number is a place within
    // the range. Names match regardless of case, and the first match is returned as a range of
    // one.
    const auto item = [](R& r, const Args& args) {
      const Variant& key = argAt(args, 0);
      if (key.type() == Variant::Type::String) {
        for (const auto& s : r.shapes()) {
          if (s->name.compare(key.toString(), Qt::CaseInsensitive) == 0) {
            return shapeObject(r.app(), r.document(), {s});
          }
        }
        raise(err::kNoSuchMember);
      }
      const int index = key.toInt();
      if (index < 1 || index > int(r.shapes().size())) raise(err::kNoSuchMember);
      return shapeObject(r.app(), r.document(), {r.shapes()[index - 1]});
    };
    t.get(u"Item", item);
    t.get(u"", item);
    t.get(u"Name", [](R& r, const Args&) {
       return Variant(r.first().name);
     }).put(u"Name", [](R& r, const Args&, const Variant& v) {
      const QString name = v.toString();
      // The shape itself is left out of the test, so giving it the name it already has is allowed.
      if (r.document()->shapes.nameInUse(name, &r.first())) raise(err::kPermissionDenied);
      // Names must differ within the set, so the first shape alone is renamed, and the set does it
      // instead of a direct assignment.
      r.document()->shapes.rename(r.shapes().front(), name);
    });
    t.get(u"ID", [](R& r, const Args&) { return Variant(r.first().id); });
    t.get(u"Type", [](R& r, const Args&) { return Variant(r.first().type); });
    t.get(u"AutoShapeType", [](R& r, const Args&) { return Variant(r.first().autoShapeType); });
    t.get(u"Left", [](R& r, const Args&) {
       return Variant(r.first().left);
     }).put(u"Left", [](R& r, const Args&, const Variant& v) {
      const double left = propertyValue(v, kLengthRange);
      // The move is the difference from where the shape stands: from 30 to 100 it is 70.
      // Afterwards the shapes of the range share the same left edge.
      for (const auto& s : r.shapes()) s->moveBy(left - s->left, 0);
    });
    t.get(u"Top", [](R& r, const Args&) {
       return Variant(r.first().top);
     }).put(u"Top", [](R& r, const Args&, const Variant& v) {
      const double top = propertyValue(v, kLengthRange);
      for (const auto& s : r.shapes()) s->moveBy(0, top - s->top);
    });
    t.get(u"Width", [](R& r, const Args&) {
       return Variant(r.first().width);
     }).put(u"Width", [](R& r, const Args&, const Variant& v) {
      const double w = propertyValue(v, kExtentRange);
      for (const auto& s : r.shapes()) {
        // With a locked ratio the height follows: a shape of 200 by 100 set to width 100 gets 100
        // * 100 / 200 = 50. The small lower bound keeps the division from using a zero width.
        resize(*s, w, s->lockAspectRatio ? s->height * w / std::max(s->width, 1e-9) : s->height);
      }
    });
    t.get(u"Height", [](R& r, const Args&) {
       return Variant(r.first().height);
     }).put(u"Height", [](R& r, const Args&, const Variant& v) {
      const double h = propertyValue(v, kExtentRange);
      for (const auto& s : r.shapes()) {
        // The same rule with the sides exchanged: the height is given and a locked ratio carries
        // the width along.
        resize(*s, s->lockAspectRatio ? s->width * h / std::max(s->height, 1e-9) : s->width, h);
      }
    });
    t.get(u"Rotation", [](R& r, const Args&) {
       return Variant(r.first().rotation);
     }).put(u"Rotation", [](R& r, const Args&, const Variant& v) {
      for (const auto& s : r.shapes()) s->rotation = normalizedAngle(v.toDouble());
    });
    t.get(u"Visible", [](R& r, const Args&) {
       return tri(r.first().visible);
     }).put(u"Visible", [](R& r, const Args&, const Variant& v) {
      for (const auto& s : r.shapes()) s->visible = v.toBool();
    });
    t.get(u"LockAspectRatio", [](R& r, const Args&) {
       return tri(r.first().lockAspectRatio);
     }).put(u"LockAspectRatio", [](R& r, const Args&, const Variant& v) {
      for (const auto& s : r.shapes()) s->lockAspectRatio = v.toBool();
    });
    t.get(u"RelativeHorizontalPosition", [](R& r, const Args&) {
       return Variant(r.first().relativeHorizontalPosition);
     }).put(u"RelativeHorizontalPosition", [](R& r, const Args&, const Variant& v) {
      for (const auto& s : r.shapes()) s->relativeHorizontalPosition = v.toInt();
    });
    t.get(u"RelativeVerticalPosition", [](R& r, const Args&) {
       return Variant(r.first().relativeVerticalPosition);
     }).put(u"RelativeVerticalPosition", [](R& r, const Args&, const Variant& v) {
      for (const auto& s : r.shapes()) s->relativeVerticalPosition = v.toInt();
    });
    t.get(u"IncrementLeft", [](R& r, const Args& args) {
      const double dx = argumentValue(args, 0, kLengthRange);
      // A relative move, so the shapes keep their distances from each other, unlike setting Left,
      // which lines them up.
      for (const auto& s : r.shapes()) moveWithin(*s, dx, 0);
      return Variant();
    });
    t.get(u"IncrementTop", [](R& r, const Args& args) {
      const double dy = argumentValue(args, 0, kLengthRange);
      for (const auto& s : r.shapes()) moveWithin(*s, 0, dy);
      return Variant();
    });
    t.get(u"IncrementRotation", [](R& r, const Args& args) {
      for (const auto& s : r.shapes()) {
        // Normalized after adding, so 350 turned by 20 reads back as 10.
        s->rotation = normalizedAngle(s->rotation + argAt(args, 0).toDouble());
      }
      return Variant();
    });
    t.get(u"Flip", [](R& r, const Args& args) {
      // The value 1 flips top to bottom; other values flip left to right.
      const bool vertical = argAt(args, 0).toInt() == 1;
      for (const auto& s : r.shapes()) {
        (vertical ? s->flipV : s->flipH) = !(vertical ? s->flipV : s->flipH);
        for (auto& n : s->nodes) {
          if (vertical) {
            // Mirrors the node about the middle of the frame. With top 10 and height 40, a y of 15
            // becomes 20 + 40 - 15 = 45, still within 10 to 50, so the frame needs no new fit.
            n.y = 2 * s->top + s->height - n.y;
          } else {
            n.x = 2 * s->left + s->width - n.x;
          }
        }
      }
      return Variant();
    });
    // Makes the handler for one direction, so ScaleWidth and ScaleHeight share the checks and the
    // shift below.
    const auto scaler = [](bool horizontal) {
      return [horizontal](R& r, const Args& args) {
        const double factor = argAt(args, 0).toDouble();
        // A factor of 0 would flatten the shape and a negative one would give it a negative size.
        if (factor <= 0) raise(err::kInvalidCall);
        for (const auto& s : r.shapes()) {
          // Tested for the whole range before anything is scaled, so one shape that would grow too
          // large leaves the others unchanged as well.
          if ((horizontal ? s->width : s->height) * factor > kExtentRange.max) {
            raise(err::kInvalidCall);
          }
        }
        for (const auto& s : r.shapes()) {
          const int from = intArg(args, 2, 0);  // 0 top-left, 1 middle, 2 bottom-right
          const double before = horizontal ? s->width : s->height;
          s->scale(horizontal ? factor : 1, horizontal ? 1 : factor);
          const double shift = (horizontal ? s->width : s->height) - before;
          // Scaling holds the top left corner, so another fixed point needs a move back. A width
          // of 100 scaled by 1.5 grows by 50: the middle is kept by moving -25 and the bottom
          // right corner by moving -50.
          const double keep = from == 1 ? -shift / 2 : from == 2 ? -shift : 0;
          s->moveBy(horizontal ? keep : 0, horizontal ? 0 : keep);
        }
        return Variant();
      };
    };
    t.get(u"ScaleWidth", scaler(true));
    t.get(u"ScaleHeight", scaler(false));
    t.get(u"ZOrder", [](R& r, const Args& args) {
      for (const auto& s : r.shapes()) zOrder(r.document()->shapes, *s, argAt(args, 0).toInt());
      return Variant();
    });
    t.get(u"Select", [](R& r, const Args& args) {
      // An omitted argument counts as true.
      r.document()->selection().selectShapes(r.shapes(), boolArg(args, 0, true));
      return Variant();
    });
    t.get(u"Delete", [](R& r, const Args&) {
      // The range has its own list of shared pointers, so taking a shape out of the document does
      // not disturb the loop or destroy the shape under it.
      for (const auto& s : r.shapes()) r.document()->deleteShape(*s);
      return Variant();
    });
    t.get(u"Duplicate", [](R& r, const Args&) {
      model::Document& doc = *r.document();
      ShapeList copies;
      const model::ShapeCopier copier = doc.copierFrom(doc.inlineObjects);
      for (const auto& s : r.shapes()) {
        auto copy = copier.shape(*s);
        // Name and stacking place belong to the original, so the copy must not bring them into the
        // set.
        copy->name.clear();
        copy->zOrder = 0;
        // The copy hangs where its original does. An original without an anchor puts it at the
        // start of the main text.
        doc.addShape(copy, s->anchor ? *s->anchor : model::TextAnchor(doc.mainStory(), 0, 0));
        copies.push_back(copy);
      }
      // The result holds the copies, while this range goes on naming the originals.
      return shapeObject(r.app(), r.document(), copies);
    });
    t.get(u"Group", [](R& r, const Args&) {
      if (r.shapes().size() < 2) raise(err::kInvalidCall, QStringLiteral("组合至少需要两个图形。"));
      for (const auto& s : r.shapes()) {
        // A shape with a parent already belongs to a group. The checks are finished before the
        // shapes are changed in any way.
        if (s->parent) raise(err::kInvalidCall);
      }
      // Shapes anchored apart keep where they stand in the group.
      model::intoOneFrame(*r.document(), r.shapes());
      // Grouping comes after the shapes share a frame, since the group's own position is measured
      // in it. The new group is returned as a range of one shape.
      return shapeObject(r.app(), r.document(), {r.document()->shapes.group(r.shapes())});
    });
    t.get(u"Ungroup", [](R& r, const Args&) {
      if (r.first().type != model::kGroup) raise(err::kInvalidCall);
      // Works on the first shape alone and returns the shapes that the set reports as freed.
      return shapeObject(r.app(), r.document(), r.document()->shapes.ungroup(r.shapes().front()));
    });
    t.get(u"GroupItems", [](R& r, const Args&) {
      if (r.first().type != model::kGroup) raise(err::kInvalidCall);
      // Wraps the direct members while the group stays whole; a group nested in it counts as one
      // item.
      return shapeObject(r.app(), r.document(), r.first().items);
    });
    t.get(u"Anchor", [](R& r, const Args&) {
      const Shape& s = r.first();
      const auto& story = r.document()->mainStory();
      // The anchor is widened to the paragraph around it. Without an anchor, position 0 gives the
      // first paragraph.
      const int at = s.anchor ? s.anchor->start() : 0;
      return Variant(DispatchPtr(std::make_shared<RangeObject>(
          r.app(), r.document(),
          model::TextAnchor(story, story->paragraphStart(at), story->paragraphEnd(at)))));
    });
    // An anchor that is not locked follows its drawing: a program that has moved a drawing to
    // where it is to stay lets the anchor follow by saying it is not locked, and the drawing is
    // anchored at the paragraph beside which it stands, as after the user's drag.
    t.get(u"LockAnchor", [](R& r, const Args&) {
       return tri(r.first().lockAnchor);
     }).put(u"LockAnchor", [](R& r, const Args&, const Variant& v) {
      for (const auto& s : r.shapes()) {
        s->lockAnchor = v.toBool();
        // Runs whenever false is written, even if the anchor was not locked before, since that is
        // how a program asks for it to follow. Writing true leaves the anchor where it is.
        if (!s->lockAnchor) model::anchorBesideItsParagraph(*r.document(), *s);
      }
    });
    t.get(u"ConvertToInlineShape", [](R& r, const Args&) {
      // Converts the first shape of the range.
      return convertToInlineShape(r.app(), r.document(), r.shapes().front());
    });
    t.get(u"Fill", [](R& r, const Args&) { return partObject(r, fillTable()); });
    t.get(u"Line", [](R& r, const Args&) { return partObject(r, lineTable()); });
    t.get(u"TextFrame", [](R& r, const Args&) { return partObject(r, textFrameTable()); });
    t.get(u"TextEffect", [](R& r, const Args&) { return partObject(r, textEffectTable()); });
    t.get(u"WrapFormat", [](R& r, const Args&) { return partObject(r, wrapFormatTable()); });
    t.get(u"Nodes", [](R& r, const Args&) { return partObject(r, nodesTable()); });
    return t;
  }();
  return table;
}

}  // namespace word

namespace word {
namespace {

using model::Shape;

// Where a new shape hangs: the Anchor argument's range, else the selection.
// Either must be in the main text (0x80004005 from inside a text box).
model::TextAnchor anchorArg(model::Document& doc, const Variant& anchor) {
  // A missing argument and an empty value both mean that the document chooses the place.
  if (anchor.isMissing() || anchor.isEmpty()) return doc.anchorForNewShape();
  // The cast gives null for an object of another kind, which the next line reports as a type
  // mismatch.
  const auto range = std::dynamic_pointer_cast<RangeObject>(anchor.toObject());
  if (!range) raise(err::kTypeMismatch);
  if (range->span().storyPtr() != doc.mainStory()) raise(err::kUnspecified);
  // A range counts by its start: one from 5 to 9 gives an empty anchor at 5.
  return model::TextAnchor(doc.mainStory(), range->span().start(), range->span().start());
}

// Leaves the other members at the defaults of Shape. The result is not part of a document until
// addShape is called, so callers can still complete it.
std::shared_ptr<Shape> newShape(int type, double left, double top, double width, double height) {
  auto s = std::make_shared<Shape>();
  s->type = type;
  s->left = left;
  s->top = top;
  s->width = width;
  s->height = height;
  return s;
}

// A shape of `type` whose left, top, width and height are arguments `first`
// to `first` + 3.
std::shared_ptr<Shape> newShape(int type, const Args& args, std::size_t first) {
  // Positions are checked against the length range and sizes against the extent range. With
  // `first` at 1, arguments 1 to 4 are read, as for a call whose argument 0 is something else.
  return newShape(
      type, argumentValue(args, first, kLengthRange), argumentValue(args, first + 1, kLengthRange),
      argumentValue(args, first + 2, kExtentRange), argumentValue(args, first + 3, kExtentRange));
}

// The frame starts as zeros because it is known only when the points have been gathered;
// fitToContent then derives it. The same segment type is given to each node.
std::shared_ptr<Shape> fromPoints(int type, const Variant& points, int segment) {
  auto s = newShape(type, 0, 0, 0, 0);
  for (const Variant& p : points.toArray()) {
    const VariantArray& xy = p.toArray();
    // A point needs an x and a y; entries after the first two are ignored.
    if (xy.size() < 2) raise(err::kTypeMismatch);
    s->nodes.push_back(
        {argumentValue(xy[0], kLengthRange), argumentValue(xy[1], kLengthRange), segment, 0});
  }
  // A single point, or none, draws no segment and is refused before a frame is worked out.
  if (s->nodes.size() < 2) raise(err::kInvalidCall);
  s->fitToContent();
  return s;
}

// Shapes.BuildFreeform: nodes gathered first, then made into one shape.
class FreeformBuilderObject : public AutomationObject<FreeformBuilderObject> {
 public:
  FreeformBuilderObject(std::shared_ptr<model::Application> app,
                        std::shared_ptr<model::Document> doc, model::ShapeNode first)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), nodes_{first} {}
  static const MemberTable<FreeformBuilderObject>& members() {
    using B = FreeformBuilderObject;
    static const MemberTable<B> table = [] {
      MemberTable<B> t;
      // AddNodes(segment, editing, x, y): the segment type is that of the
      // segment drawn from the last vertex to the new one.
      t.get(u"AddNodes", [](B& b, const Args& args) {
        // The type goes to the node the segment leaves, so it is stored on the last one so far.
        // The new node gets 0, which a further AddNodes replaces.
        b.nodes_.back().segmentType = argAt(args, 0).toInt();
        b.nodes_.push_back({argumentValue(args, 2, kLengthRange),
                            argumentValue(args, 3, kLengthRange), 0, argAt(args, 1).toInt()});
        return Variant();
      });
      t.get(u"ConvertToShape", [](B& b, const Args& args) {
        model::Document& doc = *b.doc_;
        // Resolved first, so a bad anchor raises before a shape is made.
        const model::TextAnchor anchor = anchorArg(doc, argAt(args, 0));
        auto s = newShape(model::kFreeform, 0, 0, 0, 0);
        // The nodes are copied, not moved, so the builder can be used again and later AddNodes
        // calls do not alter the shape made here.
        s->nodes = b.nodes_;
        s->fill.visible = false;
        s->fitToContent();
        doc.addShape(s, anchor);
        return shapeObject(b.app(), b.doc_, {s});
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::Document> doc_;
  // Holds at least the first node from construction on, and nothing takes nodes out, which is why
  // AddNodes may use back().
  std::vector<model::ShapeNode> nodes_;
};

}  // namespace

const MemberTable<ShapesObject>& ShapesObject::members() {
  using S = ShapesObject;
  static const MemberTable<S> table = [] {
    MemberTable<S> t;
    // Adds a shape at the anchor given as argument `anchorIndex`, or the selection.
    const auto added = [](S& s, const std::shared_ptr<Shape>& shape, const Variant& anchor) {
      // The anchor is resolved before addShape is entered, so a refused anchor adds nothing to the
      // document.
      s.document()->addShape(shape, anchorArg(*s.document(), anchor));
      return shapeObject(s.app(), s.document(), {shape});
    };
    t.get(u"Count",
          [](S& s, const Args&) { return Variant(int(s.document()->shapes.all().size())); });
    const auto item = [](S& s, const Args& args) {
      // A name, a number or an array of them is accepted alike, which lets Item and Range share
      // this handler.
      return shapeObject(s.app(), s.document(), shapesNamed(*s.document(), argAt(args, 0)));
    };
    t.get(u"Item", item);
    t.get(u"", item);
    t.get(u"Range", item);
    t.get(u"AddTextbox", [added](S& s, const Args& args) {
      auto shape = newShape(model::kTextBox, args, 1);
      shape->textFrame.orientation = argAt(args, 0).toInt();
      // The box gets a story of its own for its text, and it must have it before it is added.
      shape->text = s.document()->newStory();
      return added(s, shape, argAt(args, 5));
    });
    t.get(u"AddShape", [added](S& s, const Args& args) {
      auto shape = newShape(model::kAutoShape, args, 1);
      shape->autoShapeType = argAt(args, 0).toInt();
      return added(s, shape, argAt(args, 5));
    });
    t.get(u"AddLine", [added](S& s, const Args& args) {
      auto shape = newShape(model::kLine, 0, 0, 0, 0);
      // A line is held as two nodes, and fitToContent gives it its frame: from (10, 20) to (110,
      // 20) the width is 100 and the height 0, the case in which resize leaves a side alone.
      shape->nodes = {{argumentValue(args, 0, kLengthRange), argumentValue(args, 1, kLengthRange)},
                      {argumentValue(args, 2, kLengthRange), argumentValue(args, 3, kLengthRange)}};
      shape->fill.visible = false;
      shape->fitToContent();
      return added(s, shape, argAt(args, 4));
    });
    t.get(u"AddPolyline", [added](S& s, const Args& args) {
      auto shape = fromPoints(model::kFreeform, argAt(args, 0), 0);
      return added(s, shape, argAt(args, 1));
    });
    t.get(u"AddCurve", [added](S& s, const Args& args) {
      // Segment type 1 makes the points a curve, where AddPolyline passes 0. The curve is also
      // left unfilled, while the polyline keeps the default fill.
      auto shape = fromPoints(model::kFreeform, argAt(args, 0), 1);
      shape->fill.visible = false;
      return added(s, shape, argAt(args, 1));
    });
    t.get(u"BuildFreeform", [](S& s, const Args& args) {
      // The editing type comes first among the arguments, before the coordinates. Nothing is added
      // to the document until the builder's ConvertToShape is called.
      const model::ShapeNode first{argumentValue(args, 1, kLengthRange),
                                   argumentValue(args, 2, kLengthRange), 0, argAt(args, 0).toInt()};
      return Variant(
          DispatchPtr(std::make_shared<FreeformBuilderObject>(s.app(), s.document(), first)));
    });
    t.get(u"AddPicture", [added](S& s, const Args& args) {
      const model::Picture picture = model::Picture::fromFile(stringArg(args, 0));
      // Needed for the default size: a pixel is 72 / 96 = 0.75 points, so an image of 400 by 200
      // pixels becomes 300 by 150. Width and height fall back separately, so giving one does not
      // scale the other.
      const QImage image = picture.image();
      // Pictures come at their size at 96 dots per inch unless given one.
      auto shape = newShape(model::kPicture, argumentValue(args, 3, kLengthRange, 0),
                            argumentValue(args, 4, kLengthRange, 0),
                            argumentValue(args, 5, kExtentRange, image.width() * 0.75),
                            argumentValue(args, 6, kExtentRange, image.height() * 0.75));
      shape->picture = picture;
      // A picture has no outline or background of its own: transparent parts show the page.
      shape->line.visible = false;
      shape->fill.visible = false;
      return added(s, shape, argAt(args, 7));
    });
    t.get(u"AddTextEffect", [added](S& s, const Args& args) {
      // Starts at 0 by 0, since the caller gives no size and it has to come from the text.
      auto shape = newShape(model::kTextEffect, argumentValue(args, 6, kLengthRange, 0),
                            argumentValue(args, 7, kLengthRange, 0), 0, 0);
      model::TextEffectFormat& te = shape->textEffect;
      te.presetTextEffect = argAt(args, 0).toInt();
      te.text = stringArg(args, 1);
      te.fontName = stringArg(args, 2);
      te.fontSize = argumentValue(args, 3, kFontSizeRange);
      te.bold = boolArg(args, 4, false);
      te.italic = boolArg(args, 5, false);
      shape->fill.color = 0;  // filled black, so that the text shows on a white page
      // Measures the text, so it must come after text, font, size, bold and italic are set and
      // before the shape is added.
      model::sizeTextEffect(*shape, *s.document()->measurer);
      return added(s, shape, argAt(args, 8));
    });
    return t;
  }();
  return table;
}

}  // namespace word
