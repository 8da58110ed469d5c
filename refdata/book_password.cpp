#include "refdata/book_password.h"

#include <array>

namespace refdata {
namespace {

// All codes are ASCII, so each is the same character in every ANSI code page.
constexpr std::array<char16_t, 20> kCodes = {104, 52, 87,  37, 116, 69, 57,  122, 43, 76,
                                             100, 33, 109, 56, 83,  36, 106, 71,  51, 113};

}  // namespace

QString BuildBookPassword() {
  QString password;
  for (const char16_t code : kCodes) password += QChar(code);
  return password;
}

}  // namespace refdata
