#pragma once

#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <memory>

#include "platform/word/files/docx_vml_shapes.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {

// What one w:pict held: its markup as read, and the shape it draws (null when it draws nothing
// we know) and how that stands.
struct VmlDrawing {
  std::shared_ptr<model::VmlMarkup> markup;
  std::shared_ptr<model::Shape> shape;
  VmlPlacement placement;
};

// Reads the drawings of the older markup (w:pict) of one XML part. Text boxes' stories are read
// by `readStory`, which reads a w:txbxContent through its end; the definitions (v:shapetype) a
// drawing names may stand in an earlier drawing of the part.
class VmlReader {
 public:
  using StoryReaderFn = std::function<std::shared_ptr<model::Story>(QXmlStreamReader&)>;
  VmlReader(const ooxml::Package& package, const QString& part, StoryReaderFn readStory,
            ReadBudget& budget);

  // Reads the w:pict the reader stands on, through its end.
  VmlDrawing read(QXmlStreamReader& xml);

 private:
  model::KeptXml readElement(QXmlStreamReader& xml, model::VmlMarkup& markup, int depth);
  void findPictures(const model::KeptXml& e, model::VmlMarkup& markup) const;

  const ooxml::Package& package_;
  std::map<QString, ooxml::Relationship> rels_;
  StoryReaderFn readStory_;
  ReadBudget& budget_;
  std::map<QString, model::KeptXml> shapetypes_;  // by id, as the part defined them so far
  int storyDepth_ = 0;                            // text boxes being read inside one another
};

// The relationships of the part `markup` names other than its pictures' (an embedded control's,
// a linked picture's), which the package keeps for it.
QSet<QString> vmlLinkedIds(const model::VmlMarkup& markup);

// Where a floating drawing read as `markup` is aligned on its page, if it is.
Alignment vmlAlignment(const model::VmlMarkup& markup);
// Takes `shape`, read from the older markup and placed on its page, as what an edit of it is
// told from.
void settleAsRead(const model::Shape& shape, model::VmlMarkup& markup);

// A copy of a shape and its members, apart from the original: the drawing as it stands now.
std::shared_ptr<model::Shape> drawingCopy(const model::Shape& shape);

}  // namespace word::docx
