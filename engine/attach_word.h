#pragma once

namespace engine {

// The two callers of AttachWord differ in one thing: the line writer goes on
// writing, so it needs a document in a Word it had to start.
enum class AttachVariant { Recovery, LineWriter };

// Attaches `WordApp` to the running Word (made visible, maximized, captioned,
// and the start dialog told to edit the current document) or starts a new one
// (visible, captioned), sets the two template paths and loads user.dot and
// tavo.dot as add-ins, listing the ones that failed in the message window.
// When Word can neither be found nor started, says so once and returns with
// no Word attached.
void AttachWord(AttachVariant variant);

// Loads user.dot, then tavo.dot, into `WordApp` as add-ins, each judged by its own call, and
// names the ones that failed in one message of the message window.
void LoadTemplateAddIns();

}  // namespace engine
