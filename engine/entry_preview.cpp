#include "engine/entry_preview.h"

#include <QDateTime>
#include <QFileInfo>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/shape_render.h"

namespace engine {
namespace entry_preview {

using Entries = std::shared_ptr<word::docx::TemplateEntries>;

// A template's entries, each read when a preview first asks for it (a palette shows a few dozen
// of a template's thousands), found through an index read now or in the background.
struct ReadTemplate {
  QDateTime modified;
  std::shared_future<Entries> entries;
};

std::map<QString, ReadTemplate>& readTemplates() {
  static std::map<QString, ReadTemplate> read;
  return read;
}

// Null when the template cannot be read.
Entries indexTemplate(const QString& path) {
  try {
    return std::make_shared<word::docx::TemplateEntries>(path);
  } catch (const word::AutomationError&) {
    return nullptr;
  }
}

// The known index of the template at `path`, unless its file has changed since.
ReadTemplate* known(const QFileInfo& file, const QDateTime& modified) {
  const auto it = readTemplates().find(file.absoluteFilePath());
  if (it == readTemplates().end() || it->second.modified != modified) return nullptr;
  return &it->second;
}

// The template at `path` as its file now holds it, waiting for a read in the background that has
// not ended; null when it cannot be read.
Entries readTemplate(const QString& path) {
  const QFileInfo file(path);
  const QDateTime modified = file.lastModified();
  ReadTemplate* read = known(file, modified);
  if (!read) {
    std::promise<Entries> now;
    now.set_value(indexTemplate(path));
    read = &(readTemplates()[file.absoluteFilePath()] = {modified, now.get_future().share()});
  }
  Entries entries = read->entries.get();
  if (!entries) readTemplates().erase(file.absoluteFilePath());  // tried again next time
  return entries;
}

}  // namespace entry_preview

void ReadEntryPreviewsAhead(const QString& templatePath) {
  const QFileInfo file(templatePath);
  const QDateTime modified = file.lastModified();
  if (entry_preview::known(file, modified)) return;
  entry_preview::readTemplates()[file.absoluteFilePath()] = {
      modified, std::async(std::launch::async, entry_preview::indexTemplate, templatePath).share()};
}

QImage EntryPreview(const QString& templatePath, const QString& entry, int detail) {
  const auto t = entry_preview::readTemplate(templatePath);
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
  return word::model::renderText(text, 0, text.length() - 1, measurer, &content.inlineObjects, {},
                                 detail);
}

}  // namespace engine
