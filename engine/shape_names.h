#pragma once

#include <QDateTime>
#include <QString>

namespace engine {

// A shape name no other shape of the run gets: the date and the time in a
// Chinese system's short formats, then `ShapeCounter`, which goes up by one.
QString UniqueShapeName(const QDateTime& now = QDateTime::currentDateTime());

// Starts `ShapeCounter`, while it is 0, at the active document's shape count
// plus one; without a document it stays 0.
void InitShapeCounter();

}  // namespace engine
