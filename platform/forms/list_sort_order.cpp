#include "platform/forms/list_sort_order.h"

#include <QChar>
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace forms {

namespace {

const QCollator& pinyinCollator() {
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Chinese, QLocale::China));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

bool sortsAsHan(char32_t ch) { return QChar::script(ch) == QChar::Script_Han; }

QString withoutWordMarks(const QString& text) {
  QString stripped = text;
  stripped.remove(u'-');
  stripped.remove(u'\'');
  return stripped;
}

// The collator for Chinese puts Chinese characters before Latin letters; the desktop's lists
// put them after. Where the two texts first differ, a Chinese character against anything
// else decides on its own.
int compareListText(const QString& a, const QString& b) {
  const QList<uint> ca = a.toCaseFolded().toUcs4();
  const QList<uint> cb = b.toCaseFolded().toUcs4();
  const qsizetype common = std::min(ca.size(), cb.size());
  for (qsizetype i = 0; i < common; ++i) {
    if (ca[i] == cb[i]) continue;
    const bool hanA = sortsAsHan(ca[i]);
    const bool hanB = sortsAsHan(cb[i]);
    if (hanA != hanB) return hanA ? 1 : -1;
    break;
  }
  return pinyinCollator().compare(a, b);
}

}  // namespace

bool listTextLess(const QString& a, const QString& b) {
  const int words = compareListText(withoutWordMarks(a), withoutWordMarks(b));
  return words != 0 ? words < 0 : compareListText(a, b) < 0;
}

std::vector<int> sortedOrder(const QStringList& texts) {
  std::vector<int> order(std::size_t(texts.size()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return listTextLess(texts[a], texts[b]); });
  return order;
}

}  // namespace forms
