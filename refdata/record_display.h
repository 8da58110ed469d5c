#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace refdata {

// One step of writing a record into the display: the formats it sets at the caret (each only
// when given), then the text it inserts there, which takes the format then current.
struct DisplayRun {
  std::optional<QString> font;
  std::optional<int> offset;  // twips above the base line, below when negative
  std::optional<double> size;
  QString text;
  bool operator==(const DisplayRun&) const = default;
};

// The fields of a record in column order: name and value (an invalid value is a Null).
using RecordFields = std::vector<std::pair<QString, QVariant>>;

// The field caption: the name in lenticular brackets padded so that names of two, three and
// four Chinese characters take one width.
QString fieldCaption(const QString& name);

// The formula paragraph: its caption, then each character with its format (digits lowered and
// small, a "·" with the count after it full size), the line break on the base line, and the
// size set back to the display's.
std::vector<DisplayRun> formulaRuns(const QVariant& value);

// The whole record: one paragraph per field, ID, 目录 and the picture field left out.
std::vector<DisplayRun> recordRuns(const RecordFields& fields);

// The names of the fields the display shows no paragraph for.
inline constexpr const char* kIdField = "ID";
inline constexpr const char* kCatalogueField = "目录";
inline constexpr const char* kFormulaField = "化学式";
inline constexpr const char* kPictureField = "结构简式";
inline constexpr const char* kNameField = "中文名称";

}  // namespace refdata
