/*
 * Builds the ordered key lists that ion endings are compared with, one list for each length and
 * write mode. The helpers append to the list they are given, so the order of the calls is the
 * order of comparison.
 */
#include "engine/charge_endings.h"

namespace engine {
namespace {

QStringList shortEndings(WriteMode mode) {
  QStringList keys;
  // The sign is the outer loop: all eight leads come with "-" first, then all eight with "－".
  for (const char16_t* minus : {u"-", u"－"}) {
    for (const char16_t* lead : {u"O2", u"O3", u"I3", u"O4", u"O7", u"O5", u"O6", u"O8"}) {
      keys << QString::fromUtf16(lead) + QString::fromUtf16(minus);
    }
  }
  keys << QStringLiteral("N3－") << QStringLiteral("N3-") << QStringLiteral("F2-")
       << QStringLiteral("F2－");
  if (mode == WriteMode::Line) keys << QStringLiteral("H2-") << QStringLiteral("H2－");
  return keys;
}

// Oxyanions: every count from 9 down to the charge, for each charge.
void addOxygenEndings(QStringList& keys, int fromCharge, int toCharge, QChar sign) {
  for (int charge = fromCharge; charge <= toCharge; ++charge) {
    // Charge 3 gives O93 down to O33 and charge 8 only O98 and O88, so the count is never below
    // the charge.
    for (int count = 9; count >= charge; --count) {
      keys << u'O' + QString::number(count) + QString::number(charge) + sign;
    }
  }
}

void addSingleEndings(QStringList& keys, QChar minus, QChar plus) {
  for (const char16_t* ending : {u"Sx2", u"C34", u"C22", u"S22"}) {
    keys << QString::fromUtf16(ending) + minus;
  }
  keys << QStringLiteral("H42") + plus;
}

QStringList longEndings(WriteMode mode) {
  QStringList keys;
  addOxygenEndings(keys, 2, 6, u'－');
  // Line mode puts its letter charges between charges 6 and 7 of the full-width keys, which is why
  // that range takes two calls and the ASCII one below a single call.
  if (mode == WriteMode::Line) {
    for (const char16_t* ending : {u"O8n", u"O6n", u"O8x", u"O6x"}) {
      keys << QString::fromUtf16(ending) + u'-' << QString::fromUtf16(ending) + u'－';
    }
  }
  addOxygenEndings(keys, 7, 8, u'－');
  addSingleEndings(keys, u'－', u'＋');
  addOxygenEndings(keys, 2, 8, u'-');
  addSingleEndings(keys, u'-', u'+');
  // Complex ions in brackets; a count and a charge of 9 together do not occur.
  for (int count = 2; count <= 9; ++count) {
    for (int charge = 2; charge <= 9; ++charge) {
      if (count == 9 && charge == 9) continue;
      keys << u')' + QString::number(count) + QString::number(charge) + u'＋';
    }
  }
  return keys;
}

}  // namespace

const QStringList& ShortChargeEndings(WriteMode mode) {
  // The first call builds both lists, whichever mode it asks for; being static, they keep the
  // returned reference valid afterwards.
  static const QStringList line = shortEndings(WriteMode::Line);
  static const QStringList text = shortEndings(WriteMode::Text);
  return mode == WriteMode::Line ? line : text;
}

const QStringList& LongChargeEndings(WriteMode mode) {
  static const QStringList line = longEndings(WriteMode::Line);
  static const QStringList text = longEndings(WriteMode::Text);
  return mode == WriteMode::Line ? line : text;
}

}  // namespace engine
