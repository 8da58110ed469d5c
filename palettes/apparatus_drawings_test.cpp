// The drawings behind the apparatus palette, read from the built shared template: every
// entry that is drawn is one shape bearing the entry's name, with a picture of sensible
// size; the set-ups are assembled from placed pieces.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QSet>
#include <cmath>
#include <numbers>

#include "engine/entry_preview.h"
#include "palettes/apparatus_items.h"
#include "platform/word/files/docx_template.h"

using namespace Qt::StringLiterals;

namespace palettes::apparatus {
namespace {

const QString kTemplate = QStringLiteral(TAVO_TEMPLATE);

// 96 pixels an inch: an A4 page is 794 pixels wide.
constexpr int kPageWidth = 794;

// The entries of the template's sources that place another entry's drawing.
QSet<QString> entriesPlacingPieces() {
  QSet<QString> placing;
  QDir dir(QStringLiteral(TAVO_SOURCE_DIR));
  for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QString entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      const QString t = line.trimmed();
      if (t.startsWith(u"entry ")) entry = t.mid(6);
      if (t.startsWith(u"place ")) placing.insert(entry);
    }
  }
  return placing;
}

// The source lines of an entry's members in the order the source stacks them, bottom first.
QStringList memberLinesOf(const QString& wanted) {
  QStringList members;
  QDir dir(QStringLiteral(TAVO_SOURCE_DIR));
  for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QString entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      const QString t = line.trimmed();
      if (t.startsWith(u"entry ")) entry = t.mid(6);
      const QStringList words = t.split(u' ');
      if (entry == wanted && words.size() > 1 &&
          (words[0] == u"place" || words[0] == u"freeform" || words[0] == u"shape" ||
           words[0] == u"line"))
        members << t;
    }
  }
  return members;
}

// The names of an entry's members, bottom first.
QStringList membersOf(const QString& wanted) {
  QStringList names;
  for (const QString& line : memberLinesOf(wanted)) names << line.split(u' ')[1];
  return names;
}

int inkedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
  return n;
}

TEST(ApparatusDrawings, EveryDrawnEntryIsOneNamedShapeOfSensibleSize) {
  word::model::Template tavo = word::docx::readTemplate(kTemplate);
  const QSet<QString> placing = entriesPlacingPieces();
  for (Pictures pictures : {Pictures::Pieces, Pictures::SetUps}) {
    for (int i = 0; i < countOf(pictures); ++i) {
      const QString name = entryName(pictures, i);
      SCOPED_TRACE(name.toStdString());
      const word::model::AutoTextEntry* entry = tavo.find(name);
      ASSERT_NE(entry, nullptr) << "every entry of the palette is drawn";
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
        EXPECT_TRUE(placing.contains(name)) << "a set-up is built from placed pieces";
      }
    }
  }
}

// A tube that reaches down into a vessel is stacked above it: the vessels are filled white and
// would hide the tube's end, so that it seemed to stop at the mouth.
TEST(ApparatusDrawings, TubesIntoVesselsLieInFrontOfThem) {
  const struct {
    const char16_t* setUp;
    const char16_t* tube;
    const char16_t* vessel;
  } cases[] = {
      {u"制二氧化碳(锥)", u"导管", u"集气瓶"}, {u"石油蒸馏", u"尾接管", u"锥形瓶"},
      {u"蒸馏1", u"尾接管", u"烧杯"},          {u"铁与水蒸气反应", u"导管", u"皿"},
      {u"铁与水蒸气反应", u"导管", u"肥皂液"}, {u"固固加热制气1", u"导管", u"集气瓶"},
      {u"实验室制氧气", u"导管", u"集气瓶"},   {u"乙烯实验室制法", u"导管2", u"集气瓶"},
      {u"实验室制氯气", u"尾气管", u"烧杯"},   {u"合成无水三氯化铁", u"尾气管", u"烧杯"},
  };
  for (const auto& c : cases) {
    const QString setUp = QString::fromUtf16(c.setUp);
    SCOPED_TRACE(setUp.toStdString());
    const QStringList members = membersOf(setUp);
    const qsizetype tube = members.indexOf(QString::fromUtf16(c.tube));
    const qsizetype vessel = members.indexOf(QString::fromUtf16(c.vessel));
    ASSERT_GE(tube, 0);
    ASSERT_GE(vessel, 0);
    EXPECT_GT(tube, vessel) << members.join(u' ').toStdString();
  }
}

