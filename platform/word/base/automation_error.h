#pragma once

#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

namespace word {

// Error numbers the callers act on, as the automation interface reports them.
namespace err {
constexpr int kInvalidCall = 5;  // invalid procedure call or argument
constexpr int kOverflow = 6;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kTypeMismatch = 13;
constexpr int kPermissionDenied = 70;  // hidden shapes, name clashes
constexpr int kObjectNotSet = 91;
constexpr int kObjectRequired = 424;
constexpr int kCannotCreate = 429;  // no running application / cannot start one
constexpr int kNotSupported = 438;  // unknown member
constexpr int kServerGone = 462;    // the application is gone
constexpr int kBadParameter = 4120;
constexpr int kCommandFailed = 4198;  // also: the user cancelled a save or a close
constexpr int kNoDocument = 4248;
constexpr int kProtectedArea = 4605;  // an edit of what a protected paper locks
constexpr int kValueOutOfRange = 4608;
constexpr int kBadFileName = 5152;  // a name no file may have
constexpr int kFileNotFound = 5174;
constexpr int kFileCorrupt = 5792;
constexpr int kBadBookmarkName = 5828;
constexpr int kNoSuchMember = 5941;  // template, entry or collection item missing
constexpr int kUnspecified = static_cast<int>(0x80004005u);  // E_FAIL as a signed number
}  // namespace err

// A failed automation call: the number callers dispatch on and the text a
// message box shows.
class AutomationError : public std::runtime_error {
 public:
  AutomationError(int number, QString description);
  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// Every error number the word processor raises with its standard description.
const std::vector<std::pair<int, QString>>& errorTable();
// The standard description of an error number ("" for numbers we do not know).
QString errorDescription(int number);

// Throws AutomationError with the standard description of `number`.
[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString& description);

}  // namespace word
