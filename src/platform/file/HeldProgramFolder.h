#pragma once

#include <memory>

#include "platform/file/ProgramFolder.h"

// The program's folder as this process holds it (ProgramFolder::ClaimCurrent), kept by the
// platform context; empty before the claim and after the release.
struct HeldProgramFolder {
  std::unique_ptr<ProgramFolder> Folder;
};
