#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// The engine's error numbers the windows tell apart.
namespace err {
constexpr int kFileNotFound = 3024;
constexpr int kNotValidPassword = 3031;  // or no database at all: a key opens neither
constexpr int kInvalidStatement = 3129;
constexpr int kUnrecognizedFormat = 3343;  // a damaged file
}  // namespace err

// A failed database operation: its number, as the windows test it, and a
// description for the user.
class DbError : public std::runtime_error {
 public:
  DbError(int number, QString description)
      : std::runtime_error(description.toStdString()),
        number_(number),
        description_(std::move(description)) {}
  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

}  // namespace db
