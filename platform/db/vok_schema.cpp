/*
 * Holds the table layouts of the two databases as plain data for createTables, which makes the
 * columns in the order listed here. Each list is built on the first call and handed out by
 * reference, so callers share one copy that stays valid until the program ends.
 */
#include "platform/db/vok_schema.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

using enum FieldType;

// A resource: its name (also its entry in the user template), category,
// creator and creation date, wrap type, centre flag, aliases, icon and
// picture.
std::vector<Field> resourceFields() {
  // userZY and userZYfb both take their fields from here, so a change reaches both tables and
  // their columns stay alike.
  return {{u"zyname"_s, Text},   {u"zyfl"_s, Text},     {u"cjr"_s, Text},    {u"cjtime"_s, Text},
          {u"wzhr"_s, Integer},  {u"allin"_s, YesNo},   {u"wzName"_s, Text}, {u"wzName1"_s, Text},
          {u"zy"_s, Attachment}, {u"zy0"_s, Attachment}};
}

}  // namespace

const std::vector<Table>& userVokTables() {
  static const std::vector<Table> tables{
      {u"userZY"_s, resourceFields()},
      {u"zdy"_s, {{u"zdy"_s, Text}, {u"tj"_s, Integer}}},
      {u"userZYfb"_s, resourceFields()},
      {u"Fc_W"_s, {{u"ID"_s, AutoNumber}, {u"w_fcs"_s, Text}}},
  };
  return tables;
}

const std::vector<Table>& bookVokTables() {
  // Counted from 0, ID is column 0, 结构简式 is 20 and 目录 is 23; a column inserted between them shifts
  // the position of each one after it. The brackets and slash in 毒性LD50(mg/kg) work only because
  // createTables quotes the names.
  static const std::vector<Table> tables{{u"books"_s,
                                          {{u"ID"_s, AutoNumber},
                                           {u"CAS登录号"_s, Text},
                                           {u"中文名称"_s, Text},
                                           {u"英文名称"_s, Text},
                                           {u"化学式"_s, Text},
                                           {u"相对质量"_s, Text},
                                           {u"密度"_s, Text},
                                           {u"熔点"_s, Text},
                                           {u"沸点"_s, Text},
                                           {u"闪点"_s, Text},
                                           {u"粘度"_s, Text},
                                           {u"蒸气压"_s, Text},
                                           {u"折射率"_s, Text},
                                           {u"通常性状"_s, Text},
                                           {u"溶解情况"_s, Text},
                                           {u"主要用途"_s, Text},
                                           {u"制备来源"_s, Text},
                                           {u"消耗定额"_s, Text},
                                           {u"其他性质"_s, Text},
                                           {u"包装贮运"_s, Text},
                                           {u"结构简式"_s, Attachment},
                                           {u"物质类别"_s, Text},
                                           {u"毒性LD50(mg/kg)"_s, Text},
                                           {u"目录"_s, Text}}}};
  return tables;
}

}  // namespace db
