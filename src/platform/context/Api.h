#pragma once

// Everything the program uses of the platform, in one include.
#include "platform/access/AccessApi.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/file/ProfileApi.h"
#include "platform/gdi/GdiApi.h"
#include "platform/help/HelpApi.h"
#include "platform/kernel/RandomApi.h"
#include "platform/kernel/TimeApi.h"
#include "platform/kernel/WinConstants.h"
#include "platform/kernel/WinTypes.h"
#include "platform/resource/ResourceApi.h"
#include "platform/window/WindowApi.h"
