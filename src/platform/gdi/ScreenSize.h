#pragma once

// The size of the primary screen in pixels (640 x 480 where no screen is known).
int ScreenWidth();
int ScreenHeight();
