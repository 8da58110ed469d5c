/*
 * Translates between field types, the column declarations that stand for them and the values kept
 * in such columns. columnDefinition gives the declaration for a type, and fieldTypeOf finds the
 * type again from a declared name. storedValue converts a value to what its column takes or raises
 * a DbError, and readValue turns a stored one back. The functions keep no state and touch no
 * database.
 */
#include "platform/db/field_type.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/db/db_error.h"
#include "platform/db/error_texts.h"

namespace db {
namespace {

struct Declared {
  FieldType type;
  const char16_t* name;
};

// An AutoNumber is the table's integer key: the engine numbers it, never
// giving a number twice.
constexpr Declared kDeclared[] = {
    {FieldType::AutoNumber, u"INTEGER"},    {FieldType::Text, u"TEXT"},
    {FieldType::Integer, u"SMALLINT"},      {FieldType::Long, u"INTEGER"},
    {FieldType::YesNo, u"YESNO"},           {FieldType::Binary, u"BLOB"},
    {FieldType::Attachment, u"ATTACHMENT"},
};

QString declaredName(FieldType type) {
  for (const Declared& d : kDeclared) {
    if (d.type == type) return QString::fromUtf16(d.name);
  }
  return QStringLiteral("TEXT");
}

[[noreturn]] void cannotHold(const QVariant& value) {
  throw DbError(err::kConversionError,
                QStringLiteral("数据类型转换错误：“%1”。").arg(value.toString()));
}

// A number, or the text of one, as a whole number between `min` and `max`,
// rounded half to even as the engine rounds.
qint64 wholeNumber(const QVariant& value, qint64 min, qint64 max) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  // The text "nan" converts to a number, and a NaN would pass both range comparisons below, so it
  // is refused here.
  if (!ok || !std::isfinite(number)) cannotHold(value);
  const double rounded = std::nearbyint(number);
  // The range is checked after rounding: for an Integer 32767.4 becomes 32767 and fits, while
  // 32767.5 becomes 32768 and overflows. It also has to come before the cast, which is undefined
  // for a number qint64 cannot hold.
  if (rounded < double(min) || rounded > double(max)) {
    throw DbError(err::kNumericOverflow,
                  QStringLiteral("数字字段溢出：%1。").arg(value.toString()));
  }
  return qint64(rounded);
}

// A check box's value (1 or 0), a truth value, a number (anything but 0 is
// Yes) or the words "True" and "False".
bool truthValue(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::QString) {
    // Other texts go on to the number test below: "-1" is Yes, "0" is No, and "maybe" raises 3421.
    const QString text = value.toString().trimmed();
    if (text.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0) return false;
  }
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok) cannotHold(value);
  return number != 0;
}

}  // namespace

QString columnDefinition(FieldType type) {
  switch (type) {
    case FieldType::AutoNumber:
      return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::YesNo:
      return QStringLiteral("YESNO NOT NULL DEFAULT 0");
    default:
      return declaredName(type);
  }
}

FieldType fieldTypeOf(const QString& declared, bool primaryKey) {
  // INTEGER is declared for both AutoNumber and Long, and only the primary key tells them apart.
  if (primaryKey && declared.compare(u"INTEGER", Qt::CaseInsensitive) == 0)
    return FieldType::AutoNumber;
  for (const Declared& d : kDeclared) {
    // The AutoNumber row comes first in kDeclared, so without this test a plain INTEGER column
    // would be read as an AutoNumber instead of a Long.
    if (d.type != FieldType::AutoNumber &&
        declared.compare(QStringView(d.name), Qt::CaseInsensitive) == 0) {
      return d.type;
    }
  }
  // The whole name has to match, so a declaration such as VARCHAR(20) is read as Text.
  return FieldType::Text;
}

QVariant storedValue(FieldType type, const QVariant& value) {
  const bool null = !value.isValid() || value.isNull();
  switch (type) {
    case FieldType::AutoNumber:
    case FieldType::Attachment:
      // raiseError does not return, so control never falls into the next case.
      raiseError(err::kFieldNotUpdatable);
    case FieldType::YesNo:
      // The column is declared NOT NULL, so a missing value is stored as No; the types below keep
      // it as a Null.
      return null ? false : truthValue(value);
    case FieldType::Integer:
      if (null) return {};
      return wholeNumber(value, std::numeric_limits<std::int16_t>::min(),
                         std::numeric_limits<std::int16_t>::max());
    case FieldType::Long:
      if (null) return {};
      return wholeNumber(value, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max());
    case FieldType::Binary:
      if (null) return {};
      return value.toByteArray();
    case FieldType::Text:
      break;
  }
  if (null) return {};
  return value.toString();
}

QVariant readValue(FieldType type, const QVariant& stored) {
  // Any number but 0 reads as Yes, and a Null, which converts to 0, as No.
  if (type == FieldType::YesNo) return stored.toLongLong() != 0;
  return stored;
}

}  // namespace db
