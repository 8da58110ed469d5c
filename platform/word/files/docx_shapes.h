#pragma once

#include <QHash>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/word/files/docx_alignment.h"
#include "platform/word/files/docx_story_writer.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/files/read_budget.h"
#include "platform/word/text/shape_model.h"

// Floating shapes and inline objects as DrawingML (w:drawing), both ways.
// What the standard vocabulary cannot hold exactly (our node editing types,
// lengths finer than its units, the order the shapes were made in) follows
// in our ignorable namespace.
namespace word::docx {

// What the drawings of all parts of a package share: the pictures, each
// stored once however often it is used, and drawing ids unique in the package.
class PackageMedia {
 public:
  explicit PackageMedia(ooxml::PackageBuilder& package) : package_(package) {}
  ooxml::PackageBuilder& package() { return package_; }
  // The media part that holds `picture`, added on first use: named `preferred` when that name
  // is free and fits the picture's kind.
  QString partFor(const model::Picture& picture, const QString& preferred = {});
  int nextDrawingId() { return ++lastDrawingId_; }

 private:
  ooxml::PackageBuilder& package_;
  QHash<QByteArray, QString> parts_;
  int lastDrawingId_ = 0;
};

// How fills and lines are spelled: in DrawingML (its attributes unqualified), or among the text
// effects of a run (Word 2010's, its attributes qualified as its elements are).
struct FillSpelling {
  QString elements;    // the elements' namespace
  QString attributes;  // the attributes', empty for unqualified ones
};
const FillSpelling& drawingFillSpelling();
const FillSpelling& textEffectSpelling();

// Whether the reader stands on a fill (noFill, solidFill, gradFill, or a kind not held).
bool isFill(const QXmlStreamReader& xml, const FillSpelling& spelling = drawingFillSpelling());
// Reads a fill through its end: none, a colour with its transparency, or a gradient; a kind the
// model does not hold keeps the colour it had.
void readFill(QXmlStreamReader& xml, model::FillFormat& f,
              const FillSpelling& spelling = drawingFillSpelling());
// Reads a line (a:ln, a run's w14:textOutline) through its end: its width, fill and dashes.
void readLine(QXmlStreamReader& xml, model::LineFormat& l,
              const FillSpelling& spelling = drawingFillSpelling());

// Writes the drawings of one XML part; pictures are related from it.
class DrawingWriter {
 public:
  // `kept`, for the main part, makes again the relationships kept markup names.
  DrawingWriter(PackageMedia& media, QString part,
                const std::map<int, model::InlineObject>& objects, KeptWriter* kept = nullptr)
      : media_(media), part_(std::move(part)), objects_(objects), kept_(kept) {}

  // A w:drawing with the shape floating (wp:anchor), or its older markup, into the run just
  // started.
  void writeFloating(QXmlStreamWriter& xml, const AnchoredShape& anchored);
  bool hasInline(std::uint32_t id) const { return objects_.count(int(id)) != 0; }
  // The inline object `id`, or null.
  const model::InlineObject* inlineObject(std::uint32_t id) const {
    const auto it = objects_.find(int(id));
    return it == objects_.end() ? nullptr : &it->second;
  }
  // The height the inline object `id` takes in its line; 0 if unknown.
  double inlineHeight(std::uint32_t id) const;
  // A w:drawing with the inline object `id` (wp:inline): a picture, or an
  // embedded drawing as a group of its shapes. `lineHeight`: the height of
  // the tallest inline object of its paragraph.
  void writeInline(QXmlStreamWriter& xml, std::uint32_t id, double lineHeight);
  // The id of the part's relationship to the media part holding `picture` (named `preferred`
  // when it is free).
  QString pictureRelation(const model::Picture& picture, const QString& preferred = {});
  KeptWriter* keptWriter() const { return kept_; }
  // The id of the part's relationship to hyperlink target `url`, made on first use.
  QString linkRelation(const QString& url);