// A test tube heated on a stand is clamped about a third of the way from its mouth, the clamp
// drawn over it so that its jaws show, and its mouth a little lower than its bottom.
TEST(ApparatusDrawings, HeatedTubesAreClampedAThirdOfTheWayFromTheMouth) {
  // The tube "试管1" is 13.4 pt wide and 76.2 long, mouth up; the clamp "铁夹", 59.5 wide, has
  // its jaws' middle 8.5 pt from its left edge, which mirroring puts on the right.
  const QPointF mouth(6.7, 0), bottom(6.7, 76.2);
  const double jawsFromLeft = 8.5, clampWidth = 59.5;
  for (const char16_t* name : {u"固固加热制气", u"固固加热制气1", u"实验室制氧气", u"实验室制氨气",
                               u"还原氧化铜", u"加热碳酸钠制气", u"铁与水蒸气反应"}) {
    const QString setUp = QString::fromUtf16(name);
    SCOPED_TRACE(setUp.toStdString());
    const QStringList lines = memberLinesOf(setUp);
    qsizetype tube = -1, clamp = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (lines[i].startsWith(u"place 试管 试管1 ")) tube = i;
      if (lines[i].startsWith(u"place 铁夹 铁夹 ")) clamp = i;
    }
    ASSERT_GE(tube, 0);
    ASSERT_GE(clamp, 0);
    EXPECT_GT(clamp, tube) << "the jaws hidden behind the tube";
    // The tube turned clockwise round its placed corner.
    const QStringList t = lines[tube].split(u' ');
    const QPointF at(t[3].toDouble(), t[4].toDouble());
    ASSERT_TRUE(t[5].startsWith(u"turn="));
    const double turn = t[5].mid(5).toDouble() * std::numbers::pi / 180;
    const auto turned = [&](QPointF p) {
      return at + QPointF(p.x() * std::cos(turn) - p.y() * std::sin(turn),
                          p.x() * std::sin(turn) + p.y() * std::cos(turn));
    };
    const QPointF m = turned(mouth), b = turned(bottom);
    EXPECT_GT(m.y(), b.y()) << "the mouth lower than the bottom";
    const QStringList c = lines[clamp].split(u' ');
    double scale = 1;
    for (const QString& option : c.mid(5))
      if (option.startsWith(u"scale=")) scale = option.mid(6).toDouble();
    ASSERT_TRUE(c.contains(u"flip=h"_s));
    const double jaws = c[3].toDouble() + scale * (clampWidth - jawsFromLeft);
    const double fromMouth = (m.x() - jaws) / (m.x() - b.x());
    EXPECT_GT(fromMouth, 0.28);
    EXPECT_LT(fromMouth, 0.38);
  }
}

// The drop puts the shape's corner half a point up and left of the pointer, then moves it by
// the picture's offset; a tube moved left and down hangs centred under the pointer, its mouth
// just below it, so its drawing is as wide as twice the distance left.
TEST(ApparatusDrawings, TubesDroppedWithAnOffsetHangCentredUnderThePointer) {
  word::model::Template tavo = word::docx::readTemplate(kTemplate);
  constexpr double kPointerInset = 0.5;  // 10 twips
  int checked = 0;
  for (Pictures pictures : {Pictures::Pieces, Pictures::SetUps}) {
    for (int i = 0; i < countOf(pictures); ++i) {
      const QPointF offset = dropOffset(pictures, i);
      if (offset.x() >= 0) continue;
      const QString name = entryName(pictures, i);
      SCOPED_TRACE(name.toStdString());
      const word::model::AutoTextEntry* entry = tavo.find(name);
      ASSERT_NE(entry, nullptr);
      const auto& shape = *entry->content->shapes.all().front();
      EXPECT_NEAR(shape.width / 2, -offset.x() + kPointerInset, 0.3);
      EXPECT_GT(offset.y() + kPointerInset, 0) << "the mouth below the pointer";
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace palettes::apparatus
