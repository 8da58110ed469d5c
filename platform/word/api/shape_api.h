/*
 * Gives the word processor's drawing objects typed C++ methods. A wrapper holds no data of its own
 * beyond the object it points to: a getter asks for the member and converts the answer, a setter
 * puts a value, and a method that yields an object wraps it in turn. Copies of a wrapper therefore
 * act on the same shape, and const methods can change it. Work usually starts at Shapes or at a
 * selection's shapeRange and goes on to a Shape and its fill, line, text or nodes.
 */
#pragma once

#include "platform/word/api/text_api.h"

namespace word {

class ColorFormat : public Object {
 public:
  using Object::Object;
  // Red is in the lowest byte, as in the word processor's own RGB values: 255 is pure red and
  // 65280 pure green.
  int rgb() const { return get(QStringLiteral("RGB")).toInt(); }
  void setRgb(int v) const { put(QStringLiteral("RGB"), v); }
};

class FillFormat : public Object {
 public:
  using Object::Object;
  bool visible() const { return get(QStringLiteral("Visible")).toBool(); }
  void setVisible(bool v) const { put(QStringLiteral("Visible"), v); }
  ColorFormat foreColor() const { return ColorFormat(object(QStringLiteral("ForeColor"))); }
};

class LineFormat : public Object {
 public:
  using Object::Object;
  bool visible() const { return get(QStringLiteral("Visible")).toBool(); }
  void setVisible(bool v) const { put(QStringLiteral("Visible"), v); }
  // In points, as are the positions, sizes and margins in these wrappers.
  double weight() const { return get(QStringLiteral("Weight")).toDouble(); }
  void setWeight(double v) const { put(QStringLiteral("Weight"), v); }
  void setEndArrowheadStyle(int v) const { put(QStringLiteral("EndArrowheadStyle"), v); }
  ColorFormat foreColor() const { return ColorFormat(object(QStringLiteral("ForeColor"))); }
};

class TextFrame : public Object {
 public:
  using Object::Object;
  // The text is reached as a Range, so it is read and edited with the same members as the main
  // text.
  Range textRange() const { return Range(object(QStringLiteral("TextRange"))); }
  void setAutoSize(bool v) const { put(QStringLiteral("AutoSize"), v); }
  void setMarginLeft(double v) const { put(QStringLiteral("MarginLeft"), v); }
  int orientation() const { return get(QStringLiteral("Orientation")).toInt(); }
  void setOrientation(int v) const { put(QStringLiteral("Orientation"), v); }
};

// The text of a text effect (WordArt).
class TextEffectFormat : public Object {
 public:
  using Object::Object;
  int presetShape() const { return get(QStringLiteral("PresetShape")).toInt(); }
  void setPresetShape(int v) const { put(QStringLiteral("PresetShape"), v); }
  double tracking() const { return get(QStringLiteral("Tracking")).toDouble(); }
  void setTracking(double v) const { put(QStringLiteral("Tracking"), v); }
  // Flips the present state and takes no target value, so a second call undoes the first.
  void toggleVerticalText() const { run(QStringLiteral("ToggleVerticalText")); }
};

// Node indexes start at 1, as in the word processor's other collections. Inserting or removing a
// node shifts the ones after it, so a loop that removes several should run from the highest index
// down.
class ShapeNodes : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  // The node's position as the Points array gives it.
  QPointF point(int index) const {
    // Points is an array of rows with one row for the node, hence at(0) before x and y: {{10, 20}}
    // gives (10, 20). It stays in a local variable because xy may refer into it.
    const Variant points =
        Object(object(QStringLiteral("Item"), {index})).get(QStringLiteral("Points"));
    const VariantArray& xy = points.toArray().at(0).toArray();
    return {xy.at(0).toDouble(), xy.at(1).toDouble()};
  }
  void setPosition(int index, double x, double y) const {
    run(QStringLiteral("SetPosition"), {index, x, y});
  }
  // The type of the segment that leaves the node: 0 straight, 1 curved.
  int segmentType(int index) const {
    // Reading goes through the node itself, while the setters below are methods of the collection
    // that take the index.
    return Object(object(QStringLiteral("Item"), {index}))
        .get(QStringLiteral("SegmentType"))
        .toInt();
  }
  // Making a straight segment curved can add control points, and the reverse can take them away,
  // so count() and later indexes must be read again afterwards.
  void setSegmentType(int index, int type) const {
    run(QStringLiteral("SetSegmentType"), {index, type});
  }
  void setEditingType(int index, int type) const {
    run(QStringLiteral("SetEditingType"), {index, type});
  }
  // The new node comes after the one at index. A single point is passed, so this form has no place
  // for a curve's further control points.
  void insert(int index, int segmentType, int editingType, double x, double y) const {
    run(QStringLiteral("Insert"), {index, segmentType, editingType, x, y});
  }
  // Named remove because delete is a C++ keyword.
  void remove(int index) const { run(QStringLiteral("Delete"), {index}); }
};

