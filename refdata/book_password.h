#pragma once

#include <QString>

namespace refdata {

// The password of the reference database: 20 characters made at run time
// from character codes, so that it never stands in the program as one
// string. The reference window opens book.VOK with it.
QString BuildBookPassword();

}  // namespace refdata
