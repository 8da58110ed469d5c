#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/word/base/constants.h"
#include "platform/word/text/chart_model.h"
#include "platform/word/text/fill_format.h"
#include "platform/word/text/section_setup.h"
#include "platform/word/text/story.h"
#include "platform/word/text/table_model.h"

namespace word::model {

class Document;

// Shape kinds, with the numbers the automation interface reports.
enum ShapeType {
  kAutoShape = 1,
  kChart = 3,
  kFreeform = 5,
  kGroup = 6,
  kEmbeddedObject = 7,
  kLine = 9,
  kPicture = 13,
  kTextEffect = 15,
  kTextBox = 17,
  kCanvas = 20,
  kInk = 22,
  kSmartArt = 24,
};

// Autoshape kinds the drawings use.
constexpr int kRectangleShape = 1;
constexpr int kRoundedRectangleShape = 5;
// A rounded rectangle's corners, as a fraction of its shorter side.
constexpr double kRoundedCorner = 1.0 / 6;
constexpr int kOvalShape = 9;
// Block arrows, as Word draws them with their usual proportions.
constexpr int kRightArrowShape = 33;
constexpr int kLeftArrowShape = 34;
constexpr int kUpArrowShape = 35;
constexpr int kDownArrowShape = 36;
constexpr int kReversibleShape = 37;  // a left-right arrow, drawn as two half arrows
constexpr int kEqualsShape = 167;     // the equals sign

// Where a radial fill's spot lies, as fractions of the shape's box.
constexpr double kShadeSpotX = 0.35;
constexpr double kShadeSpotY = 0.3;

enum class TextFrameAnchor { Top, Middle, Bottom };

struct TextFrameFormat {
  double marginLeft = 7.2;
  double marginRight = 7.2;
  double marginTop = 3.6;
  double marginBottom = 3.6;
  bool autoSize = false;  // the box fits its text, width included
  int orientation = 1;    // horizontal; 2 upward, 3 downward
  // Where the lines stand across them, within the margins: at the start (the top of horizontal
  // text), the middle or the end.
  TextFrameAnchor anchor = TextFrameAnchor::Top;

  // Whether the text runs along the box's height, its lines turned a
  // quarter: then the height is the length of its lines.
  bool turned() const { return orientation == 2 || orientation == 3; }
};

struct TextEffectFormat {
  QString text;
  QString fontName;
  double fontSize = 36;
  bool bold = false;
  bool italic = false;
  int presetTextEffect = 0;
  int presetShape = 1;
  double tracking = 1;
  bool vertical = false;
};

// A vertex of a freeform or line, in the same frame as Left and Top.
struct ShapeNode {
  double x = 0;
  double y = 0;
  int segmentType = 0;  // of the segment that starts here: 0 line, 1 curve
  int editingType = 0;  // 0 auto, 1 corner, 2 smooth, 3 symmetric
};

// Picture data as it came, plus its decoded image.
struct Picture {
  QByteArray bytes;
  QString format;  // "png", "jpg", ...
  // How much of the image each side cuts away, as fractions of its width and height: only the
  // rest is shown, stretched over the box.
  double cropLeft = 0;
  double cropTop = 0;
  double cropRight = 0;
  double cropBottom = 0;
  bool cropped() const {
    return cropLeft != 0 || cropTop != 0 || cropRight != 0 || cropBottom != 0;
  }
  QImage image() const;
  static Picture fromImage(const QImage& image);
  // Reads a picture file; raises an automation error when it is missing or
  // not a picture.
  static Picture fromFile(const QString& path);
};

// A figure worked out of a drawing, and when, as its document's stamp (0: never).
template <class T>
struct Kept {
  std::uint64_t stamp = 0;
  T value{};
};

// What is worked out of a drawing and kept between layouts and showings, until its document
// hears of a change to it. A copy, and a drawing given another's properties, start without any:
// they hold only for the drawing they were worked out of, as that drawing was.
struct DrawingMemo {
  Kept<double> reach;  // how far its outlines reach past its frame
  Kept<QRectF> ink;    // what painting it may cover, from where the layout places it
  // A print of what it paints, with the edits its text boxes had when it was taken: the edits,
  // then the print's two parts.
  Kept<std::array<std::uint64_t, 3>> print;
  DrawingMemo() = default;
  DrawingMemo(const DrawingMemo&) {}
  DrawingMemo& operator=(const DrawingMemo&) {
    forget();
    return *this;
  }
  void forget() { reach.stamp = ink.stamp = print.stamp = 0; }
};

struct Shape;

// The warp WordArt's text is drawn through: which of the warps drawn (Plain for a warp that is
// not, whose text is stretched to fill the box), and its first two adjust values where the file
// gave them: an arc's angle in degrees, else a fraction of the box's width or height. One not
// given takes the warp's own default.
struct TextWarp {
  enum class Preset : std::uint8_t {
    Plain,
    ArchUp,
    ArchDown,
    Circle,
    Wave1,
    Wave2,
    DoubleWave1,
    Inflate,
    Deflate,
    SlantUp,
    SlantDown,
    Triangle,
    TriangleInverted,
    Chevron,
    ChevronInverted,
    CanUp,
    CanDown,
    FadeUp,
    FadeDown,
    FadeLeft,
    FadeRight,
  };
  Preset preset = Preset::Plain;
  std::array<std::optional<double>, 2> adjust;

