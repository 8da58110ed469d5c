#include "platform/word/render/glyph_cache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/list_model.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// Has the caches hand their text to QPainter::drawText while it lives.
struct Bypass {
  Bypass() { GlyphCache::setBypassed(true); }
  ~Bypass() { GlyphCache::setBypassed(false); }
  Bypass(const Bypass&) = delete;
  Bypass& operator=(const Bypass&) = delete;
};

// Two pages of a paper with what its text is drawn in: Latin and Chinese, a font list, faces
// and sizes from 9 to 72 points, bold and italic, scripts, a table, tabs with leaders, a
// header's page field, automatic and list numbers, a fraction, two lines in one, and a turned
// drawing of text boxes.
struct VariedPaper : HostFixture {
  VariedPaper() {
    model->measurer = std::make_shared<QtMeasurer>();
    const QString path = dir.filePath(u"paper.docx"_s);
    ooxml::Package package;
    package.add(u"word/document.xml"_s, kBody);
    package.write(path);
    const word::Document opened = app.documents().open(path);
    Document& doc = document();
    Story& main = *doc.mainStory();
    auto list = std::make_shared<ListTemplate>();
    list->levels[0].textPosition = list->levels[0].tabPosition = 24;
    const QString text = main.text(0, main.length());
    const int listed = int(text.indexOf(u"写出反应物"));
    doc.lists.apply(main, listed, listed + 1, list, false);
    const int paired = int(text.indexOf(u"二合一"));
    main.editFormat(paired, paired + 3, [](CharFormat& f) { f.twoLinesInOne = 2; });
    const int fields = int(text.indexOf(u"比为")) + 2;
    insertField(main, fields, u"EQ \\f(2,1)"_s, FormatTable::kDefault);
    insertField(main, fields, u"AUTONUM"_s, FormatTable::kDefault);
    Story& header = *doc.header(1);
    header.insert(0, u"第  页 Page "_s, FormatTable::kDefault);
    insertField(header, 2, u"PAGE"_s, FormatTable::kDefault);

    const word::Shapes shapes = opened.shapes();
    const word::Shape left = shapes.addTextbox(1, 20, 20, 90, 30);
    left.setName(u"反应物"_s);
    left.textFrame().textRange().setText(u"水 H₂O"_s);
    const word::Shape right = shapes.addTextbox(1, 200, 20, 110, 30);
    right.setName(u"生成物"_s);
    right.textFrame().textRange().setText(u"氢气和氧气 Gas"_s);
    const word::Shape arrow = shapes.addLine(115, 35, 195, 35);
    arrow.setName(u"箭头"_s);
    arrow.line().setEndArrowheadStyle(2);
    const word::Shape group = shapes.range({u"反应物"_s, u"生成物"_s, u"箭头"_s}).group();
    group.setName(kDrawing);
    group.setRotation(30);
  }

