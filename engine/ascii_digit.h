#pragma once

#include <QChar>

namespace engine {

// Only 0-9: a full-width digit is text the user typed as it is, never a count.
inline bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace engine
