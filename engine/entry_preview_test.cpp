// Previews of template entries: found through an index read ahead on a thread of its own, they
// are the pictures of the entries read whole, and a template changed or put in place later is
// read again.
#include "engine/entry_preview.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "assets/templates/template_source.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/list_model.h"

namespace engine {
namespace {

// The picture of an entry of shapes read with the whole template.
QImage wholePreview(word::model::Template& t, const QString& name) {
  const word::model::AutoTextEntry* entry = t.find(name);
  if (!entry) return {};
  std::vector<const word::model::Shape*> shapes;
  for (const auto& s : entry->content->shapes.all()) shapes.push_back(s.get());
  return word::model::renderShapes(shapes, &entry->content->inlineObjects, 1);
}

void writeSource(const QString& path, const QString& source) {
  word::model::Template t = templates::parseTemplateSource(source);
  t.fullName = path;
  word::docx::writeTemplate(t, word::model::ListGalleries(), path);
}

// Asked for at once, while the shipped template's thousands of entries are still being found,
// the previews wait and are right.
TEST(EntryPreview, AskedForWhileReadAheadTheyAreTheWholeTemplatesPictures) {
  const QString path = QStringLiteral(TEMPLATE_DIR "/tavo.dot");
  ReadEntryPreviewsAhead(path);
  const char* const names[] = {"烧杯", "DzsR_j", "N:::N", "Y[", "-→"};
  std::vector<QImage> previews;
  for (const char* name : names) previews.push_back(EntryPreview(path, QString::fromUtf8(name)));
  word::model::Template whole = word::docx::readTemplate(path);
  for (std::size_t i = 0; i < previews.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_FALSE(previews[i].isNull());
    EXPECT_EQ(previews[i], wholePreview(whole, QString::fromUtf8(names[i])));
  }
  EXPECT_TRUE(EntryPreview(path, QStringLiteral("no such entry")).isNull());
}

TEST(EntryPreview, ATemplateChangedOrPutInPlaceLaterIsReadAgain) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("late.dot"));
  ReadEntryPreviewsAhead(path);
  EXPECT_TRUE(EntryPreview(path, QStringLiteral("box")).isNull());

  writeSource(path,
              QStringLiteral(
                  "entry \"box\"\ngroup \"box\"\n  line a 0 0 20 10\n  line b 0 10 20 0\nend\n"));
  const QImage small = EntryPreview(path, QStringLiteral("box"));
  ASSERT_FALSE(small.isNull());

  writeSource(path,
              QStringLiteral(
                  "entry \"box\"\ngroup \"box\"\n  line a 0 0 80 40\n  line b 0 40 80 0\nend\n"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  file.close();
  ReadEntryPreviewsAhead(path);
  const QImage large = EntryPreview(path, QStringLiteral("box"));
  EXPECT_GT(large.width(), small.width());
  word::model::Template whole = word::docx::readTemplate(path);
  EXPECT_EQ(large, wholePreview(whole, QStringLiteral("box")));
}

}  // namespace
}  // namespace engine