  static inline const QString kDrawing = u"反应图"_s;
  QTemporaryDir dir;
  static inline const QByteArray kBody = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:rFonts w:ascii="黑体" w:eastAsia="黑体"/><w:b/><w:sz w:val="32"/></w:rPr><w:t>化学方程式练习 Exercise</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:ascii="Times New Roman;宋体" w:eastAsia="Times New Roman;宋体"/></w:rPr><w:t>Font list: 氢气在氧气中燃烧 AVAWfiffl 1∶2</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="宋体"/><w:i/></w:rPr><w:t xml:space="preserve">Italic 斜体 </w:t></w:r><w:r><w:rPr><w:rFonts w:ascii="Arial" w:eastAsia="黑体"/><w:b/><w:i/><w:sz w:val="18"/></w:rPr><w:t xml:space="preserve">bold italic 粗斜 </w:t></w:r><w:r><w:t>2H</w:t></w:r><w:r><w:rPr><w:vertAlign w:val="subscript"/></w:rPr><w:t>2</w:t></w:r><w:r><w:t>O Fe</w:t></w:r><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:t>3+</w:t></w:r><w:r><w:t xml:space="preserve"> 生成的氢气与氧气的体积比为 。 שלום</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rFonts w:ascii="Courier New" w:eastAsia="宋体"/><w:sz w:val="56"/></w:rPr><w:t>Big 大字</w:t></w:r><w:r><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="宋体"/><w:sz w:val="144"/></w:rPr><w:t>Ag 银</w:t></w:r></w:p>
<w:p><w:pPr><w:tabs><w:tab w:val="left" w:leader="dot" w:pos="4000"/><w:tab w:val="right" w:leader="hyphen" w:pos="8000"/></w:tabs></w:pPr><w:r><w:t>选择题</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>（ A ）</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>5分</w:t></w:r></w:p>
<w:p><w:r><w:t>写出反应物与生成物。二合一</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr>
<w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/></w:tblGrid>
<w:tr><w:tc><w:p><w:r><w:t>物质 Substance</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:rPr><w:i/></w:rPr><w:t>化学式 Formula</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>水</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>H</w:t></w:r><w:r><w:rPr><w:vertAlign w:val="subscript"/></w:rPr><w:t>2</w:t></w:r><w:r><w:t>O</w:t></w:r></w:p></w:tc></w:tr>
</w:tbl>
<w:p><w:r><w:br w:type="page"/></w:r><w:r><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="宋体"/><w:sz w:val="21"/></w:rPr><w:t>第二页 The second page: 2KMnO4 = K2MnO4 + MnO2 + O2↑</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>
</w:body></w:document>)";
};

// Every page at the zooms a window shows it (at 250%, the largest characters are too large for
// Qt's glyph cache and are filled as outlines), painted first (each text drawn by drawText the
// first time, from its kept glyphs after) and again (all from kept glyphs): exactly the pixels
// QPainter::drawText alone gives.
TEST(GlyphCacheTest, PagesLookAsDrawTextDrawsThem) {
  VariedPaper paper;
  const auto doc = paper.model->activeDocument();
  for (const int zoom : {100, 150, 250}) {
    SCOPED_TRACE(zoom);
    DocumentRenderer kept(doc);
    DocumentRenderer plain(doc);
    ASSERT_EQ(kept.pageCount(), 2);
    for (int page = 1; page <= kept.pageCount(); ++page) {
      SCOPED_TRACE(page);
      QImage drawn;
      {
        const Bypass bypass;
        drawn = plain.renderPage(page, zoom);
      }
      EXPECT_TRUE(kept.renderPage(page, zoom) == drawn);
      EXPECT_TRUE(kept.renderPage(page, zoom) == drawn);
      // Set WORDHOST_SCREENSHOT_DIR to look at the pages.
      if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty()) {
        drawn.save(QDir(dir).filePath(u"varied_%1_%2.png"_s.arg(page).arg(zoom)));
      }
    }
  }
}

// How far apart two pictures of one size are: the largest difference of a channel of a pixel.
int largestDifference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return most;
}

