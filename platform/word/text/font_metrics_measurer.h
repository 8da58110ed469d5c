#pragma once

#include <QFont>
#include <QHash>

#include "platform/word/text/text_measurer.h"

namespace word::model {

// Text metrics of the installed fonts, in points, as text is painted with
// them: the document window lays out and draws its text with these, and
// pictures of text boxes place their text with them, so that both put
// each line at the same height. Each character is measured in its slot's
// font. Single-spaced lines of East Asian faces are 1.3 em, as documents
// written with them expect.
class FontMetricsMeasurer : public TextMeasurer {
 public:
  double width(QStringView text, const CharFormat& format) const override;
  double lineHeight(const CharFormat& format, char16_t ch) const override;
  double ascent(const CharFormat& format, char16_t ch) const override;
  double descent(const CharFormat& format, char16_t ch) const override;
  std::optional<QRectF> inkBox(QStringView text, const CharFormat& format) const override;

 private:
  // Metrics are taken at a large size and scaled, so that they do not
  // depend on hinting at small sizes: a face is kept once per weight and
  // slant.
  struct Kept {
    QFont font;
    // At the reference size: asked for every line laid out, and the same each time.
    double ascent;
    double descent;
    double lineSpacing;
    bool eastAsian;  // spaced as East Asian faces are
  };
  const Kept& kept(const QString& face, const CharFormat& format) const;
  const QFont& font(const QString& face, const CharFormat& format) const {
    return kept(face, format).font;
  }
  double measured(QStringView text, const CharFormat& format) const;

  // One character in one format: how text is laid out and fitted, character by character.
  struct Glyph {
    CharFormat format;
    char16_t ch;
    bool operator==(const Glyph&) const = default;
  };
  friend size_t qHash(const Glyph& g, size_t seed) { return qHashMulti(seed, g.format, g.ch); }
  struct Face {
    QString name;
    bool bold;
    bool italic;
    bool operator==(const Face&) const = default;
  };
  friend size_t qHash(const Face& f, size_t seed) {
    return qHashMulti(seed, f.name, f.bold, f.italic);
  }

  // Kept fonts hold on to Qt's engines for their faces, which Qt cannot then let go, and Qt
  // walks all it holds for each new face once its cache is full: past these counts, all are let
  // go at once, as a document of thousands of faces would otherwise keep them all.
  static constexpr qsizetype kMostFaces = 128;
  static constexpr qsizetype kMostGlyphs = 65536;
  mutable QHash<Face, Kept> fonts_;
  mutable QHash<Glyph, double> glyphWidths_;  // shaping a character costs more than the rest
};

}  // namespace word::model
