#pragma once

#include <QString>

namespace engine {

// The password of the user database: 16 characters made at run time from
// character codes, so that it never stands in the program as one string.
// The input window opens the database with BuildDbPassword, the resource
// library with GetDbPassword; both give the same password.
QString GetDbPassword();
QString BuildDbPassword();

}  // namespace engine
