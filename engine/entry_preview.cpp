#include "engine/entry_preview.h"

#include <QDateTime>
#include <QFileInfo>
#include <map>
#include <memory>
#include <vector>

#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/shape_render.h"

namespace engine {
namespace entry_preview {

struct ReadTemplate {
  QDateTime modified;
  std::shared_ptr<word::model::Template> content;
};

// The template at `path` as its file now holds it; null when it cannot be read.
std::shared_ptr<word::model::Template> readTemplate(const QString& path) {
  static std::map<QString, ReadTemplate> read;
  const QFileInfo file(path);
  const QDateTime modified = file.lastModified();
  ReadTemplate& known = read[file.absoluteFilePath()];
  if (!known.content || known.modified != modified) {
    try {
      known.content = std::make_shared<word::model::Template>(word::docx::readTemplate(path));
      known.modified = modified;
    } catch (const word::AutomationError&) {
      read.erase(file.absoluteFilePath());
      return nullptr;
    }
  }
  return known.content;
}

}  // namespace entry_preview

QImage EntryPreview(const QString& templatePath, const QString& entry, int detail) {
  const auto t = entry_preview::readTemplate(templatePath);
  const word::model::AutoTextEntry* found = t ? t->find(entry) : nullptr;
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
  return word::model::renderText(text, 0, text.length() - 1, measurer, &content.inlineObjects, {},
                                 detail);
}

}  // namespace engine
