/*
 * Formats with numeric patterns only, so no locale's names can enter; an invalid value gives empty
 * text.
 */
#include "platform/settings/chinese_dates.h"

namespace vb {

QString ShortDateText(const QDate& date) { return date.toString(QStringLiteral("yyyy/M/d")); }

QString ShortTimeText(const QTime& time) { return time.toString(QStringLiteral("H:mm")); }

QString LongTimeText(const QTime& time) { return time.toString(QStringLiteral("H:mm:ss")); }

}  // namespace vb
