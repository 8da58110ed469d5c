#pragma once

#include "platform/word/text/font_metrics_measurer.h"

namespace wordhost {

// Text metrics of the installed fonts, in points, as the document window
// draws them: the layout breaks lines where the painted text ends. EQ
// fields take the room their drawn construct takes.
class QtMeasurer : public word::model::FontMetricsMeasurer {
 public:
  std::optional<word::model::Extent> fieldExtent(
      QStringView code, const word::model::CharFormat& format,
      const std::vector<word::model::CharFormat>& codeFormats) const override;
};

}  // namespace wordhost
