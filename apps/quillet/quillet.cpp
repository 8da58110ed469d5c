// The add-in library the word processor loads: one Connect per connection.
#include "apps/quillet/addin/connect.h"

WORDHOST_ADD_IN(quillet::Connect)
