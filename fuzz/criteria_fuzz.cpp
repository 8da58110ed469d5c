// Find criteria and the rows they are matched against. Input: UTF-8, the
// criterion, a NUL, and a row's text.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/db/criteria.h"

namespace {

// Far longer than any criterion a window builds; short enough to stay fast.
constexpr int kMaxChars = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype nul = input.indexOf(QChar(0));
  const QString criterion = input.left(nul).left(kMaxChars);
  const QString row = nul < 0 ? QString() : input.mid(nul + 1).left(kMaxChars);
  if (const auto c = db::parseCriterion(criterion)) {
    db::meets(*c, row);
    // A row holding the value meets "=" with it, and so it does "like" when
    // the value has no pattern characters.
    const bool plain = !c->value.contains(u'*') && !c->value.contains(u'?') &&
                       !c->value.contains(u'#') && !c->value.contains(u'[');
    if (!c->number && (c->op == db::Criterion::Op::Equals || plain) && !db::meets(*c, c->value))
      std::abort();
  }
  db::likeMatches(row, criterion);
  return 0;
}
