#pragma once

#include <QFont>
#include <QString>

namespace controls {

// Measures caption text for layout and drawing; tests put a fixed-metric stub in its place.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // Width in pixels of one line of text.
  virtual int width(const QString& text) const = 0;
  // Height of one line (ascent plus descent).
  virtual int lineHeight() const = 0;
};

class FontTextMeasurer : public TextMeasurer {
 public:
  explicit FontTextMeasurer(QFont font) : font_(std::move(font)) {}

  int width(const QString& text) const override;
  int lineHeight() const override;

 private:
  QFont font_;
};

}  // namespace controls