// Shape and InlineShape each return the other by value, so one has to be declared before it is
// defined.
class InlineShape;

// A Shape, a ShapeRange or GroupItems: the same members for one or more shapes.
class Shape : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Shape item(int index) const { return Shape(object(QStringLiteral("Item"), {index})); }
  Shape item(const QString& name) const { return Shape(object(QStringLiteral("Item"), {name})); }
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  void setName(const QString& v) const { put(QStringLiteral("Name"), v); }
  int type() const { return get(QStringLiteral("Type")).toInt(); }
  double left() const { return get(QStringLiteral("Left")).toDouble(); }
  void setLeft(double v) const { put(QStringLiteral("Left"), v); }
  double top() const { return get(QStringLiteral("Top")).toDouble(); }
  void setTop(double v) const { put(QStringLiteral("Top"), v); }
  double width() const { return get(QStringLiteral("Width")).toDouble(); }
  void setWidth(double v) const { put(QStringLiteral("Width"), v); }
  double height() const { return get(QStringLiteral("Height")).toDouble(); }
  void setHeight(double v) const { put(QStringLiteral("Height"), v); }
  double rotation() const { return get(QStringLiteral("Rotation")).toDouble(); }
  void setRotation(double v) const { put(QStringLiteral("Rotation"), v); }
  bool visible() const { return get(QStringLiteral("Visible")).toBool(); }
  void setVisible(bool v) const { put(QStringLiteral("Visible"), v); }
  // While the ratio is locked, setting one side scales the other: a 100 by 50 shape set to a width
  // of 200 becomes 100 high. Unlock it before setting both sides independently.
  void setLockAspectRatio(bool v) const { put(QStringLiteral("LockAspectRatio"), v); }
  // Unlocked, the anchor follows the shape to the paragraph beside which it stands.
  void setLockAnchor(bool v) const { put(QStringLiteral("LockAnchor"), v); }
  // Adds to the present position: a left of 30 with 5 gives 35, and a negative value moves the
  // other way.
  void incrementLeft(double v) const { run(QStringLiteral("IncrementLeft"), {v}); }
  void incrementTop(double v) const { run(QStringLiteral("IncrementTop"), {v}); }
  void incrementRotation(double v) const { run(QStringLiteral("IncrementRotation"), {v}); }
  void flip(int command) const { run(QStringLiteral("Flip"), {command}); }
  // The false makes the factor apply to the present size, not the original one, so calls build up:
  // a width of 100 scaled by 1.5 twice ends at 225.
  void scaleWidth(double factor) const { run(QStringLiteral("ScaleWidth"), {factor, false, 0}); }
  void scaleHeight(double factor) const { run(QStringLiteral("ScaleHeight"), {factor, false, 0}); }
  void zOrder(int command) const { run(QStringLiteral("ZOrder"), {command}); }
  // With replace false the shape joins what is already selected instead of taking its place.
  void select(bool replace = true) const { run(QStringLiteral("Select"), {replace}); }
  void remove() const { run(QStringLiteral("Delete")); }
  Shape duplicate() const { return Shape(object(QStringLiteral("Duplicate"))); }
  // Meant for a range of several shapes; the result is the new group.
  Shape group() const { return Shape(object(QStringLiteral("Group"))); }
  // The result stands for all the freed members, so go through them with count() and item().
  Shape ungroup() const { return Shape(object(QStringLiteral("Ungroup"))); }
  // Reaches the members while they stay grouped.
  Shape groupItems() const { return Shape(object(QStringLiteral("GroupItems"))); }
  FillFormat fill() const { return FillFormat(object(QStringLiteral("Fill"))); }
  LineFormat line() const { return LineFormat(object(QStringLiteral("Line"))); }
  TextFrame textFrame() const { return TextFrame(object(QStringLiteral("TextFrame"))); }
  TextEffectFormat textEffect() const {
    return TextEffectFormat(object(QStringLiteral("TextEffect")));
  }
  ShapeNodes nodes() const { return ShapeNodes(object(QStringLiteral("Nodes"))); }
  // The wrapping belongs to a separate WrapFormat object, fetched here for this one write.
  void setWrapType(int v) const {
    Object(object(QStringLiteral("WrapFormat"))).put(QStringLiteral("Type"), v);
  }
  InlineShape convertToInlineShape() const;
};

