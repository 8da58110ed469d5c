#pragma once

#include <QString>

namespace shell {

// Registering the word processor's add-in `Quillet` from the settings dialog: a script in the
// user's folder (add.bat to register, del.bat to unregister; shell scripts that keep the names
// users know) runs the registration tool beside the program on the library beside it, then
// deletes itself. Nothing is written into the program folder, which an installed program cannot
// write. The script is appended to when an earlier one is still there, so a request
// never replaces one that has not run.
enum class AddInAction { Register, Unregister };

// The add-in's library, libQuillet.so in the program folder, by its full path.
QString addInLibraryPath(const QString& programFolder);

// The two lines a request adds to its script: the tool with every argument quoted for the shell
// (the library by its full path, its ProgID, and when registering its friendly name,
// description and load behaviour 3), then the script deleting itself; the script ends with the
// tool's status.
QString addInScriptLines(const QString& programFolder, AddInAction action);

struct AddInOutcome {
  bool succeeded = false;
  QString message;  // for the user: success with the restart hint, or what went wrong
};

// Appends the request to its script in `userFolder` (made when missing; the program folder when
// empty), runs the script and waits for it (30 seconds at most), and reports what the tool
// answered.
AddInOutcome runAddInScript(const QString& programFolder, AddInAction action,
                            const QString& userFolder = {});

}  // namespace shell
