#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/word/document/template_model.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/list_model.h"

// Templates as OOXML packages: an empty main document and a glossary part
// that holds the AutoText entries, one w:docPart each.
namespace word::docx {

// Writes `t` to `path`, safely (temporary file, then rename); raises
// AutomationError 4198 when the file cannot be written.
void writeTemplate(const model::Template& t, const model::ListGalleries& galleries,
                   const QString& path);

// Reads the template at `path`, its full name the file's absolute path.
// Raises AutomationError 5174 when there is no such file and 5792 when it
// is no readable template.
model::Template readTemplate(const QString& path);

// A template's entries, each read when it is first asked for: opening one reads the package and
// finds where each entry lies in the glossary, a fraction of the cost of reading them all, for a
// reader that needs a few entries of a large template.
class TemplateEntries {
 public:
  // Raises as readTemplate does, for the same files.
  explicit TemplateEntries(const QString& path);

  // The entry that Template::find would find in readTemplate's result, read on first asking;
  // null when there is none.
  std::shared_ptr<const model::AutoTextEntry> find(const QString& name);

 private:
  struct Place {
    QString name;
    qsizetype start = 0;  // the entry's element in the glossary's text
    qsizetype end = 0;
    QString partsTag;  // the start tag of the element that holds it, and its name
    QString partsName;
    std::shared_ptr<const model::AutoTextEntry> read;
  };
  void findEntries();

  ooxml::Package package_;
  QString glossary_;  // the part's name
  QString xml_;       // its text
  QString head_;      // the text up to the end of its root element's start tag
  QString root_;
  // Every entry with content, in the glossary's order; read at once for a glossary in an
  // encoding other than UTF-8.
  std::vector<Place> places_;
};

}  // namespace word::docx