class InlineShape : public Object {
 public:
  using Object::Object;
  // These numbers come from a different enumeration than Shape::type(), so the two must not be
  // compared.
  int type() const { return get(QStringLiteral("Type")).toInt(); }
  double width() const { return get(QStringLiteral("Width")).toDouble(); }
  double height() const { return get(QStringLiteral("Height")).toDouble(); }
  Shape convertToShape() const { return Shape(object(QStringLiteral("ConvertToShape"))); }
};

class InlineShapes : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  InlineShape item(int index) const { return InlineShape(object(QStringLiteral("Item"), {index})); }
  // The path is opened by the process that runs the word processor, whose current folder may
  // differ from the caller's; give a full path.
  InlineShape addPicture(const QString& file) const {
    return InlineShape(object(QStringLiteral("AddPicture"), {file}));
  }
  // An embedded drawing, opened at once as the active document for editing.
  InlineShape addDrawing() const {
    return InlineShape(object(QStringLiteral("AddOLEObject"), {QStringLiteral("Word.Picture.8")}));
  }
};

class Shapes : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Shape item(int index) const { return Shape(object(QStringLiteral("Item"), {index})); }
  Shape item(const QString& name) const { return Shape(object(QStringLiteral("Item"), {name})); }
  Shape range(const QStringList& names) const {
    // The names travel as one array argument, not as an argument each: two names arrive as a
    // single argument with two entries.
    VariantArray list;
    for (const QString& n : names) list.push_back(n);
    return Shape(object(QStringLiteral("Range"), {Variant(list)}));
  }
  Shape addTextbox(int orientation, double left, double top, double width, double height) const {
    return Shape(object(QStringLiteral("AddTextbox"), {orientation, left, top, width, height}));
  }
  Shape addShape(int type, double left, double top, double width, double height) const {
    return Shape(object(QStringLiteral("AddShape"), {type, left, top, width, height}));
  }
  Shape addLine(double x1, double y1, double x2, double y2) const {
    return Shape(object(QStringLiteral("AddLine"), {x1, y1, x2, y2}));
  }
  Shape addPolyline(const std::vector<QPointF>& points) const {
    VariantArray list;
    // Each point becomes a row of its own, the same layout that ShapeNodes::point reads: (0, 0)
    // and (10, 5) give {{0, 0}, {10, 5}}.
    for (const QPointF& p : points) list.push_back(Variant(VariantArray{p.x(), p.y()}));
    return Shape(object(QStringLiteral("AddPolyline"), {Variant(list)}));
  }
  Shape addTextEffect(int preset, const QString& text, const QString& font, double size,
                      double left, double top, bool bold = false, bool italic = false) const {
    // The member expects bold and italic before left and top; the C++ signature has them last so
    // that they can have defaults. Keep this order when changing either list.
    return Shape(object(QStringLiteral("AddTextEffect"),
                        {preset, text, font, size, bold, italic, left, top}));
  }
  Shape addPicture(const QString& file) const {
    return Shape(object(QStringLiteral("AddPicture"), {file}));
  }
  // BuildFreeform(editing, x, y), AddNodes for each further point, ConvertToShape.
  Shape buildFreeform(const std::vector<QPointF>& points) const {
    // The first point opens the outline, so points must hold at least one.
    const Object builder(
        object(QStringLiteral("BuildFreeform"), {0, points[0].x(), points[0].y()}));
    // Starts at 1 because the builder already has point 0: three points make two AddNodes calls.
    for (size_t i = 1; i < points.size(); ++i) {
      builder.call(QStringLiteral("AddNodes"), {0, 0, points[i].x(), points[i].y()});
    }
    // The shape enters the document at this step; until then the builder merely collects points.
    return Shape(builder.object(QStringLiteral("ConvertToShape")));
  }
};

// Defined here, where Shape is complete, so a caller of shapeRange() needs this header; inline
// lets several source files include it.
inline Shape Selection::shapeRange() const { return Shape(object(QStringLiteral("ShapeRange"))); }
inline InlineShapes Selection::inlineShapes() const {
  return InlineShapes(object(QStringLiteral("InlineShapes")));
}

// Has to follow InlineShape's definition, since it returns one by value. The floating shape is
// gone after the conversion, so go on with the result and not with this wrapper.
inline InlineShape Shape::convertToInlineShape() const {
  return InlineShape(object(QStringLiteral("ConvertToInlineShape")));
}

}  // namespace word
