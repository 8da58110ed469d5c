#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times as text the way a Chinese system writes them in its short
// and long formats, whatever this system's own locale is: names built from
// them and texts written into documents read the same on every machine.
namespace vb {

QString ShortDateText(const QDate& date);  // "2026/12/13"
QString ShortTimeText(const QTime& time);  // "9:05"
QString LongTimeText(const QTime& time);   // "9:05:07"

}  // namespace vb
