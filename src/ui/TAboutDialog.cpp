#include "ui/TAboutDialog.h"

#include <cstddef>
#include <memory>
#include <string>

#include "commands/ControlIds.h"
#include "platform/dialog/TStatic.h"
#include "platform/window/WindowApi.h"

namespace {

using namespace AboutDialogControls;

// The texts are kept scrambled (UTF-8 XOR a rotating key), so that they are not found in the
// program file as they stand.
constexpr unsigned char kKey[] = {0x5A, 0x3C, 0x71, 0x0E};

// One line.
constexpr unsigned char kName[] = {0x00, 0x59, 0x1D, 0x62, 0x2D, 0x5D, 0x03, 0x7A};
// Six lines; the last has no descenders, since the block is two pixels short of six lines.
constexpr unsigned char kPurpose[] = {
    0x3F, 0x52, 0x05, 0x62, 0x3F, 0x59, 0x03, 0x7A, 0x7A, 0x58, 0x14, 0x60, 0x50, 0x7D,
    0x1A, 0x65, 0x2F, 0x1C, 0x04, 0x60, 0x2E, 0x59, 0x03, 0x04, 0x1B, 0x49, 0x17, 0x7D,
    0x33, 0x5F, 0x19, 0x7A, 0x76, 0x36, 0x1C, 0x67, 0x29, 0x4F, 0x05, 0x2E, 0x3E, 0x55,
    0x14, 0x04, 0x16, 0x5D, 0x04, 0x68, 0x20, 0x59, 0x18, 0x7A, 0x7A, 0x49, 0x1F, 0x6A,
    0x50, 0x5A, 0xB2, 0xB2, 0x32, 0x4E, 0x05, 0x2E, 0x18, 0x49, 0x12, 0x66};
// Two lines.
constexpr unsigned char kVersion[] = {0x0C, 0x59, 0x03, 0x7D, 0x33, 0x53, 0x1F, 0x2E, 0x6B,
                                      0x12, 0x41, 0x04, 0x1E, 0x59, 0x0B, 0x6B, 0x37, 0x5E,
                                      0x14, 0x7C, 0x7A, 0x0E, 0x41, 0x3C, 0x6C};

template <std::size_t N>
std::string Unscramble(const unsigned char (&data)[N]) {
  std::string text(N, '\0');
  for (std::size_t i = 0; i < N; ++i) {
    text[i] = static_cast<char>(data[i] ^ kKey[i % sizeof kKey]);
  }
  return text;
}

}  // namespace

TAboutDialog::TAboutDialog(TWindow* parent, const char* name) : TDialog(parent, name) {
  NameText = std::make_unique<TStatic>(this, kNameText, 256);
  PurposeText = std::make_unique<TStatic>(this, kPurposeText, 256);
  VersionText = std::make_unique<TStatic>(this, kVersionText, 256);
}

TAboutDialog::~TAboutDialog() = default;

void TAboutDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetWindowText(NameText->HWindow, Unscramble(kName).c_str());
  SetWindowText(PurposeText->HWindow, Unscramble(kPurpose).c_str());
  SetWindowText(VersionText->HWindow, Unscramble(kVersion).c_str());
}
