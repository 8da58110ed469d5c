#include "platform/word/base/automation_error.h"

namespace word {

AutomationError::AutomationError(int number, QString description)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(std::move(description)) {}

QString errorDescription(int number) {
  switch (number) {
    case err::kInvalidCall:
      return QStringLiteral("Invalid procedure call or argument");
    case err::kOverflow:
      return QStringLiteral("Overflow");
    case err::kTypeMismatch:
      return QStringLiteral("Type mismatch");
    case err::kPermissionDenied:
      return QStringLiteral("Permission denied");
    case err::kObjectNotSet:
      return QStringLiteral("Object variable or With block variable not set");
    case err::kObjectRequired:
      return QStringLiteral("Object required");
    case err::kCannotCreate:
      return QStringLiteral("ActiveX component can't create object");
    case err::kNotSupported:
      return QStringLiteral("Object doesn't support this property or method");
    case err::kServerGone:
      // Callers tell a lost word processor from other failures by this text.
      return QStringLiteral("远程服务器不存在或不能使用。");
    case err::kBadParameter:
      return QStringLiteral("Bad parameter");
    case err::kCommandFailed:
      return QStringLiteral("Command failed");
    case err::kValueOutOfRange:
      return QStringLiteral("Value out of range");
    case err::kFileNotFound:
      return QStringLiteral("This file could not be found.");
    case err::kFileCorrupt:
      return QStringLiteral("The file appears to be corrupted.");
    case err::kNoDocument:
      return QStringLiteral("This command is not available because no document is open.");
    case err::kNoSuchMember:
      return QStringLiteral("The requested member of the collection does not exist.");
    case err::kUnspecified:
      return QStringLiteral("Unspecified error");
  }
  return {};
}

void raise(int number) { throw AutomationError(number, errorDescription(number)); }

void raise(int number, const QString& description) { throw AutomationError(number, description); }

}  // namespace word
