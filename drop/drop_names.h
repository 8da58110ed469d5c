#pragma once

#include <QDateTime>
#include <QString>

namespace drop {

// The name of a shape the drop window inserts or copies: the date and the time as the user's
// locale writes them, "Shapes-", and the shape's number.
QString DropShapeName(int number, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace drop
