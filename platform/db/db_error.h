#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// The engine's error numbers the windows tell apart.
namespace err {
constexpr int kUpdateWithoutEdit = 3020;  // Update or CancelUpdate without AddNew or Edit
constexpr int kNoCurrentRecord = 3021;
constexpr int kFileNotFound = 3024;
constexpr int kNotValidPassword = 3031;  // or no database at all: a key opens neither
constexpr int kCannotOpen = 3051;        // there, but unreadable or held too long
constexpr int kUnknownField = 3070;      // in a criterion
constexpr int kBadCriterion = 3077;
constexpr int kNoSuchTable = 3078;
constexpr int kInvalidStatement = 3129;
constexpr int kWriteConflict = 3197;      // the row changed since Edit read it
constexpr int kFieldNotUpdatable = 3164;  // an AutoNumber or attachment field's value
constexpr int kNotAttachment = 3259;      // invalid field data type
constexpr int kRecordDeleted = 3167;
constexpr int kItemNotFound = 3265;        // a field by a name the set has not
constexpr int kUnrecognizedFormat = 3343;  // a damaged file
constexpr int kNumericOverflow = 3349;     // a number outside its field's range
constexpr int kObjectClosed = 3420;        // a record set used after Close
constexpr int kConversionError = 3421;     // a value its field's type cannot hold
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
