#include "input/symbol_categories.h"

namespace input {
namespace symbol_categories {

struct Category {
  const char* caption;
  const char* characters;
};

const Category kCategories[kSymbolCategoryCount] = {
    {"标点符号",
     "。，、；：？！…—·ˉˇ¨‘’“”々～‖∶＇｀｜〃〔〕〈〉《》「」『』．〖〗【】（）［］｛｝"},
    {"单位符号", "°′″＄￡￥‰％℃℉＠﹪﹫㏕㎜㎝㎞㏎㎡㎎㎏㏄¤￠○零壹贰叁肆伍陆柒捌玖拾佰仟"},
    // The full-width backslash stands twice, among the keyboard signs and among the slashes.
    {"特殊符号", "§№☆★○●◎◇◆□■△▲※→←↑↓↖↗↙↘〓＃＆＠＼＾＿￣＊▽▼㊣℅﹉﹍﹎﹋﹌﹟﹠﹡♀♂⊕⊙∥∣／＼∕﹨"},
    {"数学符号", "≈≡≠＝≤≥＜＞≮≯∷±＋－×÷／∫∮∝∞∧∨∑∏∪∩∈∵∴⊥∥∠⌒⊙≌∽√"},
    // The small letters without the final sigma, then the capitals.
    {"希腊字母", "αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
    {"俄文字母", "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {"拼音符号", "āáǎàōóǒòêēéěèīíǐìūúǔùǖǘǚǜü"},
    // Roman numerals, circled, parenthesized ideographs, parenthesized, with a full stop, and
    // small Roman numerals.
    {"数字序号",
     "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ①②③④⑤⑥⑦⑧⑨⑩㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛ⅰⅱⅲⅳⅴⅵⅶⅷⅸ"
     "ⅹ"},
    {"学科符号", ""},
    {"专用符号", ""},
};

}  // namespace symbol_categories

QString symbolCategoryCaption(int index) {
  if (index < 0 || index >= kSymbolCategoryCount) return {};
  return QString::fromUtf8(symbol_categories::kCategories[index].caption);
}

QString symbolCategory(int index) {
  if (index < 0 || index >= kSymbolCategoryCount) return {};
  return QString::fromUtf8(symbol_categories::kCategories[index].characters);
}

}  // namespace input
