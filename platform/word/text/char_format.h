#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>

namespace word::model {

constexpr int kColorAutomatic = -16777216;

// The character format of one character. Colours are BGR numbers.
struct CharFormat {
  QString name = QStringLiteral("Times New Roman");
  double size = 10.5;
  bool bold = false;
  bool italic = false;
  int underline = 0;
  int color = kColorAutomatic;
  bool hidden = false;
  bool subscript = false;
  bool superscript = false;
  double spacing = 0;
  double position = 0;
  int twoLinesInOne = 0;  // 0 none, 1 no brackets, 2-5 the bracket kinds

  bool operator==(const CharFormat&) const = default;
};

size_t qHash(const CharFormat& f, size_t seed = 0);

using FormatId = std::uint32_t;

// Interns character formats so that every character stores a small id and
// equal formats share one id: comparing runs is comparing ids.
class FormatTable {
 public:
  FormatTable();  // id 0 is the default format
  FormatId intern(const CharFormat& f);
  const CharFormat& at(FormatId id) const { return formats_[id]; }
  static constexpr FormatId kDefault = 0;

 private:
  std::deque<CharFormat> formats_;  // a deque keeps references stable as it grows
  QHash<CharFormat, FormatId> ids_;
};

}  // namespace word::model
