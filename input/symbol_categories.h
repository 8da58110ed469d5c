#pragma once

#include <QString>

namespace input {

// The symbol palette's ten categories: 0 punctuation, 1 unit signs, 2 special signs,
// 3 mathematical signs, 4 Greek letters, 5 Cyrillic letters, 6 pinyin vowels with their tone
// marks, 7 numerals in their forms; 8 and 9 hold nothing yet.
constexpr int kSymbolCategoryCount = 10;

// The caption of category `index` (0 to 9).
QString symbolCategoryCaption(int index);

// Every character of category `index`, in the order the palette pages through them; empty for
// an index outside 0 to 9.
QString symbolCategory(int index);

}  // namespace input
