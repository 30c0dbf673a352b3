#pragma once

// Everything the program uses of the platform, in one include.
#include "platform/GdiApi.h"
#include "platform/HelpApi.h"
#include "platform/MessageBoxApi.h"
#include "platform/ProfileApi.h"
#include "platform/RandomApi.h"
#include "platform/ResourceApi.h"
#include "platform/TimeApi.h"
#include "platform/WinConstants.h"
#include "platform/WinTypes.h"
#include "platform/WindowApi.h"
