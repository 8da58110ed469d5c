#pragma once

#include <QString>

namespace engine {

// The databases and the user's template ship in the program folder, which an installed program
// cannot write. What the user changes goes to a copy of their own in their data folder, made
// from the shipped file the first time it is written; from then on the copy is the file read.
// An empty user folder (tests with a program folder of their own) keeps every file in the
// program folder.

// The user's data folder: "Corvane" in the XDG data home.
QString defaultUserFolder();

// The file the program reads for `name`: the user's copy once there is one, else the shipped
// one.
QString readableFile(const QString& programFolder, const QString& userFolder, const QString& name);

// The file the program writes for `name`: the user's copy, made first from the shipped file
// (written under a temporary name, then renamed) when there is none. `error` holds why the copy
// could not be made, and the path is then empty.
QString writableFile(const QString& programFolder, const QString& userFolder, const QString& name,
                     QString* error);

// user.dot as the word processor loads it: the user's own copy, which the resource library saves
// into, made at the first load; the shipped file when no copy can be made, whose load then
// reports what is wrong with it.
QString userTemplateFile();

// The same with the wiring's program and user folders.
QString readableFile(const QString& name);
QString writableFile(const QString& name, QString* error);

}  // namespace engine
