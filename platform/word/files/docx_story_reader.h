#pragma once

#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/word/document/document_model.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_vml_reader.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {

// A floating shape as read: where it hangs in the text and its place among
// the document's shapes (-1 when the file does not say).
struct FloatingShape {
  int position = 0;
  int order = -1;
  std::shared_ptr<model::Shape> shape;
  Alignment aligned;  // placed once the page set-up is known
};

// Reads the stories of one XML part of a package (a body, a header, the
// entries of a glossary) into a document: text, formats, fields, inline
// objects, and text boxes' stories.
class BodyReader {
 public:
  // Formats are worked out from the document's style sheet, theme fonts
  // named by `themes`; paragraphs keep only lists of `listIds`. What is read
  // is counted against `budget`, which the readers of one package share.
  BodyReader(model::Document& doc, const ooxml::Package& package, const QString& part,
             const std::set<int>& listIds, ReadBudget& budget, const ThemeFonts& themes = {});

  // Reads the children of the element the reader stands on, through its
  // end, into `story` (a new, empty story of the document); `section`
  // receives a w:sectPr that is a direct child. Returns the floating shapes
  // that hang in it. `keepsLinks`: keep markup that names relationships of
  // the part (the main text's embedded objects and sections), which only
  // the main part's are. `hangsShapes`: the shapes returned become the
  // document's (as the main text's do); where they do not, a floating drawing
  // of the older markup floats from its object in the text instead.
  std::vector<FloatingShape> read(QXmlStreamReader& xml, model::Story& story,
                                  const std::function<void(QXmlStreamReader&)>& section,
                                  bool keepsLinks = false, bool hangsShapes = false);

 private:
  // A text box's story, read from the w:txbxContent the reader stands on through its end.
  std::shared_ptr<model::Story> textBoxStory(QXmlStreamReader& xml);

  model::Document& doc_;
  // Copies: callers pass temporaries.
  const std::set<int> listIds_;
  const ThemeFonts themes_;
  ReadBudget& budget_;
  const ooxml::Package& package_;
  const QString part_;
  DrawingReader drawings_;
  VmlReader vml_;
};

// Adds shapes read from the document's main story: in the order they were
// made when the file says it, else in the order read, hanging where they
// were; those placed by alignment stand where it puts them on the document's pages.
void addFloatingShapes(model::Document& doc, std::vector<FloatingShape> shapes);

}  // namespace word::docx
