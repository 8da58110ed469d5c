/*
 * Turns error numbers into thrown exceptions that carry a description. The one-argument `raise`
 * looks the text up in a static table, while the other form takes the caller's text and leaves the
 * table alone. Both throw an AutomationError, which keeps the number and the QString beside the
 * runtime_error message.
 */
#include "platform/word/base/automation_error.h"

namespace word {

// The base class is initialised before the members, so the text is converted for it before
// `description_` takes the string over by move.
AutomationError::AutomationError(int number, QString description)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(std::move(description)) {}

const std::vector<std::pair<int, QString>>& errorTable() {
  // The texts a Chinese installation gives: the teacher reads them in the
  // programs' messages.
  static const std::vector<std::pair<int, QString>> table{
      {err::kInvalidCall, QStringLiteral("无效的过程调用或参数")},
      {err::kOverflow, QStringLiteral("溢出")},
      {err::kSubscriptOutOfRange, QStringLiteral("下标越界")},
      {err::kTypeMismatch, QStringLiteral("类型不匹配")},
      {err::kPermissionDenied, QStringLiteral("拒绝的权限")},
      {err::kObjectNotSet, QStringLiteral("对象变量或 With 块变量未设置")},
      {err::kObjectRequired, QStringLiteral("要求对象")},
      {err::kCannotCreate, QStringLiteral("ActiveX 部件不能创建对象")},
      {err::kNotSupported, QStringLiteral("对象不支持该属性或方法")},
      // Callers tell a lost word processor from other failures by this text.
      {err::kServerGone, QStringLiteral("远程服务器不存在或不能使用。")},
      {err::kBadParameter, QStringLiteral("参数错误。")},
      {err::kCommandFailed, QStringLiteral("命令失败")},
      {err::kNoDocument, QStringLiteral("因为没有打开的文档，所以该命令无效。")},
      {err::kProtectedArea, QStringLiteral("此方法或属性无效，因为对象指向文档的受保护区域。")},
      {err::kValueOutOfRange, QStringLiteral("数值超出范围")},
      {err::kBadFileName, QStringLiteral("文件名无效。")},
      {err::kFileNotFound, QStringLiteral("找不到该文件。")},
      {err::kFileCorrupt, QStringLiteral("该文件似乎已损坏。")},
      {err::kBadBookmarkName, QStringLiteral("书签名无效。")},
      {err::kNoSuchMember, QStringLiteral("集合所要求的成员不存在。")},
      {err::kUnspecified, QStringLiteral("未指定的错误")},
  };
  return table;
}

QString errorDescription(int number) {
  // A linear search. A number that is not listed gives an empty string, and `raise` still throws
  // with its number and that empty text.
  for (const auto& [n, text] : errorTable()) {
    if (n == number) return text;
  }
  return {};
}

void raise(int number) { throw AutomationError(number, errorDescription(number)); }

void raise(int number, const QString& description) { throw AutomationError(number, description); }

}  // namespace word