  // Whether it sets the text along an arc, its first adjust value then an angle in degrees.
  bool arcs() const {
    return preset == Preset::ArchUp || preset == Preset::ArchDown || preset == Preset::Circle;
  }
};

// A drawing in the older vector markup (w:pict) as the file said it. The model holds what it
// draws; this is written back instead while the drawing stays as read, so that what the model
// does not hold of it is kept.
struct VmlMarkup {
  KeptXml pict;  // the w:pict, each text box's w:txbxContent in it left empty
  // The text boxes' stories, in the order of their w:txbxContent elements: written into them.
  std::vector<std::shared_ptr<Story>> stories;
  // The pictures the markup names by relationship id, with the parts they were read from.
  struct NamedPicture {
    Picture picture;
    QString part;
  };
  std::map<QString, NamedPicture> pictures;
  // The drawing as read and placed on its page, and the room it took in its line: what an
  // edit is told from.
  std::shared_ptr<const Shape> asRead;
  double width = 0;
  double height = 0;
};

// A floating shape, a member of a group, or the content of an inline object.
// Shapes live in shared pointers: the undo journal finds the drawing that
// holds one by going up its groups, without searching every shape.
struct Shape : std::enable_shared_from_this<Shape> {
  int id = 0;
  QString name;
  int type = kAutoShape;
  int autoShapeType = kRectangleShape;
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double rotation = 0;
  bool visible = true;
  bool lockAspectRatio = false;
  // The drawing's frame keeps its proportions when dragged by a corner (a:graphicFrameLocks),
  // apart from the shape's own lock.
  bool frameLocksAspect = false;
  bool flipH = false;
  bool flipV = false;
  int relativeHorizontalPosition = 2;  // column
  int relativeVerticalPosition = 2;    // paragraph
  // Placed by alignment on its anchor's line, while relativeVerticalPosition is the line: `top`
  // then counts from where the alignment puts it, 0 until the shape is moved up or down.
  LineAlignment lineAlignment = LineAlignment::None;
  int wrapType = 3;  // in front of text; 7 inline
  // Which sides of a square, tight or through shape text runs on: 0 both,
  // 1 left, 2 right, 3 the wider one.
  int wrapSide = 0;
  // How far text keeps from the shape's frame, in points.
  double wrapDistanceTop = 0;
  double wrapDistanceBottom = 0;
  double wrapDistanceLeft = 0;
  double wrapDistanceRight = 0;
  int zOrder = 0;
  bool behindText = false;
  LineFormat line;
  FillFormat fill;
  TextFrameFormat textFrame;
  std::shared_ptr<Story> text;  // a text box's story
  std::vector<ShapeNode> nodes;
  std::optional<Picture> picture;
  TextEffectFormat textEffect;
  std::vector<std::shared_ptr<Shape>> items;  // a group's members
  Shape* parent = nullptr;                    // the group that holds it
  bool deleted = false;
  std::optional<TextAnchor> anchor;  // where it hangs in the main text
  // Whether the anchor stays where it is when the shape moves; unlocked, it follows the shape.
  bool lockAnchor = false;
  // When it took its name, in its set's count: of shapes of one name, the later one is found.
  std::uint64_t namedAt = 0;
  // The older markup the drawing was read from, if any: a copy does not take it.
  std::shared_ptr<VmlMarkup> vml;
  // What a drawing the model does not hold (a chart, SmartArt, a canvas) holds, as the file gave
  // it (its a:graphicData, whose kind says what it is): written back so, wherever the shape goes.
  std::shared_ptr<const KeptXml> graphic;
  // What a chart's part caches of it, for drawing it; null for a chart whose part holds no plot
  // the word processor draws.
  std::shared_ptr<const ChartData> chart;
  // The preset outline a file gave an autoshape the model has no number for (an arrow, a callout,
  // a star), with its adjust values, as the file gave it (a:prstGeom): written back so while the
  // shape stays the rectangle the model takes it for.
  std::shared_ptr<const KeptXml> geometry;
  // The warp a file gave the shape's text, which makes it WordArt (a:prstTxWarp: its preset and
  // adjust values), as the file gave it: written back so. Its text stays in `text`.
  std::shared_ptr<const KeptXml> textWarp;
  // That warp as it is drawn; none for a shape whose text is not warped.
  std::optional<TextWarp> warp;
  // The choice of markup the drawing came in (mc:AlternateContent, holding the mc:Choice it was
  // read from, empty, and the mc:Fallback that older programs show): written round it again.
  std::shared_ptr<const KeptXml> alternate;
  mutable DrawingMemo memo;

