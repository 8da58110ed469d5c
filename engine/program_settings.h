#pragma once

#include <QString>

namespace engine {

// The program's own settings: application "Corvane", section "VOK", values as text. Every value
// has one default, kept in one table that every reader uses, so that no window reads a value
// the others read differently; a value that is not stored, or does not convert, reads as it.

// The table's default of `key` as stored text; empty for a key the table does not hold.
QString vokDefault(const QString& key);
// The stored text, empty when none is stored.
QString vokText(const QString& key);
// The stored text, or the default when none is stored.
QString vokTextOrDefault(const QString& key);
bool vokBool(const QString& key);
int vokInt(const QString& key);
// A 32-bit whole number (colour numbers).
int vokLong(const QString& key);
double vokDouble(const QString& key);
// A window's stored place (twips); its default follows the screen and the window, so the reader
// gives it.
int vokPlace(const QString& key, int screenDefault);

void saveVok(const QString& key, const QString& value);
// Booleans are stored as "True" or "False".
void saveVok(const QString& key, bool value);
void saveVok(const QString& key, int value);

// The hint and translucency switches the windows share, read once when the program starts so
// that every window sees the stored values, whichever window loads first.
void ReadStartSwitches();

// The file dialogs start where the teacher last chose a file, in this run and the next.
void KeepDialogFolder();

}  // namespace engine
