#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace word::model {

// One piece of an EQ field code: text, or a construct (`\f(1,2)`) with its
// switches and arguments.
struct EqNode {
  enum Kind { Text, Construct };
  Kind kind = Text;
  // Text: where its characters stand in the code (an escaped character
  // stands for itself, its backslash is left out).
  std::vector<qsizetype> chars;
  // Construct: where its backslash stands, its name in lower case ("f",
  // "s"), its switches (`\up 6` gives {"up", 6}, `\lc\{` gives {"lc", '{'},
  // a switch without a value 0) and its arguments, none without brackets.
  qsizetype at = 0;
  QString name;
  QHash<QString, double> options;
  std::vector<std::vector<EqNode>> args;
};

using EqSequence = std::vector<EqNode>;

// A parsed EQ code. The general switches before the construct
// (`\* hps20`, `\* "Font:宋体"`, `\* jc1`) set the size, font and spread of
// raised text (a phonetic guide's); 0, "" and -1 when absent.
struct EqCode {
  EqSequence body;
  double rubySize = 0;
  QString rubyFont;
  int rubyAlign = -1;
};

// The characters a bracket construct (`\b`) sets left and right of its
// content: round ones unless `\bc` names both or `\lc`/`\rc` a side; a
// blank stands for no bracket on that side, which is what a side neither
// `\bc` nor its own switch names gets once the other side is named.
struct EqBrackets {
  QChar left;
  QChar right;
};
EqBrackets eqBrackets(const QHash<QString, double>& options);

// Parses a code such as "EQ \f(1,2)". Any text parses: what is not a
// construct is text, a missing bracket ends at the end of the code.
EqCode parseEq(QStringView code);

}  // namespace word::model
