#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Find criteria as the windows write them: a column, "=" or "like", and a
// value in single quotes (or a bare number): "zyname ='" + name + "'",
// "w_fcs like '*" + text + "*'", "ID=" + n. They are parsed into a
// condition that is matched against each row's text, never put into SQL.
namespace db {

struct Criterion {
  enum class Op { Equals, Like };
  QString column;  // as written, without brackets
  Op op = Op::Equals;
  QString value;        // the text between the quotes, or the bare number
  bool number = false;  // the value came without quotes
};

// The criterion `text` names; nothing when it has no column, no operator or
// no value. The value runs from the first quote after the operator to the
// last quote of the text: the windows put a text between quotes unchanged,
// so a text holding a quote still names exactly itself.
std::optional<Criterion> parseCriterion(QStringView text);

// Whether a row whose column reads `field` meets `c`. A Null meets no
// criterion: the caller leaves it out.
// "=" compares the whole text, "like" its pattern; Latin letters compare
// without case. A bare number compares as a number.
bool meets(const Criterion& c, const QString& field);

// The pattern of "like": "*" any run of characters, "?" any one, "#" any
// digit, "[a-z]" one of a set of characters or ranges, "[!x]" one outside
// it; anything else, and a "[" without its "]", stands for itself.
bool likeMatches(QStringView text, QStringView pattern);

}  // namespace db
