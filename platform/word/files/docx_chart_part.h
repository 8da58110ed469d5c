#pragma once

#include <QByteArray>
#include <optional>

#include "platform/word/text/chart_model.h"

namespace word::docx {

// What a chart part (c:chartSpace) caches of its chart, for drawing it; nullopt for a part that
// holds no plot the word processor draws.
std::optional<model::ChartData> readChartPart(const QByteArray& part);

}  // namespace word::docx
