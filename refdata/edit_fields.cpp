/*
 * Sorts the positions of the field list into six kinds with ruleOf, and both hintOf and filterKey
 * switch on that kind, so a field's hint and its key filter rest on one grouping. Nothing is kept
 * between calls: the edit box comes in as an argument and the answer goes back as a KeyOutcome.
 */
#include "refdata/edit_fields.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

enum class Rule { CasNumber, Names, Numbers, Prose, Picture, Catalogue };

// Positions 8 to 18, 20 and 21 fall through to Prose. A negative position would count as Names, so
// hintOf checks the range before asking.
Rule ruleOf(int position) {
  if (position == 0) return Rule::CasNumber;
  if (position <= 3) return Rule::Names;
  if (position <= 7) return Rule::Numbers;
  if (position == kPicturePosition) return Rule::Picture;
  if (position == kCataloguePosition) return Rule::Catalogue;
  return Rule::Prose;
}

bool refusedAscii(int key, const char* refused) {
  for (const char* c = refused; *c; ++c)
    if (key == *c) return true;
  return false;
}

KeyOutcome typed(int key) { return KeyOutcome{key, std::nullopt, false}; }

constexpr int kBackspace = 8;

// A minus typed at the start of a number with none left after the typing replaces the
// selection: a temperature below zero.
bool leadingMinus(const EditBox& box) {
  if (box.selStart != 0) return false;
  // With the selection starting at 0, mid(selLength) is the text that stays. From "-12" with one
  // character selected, "12" stays and the minus is taken; with none selected, "-12" stays and it
  // is refused.
  return !box.text.mid(box.selLength).contains(u'-');
}

}  // namespace

const QStringList& slotColumns() {
  static const QStringList columns = {u"CAS登录号"_s, u"中文名称"_s, u"英文名称"_s,
                                      u"化学式"_s,    u"相对质量"_s, u"密度"_s,
                                      u"熔点"_s,      u"沸点"_s,     u"闪点"_s,
                                      u"粘度"_s,      u"蒸气压"_s,   u"折射率"_s,
                                      u"通常性状"_s,  u"溶解情况"_s, u"主要用途"_s,
                                      u"制备来源"_s,  u"消耗定额"_s, u"其他性质"_s,
                                      u"包装贮运"_s,  u"物质类别"_s, u"毒性LD50(mg/kg)"_s,
                                      u"目录"_s};
  return columns;
}

std::optional<int> slotOf(int position) {
  if (position < 0 || position >= kFieldCount || position == kPicturePosition) return {};
  // The picture has a position but no slot, so later positions move down by one: 20 gives 19, 22
  // gives 21.
  return position < kPicturePosition ? position : position - 1;
}

std::optional<QString> hintOf(int position) {
  if (position < 0 || position >= kFieldCount) return {};
  switch (ruleOf(position)) {
    case Rule::CasNumber:
      return u"输入CAS登录号时只接受数字和短横线-。"_s;
    case Rule::Names:
      return u"输入中文名称、英文名称、化学式间以'；'分隔。不接受如下字符'*&%!.。"_s;
    case Rule::Numbers:
      return u"输入相对质量、密度、熔沸点时只接受数字和小数点。"_s;
    case Rule::Prose:
      return u"此项输入内容，不接受如下字符'*&!。"_s;
    case Rule::Picture:
      return u"可将剪切板上的图形通过粘贴按钮置于图片框。也可引入外部图片。"_s;
    case Rule::Catalogue:
      return u"此项输入只接受大写字母A～Z。且仅可以输入一个字符。"_s;
  }
  return {};
}

KeyOutcome filterKey(int position, int key, const EditBox& box) {
  const bool digit = key >= '0' && key <= '9';
  switch (ruleOf(position)) {
    case Rule::CasNumber:
      return typed(digit || key == '-' ? key : 0);
    case Rule::Numbers:
      return typed(
          digit || key == '.' || key == kBackspace || (key == '-' && leadingMinus(box)) ? key : 0);
    case Rule::Names:
      return typed(refusedAscii(key, "'*&%!.") ? 0 : key);
    case Rule::Prose:
      return typed(refusedAscii(key, "'*&!") ? 0 : key);
    case Rule::Picture:
      return typed(key);
    case Rule::Catalogue: {
      // The key stays 0 here, so a letter reaches the box through replaceText alone: 'b' is 98,
      // less 32 gives 66, 'B'. A refused key such as '5' leaves the text as it is but still has it
      // selected.
      KeyOutcome out;
      out.selectAll = true;
      if (key == '/') out.replaceText = u"中学常见物质"_s;
      if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
      if (key >= 'A' && key <= 'Z') out.replaceText = QString(QChar(key));
      return out;
    }
  }
  return typed(key);
}

bool isCatalogueEntry(const QString& text) {
  if (text == u"中学常见物质"_s) return true;
  return text.size() == 1 && text.at(0) >= u'A' && text.at(0) <= u'Z';
}

bool hasRequiredFields(const QStringList& slots) {
  const auto blank = [](const QString& s) {
    for (const QChar c : s)
      if (c != u' ') return false;
    return true;
  };
  // value() gives an empty string past the end of a short list, so a missing slot counts as blank.
  return !blank(slots.value(kNameSlot)) && !blank(slots.value(kCatalogueSlot));
}

QString hintCaption(const QString& name, int position, const QString& fieldName) {
  const QString field = position == 21 ? fieldName.left(6) : fieldName;
  return u"信息提示: 「编辑物质」"_s + name.left(4) + u"..「编辑项目」"_s + field;
}

}  // namespace refdata
