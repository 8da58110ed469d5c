#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "platform/word/text/char_format.h"

namespace word::model {

struct EqRun {
  QString text;
  CharFormat format;
  bool operator==(const EqRun&) const = default;
};

// What an EQ field shows, as runs of text in reading order, for readers
// that show a field's stored result rather than laying out its code:
// raised and lowered text as super- and subscripts, a fraction as
// "a/b", a root as "√x" after its degree, other constructs as their
// elements in order. The code's characters keep their formats
// (`codeFormats`, one for each); characters the constructs add take the
// format of the construct's backslash. A phonetic guide (a code with the
// general switches `\* hps..`) has none: those readers show it themselves.
std::vector<EqRun> eqResultRuns(QStringView code, const std::vector<CharFormat>& codeFormats);

}  // namespace word::model
