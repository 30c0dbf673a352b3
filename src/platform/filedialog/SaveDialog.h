#pragma once

#include <optional>
#include <string>

#include "platform/filedialog/FileDialogRequest.h"

// The desktop's save dialog with German labels, as the program shows it on a real desk (the
// file dialogs' responder there): the chosen path, asking before an existing file is replaced
// where the request says so; empty when the user cancels. The file type chosen goes into the
// request.
std::optional<std::string> AskUserToSave(FileDialogRequest& request);
