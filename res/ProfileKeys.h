// SPDX-License-Identifier: MIT
#pragma once
// Where the program keeps each of its settings in the profile: every section and name declared once,
// for the code that reads the value and the code that writes it.
#include "Profile.h"

namespace ProfileKeys {
inline constexpr const char* kSettings = "Settings";
// The working directory.
inline constexpr ProfileEntry kDirectory{kSettings, "Directory"};
// The main window's rectangle.
inline constexpr ProfileEntry kLeftPosition{kSettings, "Left_Position"};
inline constexpr ProfileEntry kTopPosition{kSettings, "Top_Position"};
inline constexpr ProfileEntry kWindowWidth{kSettings, "Window_Width"};
inline constexpr ProfileEntry kWindowHeight{kSettings, "Window_Height"};
// The main window's bar layout, in sections the framework derives from this name.
inline constexpr const char* kBarState = "Kolvar";
// The list's font; its column widths are in kSettings too, named by string IDS_COLUMN_WIDTH.
inline constexpr ProfileEntry kFontData{kSettings, "FontData"};
// The find window's rectangle: "Width" and "Height" hold its right and bottom edges.
inline constexpr const char* kFindWindow = "SerchWindow";
inline constexpr ProfileEntry kFindLeft{kFindWindow, "Left"};
inline constexpr ProfileEntry kFindTop{kFindWindow, "Top"};
inline constexpr ProfileEntry kFindRight{kFindWindow, "Width"};
inline constexpr ProfileEntry kFindBottom{kFindWindow, "Height"};
} // namespace ProfileKeys