  // Moves the shape (and its nodes and members) by dx, dy.
  void moveBy(double dx, double dy);
  // Scales from the top-left corner (nodes and members follow).
  void scale(double fx, double fy);
  // Fits left/top/width/height around the nodes or the members.
  void fitToContent();
};

// An object in the text (a picture or an embedded drawing), kept in the
// story as one character whose auxiliary value is the object's id.
constexpr char16_t kInlineObject = kObjectCharacter;
constexpr int kInlineEmbeddedObject = 1;
constexpr int kInlinePicture = 3;
// Markup the word processor keeps without editing it: a note's or a
// comment's reference, a comment's range, an embedded object, a content
// control's bounds, a section's end. It moves with the text around it and
// is deleted as a unit.
constexpr int kInlineKept = 4;

// Where kept markup stands: as a run's content (in a run of the character's
// format), between runs, as the start or end of a content control around
// runs or around whole paragraphs, or as the end of a section (its
// properties, in the paragraph's).
enum class KeptPlace {
  InRun,
  BetweenRuns,
  ControlStart,
  ControlEnd,
  BlockStart,
  BlockEnd,
  Section,
  // On its own between paragraphs (an embedded chunk the word processor cannot show), written
  // before the paragraph it begins.
  BeforeParagraph
};

// How much smaller than its run a note's number is drawn, raised.
constexpr double kNoteMarkScale = 0.65;

struct InlineObject {
  int type = kInlinePicture;
  double width = 0;
  double height = 0;
  std::optional<Picture> picture;
  // The image a picture content control bound to custom XML shows in its box in place of
  // `picture`, which saving keeps as read.
  std::optional<Picture> boundPicture;
  std::vector<std::shared_ptr<Shape>> drawing;  // an embedded drawing's shapes
  // The frame keeps its proportions when dragged by a corner (a:graphicFrameLocks).
  bool frameLocksAspect = false;
  // Kept markup (type kInlineKept) as read, and where it stands.
  std::optional<KeptXml> kept;
  KeptPlace keptPlace = KeptPlace::InRun;
  // What a reader sees of it in the text (a note's number), drawn raised in
  // its `height`; "" when it shows nothing or only its picture.
  QString shown;
  // The end of a section (kept markup at KeptPlace::Section): the page its text is laid on.
  std::optional<SectionSetup> section;
  // A drawing read from the older markup, in line or floating from here.
  std::shared_ptr<VmlMarkup> vml;
  // A drawing that floats from where the object stands, in a story whose floating shapes are
  // not the document's (a header, a footer, a text box): laid out and drawn as that story's
  // floating shapes, it takes no room in the line.
  std::shared_ptr<Shape> floating;
};

// Inline objects by the id their character in the text carries.
using InlineObjects = std::map<int, InlineObject>;

class TextMeasurer;
// Sizes a text effect to its text: each line at the font size, spread by
// the tracking; lines 1.2 times the size apart. Vertical text stands in
// columns of upright characters, each 1.2 times the size, spread by the
// tracking.
void sizeTextEffect(Shape& s, const TextMeasurer& measurer);

// Copies shapes and inline objects out of one table of objects (the one the
// originals' stories refer to) into another: deep copies with new shape ids,
// in no document. The objects text boxes hold, and those these hold in
// turn, are copied into the target table, and the copies refer to them there.
struct ShapeCopier {
  std::function<int()> nextShapeId;
  std::shared_ptr<StoryContext> context;       // of the copies' stories
  const std::map<int, InlineObject>* objects;  // the originals' objects
  std::function<int(InlineObject)> addObject;  // keeps a copied object, gives its id

  std::shared_ptr<Shape> shape(const Shape& s) const;
  std::vector<std::shared_ptr<Shape>> shapes(const std::vector<std::shared_ptr<Shape>>& list) const;
  InlineObject object(const InlineObject& o) const;
  // The id in the target table of a copy of the object `id`; 0 when the
  // originals' table does not hold it.
  std::uint32_t objectId(std::uint32_t id) const;
};

// The shapes of a document (or of an embedded drawing): the top-level shapes
// in the order they were made, their names and ids.
class ShapeSet {
 public:
  const std::vector<std::shared_ptr<Shape>>& all() const { return *shapes_.list; }
  int nextId() { return ++lastId_; }
  int nextZ() { return ++lastZ_; }
  int lowestZ() { return --firstZ_; }

