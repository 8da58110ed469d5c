/*
 * Holds the fixed tree of the reference catalogue and the helpers that fill and search it. Nodes
 * name their parent by key; records from the database hang below the groups that isRecordGroup
 * accepts, with keys from recordNodeKey and rows from groupRows. The remaining functions build
 * search criteria and the message shown when opening fails.
 */
#include "refdata/catalogue.h"

#include "platform/db/db_error.h"

using namespace Qt::StringLiterals;

namespace refdata {

const std::vector<CatalogueNode>& catalogueNodes() {
  // Built once, at the first call. Each parent stands before its children, so a tree can be filled
  // in one pass; keep that order when adding nodes.
  static const std::vector<CatalogueNode> nodes = [] {
    std::vector<CatalogueNode> n = {{u"ID"_s, u"目录"_s, {}},
                                    {u"WZp"_s, u"物质篇"_s, u"ID"_s},
                                    {u"SSp"_s, u"史实篇"_s, u"ID"_s},
                                    {u"SYp"_s, u"实验篇"_s, u"ID"_s},
                                    {u"JXp"_s, u"教学篇"_s, u"ID"_s},
                                    {u"Gkp"_s, u"高考篇"_s, u"ID"_s},
                                    {u"IDnum"_s, u"中学常见物质"_s, u"WZp"_s}};
    // The key is the letter and its code, so A gets "A65", under 物质篇.
    for (char16_t c = u'A'; c <= u'Z'; ++c)
      n.push_back({QString(QChar(c)) + QString::number(int(c)), QString(QChar(c)), u"WZp"_s});
    const CatalogueNode rest[] = {
        {u"hxj"_s, u"化学家"_s, u"SSp"_s},    {u"hxs"_s, u"化学史"_s, u"SSp"_s},
        {u"ckja"_s, u"参考教案"_s, u"JXp"_s}, {u"wdja"_s, u"我的教案"_s, u"JXp"_s},
        {u"jxck"_s, u"教学参考"_s, u"JXp"_s}, {u"jxlw"_s, u"教学论文"_s, u"JXp"_s},
        {u"jxkj"_s, u"教学课件"_s, u"JXp"_s}};
    n.insert(n.end(), std::begin(rest), std::end(rest));
    return n;
  }();
  return nodes;
}

// Takes the node's shown text, not its key: the key "WZp" would pass as a letter group. 中 stands
// for 中学常见物质, and the empty check keeps at(0) in range.
bool isRecordGroup(const QString& parentText) {
  if (parentText.isEmpty()) return false;
  const QChar first = parentText.at(0);
  return (first >= u'A' && first <= u'Z') || first == u'中';
}

// The # keeps record keys apart from the catalogue's own, none of which starts with it: id 12
// gives "#12".
QString recordNodeKey(const QVariant& id) { return u"#"_s + id.toString(); }

// Moves the caller's cursor through the matches and does not put it back. Each row pairs the first
// column's value with the Chinese name; no match gives an empty list.
std::vector<CatalogueRow> groupRows(db::RecordSet& records, const QString& group) {
  std::vector<CatalogueRow> rows;
  const QString name = u"中文名称"_s;
  records.moveFirst();
  records.findFirst(u"目录 = '"_s + group + u"'"_s);
  while (!records.noMatch()) {
    rows.push_back({records.value(0), records.text(name)});
    records.findNext(u"目录 like '"_s + group + u"'"_s);
  }
  return rows;
}

const QStringList& searchFields() {
  static const QStringList fields = {u"中文名称"_s, u"英文名称"_s, u"CAS登录号"_s, u"化学式"_s,
                                     u"相对质量"_s};
  return fields;
}

QString equalsCriterion(const QString& field, const QString& text) {
  return field + u" = '"_s + text + u"'"_s;
}

QString containsCriterion(const QString& field, const QString& text) {
  return field + u" like '*"_s + text + u"*'"_s;
}

QString openErrorMessage(int number, const QString& description) {
  if (number == db::err::kFileNotFound)
    return u"资料文件（book.VOK）不存在,请与作者联系取得此文件!"_s;
  // Any other error shows its description and number: "x" and 7 end the message with "x(7)".
  return u"未知的错误！"_s + description + u"("_s + QString::number(number) + u")"_s;
}

}  // namespace refdata
