// SPDX-License-Identifier: MIT
#pragma once
// The program's resources, handed to the framework at start.
#include "Resources.h"

extern const std::span<const StringResource> g_stringTable;
extern const std::span<const DialogTemplate> g_dialogTable;
extern const std::span<const PopupMenuResource> g_menuTable;
extern const std::span<const AcceleratorResource> g_acceleratorTable;
extern const std::span<const ToolbarResource> g_toolbarTable;
extern const std::span<const IconResource> g_iconTable;
extern const VersionResource g_versionResource;

// Registers every table with the framework.
void KolvarLoadResources();
