#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace word::model {

// `when` written in a field's date-time picture (the argument of \@, as "yyyy年M月d日" or
// "dddd, MMMM d, yyyy h:mm am/pm"): yyyy and yy the year, M to MMMM the month, d to dddd the
// day, H and HH the hour of 24, h and hh of 12, m and mm the minutes, s and ss the seconds,
// am/pm the half of the day, text in single quotes as it stands, any other character itself.
// Month and day names, and the half of the day, are Chinese where `chinese`.
QString dateInPicture(const QDateTime& when, QStringView picture, bool chinese);
// The date and time `text` writes in `picture`, read back: each part as dateInPicture writes it
// (names of either case, numbers of fewer digits), the rest of the text as the picture has it.
// What the picture leaves out is the current year, the first month or day, midnight. Nothing
// when the text is not written so or names no real date.
std::optional<QDateTime> dateFromPicture(QStringView text, QStringView picture, bool chinese);

}  // namespace word::model
