#include "engine/entry_preview.h"

#include <memory>
#include <vector>

#include "engine/file_indexes.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/shape_render.h"

namespace engine {
namespace entry_preview {

// Null when the template cannot be read.
std::shared_ptr<word::docx::TemplateEntries> indexTemplate(const QString& path) {
  try {
    return std::make_shared<word::docx::TemplateEntries>(path);
  } catch (const word::AutomationError&) {
    return nullptr;
  }
}

// The templates' entries, each read when a preview first asks for it (a palette shows a few dozen
// of a template's thousands), found through an index read now or in the background.
FileIndexes<word::docx::TemplateEntries>& templates() {
  static FileIndexes<word::docx::TemplateEntries> read(indexTemplate);
  return read;
}

}  // namespace entry_preview

void ReadEntryPreviewsAhead(const QString& templatePath) {
  entry_preview::templates().readAhead(templatePath);
}

QImage EntryPreview(const QString& templatePath, const QString& entry, int detail) {
  const auto t = entry_preview::templates().get(templatePath);
  const std::shared_ptr<const word::model::AutoTextEntry> found = t ? t->find(entry) : nullptr;
  if (!found || !found->content) return {};
  const word::model::Document& content = *found->content;
  std::vector<const word::model::Shape*> shapes;
  for (const auto& s : content.shapes.all()) {
    if (!s->deleted) shapes.push_back(s.get());
  }
  if (!shapes.empty()) return word::model::renderShapes(shapes, &content.inlineObjects, detail);
  const word::model::Story& text = *content.mainStory();
  if (text.length() <= 1) return {};
  const word::model::QtMeasurer measurer;
  return word::model::renderText(text, 0, text.length() - 1, measurer, &content.inlineObjects,
                                 detail);
}

}  // namespace engine
