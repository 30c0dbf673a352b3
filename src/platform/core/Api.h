#pragma once

// Everything the program uses of the platform, in one include.
#include "platform/core/RandomApi.h"
#include "platform/core/TimeApi.h"
#include "platform/core/WinConstants.h"
#include "platform/core/WinTypes.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/file/ProfileApi.h"
#include "platform/gdi/GdiApi.h"
#include "platform/help/HelpApi.h"
#include "platform/resource/ResourceApi.h"
#include "platform/window/WindowApi.h"
