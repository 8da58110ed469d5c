#pragma once

#include <QString>

namespace engine {

// The program's own settings: application "Corvane", section "VOK", values as text. Each
// reader gives its own default; a value that does not convert reads as that default.
QString vokText(const QString& key, const QString& def = {});
int vokInt(const QString& key, int def);
// A 32-bit whole number (positions in twips, colour numbers).
int vokLong(const QString& key, int def);
double vokDouble(const QString& key, double def);
bool vokBool(const QString& key, bool def);
void saveVok(const QString& key, const QString& value);
// Booleans are stored as "True" or "False".
void saveVok(const QString& key, bool value);
void saveVok(const QString& key, int value);

// The hint and translucency switches the windows share, read once when the program starts so
// that every window sees the stored values, whichever window loads first.
void ReadStartSwitches();

}  // namespace engine
