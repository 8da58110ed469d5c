#pragma once

#include <QString>

#include "platform/pictures/picture.h"

class QMimeData;

// Pictures on the clipboard, the same for every program of ours: the picture's own bytes under
// a private type, so a metafile comes back as the metafile it was, and a PNG whose resolution
// gives the natural size for other programs.
namespace pictures {

inline const QString kPictureMimeType = QStringLiteral("application/x-corvane-picture");
inline const QString kPngMimeType = QStringLiteral("image/png");

// The PNG other programs get for the picture, with its resolution; empty when it cannot be
// decoded.
QByteArray pngOf(const Picture& picture);

// Adds the picture's two forms to `data`; the empty picture adds nothing.
void putPicture(QMimeData& data, const Picture& picture);

// The picture `data` holds: ours first, else a PNG, else any image Qt can read from it; the
// empty picture when there is none.
Picture pictureFrom(const QMimeData& data);

}  // namespace pictures
