// The drawings behind the apparatus palette, read from the built shared template: every
// entry that is drawn is one shape bearing the entry's name, with a picture of sensible
// size; the set-ups are assembled from placed pieces. Entries not drawn yet are counted,
// not failed.
#include <gtest/gtest.h>

#include <QImage>
#include <iostream>

#include "engine/entry_preview.h"
#include "palettes/apparatus_items.h"
#include "platform/word/files/docx_template.h"

using namespace Qt::StringLiterals;

namespace palettes::apparatus {
namespace {

const QString kTemplate = QStringLiteral(TAVO_TEMPLATE);

// 96 pixels an inch: an A4 page is 794 pixels wide.
constexpr int kPageWidth = 794;

bool hasPlacedPart(const word::model::Shape& s) {
  for (const auto& m : s.items) {
    if (!m->items.empty() && m->items.front()->name.startsWith(m->name + u'.')) return true;
    if (hasPlacedPart(*m)) return true;
  }
  return false;
}

int inkedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
  return n;
}

TEST(ApparatusDrawings, EveryDrawnEntryIsOneNamedShapeOfSensibleSize) {
  word::model::Template tavo = word::docx::readTemplate(kTemplate);
  int drawn = 0;
  QStringList missing;
  for (Pictures pictures : {Pictures::Pieces, Pictures::SetUps}) {
    for (int i = 0; i < countOf(pictures); ++i) {
      const QString name = entryName(pictures, i);
      const word::model::AutoTextEntry* entry = tavo.find(name);
      if (!entry) {
        missing << name;
        continue;
      }
      ++drawn;
      SCOPED_TRACE(name.toStdString());
      const auto& shapes = entry->content->shapes.all();
      ASSERT_EQ(shapes.size(), 1u);
      EXPECT_EQ(shapes.front()->name, name);
      const QImage picture = engine::EntryPreview(kTemplate, name);
      ASSERT_FALSE(picture.isNull());
      EXPECT_GE(std::max(picture.width(), picture.height()), 12);
      EXPECT_LE(picture.width(), kPageWidth);
      EXPECT_LE(picture.height(), kPageWidth);
      EXPECT_GT(inkedPixels(picture), 20);
      if (pictures == Pictures::SetUps) {
        EXPECT_TRUE(hasPlacedPart(*shapes.front()));
      }
    }
  }
  std::cout << "apparatus drawings: " << drawn << " of " << kPieceCount + kSetUpCount
            << " drawn; not yet: " << missing.join(u' ').toStdString() << "\n";
  RecordProperty("drawn", drawn);
  EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace palettes::apparatus
