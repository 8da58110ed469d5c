/*
 * Checks that the standard descriptions contain Chinese text and that `raise` delivers them in its
 * exception.
 */
#include "platform/word/base/automation_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace word {
namespace {

// One Han character anywhere is enough, so a text that also names ActiveX passes, while an empty
// one fails.
bool isChinese(const QString& text) {
  static const QRegularExpression han(QStringLiteral("\\p{Han}"));
  return text.contains(han);
}

// The teacher reads these in the programs' messages, as from a Chinese
// installation: every number raised alone has a Chinese text.
TEST(AutomationErrorTest, EveryStandardDescriptionIsChinese) {
  // Looking up by number reveals a missing entry, which the later walk over the table could not:
  // its description would be empty.
  const int numbers[] = {
      err::kInvalidCall,      err::kOverflow,        err::kSubscriptOutOfRange, err::kTypeMismatch,
      err::kPermissionDenied, err::kObjectNotSet,    err::kObjectRequired,      err::kCannotCreate,
      err::kNotSupported,     err::kServerGone,      err::kBadParameter,        err::kCommandFailed,
      err::kNoDocument,       err::kValueOutOfRange, err::kBadFileName,         err::kFileNotFound,
      err::kFileCorrupt,      err::kNoSuchMember,    err::kUnspecified};
  for (const int number : numbers) {
    EXPECT_TRUE(isChinese(errorDescription(number))) << number;
  }
  for (const auto& [number, text] : errorTable()) {
    EXPECT_TRUE(isChinese(text)) << number << " " << text.toStdString();
  }
  // Without this flag the test would pass if nothing were thrown, since the comparison runs only
  // in the handler.
  bool raised = false;
  try {
    raise(err::kNoSuchMember);
  } catch (const AutomationError& e) {
    raised = true;
    EXPECT_EQ(e.description(), QStringLiteral("集合所要求的成员不存在。"));
  }
  EXPECT_TRUE(raised) << "raise() returned without throwing";
}

}  // namespace
}  // namespace word
