#pragma once

#include <vector>

#include "platform/db/table_schema.h"

// The tables of the program's two database files.
namespace db {

// user.VOK: the user's resources (userZY), their categories (zdy), the
// staging copy through which the resource editor reorders the resources
// (userZYfb, the fields of userZY), and the saved equations (Fc_W).
const std::vector<Table>& userVokTables();

// book.VOK: the substances (books). The reference window walks and edits
// the columns by position, so their order is part of the format.
const std::vector<Table>& bookVokTables();

}  // namespace db