  // Adds a new top-level shape at the end; gives it its default name when it has none.
  void add(const std::shared_ptr<Shape>& s);
  // The newest top-level shape of that name (never a group member).
  std::shared_ptr<Shape> find(const QString& name) const;
  // Whether any shape of the set, group members included, bears the name.
  bool nameInUse(const QString& name, const Shape* except) const;
  // Whether the shape is in the set: top-level, or a member of a group that is.
  bool holds(const Shape& s) const;
  void rename(const std::shared_ptr<Shape>& s, const QString& name);
  // Takes a shape out of the set; a group member leaves its group, which
  // shrinks to the members left.
  void remove(Shape& s);
  // Groups top-level shapes into a new group at the end of the collection.
  std::shared_ptr<Shape> group(const std::vector<std::shared_ptr<Shape>>& members);
  // Puts a group's members back at the top level; returns them.
  std::vector<std::shared_ptr<Shape>> ungroup(const std::shared_ptr<Shape>& g);

  static QString defaultName(const Shape& s);

  // Where the set stands, so that the shapes added after can be taken back
  // without a copy of all the others.
  struct Mark {
    std::size_t size = 0;
    int lastId = 0;
    int lastZ = 0;
    int firstZ = 0;
  };
  Mark mark() const { return {all().size(), lastId_, lastZ_, firstZ_}; }
  // Takes out the top-level shapes added since `m` and puts back the ids and
  // stacking to come, where no shape the set held at `m` has left it since.
  // Their names stay in the index, where shapes no longer held are skipped.
  void rollBack(const Mark& m);
  // Whether `s` is a top-level shape added since `m`, under that same condition.
  bool addedSince(const Mark& m, const Shape& s) const;

  // The set as an undo step keeps it: its shapes, ids and stacking, without the indexes, which
  // putting it back builds again. A kept copy of the name index would have every later change
  // of a name copy the whole index. The shapes are the first `size` of a list shared with the
  // set, which only adds at its end while a step shares it: keeping the set costs the same
  // whatever it holds.
  struct Saved {
    std::shared_ptr<const std::vector<std::shared_ptr<Shape>>> list;
    std::size_t size = 0;
    int lastId = 0;
    int lastZ = 0;
    int firstZ = 0;
    std::span<const std::shared_ptr<Shape>> shapes() const { return {list->data(), size}; }
  };
  // As the set stands, or as it stood at `m` under rollBack's condition.
  Saved saved() const;
  Saved saved(const Mark& m) const;
  // Puts the set back as it was saved, its names found as they were then: of shapes sharing a
  // name, the one that took it last.
  void restore(const Saved& saved);

 private:
  void index(const std::shared_ptr<Shape>& s);
  void remember(const QString& name, const std::shared_ptr<Shape>& s);

  // The top-level shapes. Undo steps share the list (Saved); any change but adding at its end
  // first gives the set a list of its own while one does, and so does a copy of the set.
  struct Shared {
    std::shared_ptr<std::vector<std::shared_ptr<Shape>>> list =
        std::make_shared<std::vector<std::shared_ptr<Shape>>>();
    Shared() = default;
    Shared(const Shared& other)
        : list(std::make_shared<std::vector<std::shared_ptr<Shape>>>(*other.list)) {}
    Shared& operator=(const Shared& other) {
      list = std::make_shared<std::vector<std::shared_ptr<Shape>>>(*other.list);
      return *this;
    }
    // The list to change other than at its end.
    std::vector<std::shared_ptr<Shape>>& own() {
      if (list.use_count() > 1) list = std::make_shared<std::vector<std::shared_ptr<Shape>>>(*list);
      return *list;
    }
  };
  Shared shapes_;
  QSet<const Shape*> top_;  // the shapes of shapes_, for quick membership tests
  // Every name a shape ever had, lower-cased, with the shapes that had it in
  // the order they took it; entries of renamed or removed shapes are skipped.
  QHash<QString, std::vector<std::weak_ptr<Shape>>> byName_;
  static constexpr qsizetype kFirstForgetting = 256;
  qsizetype named_ = 0;                    // entries of byName_
  qsizetype forgetAt_ = kFirstForgetting;  // when to drop the entries of shapes gone
  int lastId_ = 0;
  int lastZ_ = 0;
  int firstZ_ = 0;
  std::uint64_t lastNamed_ = 0;  // the count of names taken, for Shape::namedAt
};

}  // namespace word::model
