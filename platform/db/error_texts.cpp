/*
 * Gives each known engine error number its fixed Chinese sentence and throws the two together as a
 * DbError, so a caller with no detail to add passes only the number.
 */
#include "platform/db/error_texts.h"

#include "platform/db/db_error.h"

namespace db {

QString errorText(int number) {
  switch (number) {
    case err::kUpdateWithoutEdit:
      return QStringLiteral("更新或取消更新时没有添加新记录或编辑。");
    case err::kNoCurrentRecord:
      return QStringLiteral("无当前记录。");
    case err::kFieldNotUpdatable:
      return QStringLiteral("不能更新字段。");
    case err::kRecordDeleted:
      return QStringLiteral("记录已删除。");
    case err::kWriteConflict:
      return QStringLiteral(
          "数据库引擎停止了这次操作，因为您和其他用户正试图同时更改同一数据。"
          "这次的修改没有写入。");
    case err::kObjectClosed:
      return QStringLiteral("对象无效或不再被设置。");
    default:
      // A number without a sentence above still gets a Chinese text: 3349 gives “数据库出错（3349）。”.
      return QStringLiteral("数据库出错（%1）。").arg(number);
  }
}

void raiseError(int number) { throw DbError(number, errorText(number)); }

}  // namespace db
