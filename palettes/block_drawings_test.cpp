// The drawings behind the building-block palette, read from the built shared template: every
// picture's entry is there, one shape bearing the entry's name, with a picture of sensible size.
#include <gtest/gtest.h>

#include <QImage>

#include "engine/entry_preview.h"
#include "palettes/block_items.h"
#include "platform/word/files/docx_template.h"

namespace palettes::blocks {
namespace {

const QString kTemplate = QStringLiteral(TAVO_TEMPLATE);

int inkedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
  return n;
}

TEST(BlockDrawings, EveryPictureHasItsDrawing) {
  word::model::Template tavo = word::docx::readTemplate(kTemplate);
  for (Pictures pictures : {Pictures::Blocks, Pictures::Glyphs}) {
    for (int i = 0; i < countOf(pictures); ++i) {
      const QString name = entryName(pictures, i);
      SCOPED_TRACE(name.toStdString());
      const word::model::AutoTextEntry* entry = tavo.find(name);
      ASSERT_NE(entry, nullptr);
      const auto& shapes = entry->content->shapes.all();
      ASSERT_EQ(shapes.size(), 1u);
      EXPECT_EQ(shapes.front()->name, name);
      const QImage picture = engine::EntryPreview(kTemplate, name);
      ASSERT_FALSE(picture.isNull());
      // The electron dots are the smallest; nothing is larger than a fused ring system.
      EXPECT_GE(std::max(picture.width(), picture.height()), 2);
      EXPECT_LE(std::max(picture.width(), picture.height()), 160);
      EXPECT_GT(inkedPixels(picture), 1);
    }
  }
}

// The ring skeletons are drawn in 0.5 pt lines, as they are dropped.
TEST(BlockDrawings, RingSkeletonsAreThin) {
  word::model::Template tavo = word::docx::readTemplate(kTemplate);
  for (int i : {0, 1, 2, 7, 8, 9, 10, 11, 12, 21, 22, 85, 86, 87}) {
    const QString name = entryName(Pictures::Blocks, i);
    const word::model::AutoTextEntry* entry = tavo.find(name);
    ASSERT_NE(entry, nullptr) << name.toStdString();
    EXPECT_DOUBLE_EQ(entry->content->shapes.all().front()->line.weight, 0.5) << name.toStdString();
  }
}

}  // namespace
}  // namespace palettes::blocks
