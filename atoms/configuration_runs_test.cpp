#include "atoms/configuration_runs.h"

#include <gtest/gtest.h>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {

void PrintTo(const TypedPiece& piece, std::ostream* os) {
  *os << (piece.superscript ? "^" : "") << piece.text.toStdString();
}

namespace {

// The pieces written compactly: "^" before a raised piece, pieces apart by blanks.
QList<TypedPiece> pieces(const QString& compact) {
  QList<TypedPiece> out;
  for (const QString& p : compact.split(u' ', Qt::SkipEmptyParts)) {
    if (p.startsWith(u'^')) {
      out << TypedPiece{p.mid(1), true};
    } else {
      out << TypedPiece{p, false};
    }
  }
  return out;
}

TEST(ConfigurationRunsTest, CountsAfterSubshellLettersAreRaised) {
  const struct {
    QString text;
    QString pieces;
  } cases[] = {
      {u"1s1"_s, u"1 s ^1"_s},
      {u"[Ar]3d104s1"_s, u"[ A r ] 3 d ^1 ^0 4 s ^1"_s},
      {u"4f116s2"_s, u"4 f ^11 6 s ^2"_s},
      {u"4f145d106s2"_s, u"4 f ^14 5 d ^1 ^0 6 s ^2"_s},
      {u"4f7"_s, u"4 f ^7"_s},
      // Edited texts: a letter at the end raises nothing, a "0" anywhere is raised, and other
      // two-digit counts keep their second digit low.
      {u"3d"_s, u"3 d ^"_s},
      {u"20"_s, u"2 ^0"_s},
      {u"4f15"_s, u"4 f ^1 5"_s},
      {u"3p12"_s, u"3 p ^1 2"_s},
      {u"S2"_s, u"S 2"_s},
      {QString(), QString()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigurationPieces(c.text), pieces(c.pieces)) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace atoms
