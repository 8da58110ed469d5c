#pragma once

#include <QString>
#include <QStringView>
#include <functional>

#include "platform/word/text/char_format.h"

namespace word::model {

// Small capitals are capitals at this share of the text's size.
constexpr double kSmallCapsScale = 0.8;

// Whether text of `format` is drawn otherwise than its characters are: in capitals, or with its
// characters' widths scaled.
inline bool changesCase(const CharFormat& format) { return format.allCaps || format.smallCaps; }
inline double widthScale(const CharFormat& format) { return format.scaling / 100.0; }

// Calls `piece(shown, size)` for each stretch of `text` drawn at one size, in order: all of it in
// capitals at `size` for all caps; for small caps, its lower-case letters as capitals at
// kSmallCapsScale of `size` and the rest at `size`; else the text itself.
void forEachCasePiece(QStringView text, const CharFormat& format, double size,
                      const std::function<void(const QString& shown, double size)>& piece);

}  // namespace word::model
