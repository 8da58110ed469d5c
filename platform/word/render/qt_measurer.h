#pragma once

#include "platform/word/text/font_metrics_measurer.h"

namespace word::model {

// Text metrics of the installed fonts, in points, as the document window
// draws them: the layout breaks lines where the painted text ends. EQ
// fields and Word's equations take the room their drawn constructs take.
class QtMeasurer : public FontMetricsMeasurer {
 public:
  std::optional<Extent> fieldExtent(QStringView code, const CharFormat& format,
                                    const std::vector<CharFormat>& codeFormats) const override;
  std::optional<Extent> equationExtent(const KeptXml& equation,
                                       const CharFormat& format) const override;
};

}  // namespace word::model
