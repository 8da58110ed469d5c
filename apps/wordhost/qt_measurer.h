#pragma once

#include <QFont>
#include <QHash>

#include "platform/word/text_measurer.h"

namespace wordhost {

// Text metrics of the installed fonts, in points, as the document window
// draws them: the layout breaks lines where the painted text ends. EQ
// fields take the room their drawn construct takes.
class QtMeasurer : public word::model::TextMeasurer {
 public:
  double width(QStringView text, const word::model::CharFormat& format) const override;
  double lineHeight(const word::model::CharFormat& format) const override;
  double ascent(const word::model::CharFormat& format) const override;
  double descent(const word::model::CharFormat& format) const override;
  std::optional<word::model::Extent> fieldExtent(
      QStringView code, const word::model::CharFormat& format) const override;

 private:
  // Metrics are taken at a large size and scaled, so that they do not
  // depend on hinting at small sizes.
  const QFont& font(const word::model::CharFormat& format) const;
  mutable QHash<word::model::CharFormat, QFont> fonts_;
};

}  // namespace wordhost