// A window repaints the band a key changed: through a renderer whose glyphs were kept from the
// whole page and through a new one, the band looks as in the whole page. Glyphs are the same
// pixels; an outline filled or stroked (bold in a face without a bold of its own) across the
// band's edge may take a level of grey more or less, as Qt's rasterizer starts at the clip.
TEST(GlyphCacheTest, ABandPaintedAloneLooksAsInTheWholePage) {
  VariedPaper paper;
  const auto doc = paper.model->activeDocument();
  // Upright: a box turned in a band clips its text along other pixels than on its own.
  doc->shapes.find(VariedPaper::kDrawing)->rotation = 0;
  const double scale = 1.5 * kPixelsPerPoint;
  DocumentRenderer warm(doc);
  const QSizeF points = warm.pageSize(1);
  const auto paint = [&](DocumentRenderer& renderer, const std::optional<QRectF>& band) {
    QImage image((points * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    if (band) p.setClipRect(*band);
    renderer.paintPage(p, 1, true, band);
    return image;
  };
  const QImage whole = paint(warm, std::nullopt);
  for (double top = 0; top < points.height(); top += 40) {
    SCOPED_TRACE(top);
    const QRectF band(0, top, points.width(), 40);
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(band).toAlignedRect();
    DocumentRenderer cold(doc);
    for (DocumentRenderer* renderer : {&warm, &cold}) {
      const QImage part = paint(*renderer, band);
      const QImage shown = part.copy(pixels);
      ASSERT_EQ(shown.size(), whole.copy(pixels).size());
      EXPECT_LE(largestDifference(shown, whole.copy(pixels)), 1);
    }
  }
}

// Text drawn straight through a cache, at any fraction of a pixel, scaled and turned, in large
// and small fonts with their fallbacks, looks as drawText draws it, whole or a character at a
// time where a line places each; and the cache lets go of what it keeps once it holds its most.
TEST(GlyphCacheTest, TextLooksAsDrawTextDrawsItWhereverItStands) {
  HostFixture f;
  QImage page(1, 1, QImage::Format_ARGB32_Premultiplied);
  setResolution(page);
  struct Face {
    const char16_t* name;
    double size;
    bool italic;
  };
  const Face faces[] = {{u"宋体", 10.5, false},
                        {u"Times New Roman", 12, true},
                        {u"Arial", 9, false},
                        {u"Times New Roman", 60, false}};
  const QString texts[] = {u"氢气H₂O"_s, u"AVAWfi"_s, u"1∶2 ↑"_s, u"abc שלום"_s, u"¶"_s};
  const QTransform transforms[] = {QTransform(), QTransform::fromScale(1.5, 1.5),
                                   QTransform().scale(2.5, 2.5).rotate(30)};
  GlyphCache cache;
  for (const QTransform& transform : transforms) {
    for (const Face& face : faces) {
      for (const double resolution : {1.0, kPixelsPerPoint}) {
        const auto draw = [&](const std::function<void(QPainter&, QPointF, const QString&)>& text) {
          QImage image(700, 500, QImage::Format_ARGB32_Premultiplied);
          setResolution(image, resolution);
          image.fill(Qt::white);
          QPainter p(&image);
          p.setRenderHint(QPainter::TextAntialiasing);
          p.setTransform(transform);
          QFont font(QString::fromUtf16(face.name));
          font.setPointSizeF(face.size);
          font.setItalic(face.italic);
          font.setHintingPreference(QFont::PreferNoHinting);
          p.setFont(font);
          for (int k = 0; k < 10; ++k) {
            for (int t = 0; t < std::ssize(texts); ++t) {
              text(p, QPointF(-2 + k * 0.173 + t * 30, 20 + k * 17.29 + t * 0.41), texts[t]);
            }
          }
          return image;
        };
        const QImage drawn =
            draw([](QPainter& p, QPointF at, const QString& t) { p.drawText(at, t); });
        for (int pass = 0; pass < 2; ++pass) {
          EXPECT_TRUE(drawn == draw([&](QPainter& p, QPointF at, const QString& t) {
                        cache.drawText(p, at, t);
                      }))
              << face.size << " " << transform.m11() << " " << resolution << " pass " << pass;
        }
        // Character by character where a line puts each, as one run of each face.
        const auto places = [&](QPointF at, const QString& t) {
          std::vector<double> xs;
          for (qsizetype i = 0; i < t.size(); ++i) xs.push_back(at.x() + i * face.size * 1.031);
          return xs;
        };
        const QImage apart = draw([&](QPainter& p, QPointF at, const QString& t) {
          const std::vector<double> xs = places(at, t);
          for (qsizetype i = 0; i < t.size(); ++i) p.drawText(QPointF(xs[i], at.y()), t.mid(i, 1));
        });
        for (int pass = 0; pass < 2; ++pass) {
          EXPECT_TRUE(apart == draw([&](QPainter& p, QPointF at, const QString& t) {
                        cache.drawChars(p, places(at, t), at.y(), t);
                      }))
              << "characters apart " << face.size << " " << transform.m11() << " " << resolution
              << " pass " << pass;
        }
      }
    }
  }
  EXPECT_GT(cache.size(), 0);

  QPainter p(&page);
  for (int k = 0; k <= GlyphCache::kMostTexts; ++k) {
    cache.drawText(p, QPointF(0, 0), QString::number(k));
  }
  EXPECT_LE(cache.size(), GlyphCache::kMostTexts);
}

}  // namespace
}  // namespace word::model
