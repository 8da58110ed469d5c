#pragma once

#include <QString>

namespace word::docx {

// The content type of a picture part by its name's extension (lower case, no dot): the types
// Word gives the pictures it stores, else application/octet-stream.
QString imageType(const QString& extension);

}  // namespace word::docx
