// The entry points of the program and the one-way transfers between them. Every entry point
// ends by naming the next one; a transfer from deep inside a step (a function-key handler that
// does not return, the file-not-found error) throws Transfer, which only the dispatch loop
// catches. So no transfer ever grows the stack.
#pragma once

namespace tw {

enum class Entry {
  StartUp,
  ShowTitle,
  RunTitleMenu,
  AskNewName,
  AskLoadName,
  ListPictures,
  ShowFileNotFound,
  EnterEditor,
  EditorPass,                // one editor pass from its first step
  EditorPassFromColourKeys,  // the rest of the current pass, from the colour keys on
  ClearScreenConfirmation,
  EnterNumpadMode,
  NumpadPass,
  LoadPicture,
  SavePicture,
  SavePictureAs,
  Exit,
};

struct Transfer {
  Entry next;
};

}  // namespace tw