 private:
  struct ShownFrame;
  // The shape as wps:wsp, pic:pic, or a group (wpg:wgp at the top,
  // wpg:grpSp as a member of the group shown to others in `in`).
  // `raise`: how much higher a top-level group's frame starts for others.
  void writeShape(QXmlStreamWriter& xml, const model::Shape& s, const ShownFrame* in,
                  double raise = 0);
  void writeFrameKeeper(QXmlStreamWriter& xml, QRectF frame);
  // The w:drawing of an inline object: one drawing kept as read (a chart) as its markup at its
  // size, any other as a picture or a group of its shapes.
  void writeInlineDrawing(QXmlStreamWriter& xml, const model::InlineObject& o, double lineHeight);
  // The choice of markup a drawing came in, opened round it (true when it came in one) and
  // closed after it with its fallback.
  bool openAlternate(QXmlStreamWriter& xml, const model::Shape& s);
  void closeAlternate(QXmlStreamWriter& xml, const model::Shape& s);

  PackageMedia& media_;
  const QString part_;
  const std::map<int, model::InlineObject>& objects_;
  KeptWriter* const kept_;
  std::map<QString, QString> relations_;  // media part -> relationship id
  std::map<QString, QString> links_;      // hyperlink target -> relationship id
};

// What one w:drawing held.
struct Drawing {
  std::shared_ptr<model::Shape> floating;  // with its place among the shapes
  int order = -1;                          // -1: not known
  Alignment aligned;                       // of the floating shape
  std::optional<model::InlineObject> inlineObject;
};

// The model's number of a preset outline (a:prstGeom's prst); a rectangle's for one it has none
// for.
int presetShapeNumber(QStringView prst);

// The markup kept as read of the drawing `d` holds (a chart's), or null.
const model::KeptXml* keptGraphicOf(const Drawing& d);

// Reads the drawings of one XML part. Text boxes' stories are read by
// `readStory`, which reads a w:txbxContent through its end. Unknown markup
// is skipped; nesting deeper than any sane drawing is left out.
class DrawingReader {
 public:
  using StoryReaderFn = std::function<std::shared_ptr<model::Story>(QXmlStreamReader&)>;
  // What it keeps as read (a chart's markup) is counted against `budget`.
  DrawingReader(const ooxml::Package& package, const QString& part, StoryReaderFn readStory,
                ReadBudget& budget);

  // Reads the w:drawing the reader stands on, through its end; nullopt when
  // it held nothing we know.
  std::optional<Drawing> read(QXmlStreamReader& xml);
  // The picture the part relates to by `relationId`, if any.
  std::optional<model::Picture> picture(const QString& relationId) const;
  // The target outside the package (a URL) the part relates to by `relationId`, if any.
  std::optional<QString> externalTarget(const QString& relationId) const;

 private:
  struct Frame;
  struct Box;
  std::optional<Drawing> readAnchor(QXmlStreamReader& xml);
  std::optional<Drawing> readInline(QXmlStreamReader& xml);
  // Reads a shape element through its end: placed in `frame`, or at
  // `place` for a top-level shape; a group's members keep their own
  // coordinates when `membersAsIs`. nullptr for an element we do not know.
  // a:graphic: the first shape its a:graphicData holds, read through its end.
  std::shared_ptr<model::Shape> readGraphic(QXmlStreamReader& xml, const Box* place,
                                            bool membersAsIs);
  // What the chart part the kept graphicData `data` names caches of its chart; null for none.
  std::shared_ptr<const model::ChartData> chartOf(const model::KeptXml& data) const;
  // The shapes of the drawing Word caches of the SmartArt whose kept graphicData is `data`.
  std::vector<std::shared_ptr<model::Shape>> diagramOf(const model::KeptXml& data);
  // Reads what the kept canvas `canvas` holds into it: its members, its background and outline.
  void readCanvas(model::Shape& canvas);
  std::shared_ptr<model::Shape> readShape(QXmlStreamReader& xml, const Frame& frame,
                                          const Box* place, bool membersAsIs, int depth);

  const ooxml::Package& package_;
  std::map<QString, ooxml::Relationship> rels_;
  std::map<QString, QString> external_;  // targets outside the package by relationship id
  StoryReaderFn readStory_;
  ReadBudget& budget_;
  int storyDepth_ = 0;  // text boxes being read inside one another
  // Shapes read in the drawing being read and in the whole part, against document_limits.h.
  int drawingMembers_ = 0;
  int partShapes_ = 0;
};

}  // namespace word::docx
