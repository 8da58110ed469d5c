#include "platform/word/render/qt_measurer.h"

#include "platform/word/render/eq_layout.h"
#include "platform/word/render/omml_layout.h"

namespace word::model {

std::optional<Extent> QtMeasurer::fieldExtent(QStringView code, const CharFormat& format,
                                              const std::vector<CharFormat>& codeFormats) const {
  if (!code.trimmed().startsWith(u"EQ", Qt::CaseInsensitive)) return std::nullopt;
  const EqBox box = layoutEq(code, format, *this, codeFormats);
  // The construct with a little room above and below; the line adds the
  // leading of its text.
  const double margin = format.size * 0.05;
  return Extent{box.width, box.height() + 2 * margin, box.ascent + margin};
}

}  // namespace word::model

namespace word::model {

std::optional<Extent> QtMeasurer::equationExtent(const KeptXml& equation,
                                                 const CharFormat& format) const {
  return model::equationExtent(equation, layoutEquation(equation, format, *this), format);
}

}  // namespace word::model
